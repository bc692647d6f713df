// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>

// out = in * multiplier + offset, per channel; alpha is kept.
struct ColorTransform {
    double multiplier = 1.0;       // same for r, g, b
    double offsetR = 0, offsetG = 0, offsetB = 0;   // 0..255
    static ColorTransform tint(const QColor& colour, double amount);
    bool isIdentity() const { return multiplier == 1.0 && offsetR == 0 && offsetG == 0 && offsetB == 0; }
    double amount() const { return 1.0 - multiplier; }
    QColor colour() const;         // the tint colour (meaningful when amount() > 0)
    static ColorTransform lerp(const ColorTransform& a, const ColorTransform& b, double t);
};

// A drop shadow; with distance 0 it reads as a glow. Angle in degrees, clockwise from +x.
struct FilterParams {
    bool enabled = false;
    QColor colour = Qt::black;
    double alpha = 1.0;
    double blurX = 4.0, blurY = 4.0;
    double strength = 1.0;
    double angle = 45.0;
    double distance = 4.0;
    static FilterParams lerp(const FilterParams& a, const FilterParams& b, double t);
};
