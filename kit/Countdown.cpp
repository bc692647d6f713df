// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Countdown.h"

#include "platform/Tweens.h"

namespace {
// The bar shrinks from where it stands to nothing over `left` seconds, then the time-out runs.
void runDown(Tweens& tweens, Countdown& countdown, double left)
{
    countdown.running = true;
    countdown.paused = false;
    Countdown* c = &countdown;
    tweens.to(countdown.bar.data(), left).scaleX(0).ease(Ease::Linear).onComplete([c] {
        c->running = false;
        // The handler may start the next countdown: run a copy.
        auto handler = c->onTimeOut;
        if (handler)
            handler();
    });
}
}

void startCountdown(Tweens& tweens, Countdown& countdown, DisplayObject* bar, double seconds,
                    std::function<void()> onTimeOut)
{
    stopCountdown(tweens, countdown);
    countdown.bar = bar;
    countdown.onTimeOut = std::move(onTimeOut);
    if (!bar)
        return;
    bar->gotoFrame(1);
    bar->setScaleX(1);
    countdown.seconds = seconds;
    runDown(tweens, countdown, seconds);
}

void pauseCountdown(Tweens& tweens, Countdown& countdown)
{
    if (!countdown.running || !countdown.bar)
        return;
    tweens.kill(countdown.bar.data());
    countdown.paused = true;
}

void resumeCountdown(Tweens& tweens, Countdown& countdown)
{
    if (!countdown.paused || !countdown.bar)
        return;
    runDown(tweens, countdown, countdown.bar->scaleX() * countdown.seconds);
}

void stopCountdown(Tweens& tweens, Countdown& countdown)
{
    if (countdown.bar)
        tweens.kill(countdown.bar.data());
    countdown.running = false;
    countdown.paused = false;
}
