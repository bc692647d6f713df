// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/CheckBoxes.h"

#include "kit/GameHost.h"
#include "kit/Parts.h"
#include "platform/Accessible.h"

namespace {
// The tick's full size. showChosen divides it by the size measured at scale 1, so a tick drawn
// 49.4 wide grows to a horizontal scale of 0.5.
constexpr double tickWidth = 24.7, tickHeight = 20;
}

void showChosen(GameHost& app, DisplayObject* box)
{
    setAccessibleCheckBox(box, true);
    if (DisplayObject* label = part(box, QStringLiteral("val")))
        app.tween(label, Motion::panel).tint(Palette::green);
    if (DisplayObject* square = part(box, QStringLiteral("fond")))
        app.tween(square, Motion::panel).tint(Palette::green);
    DisplayObject* tick = part(box, QStringLiteral("coche"));
    if (!tick)
        return;
    // A tween still shrinking the tick would go on changing its scale and spoil the measure below.
    app.platform().tweens->kill(tick);
    // Measured at scale 1, because hiding leaves the tick at scale 0, where its size says nothing
    // of the drawing.
    tick->setScale(1);
    const double w = tick->width(), h = tick->height();
    tick->setScale(0);
    // A tick with no extent stays at scale 0, which avoids a division by zero.
    if (w > 0 && h > 0)
        app.tween(tick, Motion::panel).scaleX(tickWidth / w).scaleY(tickHeight / h).alpha(1);
}

void hideTickAtOnce(GameHost& app, DisplayObject* box)
{
    setAccessibleCheckBox(box, false);
    if (DisplayObject* tick = part(box, QStringLiteral("coche"))) {
        // Killed first, or a running tween would write over the alpha and scale set here.
        app.platform().tweens->kill(tick);
        tick->setAlpha(0);
        tick->setScale(0);
    }
}

void showNotChosen(GameHost& app, DisplayObject* box)
{
    setAccessibleCheckBox(box, false);
    if (DisplayObject* square = part(box, QStringLiteral("fond")))
        app.tween(square, Motion::panel).tint(Palette::lilac);
    if (DisplayObject* label = part(box, QStringLiteral("val")))
        app.tween(label, Motion::panel).tint(Palette::paleLilac);
    if (DisplayObject* tick = part(box, QStringLiteral("coche")))
        app.tween(tick, Motion::panel).scaleX(0).scaleY(0).alpha(0);
}
