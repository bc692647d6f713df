// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sentence/logic/LayoutBox.h"

#include <algorithm>

LayoutBox LayoutBox::fullScreen(double w, double h)
{
    LayoutBox box;
    box.lineLimit = 0.9 * w;
    box.spacerLimit = 0.88 * w;
    box.maxHeight = 0.35 * h;
    // Only a single block wider than a line can overflow; it is shrunk to fit the line.
    box.maxWidth = 0.9 * w;
    box.centreX = w / 2;
    box.centreY = h / 2 + 60;
    return box;
}

LayoutBox LayoutBox::duelHalf(int player, double w, double h, bool tablet)
{
    LayoutBox box;
    box.centreX = player == 0 ? w / 4 : 3 * w / 4;
    box.centreY = h / 2;
    box.restartAfterApostrophe = false;
    if (tablet) {
        // Lines run along the screen's height, toward the player at that edge.
        box.lineLimit = 0.9 * h;
        box.spacerLimit = 0.88 * h;
        // A block longer than a line cannot wrap: the sentence shrinks to stay on the screen.
        box.maxWidth = 0.9 * h;
        box.maxHeight = 0.25 * w;
        box.turn = player == 0 ? 90 : -90;
    } else {
        box.lineLimit = box.spacerLimit = box.maxWidth = 0.47 * w;
    }
    return box;
}

BoxPlacement placeInBox(double width, double height, const LayoutBox& box)
{
    BoxPlacement p;
    p.turn = box.turn;
    if (width > 0 && height > 0)
        p.scale = std::min({1.0, box.maxWidth / width, box.maxHeight / height, (box.maxBottom - box.minTop) / height});
    const double w = width * p.scale, h = height * p.scale;
    // On screen, a quarter turn swaps the sides, and the origin goes to the top right (+90) or
    // the bottom left (-90) of what is seen.
    if (box.turn > 45) {
        p.x = box.centreX + h / 2;
        p.y = box.centreY - w / 2;
    } else if (box.turn < -45) {
        p.x = box.centreX - h / 2;
        p.y = box.centreY + w / 2;
    } else {
        p.x = box.centreX - w / 2;
        p.y = std::clamp(box.centreY - h / 2, box.minTop, std::max(box.minTop, box.maxBottom - h));
    }
    return p;
}
