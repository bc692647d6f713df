// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The games whose questions are drawn from categories chosen on their options panel (2 to 5):
// one row each, and the state of each that lives as long as the application.
#include <QList>
#include <QString>
#include <QStringList>

struct CategoryGame {
    int game;                    // 2 function quiz, 3 gestures lab, 4 word classes, 5 clause quiz
    QStringList names;           // 1-based; slot 0 holds no category
    QList<int> startSelection;   // 1 for a category chosen at start-up, 1-based
    int minimumChosen;           // validating needs at least this many chosen
    bool keepsCountAfterMissing; // the class games keep the number of classes chosen
    // The names under which the automation mode shows this game's state.
    QString namesField, selectionField, countField, inPlayField, missingField;
};

// Rows in game order; every game of 2 to 5 has one.
const QList<CategoryGame>& categoryGames();
const CategoryGame& categoryGame(int game);   // game 2 to 5
bool isCategoryGame(int game);

// What the options panels, the loader and the games share of one category game.
struct CategoryState {
    QList<int> selection;        // 1-based 0/1 table: chosen categories, kept across games
    int level = 1;               // 1 Cycle 3, 2 Cycle 4: the banks' level, kept across games
    int count = 0;               // nbFonctions, nbFonctions3, nbClasses, nbPropositions
    QList<int> inPlay;           // categories of the current load, ascending
    QList<int> missing;          // categories whose bank failed, in the order of the failures
};
