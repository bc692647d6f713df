// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The options of both quizzes: the shared boxes and the category check boxes.
#include "games/quizzes/QuizGame.h"

#include "kit/GameHost.h"
#include "kit/CheckBoxes.h"
#include "kit/Parts.h"
#include "kit/logic/Categories.h"
#include "games/quizzes/logic/QuizTable.h"

// ---- screens 10 and 25: questions, delay and the categories --------------------------------

void QuizGame::setOptions()
{
    CategoryState& state = app_.category(game_);
    state.count = countChosen(state.selection);
    app_.setUpSharedBoxes([this] { quitteOptions(); }, [this] { valideOptions(); });
    const QStringList& names = categoryGame(game_).names;
    const QList<DisplayObject*> boxes = checkBoxes();
    for (int i = 1; i <= int(boxes.size()); ++i) {
        DisplayObject* box = boxes[i - 1];
        if (!box)
            continue;
        if (TextField* val = textPart(box, QStringLiteral("val")))
            val->setText(names.value(i));
        initCaseCoche(box, i);
        app_.arm(box, PointerEventType::Tap, [this, i](DisplayObject* b) { chooseFonction(b, i); });
    }
    app_.setBloque(state.count, categoryGame(game_).minimumChosen);
}

void QuizGame::initCaseCoche(DisplayObject* box, int category)
{
    if (app_.category(game_).selection.value(category) == 1)
        showChosen(app_, box);
    else
        hideTickAtOnce(app_, box);
}

void QuizGame::chooseFonction(DisplayObject* box, int category)
{
    CategoryState& state = app_.category(game_);
    if (category <= 0 || category >= state.selection.size())
        return;
    if (state.selection[category] == 0) {
        showChosen(app_, box);
        state.selection[category] = 1;
        state.count += 1;
    } else {
        state.selection[category] = 0;
        state.count -= 1;
        showNotChosen(app_, box);
    }
    app_.setBloque(state.count, categoryGame(game_).minimumChosen);
}

void QuizGame::quitteOptions()
{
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
    DisplayObject* holder = part(app_.options.options, table_.boxesPath);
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
