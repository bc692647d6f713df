// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rappels/CloseButton.h"

#include "kit/Look.h"
#include "platform/DisplayObject.h"
#include "rappels/RappelLook.h"

// Draws a disc and its cross into a new object, which the caller places, adds to its parent and
// arms for the tap.
DisplayObject* makeCloseButton(double diameter)
{
    auto* button = new DisplayObject(QStringLiteral("btFermer"));
    Graphics& g = button->graphics();
    g.lineStyle(RappelLook::outline, Palette::lilac);
    g.beginFill(Palette::violet);
    g.drawEllipse(0, 0, diameter, diameter);
    g.endFill();
    // The cross keeps the card's proportions whatever the size.
    const double arm = diameter * 0.18;
    const double c = diameter / 2;
    // The stroke scales as well: 4 at closeSize, so 2 for a button of 24, whose arms reach 24 *
    // 0.18 = 4.32 from the centre.
    g.lineStyle(diameter / RappelLook::closeSize * 4, Palette::white);
    g.moveTo(c - arm, c - arm);
    g.lineTo(c + arm, c + arm);
    g.moveTo(c + arm, c - arm);
    g.lineTo(c - arm, c + arm);
    button->graphicsChanged();
    return button;
}
