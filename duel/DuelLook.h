// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The duel's own colour and timings, beside the shared ones of kit/Look.h.
#include <QColor>

namespace DuelLook {
inline const QColor countdownLit{QRgb(0xBDDB2C)};   // a part of the start countdown once lit
constexpr int countdownParts = 18;
constexpr double countdownFadeIn = 1.0;
constexpr double countdownPartLight = 0.2;          // each part, one after another
constexpr double countdownGone = 3.7;               // after the fade-in: the countdown shrinks away
constexpr double endCheckInterval = 0.5;            // a finished player's check for the other
constexpr double endFade = 0.4;                     // the bar and the waiting panels, before the results
constexpr double resultsHold = 0.3;                 // the results, before their buttons and cups
// A tablet's bar runs down the middle, as long as the screen is high, but never thicker than this
// share of the width: an upright tablet keeps room for each player's sentence.
constexpr double tabletBarMaxWidth = 0.3;
constexpr double sentenceMargin = 0.02;             // of the screen's height, around a sentence
}
