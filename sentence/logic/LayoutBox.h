// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where and how a sentence is laid out: the whole scene for one player, or one half of it in a
// duel, upright or turned toward the player. The same layout code serves every box.
#include <limits>

struct LayoutBox {
    double lineLimit = 0;        // a block stays on its line while the line is shorter than this
    double spacerLimit = 0;      // a spacer may follow a block while the line is shorter than this
    // The laid-out sentence, upright, is shrunk (proportions kept) to fit these.
    double maxWidth = std::numeric_limits<double>::infinity();
    double maxHeight = std::numeric_limits<double>::infinity();
    double turn = 0;             // degrees, clockwise: +90 reads from the left edge, -90 from the right
    double centreX = 0, centreY = 0;   // where the sentence's centre goes on the scene
    // Where the screen's other pieces leave room (upright boxes): the sentence is moved, and
    // shrunk when it must, to stand between these scene heights.
    double minTop = -std::numeric_limits<double>::infinity();
    double maxBottom = std::numeric_limits<double>::infinity();
    bool restartAfterApostrophe = true;   // a line may not end with a lone "'" (one player only)

    // One player: lines up to 0.9 W, at most 0.35 H tall, a little below the middle.
    static LayoutBox fullScreen(double w, double h);
    // Player 0 or 1 of a duel: the left or right half, turned toward its player on a tablet.
    static LayoutBox duelHalf(int player, double w, double h, bool tablet);
};

struct BoxPlacement {
    double scale = 1;
    double x = 0, y = 0;         // where the sentence's origin (its first line's top-left) goes
    double turn = 0;
};

// The scale and place of a sentence of that upright size in the box.
BoxPlacement placeInBox(double width, double height, const LayoutBox& box);
