// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The walk over numbered screens: each screen's entry script, run once on arrival.
#include "app/AppTimeline.h"

#include <utility>

#include "app/GameTable.h"
#include "duel/Duel.h"
#include "editor/SentenceEditor.h"
#include "kit/GameController.h"
#include "kit/Parts.h"
#include "pupils/PupilScreens.h"

void AppTimeline::gotoScreen(Screen screen)
{
    screen_ = screen;
    if (screen != Screen::None)
        announceScreen();
    switch (screen) {
    case Screen::None:
        return;
    case Screen::StartUp:
        setUpSettingsAndTables(start_);
        gotoScreen(Screen::Menu);
        return;
    case Screen::Menu:
        if (closeWhenBackOnMenu_) {
            closeWhenBackOnMenu_ = false;
            closeApp();
        }
        addMenuTop();
        addMenuBottom();
        for (Player& player : players) {
            player.arrayPhrase.clear();
            player.view.longueurPhrase = 0;
            player.view.nombreLignes = 0;
        }
        return;
    case Screen::Editor:
        editor->open([this] {
            gotoScreen(Screen::Menu);
            if (const auto backThere = std::exchange(backFromEditor_, {}))
                backThere();
        });
        return;
    default:
        break;
    }
    const GameRow* row = gameRow(gameOfScreen(screen));
    if (!row)
        return;
    switch (kindOfScreen(screen)) {
    case ScreenKind::Options:
        // A game two can play brings the backdrop back as the strip behind the title band,
        // opaque again after a duel.
        if (row->startDuel)
            backdropToStrip();
        addTitreExo(row->game);
        addBtQuitteExo();
        addOptions(row->game);
        recallKeptOptions(row->game);
        controller(row->game).setOptions();
        showKeptOptions(row->game);
        // Its buttons take presses once the panel has faded in.
        if (launchPending_ && launchPending_->duel && options_.options)
            tween(options_.options, Motion::panel).alpha(1).onComplete([this] { chooseTwoPlayers(); });
        launchPending_.reset();
        break;
    case ScreenKind::Loading: row->load(*this, false); break;
    case ScreenKind::DuelLoading: row->load(*this, true); break;
    case ScreenKind::Duel:
        if (row->startDuel)
            pupils->chooseDuelPlayers([this, row] { row->startDuel(*duel); });
        break;
    }
}

// --launch duel1 or duel4: the options panel just opened takes "2 joueurs", as a press on it would.
void AppTimeline::chooseTwoPlayers()
{
    DisplayObject* two = part(options_.options, QStringLiteral("boxJoueurs.bt02"));
    if (!two)
        return;
    const QPointF middle = two->stageBounds().center();
    platform_.stage->press(middle);
    platform_.stage->release(middle);
}

// --launch: the game's button is tapped once the menu has come in, and only at the first menu.
void AppTimeline::launchIfAsked()
{
    if (!launchPending_ || !menu_.menu)
        return;
    if (DisplayObject* button = part(menu_.menu, QStringLiteral("bt%1").arg(launchPending_->game, 2, 10, QLatin1Char('0'))))
        goExo(button);
}
