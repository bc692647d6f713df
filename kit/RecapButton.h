// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recap button ("i" on the information bar, "Notions" on the results): pointing at it or
// pressing it shows the categories in play, the pointer leaving or the press ending takes them
// away. A key (Space, Return) has no hold: each tap from the keyboard shows or hides them.
#include <functional>

class DisplayObject;
class GameHost;

// The button waits to show the recap; `open` shows it and arms the closing.
void armRecapOpening(GameHost& app, DisplayObject* button, std::function<void()> open);
// The recap is shown; `close` takes it away and arms the opening again.
void armRecapClosing(GameHost& app, DisplayObject* button, std::function<void()> close);
void disarmRecapButton(GameHost& app, DisplayObject* button);
