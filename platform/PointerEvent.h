// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointF>

class DisplayObject;

// Move reaches the object under the pointer and the stage while a button or finger is down (dragging).
enum class PointerEventType { Tap, Press, Release, Over, Out, Move };

struct PointerEvent {
    PointerEventType type = PointerEventType::Tap;
    QPointF stagePos;
    int touchId = 0;                       // 0 for the mouse; touch points count from 1
    DisplayObject* target = nullptr;       // the object hit (or the one taking taps as a whole)
    DisplayObject* currentTarget = nullptr;// the object whose listener runs
};
