// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How much text a rule card holds. The card is laid out at one design size and scaled whole into
// its box (the screen, or one duel half), so the same budget holds on every screen; at
// 1024 x 768 the card is drawn at about its design size. The panel's test lays out a card filling
// this budget and checks that it stays inside the card.
#include <QString>

namespace RappelBudget {
constexpr int titleCharacters = 44;            // one line of the title
constexpr int bodyCharactersPerLine = 62;      // the definition's and the manipulation's lines
constexpr int bodyLines = 9;                   // both together
constexpr int exampleCharactersPerLine = 44;   // the example, in the sentence font
constexpr int exampleLines = 2;
}

// Lines a text takes when wrapped at spaces to lines of at most that many characters (a longer
// word has a line of its own).
int wrappedLines(const QString& text, int charactersPerLine);
