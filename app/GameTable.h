// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The games of the menu, one row each. The root builds each game's controller from its row and
// walks its screens by it, so a new game is its folder under games/ and one row here.
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "kit/GameController.h"

class Duel;
class GameHost;

struct GameRow {
    int game;              // its button on the menu, 1 to 5; its screens are numbered from 5 x game
    QString banksFolder;   // its banks' folder, under the data folder
    // The game's controller, for that host.
    std::function<std::unique_ptr<GameController>(GameHost&)> makeController;
    // Its loading screen (and its duel's): the banks asked for, then the controller's series.
    std::function<void(GameHost&, bool twoPlayers)> load;
    // The duel's screen, for a game that two can play; empty otherwise.
    std::function<void(Duel&)> startDuel;
};

// Rows in menu order.
const QList<GameRow>& gameTable();
const GameRow* gameRow(int game);   // null for a number with no game
