// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Frames on the screen's beat: a run of frames starts at 0 and frame k is due k periods later,
// so every step of an animation is a whole number of periods, whatever the timer's jitter.
#include <QtGlobal>

namespace FramePacing {
// Nanoseconds between frames for a screen refreshing `hz` times a second; a rate no screen has
// (0 from a virtual screen, a driver's nonsense) gives 60 Hz.
qint64 periodForRate(double hz);
// The frame due when a timer wakes `elapsedNs` into the run: the last deadline passed, counting
// a wake-up a little early as on time, and always after `lastFrame` (a frame is never run twice).
qint64 frameDue(qint64 elapsedNs, qint64 periodNs, qint64 lastFrame);
// Whole milliseconds to wait from `elapsedNs` so that the timer wakes at or just after `frame`'s deadline.
int msUntilFrame(qint64 elapsedNs, qint64 periodNs, qint64 frame);
}
