// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Countdown.h"

#include "platform/Tweens.h"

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
    countdown.running = true;
    Countdown* c = &countdown;
    tweens.to(bar, seconds).scaleX(0).ease(Ease::Linear).onComplete([c] {
        c->running = false;
        // The handler may start the next countdown: run a copy.
        auto handler = c->onTimeOut;
        if (handler)
            handler();
    });
}

void stopCountdown(Tweens& tweens, Countdown& countdown)
{
    if (countdown.bar)
        tweens.kill(countdown.bar.data());
    countdown.running = false;
}
