// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/RecapButton.h"

#include "kit/GameHost.h"
#include "platform/KeyboardFocus.h"

namespace {
bool fromKeyboard(GameHost& app)
{
    const KeyboardFocus* focus = app.platform().focus.get();
    return focus && focus->activating();
}
}

void armRecapOpening(GameHost& app, DisplayObject* button, std::function<void()> open)
{
    if (!button)
        return;
    disarmRecapButton(app, button);
    button->setMouseChildren(false);
    for (PointerEventType type : {PointerEventType::Over, PointerEventType::Press})
        app.arm(button, type, [open](DisplayObject*) { open(); });
}

void armRecapClosing(GameHost& app, DisplayObject* button, std::function<void()> close)
{
    if (!button)
        return;
    disarmRecapButton(app, button);
    GameHost* host = &app;
    app.arm(button, PointerEventType::Out, [close](DisplayObject*) { close(); });
    // The keyboard's tap ends at once: its release leaves the recap open, its next press closes it.
    app.arm(button, PointerEventType::Release, [host, close](DisplayObject*) {
        if (!fromKeyboard(*host))
            close();
    });
    app.arm(button, PointerEventType::Press, [host, close](DisplayObject*) {
        if (fromKeyboard(*host))
            close();
    });
}

void disarmRecapButton(GameHost& app, DisplayObject* button)
{
    if (!button)
        return;
    for (PointerEventType type :
         {PointerEventType::Over, PointerEventType::Press, PointerEventType::Out, PointerEventType::Release})
        app.disarm(button, type);
}
