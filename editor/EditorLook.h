// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's geometry, named once: every length is a share of the scene's short side, so the
// screens keep their look from a tablet held upright to a wide desktop screen.
#include "kit/Look.h"

namespace EditorLook {
constexpr double corner = 14;             // rounded corners of boxes and buttons, in pixels
constexpr double dimmed = 0.4;            // the alpha of a button that does not answer now
constexpr double margin = 0.025;          // from the scene's edges, of the short side
constexpr double gap = 0.015;             // between two boxes
constexpr double titleHeight = 0.085;     // the title bar
constexpr double buttonHeight = 0.07;     // every button: at least 48 px on a 1024 x 768 tablet
constexpr double rowHeight = 0.062;       // one sentence of the list
constexpr double inputHeight = 0.075;     // the sentence typed
constexpr double markupHeight = 0.05;     // the raw markup line
constexpr double chipHeight = 0.065;      // a word to tap
constexpr double titleText = 0.042;       // font sizes
constexpr double buttonText = 0.030;
constexpr double bodyText = 0.027;
constexpr double smallText = 0.022;
constexpr double sentenceText = 0.036;
}
