// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The recap of the chosen classes, on the information bar and on the results panel, from its
// button (kit/RecapButton.h).
#include "games/classes/ClassHunt.h"

#include "kit/GameHost.h"
#include "kit/Parts.h"
#include "kit/RecapButton.h"
#include "games/classes/logic/ClassTable.h"
#include "kit/ResultsPanel.h"

void ClassHunt::armRecap(DisplayObject* bt, void (ClassHunt::*open)())
{
    armRecapOpening(app_, bt, [this, open] { (this->*open)(); });
}

// The recap is shown: the chosen classes have their rule cards.
void ClassHunt::holdRecap(DisplayObject* bt, void (ClassHunt::*close)())
{
    RecapRappels rappels{.boxes = {}, .groupColour = Palette::green};
    for (int c = 1; c <= classCount; ++c)
        if (app_.category(4).selection.value(c) == 1)
            if (DisplayObject* box = part(recapClasses, QStringLiteral("c%1").arg(c)))
                rappels.boxes.append({box, rappelCode(4, c)});
    armRecapClosing(app_, bt, recapClasses, [this, close] { (this->*close)(); }, rappels);
}

void ClassHunt::disarmRecap(DisplayObject* bt)
{
    disarmRecapButton(app_, bt);
}

// Every class, ticked when chosen, whether or not its bank could be read.
DisplayObject* ClassHunt::makeRecap()
{
    app_.remove(recapClasses);
    recapClasses = app_.make(QStringLiteral("RecapClasses"));
    const QStringList& names = categoryGame(4).names;
    for (int c = 1; c <= classCount; ++c) {
        DisplayObject* box = part(recapClasses, QStringLiteral("c%1").arg(c));
        if (!box)
            continue;
        if (TextField* label = textPart(box, QStringLiteral("val"))) {
            label->setAutoSize();
            label->setText(names.value(c));
        }
        initCaseCocheE4(box);
    }
    return recapClasses;
}

void ClassHunt::afficheRecapClasses()
{
    DisplayObject* recap = makeRecap();
    if (DisplayObject* banner = question.consigne) {
        recap->setWidth(banner->width());
        recap->setHeight(2 * banner->height());
        recap->setXY(banner->x(), banner->y());
    }
    app_.platform().stage->root()->addChild(recap);
    holdRecap(part(app_.chrome().infos, QStringLiteral("btClasses")), &ClassHunt::deleteRecapClasses);
}

void ClassHunt::deleteRecapClasses()
{
    app_.remove(recapClasses);
    armRecap(part(app_.chrome().infos, QStringLiteral("btClasses")), &ClassHunt::afficheRecapClasses);
}

void ClassHunt::afficheRecapClasses2()
{
    DisplayObject* panel = app_.results->bilan;
    // The recap opens once the panel is in place, and no more while it leaves.
    if (!panel || app_.platform().tweens->isTweening(panel))
        return;
    DisplayObject* recap = makeRecap();
    recap->setXY(0, -220);
    // Over the panel's counts it reads as a card laid on them.
    app_.setShadow(recap, Palette::panelShadow, 45);
    panel->addChild(recap);
    holdRecap(part(panel, QStringLiteral("btClasses")), &ClassHunt::deleteRecapClasses2);
}

void ClassHunt::deleteRecapClasses2()
{
    app_.remove(recapClasses);
    armRecap(part(app_.results->bilan, QStringLiteral("btClasses")), &ClassHunt::afficheRecapClasses2);
}
