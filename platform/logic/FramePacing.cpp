// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/logic/FramePacing.h"

#include <algorithm>

namespace {
constexpr double fallbackHz = 60;
constexpr double slowestHz = 24;
constexpr double fastestHz = 500;
constexpr qint64 nsPerMs = 1'000'000;
// Timers wake to the millisecond: one that wakes this much before a deadline is on time.
constexpr qint64 earlyWakeNs = nsPerMs;
}

namespace FramePacing {
qint64 periodForRate(double hz)
{
    const double rate = hz >= slowestHz && hz <= fastestHz ? hz : fallbackHz;
    return qint64(1e9 / rate + 0.5);
}

qint64 frameDue(qint64 elapsedNs, qint64 periodNs, qint64 lastFrame)
{
    return std::max(lastFrame + 1, (std::max<qint64>(elapsedNs, 0) + earlyWakeNs) / periodNs);
}

int msUntilFrame(qint64 elapsedNs, qint64 periodNs, qint64 frame)
{
    const qint64 wait = frame * periodNs - elapsedNs;
    return wait <= 0 ? 0 : int((wait + nsPerMs - 1) / nsPerMs);
}
}
