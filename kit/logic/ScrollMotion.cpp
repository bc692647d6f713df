// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/logic/ScrollMotion.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

using namespace ScrollMotion;

bool leftTheTap(const QPointF& pressed, const QPointF& now)
{
    return QLineF(pressed, now).length() > tapSlop;
}

double furthestOffset(double contentLength, double windowLength)
{
    return std::max(0.0, contentLength - windowLength);
}

double draggedOffset(double offsetAtPress, double pressedAt, double fingerAt, double furthest)
{
    // The finger going down brings the top of the content into view.
    return std::clamp(offsetAtPress - (fingerAt - pressedAt), 0.0, std::max(0.0, furthest));
}

double releaseSpeed(const QList<FingerSample>& samples)
{
    if (samples.size() < 2)
        return 0;
    const FingerSample& last = samples.last();
    auto first = std::find_if(samples.cbegin(), samples.cend(),
                              [&last](const FingerSample& s) { return s.time >= last.time - speedWindow; });
    const double seconds = last.time - first->time;
    if (seconds <= 0)
        return 0;
    return std::clamp((last.position - first->position) / seconds, -fastestGlide, fastestGlide);
}

Glide glideAfter(double offset, double fingerSpeed, double furthest)
{
    Glide glide{offset, offset, 0};
    const double speed = std::abs(fingerSpeed);
    if (speed < slowestGlide)
        return glide;
    // A finger going up scrolls toward the end of the content.
    const double direction = fingerSpeed < 0 ? 1 : -1;
    const double end = direction > 0 ? std::max(0.0, furthest) : 0.0;
    const double room = std::abs(end - offset);
    const double distance = speed * speed / (2 * deceleration);
    if (distance <= room) {
        glide.to = offset + direction * distance;
        glide.duration = speed / deceleration;
    } else {
        // Slowing evenly from `speed` to a stop over `room` takes 2 room / speed.
        glide.to = end;
        glide.duration = 2 * room / speed;
    }
    return glide;
}

double glideOffsetAt(const Glide& glide, double elapsed)
{
    if (glide.duration <= 0 || elapsed >= glide.duration)
        return glide.to;
    // Even slowing: the quadratic ease-out, whose starting speed is the finger's.
    const double left = 1 - std::max(0.0, elapsed) / glide.duration;
    return glide.from + (glide.to - glide.from) * (1 - left * left);
}

int pageStepOf(const QPointF& pressed, const QPointF& released)
{
    const QPointF travel = released - pressed;
    if (std::abs(travel.x()) < pageSwipe || std::abs(travel.x()) <= std::abs(travel.y()))
        return 0;
    return travel.x() < 0 ? 1 : -1;
}

FingerDrag::FingerDrag(double offsetAtPress, double furthest, const QPointF& pressedAt, double time)
    : offsetAtPress_(offsetAtPress), furthest_(furthest), pressedAt_(pressedAt), offset_(offsetAtPress),
      samples_{{time, pressedAt.y()}}
{
}

double FingerDrag::moveTo(const QPointF& at, double time)
{
    tap_ = tap_ && !leftTheTap(pressedAt_, at);
    // Only the samples a release could read are kept.
    while (samples_.size() > 1 && samples_[1].time < time - speedWindow)
        samples_.removeFirst();
    samples_.append({time, at.y()});
    if (tap_)
        return offset_;
    offset_ = draggedOffset(offsetAtPress_, pressedAt_.y(), at.y(), furthest_);
    // Past an end the content waits there, and moves again as soon as the finger turns back.
    offsetAtPress_ = offset_ + (at.y() - pressedAt_.y());
    return offset_;
}

Glide FingerDrag::release(const QPointF& at, double time)
{
    moveTo(at, time);
    if (tap_)
        return Glide{offset_, offset_, 0};
    return glideAfter(offset_, releaseSpeed(samples_), furthest_);
}
