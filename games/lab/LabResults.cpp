// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The recap of the functions in play (from the recap button of the information bar or of the
// results panel, kit/RecapButton.h), the results panel, and what the automation mode shows of
// the lab.
#include "games/lab/LabGame.h"

#include <QVariantList>

#include "kit/GameHost.h"
#include "kit/CheckBoxes.h"
#include "kit/Parts.h"
#include "kit/RecapButton.h"
#include "kit/ResultsPanel.h"
#include "sentence/Sentence.h"

// Shows and removes the recap of the functions, opens and closes the results panel, and copies the
// lab's state out for the automation mode. Both forms of the recap are held in the one pointer
// about, so building either first removes the one before it. armRecapButton runs a cycle: the
// opening callback builds the recap and arms its closing, and the closing callback removes it and
// arms the button again. openBilan3 starts that cycle for the panel's own button, and both ways
// out of the panel remove the recap first.
void LabGame::armRecapButton(DisplayObject* button, bool onResults)
{
    QPointer<DisplayObject> guard(button);
    armRecapOpening(app_, button, [this, guard, onResults] {
        if (!guard)
            return;
        if (onResults)
            afficheRecapFonctions4();
        else
            afficheRecapFonctions3();
        // Armed after the recap is built: the two show methods put a new object in about, and
        // recapRappels looks up its rows there.
        armRecapClosing(app_, guard, about, [this, guard, onResults] {
            if (onResults)
                deleteRecapFonctions4();
            else
                deleteRecapFonctions3();
            // Arming the opening again lets the button serve another round. The guard is tested a
            // second time because the button can be destroyed while the recap is open.
            if (guard)
                armRecapButton(guard, onResults);
        }, recapRappels());
    });
}

// The functions ticked in the recap have their rule cards.
RecapRappels LabGame::recapRappels() const
{
    RecapRappels rappels{.boxes = {}, .groupColour = Palette::blue};
    const CategoryState& state = app_.category(game());
    // The same test as the ticks of initCaseCocheE3: chosen and in play. With function 2 passing
    // it, row c2 is paired with rappelCode(3, 2); a row that the recap lacks is skipped.
    for (int c = 1; c <= 7; ++c)
        if (state.selection.value(c) == 1 && state.inPlay.contains(c))
            if (DisplayObject* row = part(about, QStringLiteral("c%1").arg(c)))
                rappels.boxes.append({row, rappelCode(3, c)});
    return rappels;
}

// initCaseCocheE3 for every row: ticked when the function is chosen and in play.
void LabGame::initCaseCocheE3(DisplayObject* recap)
{
    const CategoryState& state = app_.category(game());
    for (int c = 1; c <= 7; ++c) {
        DisplayObject* row = part(recap, QStringLiteral("c%1").arg(c));
        if (!row)
            continue;
        // The rows show the choice here and take no pointer input of their own.
        row->setMouseEnabled(false);
        if (TextField* val = textPart(row, QStringLiteral("val")))
            val->setText(nameOf(c));
        // Being chosen is not enough: a function that is chosen but out of play is shown without
        // its tick.
        if (state.selection.value(c) == 1 && state.inPlay.contains(c)) {
            showChosen(app_, row);
        } else {
            hideTickAtOnce(app_, row);
            showNotChosen(app_, row);
        }
    }
}

void LabGame::afficheRecapFonctions3()
{
    // The earlier recap has to go before about is overwritten, since about is what the delete
    // methods use to find it.
    app_.remove(about);
    about = app_.make(QStringLiteral("RecapFonctions3"));
    DisplayObject* recap = about;
    recap->setMouseEnabled(false);
    recap->setMouseChildren(false);
    app_.setShadow(recap, Palette::recapShadow, 90);
    // The recap covers the instruction banner when there is one; otherwise its size and place are
    // worked out from the screen. The height follows the width at 62.4 to 244, so a width of 488
    // gives a height of 124.8.
    const double width = consigne ? consigne->width() : QuestionLayout::bannerWidthPerBar * QuestionLayout::barPerBand * app_.W();
    recap->setWidth(width);
    recap->setHeight(width * 62.4 / 244.0);
    if (consigne)
        recap->setXY(consigne->x(), consigne->y());
    else
        recap->setXY(app_.W() / 2, QuestionLayout::flatBanner.restBands * app_.bandHeight());
    initCaseCocheE3(recap);
    app_.platform().stage->root()->addChild(recap);
}

void LabGame::deleteRecapFonctions3()
{
    app_.remove(about);
}

// Uses the same picture as afficheRecapFonctions3, but as a child of the results panel, so its
// position is in the panel's coordinates and neither the banner's size nor the shadow is applied.
// Without a panel it returns before touching about.
void LabGame::afficheRecapFonctions4()
{
    DisplayObject* panel = app_.results->bilan;
    if (!panel)
        return;
    app_.remove(about);
    about = app_.make(QStringLiteral("RecapFonctions3"));
    about->setMouseEnabled(false);
    about->setMouseChildren(false);
    about->setXY(0, -220);
    initCaseCocheE3(about);
    panel->addChild(about);
}

// Both recaps are held in about, so this removal is the same as that of deleteRecapFonctions3.
void LabGame::deleteRecapFonctions4()
{
    app_.remove(about);
}

// Passes the panel the category's count and the player's two counters, with one callback for
// closing and one for playing again. The recap button is looked up inside bilan, so it is armed
// after openBilan has run.
void LabGame::openBilan3()
{
    const Player& player = app_.solo();
    app_.results->openBilan(QStringLiteral("FinExo3"),
                            {app_.category(game()).count, player.verbes_identifies, player.verbes_erreurs},
                            [this] { closeBilan3(); }, [this] { rejouerExo3(); });
    armRecapButton(part(app_.results->bilan, QStringLiteral("btClasses")), true);
}

// The recap is a child of the panel, so it is removed while the panel is still there. rejouerExo3
// keeps the same order and differs in the screen it asks for.
void LabGame::closeBilan3()
{
    deleteRecapFonctions4();
    app_.results->closeBilan(Screen::Menu);
}

void LabGame::rejouerExo3()
{
    deleteRecapFonctions4();
    app_.results->closeBilan(Screen::LabOptions);
}

// ---- the automation mode's view ------------------------------------------------------------------

void LabGame::addNamedObjects(NamedObjects& objects) const
{
    // Names the other screens use too are given only while the lab's object is there.
    const QList<QPair<QString, DisplayObject*>> shared = {
        {QStringLiteral("menu"), workbench.menu},   {QStringLiteral("exercice"), exercice},
        {QStringLiteral("correction"), correction}, {QStringLiteral("consigne"), consigne},
        {QStringLiteral("about"), about},
    };
    for (const auto& named : shared)
        if (named.second)
            objects.append(named);
    // These three are listed without a test, so the pointer beside the name can be null.
    objects.append({QStringLiteral("clipDropdown"), workbench.clipDropdown});
    objects.append({QStringLiteral("clipDropdownEnc"), workbench.clipDropdownEnc});
    objects.append({QStringLiteral("clipDragged"), workbench.clipDragged});
}

namespace {
// Wraps each int in a QVariant, in the same order, so that the list can be stored in the field
// map; an empty list stays empty.
QVariantList variants(const QList<int>& list)
{
    QVariantList out;
    for (int v : list)
        out.append(v);
    return out;
}
}

void LabGame::addFields(QVariantMap& fields) const
{
    fields[QStringLiteral("etape3")] = etape3;
    // The quizzes have a numF of their own: the lab's shows only on its screens.
    const int screen = app_.currentScreen();
    // On other screens the key is not set by this method at all, rather than set to a default.
    if (screen == int(optionsScreen(game())) || screen == int(loadingScreen(game())))
        fields[QStringLiteral("numF")] = numF;
    fields[QStringLiteral("arrayRep")] = variants(arrayRep);
    const LabSentence& s = workbench.sentence;
    // While the lab is played, the player's sentence is the workbench's, as the gestures left it.
    if (gameOfScreen(Screen(screen)) == game()) {
        fields[QStringLiteral("arrayPhrase")] = s.arrayPhrase;
        fields[QStringLiteral("indicesRemplacables")] = variants(s.indicesRemplacables);
    }
    QVariantList history;
    for (const QStringList& entry : s.arrayHistorique)
        history.append(entry);
    fields[QStringLiteral("arrayHistorique")] = history;
    QVariantList historyIndices;
    // The explicit QVariant keeps each entry as one item. Appending a bare QVariantList would pick
    // the overload that joins lists, and {1}, {2, 3} would become the flat 1, 2, 3.
    for (const QList<int>& entry : s.arrayHistoriqueIndices)
        historyIndices.append(QVariant(variants(entry)));
    fields[QStringLiteral("arrayHistoriqueIndices")] = historyIndices;
    fields[QStringLiteral("arrayHistoriqueTypes")] = variants(s.arrayHistoriqueTypes);
    QVariantList framed;
    for (bool f : s.arrayHistoriqueEncadre)
        framed.append(f);
    fields[QStringLiteral("arrayHistoriqueEncadre")] = framed;
    fields[QStringLiteral("nbManip")] = s.nbManip;
    fields[QStringLiteral("dejaEncadre")] = s.dejaEncadre;
    fields[QStringLiteral("premierRemplacementFait")] = workbench.memory.premierRemplacementFait;
    fields[QStringLiteral("valeurOriginaleRemp")] = workbench.memory.valeurOriginaleRemp;
    fields[QStringLiteral("array_remplace")] = workbench.array_remplace;
    fields[QStringLiteral("indexMotCible")] = workbench.indexMotCible;
    fields[QStringLiteral("indexMotCibleEnc")] = workbench.indexMotCibleEnc;
    fields[QStringLiteral("indexDragSource")] = workbench.indexDragSource;
    fields[QStringLiteral("nombreMotsEncadres")] = workbench.nombreMotsEncadres();
}
