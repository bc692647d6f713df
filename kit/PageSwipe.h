// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A finger (or the mouse) swiped across a paged panel turns its page: to the left the next one,
// to the right the previous one. Once it has gone beyond a tap's slop, it taps nothing.
#include <QPointF>
#include <QPointer>
#include <functional>

#include "platform/DisplayObject.h"

class Stage;

class PageSwipe {
public:
    // turn(1) for the next page, turn(-1) for the previous one.
    PageSwipe(Stage& stage, std::function<void(int step)> turn);
    ~PageSwipe();
    PageSwipe(const PageSwipe&) = delete;
    PageSwipe& operator=(const PageSwipe&) = delete;
    // Presses on the panel or anything on it start a swipe; null: none.
    void watch(DisplayObject* panel) { panel_ = panel; }

private:
    QPointF inPanel(const PointerEvent& event) const;
    Stage& stage_;
    std::function<void(int)> turn_;
    QPointer<DisplayObject> panel_;
    int listeners_[3] = {0, 0, 0};
    int pointer_ = -1;
    bool tap_ = true;
    QPointF pressedAt_;
};
