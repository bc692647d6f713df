// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a list follows a finger: a press that stays put is a tap, the content moves one pixel for
// one with the finger and stops at its ends, and a finger let go while moving leaves the list
// gliding, slowing evenly to a stop. Offsets say how far the content is scrolled (0: its top
// shown); the finger's positions run down the list's axis; times are the clock's seconds.
#include <QList>
#include <QPointF>

namespace ScrollMotion {
constexpr double tapSlop = 12;             // a finger may move this far (stage pixels) and still tap
constexpr double speedWindow = 0.1;        // the speed a finger is let go at: over its last tenth of a second
constexpr double deceleration = 2500;      // the speed a glide loses each second (pixels per second²)
constexpr double slowestGlide = 60;        // let go slower than this (pixels per second), the list stays put
constexpr double fastestGlide = 6000;      // a faster release (a jolt of the reading) glides as fast as this
constexpr double pageSwipe = 60;           // across a paged panel, a swipe this long turns the page
constexpr int wheelRows = 3;               // the rows a notch of the mouse wheel scrolls
}

struct FingerSample {
    double time = 0;
    double position = 0;
};

// Whether a finger pressed at `pressed` and now at `now` has gone beyond a tap.
bool leftTheTap(const QPointF& pressed, const QPointF& now);

// The furthest the content scrolls: its length past the window's, none when it fits.
double furthestOffset(double contentLength, double windowLength);

// The offset while the finger is down: the content moved by the finger's travel since the press,
// within 0 and `furthest`.
double draggedOffset(double offsetAtPress, double pressedAt, double fingerAt, double furthest);

// The finger's speed as it is let go (pixels per second, positive downward), from the samples of
// the last speedWindow seconds before the last one; 0 when it held still or was seen only once.
double releaseSpeed(const QList<FingerSample>& samples);

// The glide after a release: slowing evenly from the finger's speed to a stop, or, when that
// would pass an end, stopping right on it, from the same speed and sooner.
struct Glide {
    double from = 0;
    double to = 0;
    double duration = 0;   // seconds; 0 when the list does not glide
};
Glide glideAfter(double offset, double fingerSpeed, double furthest);

// Where a glide stands `elapsed` seconds after the release.
double glideOffsetAt(const Glide& glide, double elapsed);

// A swipe across a paged panel, in the panel's own units: 1 for the next page (the finger going
// left), -1 for the previous one, 0 for a swipe too short or more up and down than across.
int pageStepOf(const QPointF& pressed, const QPointF& released);

// One finger on a list that scrolls down its height, from the press to the release.
class FingerDrag {
public:
    FingerDrag(double offsetAtPress, double furthest, const QPointF& pressedAt, double time);
    // The finger at `at`: the offset the content takes.
    double moveTo(const QPointF& at, double time);
    // Still a tap: the finger has never gone beyond the slop.
    bool isTap() const { return tap_; }
    double offset() const { return offset_; }
    // The finger let go at `at`: the glide that follows (none after a tap).
    Glide release(const QPointF& at, double time);

private:
    double offsetAtPress_, furthest_;
    QPointF pressedAt_;
    double offset_;
    bool tap_ = true;
    QList<FingerSample> samples_;
};
