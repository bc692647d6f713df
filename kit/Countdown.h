// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The countdown of a question: a bar that shrinks linearly to nothing over the time allowed,
// and whose end is the time-out. One per player (the duel runs two at once).
#include <QPointer>
#include <functional>

#include "platform/DisplayObject.h"

class Tweens;

struct Countdown {
    QPointer<DisplayObject> bar;             // the bar it shrinks (an information bar's clipTime)
    std::function<void()> onTimeOut;
    bool running = false;
    double seconds = 0;                      // the time allowed, from a full bar
    bool paused = false;
};

// Sets the bar to full length and shrinks it over `seconds`; then runs onTimeOut.
void startCountdown(Tweens& tweens, Countdown& countdown, DisplayObject* bar, double seconds,
                    std::function<void()> onTimeOut);
// The bar stays at the length it had; the time-out never comes.
void stopCountdown(Tweens& tweens, Countdown& countdown);
// Holds a running countdown where it is (a help page open over the question), and lets it go on
// with the time that was left.
void pauseCountdown(Tweens& tweens, Countdown& countdown);
void resumeCountdown(Tweens& tweens, Countdown& countdown);
