// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check boxes of the category games and of the menu's test-data switch: a box with a label
// `val`, a background `fond` and a tick `coche`. Chosen: background and label tinted green and
// the tick grown in; not chosen: background lilac, label pale lilac, no tick.
class GameHost;
class DisplayObject;

void showChosen(GameHost& app, DisplayObject* box);
// The tick hidden at once (a box shown as not chosen when its panel opens).
void hideTickAtOnce(GameHost& app, DisplayObject* box);
// Unchoosing: tints to the not-chosen look and shrinks the tick away.
void showNotChosen(GameHost& app, DisplayObject* box);
