// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Clock.h"

#include "platform/logic/FramePacing.h"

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

Clock::Clock(Mode mode, QObject* parent)
    : QObject(parent), mode_(mode), periodNs_(FramePacing::periodForRate(framesPerSecond))
{
    elapsed_.start();
    frameTimer_.setTimerType(Qt::PreciseTimer);
    frameTimer_.setSingleShot(true);
    connect(&frameTimer_, &QTimer::timeout, this, &Clock::runRealFrame);
}

void Clock::setFrameRate(double hz)
{
    periodNs_ = FramePacing::periodForRate(hz);
    runStartNs_ = lastDeadlineNs_;
    runFrame_ = 0;
}

// The frame due now, its step a whole number of periods; then the timer is set for the next
// deadline (the frame's own work does not push the beat back).
void Clock::runRealFrame()
{
    const qint64 t = elapsed_.nsecsElapsed();
    const qint64 frame = FramePacing::frameDue(t - runStartNs_, periodNs_, runFrame_);
    const double dt = double((frame - runFrame_) * periodNs_) / 1e9;
    runFrame_ = frame;
    lastDeadlineNs_ = runStartNs_ + frame * periodNs_;
    runFrame(dt);
    if (running_ && !frameTimer_.isActive())
        frameTimer_.start(FramePacing::msUntilFrame(elapsed_.nsecsElapsed() - runStartNs_, periodNs_, runFrame_ + 1));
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
        running_ = false;
    } else if (!running_) {
        // After a rest the first frame comes at once (a tap answers in the next turn of the
        // loop), but never before the beat's next deadline: one step of time, and no more
        // frames than the screen shows however often the clock rests and wakes (moves of
        // the pointer); counting from the deadline, not from the late wake-up, keeps the beat.
        running_ = true;
        const qint64 t = elapsed_.nsecsElapsed();
        const qint64 wait = std::max<qint64>(0, lastDeadlineNs_ + periodNs_ - t);
        runStartNs_ = t + wait - periodNs_;
        runFrame_ = 0;
        frameTimer_.start(FramePacing::msUntilFrame(t - runStartNs_, periodNs_, 1));
    }
}
