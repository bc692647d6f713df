// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Clock.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr double frameSeconds = 1.0 / Clock::framesPerSecond;
// Repeating timers compare sums of intervals with frame times: allow for rounding.
constexpr double timeSlack = 1e-6;

template <typename Map>
std::vector<int> idsOf(const Map& map)
{
    std::vector<int> ids;
    ids.reserve(map.size());
    for (const auto& entry : map)
        ids.push_back(entry.first);
    return ids;
}
}

Clock::Clock(Mode mode, QObject* parent) : QObject(parent), mode_(mode)
{
    elapsed_.start();
    frameTimer_.setTimerType(Qt::PreciseTimer);
    frameTimer_.setInterval(1000 / framesPerSecond);
    connect(&frameTimer_, &QTimer::timeout, this, [this] {
        const double t = now();
        const double dt = t - lastRealTime_;
        lastRealTime_ = t;
        runFrame(dt);
    });
}

double Clock::now() const
{
    if (mode_ == Mode::Manual)
        return double(frameCount_) / framesPerSecond;
    return double(elapsed_.nsecsElapsed()) / 1e9;
}

void Clock::advance(double seconds)
{
    if (mode_ != Mode::Manual)
        return;
    const long frames = std::lround(seconds * framesPerSecond);
    for (long i = 0; i < frames; ++i) {
        ++frameCount_;
        runFrame(frameSeconds);
    }
}

int Clock::addTick(std::function<void(double dt)> tick)
{
    const int id = nextId_++;
    ticks_.emplace(id, std::move(tick));
    updateTimer();
    return id;
}

void Clock::removeTick(int id)
{
    ticks_.erase(id);
    updateTimer();
}

int Clock::addRepeating(double intervalSeconds, std::function<void()> callback)
{
    const int id = nextId_++;
    const double interval = std::max(intervalSeconds, frameSeconds);
    timers_.emplace(id, Repeating{interval, now() + interval, std::move(callback)});
    updateTimer();
    return id;
}

void Clock::cancelTimer(int id)
{
    timers_.erase(id);
    updateTimer();
}

void Clock::setBusy(const void* who, bool busy)
{
    if (busy)
        busy_.insert(who);
    else
        busy_.remove(who);
    updateTimer();
}

bool Clock::idle() const
{
    return ticks_.empty() && timers_.empty() && busy_.isEmpty();
}

// Listeners run in the order they were added. Each runs from a copy, so it may remove itself
// or others; one added during the frame first runs on the next frame.
void Clock::runFrame(double dt)
{
    for (int id : idsOf(ticks_)) {
        const auto it = ticks_.find(id);
        if (it == ticks_.end())
            continue;
        const auto tick = it->second;
        tick(dt);
    }
    const double t = now();
    for (int id : idsOf(timers_)) {
        const auto it = timers_.find(id);
        if (it == timers_.end() || it->second.nextAt > t + timeSlack)
            continue;
        // Once per frame at most; after a stall the missed beats are dropped, the phase is kept.
        Repeating& timer = it->second;
        while (timer.nextAt <= t + timeSlack)
            timer.nextAt += timer.interval;
        const auto callback = timer.callback;
        callback();
    }
    emit frameRendered();
    updateTimer();
}

void Clock::updateTimer()
{
    if (mode_ != Mode::RealTime)
        return;
    if (idle()) {
        frameTimer_.stop();
    } else if (!frameTimer_.isActive()) {
        // The first frame after a rest measures from now, not from the last frame before it.
        lastRealTime_ = now();
        frameTimer_.start();
    }
}
