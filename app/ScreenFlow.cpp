// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The walk over numbered screens: each screen's entry script, run once on arrival.
#include "app/AppTimeline.h"

#include "app/GameTable.h"
#include "duel/Duel.h"
#include "kit/GameController.h"

void AppTimeline::gotoScreen(Screen screen)
{
    screen_ = screen;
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
        break;
    case ScreenKind::Loading: row->load(*this, false); break;
    case ScreenKind::DuelLoading: row->load(*this, true); break;
    case ScreenKind::Duel:
        if (row->startDuel)
            row->startDuel(*duel);
        break;
    }
}
