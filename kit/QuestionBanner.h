// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The instruction banner of every question's screen, under the information bar.
#include <QString>

#include "kit/Look.h"
#include "platform/Obj.h"

class GameHost;

// The banner of that asset, at that frame, in the place of `banner`'s, spanning the information
// bar: it rises to its rest, fading in when `shown` (the lab's only anchors its recap).
DisplayObject* addQuestionBanner(GameHost& host, Obj& banner, const QString& assetClass, const BannerPlace& place,
                                 int frame = 1, bool shown = true);
