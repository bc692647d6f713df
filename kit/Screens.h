// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numbered screens of the application's walk. Game N owns the screens from 5 x N: its
// options, its loading and, for games 1 and 4, the duel's loading and playing screens.
enum class Screen {
    None = 0,
    StartUp = 1,
    Menu = 2,
    VerbOptions = 5,
    VerbLoading = 6,
    VerbDuelLoading = 7,
    VerbDuel = 8,
    FunctionOptions = 10,
    FunctionLoading = 11,
    LabOptions = 15,
    LabLoading = 16,
    ClassOptions = 20,
    ClassLoading = 21,
    ClassDuelLoading = 22,
    ClassDuel = 23,
    ClauseOptions = 25,
    ClauseLoading = 26,
    Editor = 30,          // the teachers' sentence editor
};

inline Screen optionsScreen(int game) { return Screen(5 * game); }
inline Screen loadingScreen(int game) { return Screen(5 * game + 1); }

// What a game's screen is, from its number: 5 x N is game N's options, then its loading, then
// (for a game played by two) the duel's loading and the duel.
enum class ScreenKind { Options = 0, Loading = 1, DuelLoading = 2, Duel = 3 };
inline int gameOfScreen(Screen screen) { return int(screen) / 5; }   // 0 for the start-up and the menu
inline ScreenKind kindOfScreen(Screen screen) { return ScreenKind(int(screen) % 5); }
