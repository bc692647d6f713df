// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The application's state under its own field names, for the automation mode's dump. A
// player's fields carry no suffix for players[0] alone, and "1" / "2" for the duel's players.
#include "app/AppTimeline.h"

#include <QVariantList>

#include "app/About.h"
#include "kit/GameController.h"
#include "kit/HelpPage.h"
#include "kit/QuestionHelp.h"
#include "duel/Duel.h"
#include "editor/SentenceEditor.h"
#include "kit/ResultsPanel.h"
#include "pupils/PupilScreens.h"

namespace {
// Boxes the numbers one by one, so that the dump sees a general list and not a list of int.
QVariantList toVariantList(const QList<int>& list)
{
    QVariantList out;
    for (int v : list)
        out.append(v);
    return out;
}

// Strips the smart pointers and keeps order and length, null entries included, so that an index
// here is the same index in the player's own list. The result owns nothing.
template <class P>
QList<DisplayObject*> plain(const QList<P>& list)
{
    QList<DisplayObject*> out;
    for (const auto& p : list)
        out.append(p.data());
    return out;
}

// Writes one player's counters and sentence under the field names followed by the suffix: "score"
// becomes "score1" for "1" and stays "score" for an empty suffix. A key already in the map is
// overwritten.
void addPlayerFields(QVariantMap& f, const Player& player, const QString& suffix)
{
    auto put = [&](const char* name, const QVariant& value) { f[QString::fromLatin1(name) + suffix] = value; };
    put("numQuestion", player.numQuestion);
    put("score", player.score);
    put("delaiDepasse", player.delaiDepasse);
    put("verbes_total", player.verbes_total);
    put("verbes_identifies", player.verbes_identifies);
    put("verbes_erreurs", player.verbes_erreurs);
    put("texte", player.texte);
    put("arraySol", player.arraySol);
    put("arrayPhrase", player.arrayPhrase);
    put("indicesRemplacables", toVariantList(player.indicesRemplacables));
    // Stored as a plain number, so the dump needs to know nothing of the field's own type.
    put("id_manip", int(player.view.id_manip));
    put("longueurPhrase", player.view.longueurPhrase);
    put("nombreLignes", player.view.nombreLignes);
    // The framed blocks are given here by their texts; the objects themselves are listed by
    // namedLists under blocsEncadres.
    QStringList framed;
    for (const Obj& b : player.view.blocsEncadres)
        framed.append(player.view.texteDuBloc(b));
    put("blocsEncadresTextes", framed);
}
}

// Pairs of name and object, gathered afresh at each call. An object that is not on show can be
// listed as null, so readers must test it, and one object may appear under several names, as the
// single player's clipPhrase does.
QList<QPair<QString, DisplayObject*>> AppTimeline::namedObjects() const
{
    GameController::NamedObjects objects = {
        {QStringLiteral("fond"), menu_.fond}, {QStringLiteral("menuTop"), menu_.menuTop}, {QStringLiteral("menu"), menu_.menu},
        {QStringLiteral("options"), options_.options}, {QStringLiteral("boxDelai"), options_.boxDelai},
        {QStringLiteral("bandeau"), chrome_.bandeau}, {QStringLiteral("clipQuitte"), chrome_.clipQuitte},
        {QStringLiteral("infos"), chrome_.infos}, {QStringLiteral("confirmQuit"), chrome_.confirmQuit},
        {QStringLiteral("fondTrans"), chrome_.fondTrans}, {QStringLiteral("erreurPanel"), loading_.erreurPanel},
        {QStringLiteral("clipPhrase"), solo().view.clipPhrase}, {QStringLiteral("bilan"), results->bilan},
        {QStringLiteral("clipPhrase1"), players[0].view.clipPhrase}, {QStringLiteral("clipPhrase2"), players[1].view.clipPhrase},
        {QStringLiteral("about"), about->about}, {QStringLiteral("fondAllAps"), about->fondAllAps},
        {QStringLiteral("allApps"), about->allApps}, {QStringLiteral("detail"), about->detail},
        {QStringLiteral("aide"), helpPage->page()},
    };
    // A player's speaker, "Rappel" button and card; the duel's under their player's number too.
    for (int k = 0; k < 2; ++k) {
        // Player k's help is read once, then listed under one or two names.
        const QuestionHelp& h = help(k);
        const QString n = QString::number(k + 1);
        // The first player's objects go in twice, as "btEcouter" and "btEcouter1", so that a path
        // works with or without the number; the second player's go in as "btEcouter2" alone.
        const QStringList suffixes = k == 0 ? QStringList{QString(), n} : QStringList{n};
        for (const QString& suffix : suffixes) {
            objects.append({QStringLiteral("btEcouter") + suffix, h.speaker});
            objects.append({QStringLiteral("btRappel") + suffix, h.rappel});
            objects.append({QStringLiteral("rappel") + suffix, h.card()});
        }
    }
    // The games, the duel, the editor and the pupils' screens append their own objects to the same
    // list, so a new game needs no change here.
    for (const auto& [number, controller] : games_)
        controller->addNamedObjects(objects);
    duel->addNamedObjects(objects);
    editor->addNamedObjects(objects);
    pupils->addNamedObjects(objects);
    return objects;
}

// The one player's lists first, so that a block is named after them.
QList<QPair<QString, QList<DisplayObject*>>> AppTimeline::namedLists() const
{
    // These are copies of the pointers as they stand now: a list that changes later has to be
    // asked for again.
    QList<QPair<QString, QList<DisplayObject*>>> lists = {
        {QStringLiteral("arrayBlocs"), plain(solo().view.arrayBlocs)},
        {QStringLiteral("arrayTextes"), plain(solo().view.arrayTextes)},
        {QStringLiteral("blocsEncadres"), plain(solo().view.blocsEncadres)},
    };
    // Numbers start at 1, so players[0] gives "arrayBlocs1" and players[1] gives "arrayBlocs2".
    // The numbered lists are filled in whether or not a duel is on.
    for (int k = 0; k < 2; ++k) {
        const QString n = QString::number(k + 1);
        const SentenceView& view = players[k].view;
        lists.append({QStringLiteral("arrayBlocs") + n, plain(view.arrayBlocs)});
        lists.append({QStringLiteral("arrayTextes") + n, plain(view.arrayTextes)});
        lists.append({QStringLiteral("blocsEncadres") + n, plain(view.blocsEncadres)});
    }
    // Added after the players' lists, which keep their place at the front.
    for (const auto& [number, controller] : games_)
        controller->addNamedLists(lists);
    duel->addNamedLists(lists);
    editor->addNamedLists(lists);
    return lists;
}

// Builds one flat map of plain values from the settings, options, chrome, loading and player
// states. Objects are left to namedObjects and namedLists. Since all parts write to the same map,
// a name used twice keeps the value written last.
QVariantMap AppTimeline::fieldValues() const
{
    QVariantMap f;
    f[QStringLiteral("test")] = settings_.test;
    f[QStringLiteral("modeTestData")] = settings_.modeTestData;
    f[QStringLiteral("testData")] = settings_.testData;
    f[QStringLiteral("pc")] = settings_.pc;
    f[QStringLiteral("largeurScene")] = settings_.largeurScene;
    f[QStringLiteral("hauteurScene")] = settings_.hauteurScene;
    f[QStringLiteral("ecranLarge")] = settings_.ecranLarge;
    f[QStringLiteral("ecranXLarge")] = settings_.ecranXLarge;
    f[QStringLiteral("formatTexteSize")] = settings_.formatTexte.size;
    f[QStringLiteral("id_police")] = settings_.id_police;

    // Each row carries the four names its state is shown under, so a category game added to the
    // table appears in the dump without a line here.
    for (const CategoryGame& row : categoryGames()) {
        const CategoryState& state = category(row.game);
        f[row.selectionField] = toVariantList(state.selection);
        f[row.countField] = state.count;
        f[row.inPlayField] = toVariantList(state.inPlay);
        f[row.missingField] = toVariantList(state.missing);
    }

    f[QStringLiteral("nbNiveaux")] = options_.nbNiveaux;
    f[QStringLiteral("nbJoueurs")] = options_.nbJoueurs;
    f[QStringLiteral("confirmQuitEstAffiche")] = chrome_.confirmQuitEstAffiche;
    f[QStringLiteral("nbQuestions")] = chrome_.nbQuestions;
    f[QStringLiteral("niveau")] = chrome_.niveau;
    f[QStringLiteral("delai")] = chrome_.delai;
    f[QStringLiteral("countTime")] = chrome_.countTime;

    f[QStringLiteral("loadingSuccess")] = loading_.loadingSuccess;
    f[QStringLiteral("arrayExercice")] = loading_.arrayExercice;
    // Map keys must be strings, so category 3 is found under "3".
    QVariantMap perCategory;
    for (auto it = loading_.arrayExerciceParCategorie.cbegin(); it != loading_.arrayExerciceParCategorie.cend(); ++it)
        perCategory[QString::number(it.key())] = it.value();
    // The lab's entries go into the same map, as pairs of sentence and code: [[sentence, code],
    // ...]. Should a category number be in both sources, the lab's list replaces the other.
    for (auto it = loading_.arrayExerciceLab.cbegin(); it != loading_.arrayExerciceLab.cend(); ++it) {
        QVariantList pairs;
        for (const LabEntry& e : it.value())
            pairs.append(QVariantList{e.sentence, e.code});
        perCategory[QString::number(it.key())] = pairs;
    }
    f[QStringLiteral("arrayExerciceParCategorie")] = perCategory;

    // The same fields are written three times: without a suffix for the one player, then numbered
    // for the two players of a duel.
    addPlayerFields(f, solo(), QString());
    addPlayerFields(f, players[0], QStringLiteral("1"));
    addPlayerFields(f, players[1], QStringLiteral("2"));
    // A list holding the first value alone; value(0) gives a default when there are no points yet,
    // where indexing would not be allowed.
    f[QStringLiteral("arrayPoints")] = QVariantList{results->arrayPoints.value(0)};
    // The controllers write after the common fields, so a name they share with one of those would
    // replace it.
    for (const auto& [number, controller] : games_)
        controller->addFields(f);
    duel->addFields(f);
    editor->addFields(f);
    pupils->addFields(f);
    return f;
}
