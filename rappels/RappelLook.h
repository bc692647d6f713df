// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rule card's design: laid out at these sizes, then scaled whole into its place. The text
// budget (rappels/logic/RappelBudget.h) is what fits in these boxes at these font sizes.
namespace RappelLook {
constexpr double cardWidth = 720;
constexpr double padding = 28;
constexpr double textWidth = cardWidth - 2 * padding;
constexpr double corner = 40;              // about an eighth of a card's short side
constexpr double outline = 2;
constexpr double gap = 12;                 // between the card's parts
constexpr double headerSize = 17;          // "Rappel", above the title
constexpr double titleSize = 30;
constexpr double bodySize = 21;
constexpr double exampleSize = 24;
constexpr double exampleSpace = 0.2;       // between two words, in ems of the example's size
constexpr double exampleLineHeight = 1.35; // in ems
constexpr double closeSize = 48;           // the close button: a finger's width at 1024 x 768
constexpr double veilAlpha = 0.7;
// A card filling its budget stays within this height (checked by the panel's test).
constexpr double tallestCard = 560;
}
