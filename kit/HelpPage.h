// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How to play a game, opened by the "?" button of its title band over its options or its
// question: the screen dims, the page rises, and a tap anywhere or Escape closes it. While it is
// open the question's countdown waits and nothing below hears a tap.
#include "platform/Obj.h"

class GameHost;

class HelpPage {
public:
    explicit HelpPage(GameHost& host);
    ~HelpPage();
    // The button beside the quit button: made and armed with it.
    void addButton(DisplayObject* quitClip);
    void open(int game);
    void close();
    bool isOpen() const { return page_ != nullptr; }
    DisplayObject* page() const { return page_; }

private:
    GameHost& host_;
    Obj page_, overlay_, button_;
    int tapId_ = 0;
};
