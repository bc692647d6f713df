// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of a drop shadow or glow: the source's alpha, blurred by three box passes each
// way (close to a gaussian), strengthened and painted in the filter's colour. Sizes are in the
// image's pixels. The blur runs on 16-bit fixed-point alpha with integer running sums; a wide
// blur runs on a plane a few times smaller and is read back smoothly, as a blur that wide holds
// no detail that the smaller plane would lose.
#include <QImage>
#include <QRect>

#include "platform/Filters.h"

struct BlurSize {
    int radiusX = 0, radiusY = 0;   // of one box pass, in pixels
    int step = 1;                   // 1: every pixel; k: worked out on k x k blocks
    static BlurSize of(const FilterParams& f, double pixelScale);
    // How far a pixel's blur reaches, in pixels: past this the source does not count.
    int reachX() const;
    int reachY() const;
};

// The filter image over `area` (coordinates of `source`, clipped to it). Whatever lies outside
// `source` counts as transparent. A piece of a larger picture gives the very pixels the whole
// would where the piece holds everything within the blur's reach of `area` (step 1 only: a
// wider blur works on blocks laid from the picture's corner, so hand it the whole picture).
QImage filterImage(const QImage& source, const QRect& area, const FilterParams& f, double pixelScale);
