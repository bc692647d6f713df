// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The options of both quizzes: the shared boxes and the category check boxes.
#include "games/quizzes/QuizGame.h"

#include "kit/GameHost.h"
#include "kit/CheckBoxes.h"
#include "kit/Parts.h"
#include "games/quizzes/logic/QuizTable.h"

// ---- screens 10 and 25: questions, delay and the categories --------------------------------

void QuizGame::setOptions()
{
    // Recounted before the boxes are set up; the result goes to setBloque at the end, with the
    // minimum this game asks for.
    const int chosen = app_.recountCategories(game_);
    app_.setUpSharedBoxes([this] { quitteOptions(); }, [this] { valideOptions(); });
    const QStringList& names = categoryGame(game_).names;
    const QList<DisplayObject*> boxes = checkBoxes();
    // Categories count from 1 and the list from 0, so category i is at boxes[i - 1] and its name
    // at names[i]. A missing box is passed over without shifting the others.
    for (int i = 1; i <= int(boxes.size()); ++i) {
        DisplayObject* box = boxes[i - 1];
        if (!box)
            continue;
        if (TextField* val = textPart(box, QStringLiteral("val")))
            val->setText(names.value(i));
        initCaseCoche(box, i);
        app_.arm(box, PointerEventType::Tap, [this, i](DisplayObject* b) { chooseFonction(b, i); });
    }
    app_.setBloque(chosen, categoryGame(game_).minimumChosen);
}

// Sets the opening state from the stored selection, where 1 means chosen. It changes nothing in
// that selection, unlike chooseFonction.
void QuizGame::initCaseCoche(DisplayObject* box, int category)
{
    if (app_.category(game_).selection.value(category) == 1)
        showChosen(app_, box);
    else
        hideTickAtOnce(app_, box);
}

void QuizGame::chooseFonction(DisplayObject* box, int category)
{
    // An empty result means there is no new state to show, so the box keeps its look and setBloque
    // is not called.
    const std::optional<bool> chosen = app_.toggleCategory(game_, category);
    if (!chosen)
        return;
    if (*chosen)
        showChosen(app_, box);
    else
        showNotChosen(app_, box);
    // The count is read after the toggle, so it includes the change just made.
    app_.setBloque(app_.category(game_).count, categoryGame(game_).minimumChosen);
}

void QuizGame::quitteOptions()
{
    // The boxes are disarmed before leaving, here and in valideOptions, so a late tap can't change
    // the selection.
    disarmCheckBoxes();
    app_.quitteOptions();
}

void QuizGame::valideOptions()
{
    disarmCheckBoxes();
    app_.valideOptions(loadingScreen(game_), false);
}

QList<DisplayObject*> QuizGame::checkBoxes() const
{
    QList<DisplayObject*> boxes;
    DisplayObject* holder = part(app_.options().options, table_.boxesPath);
    // One less than the names, because names[0] is not a category. A missing child is still
    // appended as null to keep the positions aligned; without a holder the list is empty.
    const int n = int(categoryGame(game_).names.size()) - 1;
    for (int i = 1; i <= n && holder; ++i)
        boxes.append(part(holder, QStringLiteral("c%1").arg(i)));
    return boxes;
}

void QuizGame::disarmCheckBoxes()
{
    for (DisplayObject* box : checkBoxes())
        app_.disarm(box);
}
