// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every question's screen shares: the instruction banner under the information bar, and
// the way a correction panel leaves, whichever game shows them.
#include <QString>

#include "kit/Look.h"
#include "platform/Obj.h"

class GameHost;

// The banner of that asset, at that frame, in the place of `banner`'s, spanning the information
// bar: it rises to its rest, fading in when `shown` (the lab's only anchors its recap).
DisplayObject* addQuestionBanner(GameHost& host, Obj& banner, const QString& assetClass, const BannerPlace& place,
                                 int frame = 1, bool shown = true);
// A correction panel sinks below the foot as it fades, as far as it stood above it.
void sinkCorrection(GameHost& host, DisplayObject* panel);
