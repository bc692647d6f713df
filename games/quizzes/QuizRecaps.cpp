// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Which categories are in play, shown from the recap button of the information bar or of the
// results panel.
#include "games/quizzes/QuizGame.h"

#include "kit/GameHost.h"
#include "kit/CheckBoxes.h"
#include "kit/Parts.h"
#include "kit/RecapButton.h"
#include "games/quizzes/logic/QuizTable.h"
#include "kit/ResultsPanel.h"

// ---- the recaps --------------------------------------------------------------------------------

DisplayObject* QuizGame::barRecapButton() const
{
    // The bar and the results panel each have a child of this name; only the parent tells the two
    // buttons apart.
    return part(app_.chrome().infos, QStringLiteral("btClasses"));
}

DisplayObject* QuizGame::resultsRecapButton() const
{
    return part(app_.results->bilan, QStringLiteral("btClasses"));
}

void QuizGame::afficheRecap()
{
    // The bar and the results share the recap member, so a panel left from either is removed
    // before a new one is made.
    app_.remove(recap);
    recap = app_.make(table_.recapAsset);
    DisplayObject* panel = recap;
    // The panel ignores the pointer so that it can't take it from the button that has to close it.
    panel->setMouseEnabled(false);
    panel->setMouseChildren(false);
    app_.setShadow(panel, Palette::recapShadow, 90);
    // The recap covers the banner: same width, same place. Without a banner the width is derived
    // from the scene's. The height follows from the table's ratio, so 800 wide at a ratio of 0.5
    // gives 400.
    const double w = consigne ? consigne->width() : QuestionLayout::bannerWidthPerBar * QuestionLayout::barPerBand * app_.W();
    panel->setWidth(w);
    panel->setHeight(w * table_.recapHeightPerWidth);
    if (consigne)
        panel->setXY(consigne->x(), consigne->y());
    const RecapRappels rappels = fillRecap(panel, false);
    app_.platform().stage->root()->addChild(panel);
    // The button now closes the recap instead of opening it, until deleteRecap sets it back.
    armRecapClosing(app_, barRecapButton(), panel, [this] { deleteRecap(); }, rappels);
}

void QuizGame::deleteRecap()
{
    app_.remove(recap);
    DisplayObject* bt = barRecapButton();
    // The recap may close after the question has been answered. The button opens it again only
    // while recapOpens_ is still true, otherwise it is disarmed.
    if (recapOpens_)
        armRecapOpening(app_, bt, [this] { afficheRecap(); });
    else
        disarmRecapButton(app_, bt);
}

void QuizGame::afficheRecapBilan()
{
    DisplayObject* bilan = app_.results->bilan;
    // The panel becomes a child of the results, so without them there is nothing to show it on.
    if (!bilan)
        return;
    app_.remove(recap);
    recap = app_.make(table_.recapAsset);
    DisplayObject* panel = recap;
    panel->setMouseEnabled(false);
    panel->setMouseChildren(false);
    const RecapRappels rappels = fillRecap(panel, true);
    // The position is relative to the results panel, not to the scene as in afficheRecap.
    panel->setXY(0, -220);
    bilan->addChild(panel);
    armRecapClosing(app_, resultsRecapButton(), panel, [this] { deleteRecapBilan(); }, rappels);
}

// Arms the button again without looking at recapOpens_, which only concerns the bar's button
// during a question.
void QuizGame::deleteRecapBilan()
{
    app_.remove(recap);
    armRecapOpening(app_, resultsRecapButton(), [this] { afficheRecapBilan(); });
}

// Each box labelled with its category, ticked when the category is chosen and in play; the
// ticked ones have their rule cards.
RecapRappels QuizGame::fillRecap(DisplayObject* panel, bool onResults)
{
    RecapRappels rappels{.boxes = {}, .groupColour = Palette::orange};
    const CategoryState state = app_.category(game_);
    const QStringList& names = categoryGame(game_).names;
    // Starts at 1 because names[0] is not a category. A panel without a box for some category is
    // still filled for the others.
    for (int i = 1; i < names.size(); ++i) {
        DisplayObject* box = part(panel, QStringLiteral("c%1").arg(i));
        if (!box)
            continue;
        if (TextField* val = textPart(box, QStringLiteral("val"))) {
            // Turned on before the text is set, so the field fits the label it receives.
            val->setAutoSize();
            val->setText(quizRecapLabel(table_, names[i], onResults));
        }
        // Both conditions are needed: a category that was chosen but is not in play stays unticked
        // and gets no rule card.
        if (state.selection.value(i) == 1 && state.inPlay.contains(i)) {
            showChosen(app_, box);
            rappels.boxes.append({box, rappelCode(game_, i)});
        } else {
            hideTickAtOnce(app_, box);
        }
    }
    return rappels;
}
