// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "duel/Duel.h"

#include <algorithm>

#include "kit/GameHost.h"
#include "kit/Parts.h"
#include "kit/QuestionHelp.h"

// Starts either duel and gives both their shared geometry and layering. Each start sets game
// first, because the bar, the questions and the correction branch on it, then settles the series
// length before initMulti writes it in the bar and initWait starts the countdowns. half() measures
// a player's room from the bar as it stands, and show() puts pieces of a half into the scene. The
// add functions at the end report the state under names ending in 1 or 2 for j = 0 or 1.
void Duel::startVerbDuel()
{
    game = 1;
    placeHelps();
    // A bank shorter than the series asks each of its sentences once, to both players.
    const int entries = int(app_.loading().arrayExercice.size()) - 1;
    app_.shortenSeries(std::min(app_.chrome().nbQuestions, entries));
    initMulti();
    initWait();
}

void Duel::startClassDuel()
{
    game = 4;
    placeHelps();
    // Draws array4Duo and shortens the series to it, so the test on nbQuestions below and the
    // total shown by initMulti both depend on it having run.
    creationQuestionMulti4();
    if (app_.chrome().nbQuestions == 0) {
        // No bank in play holds even one sentence.
        app_.afficheErreurDataMulti();
        return;
    }
    initMulti();
    initWait();
}

// Each half's speaker, "Rappel" button and card go in with that half's pieces.
void Duel::placeHelps()
{
    for (int j = 0; j < 2; ++j)
        app_.help(j).setLayer([this](DisplayObject* obj) { show(obj); });
}

bool Duel::tablet() const
{
    return !app_.settings().pc;
}

DisplayObject* Duel::bar() const
{
    return app_.chrome().infos;
}

DisplayObject* Duel::barPart(const QString& name) const
{
    return part(bar(), name);
}

// With a tablet bar from x = 450 to 550 on a scene 1000 wide, J1 gets 0 to 450 and J2 gets 550 to
// 1000. On a desktop both halves begin at the bar's lower edge and meet at w / 2. Without a bar
// the scene is simply cut in two.
QRectF Duel::half(int j) const
{
    const double w = app_.W(), h = app_.H();
    const QRectF strip = bar() ? bar()->stageBounds() : QRectF();
    if (tablet()) {
        const double inner = strip.isEmpty() ? w / 2 : (j == 0 ? strip.left() : strip.right());
        return j == 0 ? QRectF(0, 0, inner, h) : QRectF(inner, 0, w - inner, h);
    }
    const double top = strip.isEmpty() ? 0 : strip.bottom();
    return QRectF(j == 0 ? 0 : w / 2, top, w / 2, h - top);
}

void Duel::show(DisplayObject* obj)
{
    DisplayObject* root = app_.platform().stage->root();
    DisplayObject* overlay = app_.chrome().fondTrans;
    // Inserting at the overlay's own index pushes the overlay up by one: if it was at 5, the piece
    // takes 5 and the overlay 6. An overlay that is not a child of the root has no index there,
    // hence the test on its parent.
    if (overlay && overlay->parentObject() == root)
        root->addChildAt(obj, int(root->children().indexOf(overlay)));
    else
        root->addChild(obj);
}

void Duel::addNamedObjects(QList<QPair<QString, DisplayObject*>>& objects) const
{
    for (int j = 0; j < 2; ++j) {
        const QString n = QString::number(j + 1);
        const Seat& seat = seats[j];
        objects.append({QStringLiteral("wait") + n, seat.countdown});
        objects.append({QStringLiteral("btValider") + n, seat.btValider});
        objects.append({QStringLiteral("correction") + n, seat.correction});
        objects.append({QStringLiteral("zone") + n, seat.zone});
        objects.append({QStringLiteral("attenteJ") + n, seat.attente});
        objects.append({QStringLiteral("bilan") + n, seat.bilan});
    }
}

void Duel::addNamedLists(QList<QPair<QString, QList<DisplayObject*>>>& lists) const
{
    Q_UNUSED(lists)
}

void Duel::addFields(QVariantMap& fields) const
{
    for (int j = 0; j < 2; ++j) {
        const QString n = QString::number(j + 1);
        const Seat& seat = seats[j];
        fields[QStringLiteral("id_faceJ") + n] = seat.id_face;
        // Kept as whole tenths and shown in seconds: 37 becomes 3.7.
        fields[QStringLiteral("time") + n] = seat.timeTenths / 10.0;
        fields[QStringLiteral("finJeuJ") + n] = seat.finJeu;
        fields[QStringLiteral("myIntervalJ") + n] = seat.myInterval;
        fields[QStringLiteral("classe") + n] = seat.classe;
    }
    QVariantList questions;
    for (const ClassDuelQuestion& q : array4Duo)
        questions.append(QVariantList{q.classe, q.texte});
    fields[QStringLiteral("array4Duo")] = questions;
}
