// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The results panel of both quizzes, its recap button with it.
#include "games/quizzes/QuizGame.h"

#include "kit/GameHost.h"
#include "kit/Parts.h"
#include "kit/RecapButton.h"
#include "kit/ResultsPanel.h"

// ---- the results -------------------------------------------------------------------------------

void QuizGame::openBilan()
{
    const Player& player = app_.solo();
    app_.results->openBilan(QStringLiteral("FinExo2"),
                            {app_.category(game_).count, player.verbes_identifies, player.verbes_erreurs},
                            [this] { closeBilan(); }, [this] { rejouerExo(); });
    // The recap button answers once the panel is in place, as its two other buttons do: it
    // comes in with the panel.
    DisplayObject* bt = resultsRecapButton();
    if (!bt)
        return;
    bt->setMouseChildren(false);
    bt->setAlpha(0);
    app_.tween(bt, Motion::panel).alpha(1).onComplete([this] {
        armRecapOpening(app_, resultsRecapButton(), [this] { afficheRecapBilan(); });
    });
}

void QuizGame::closeBilan()
{
    disarmRecapButton(app_, resultsRecapButton());
    app_.results->closeBilan(Screen::Menu);
}

void QuizGame::rejouerExo()
{
    disarmRecapButton(app_, resultsRecapButton());
    app_.results->closeBilan(optionsScreen(game_));
}
