// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Filters.h"

#include <algorithm>

namespace {
// Linear mixing from a to b, where t 0 gives a and t 1 gives b, carries both kinds of effect
// setting from one state to another, field by field. A tint is stored not as a colour and a share
// but as a multiplier with offsets, so colour() has to work the colour back out of them.
double mix(double a, double b, double t) { return a + (b - a) * t; }

QColor mixColour(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(mix(a.redF(), b.redF(), t)), float(mix(a.greenF(), b.greenF(), t)),
                            float(mix(a.blueF(), b.blueF(), t)), float(mix(a.alphaF(), b.alphaF(), t)));
}
}

ColorTransform ColorTransform::tint(const QColor& colour, double amount)
{
    ColorTransform ct;
    // What the multiplier takes from the source, the offsets give back in the tint's colour. With
    // red 200 and amount 0.25, an input of 100 becomes 100 * 0.75 + 50 = 125.
    ct.multiplier = 1.0 - amount;
    ct.offsetR = colour.red() * amount;
    ct.offsetG = colour.green() * amount;
    ct.offsetB = colour.blue() * amount;
    return ct;
}

QColor ColorTransform::colour() const
{
    const double a = amount();
    // Without a tint there is nothing to divide by, so black stands in.
    if (a <= 0)
        return QColor(0, 0, 0);
    // Undoes tint(): offset 50 at amount 0.25 gives 200 again. The added half rounds to the
    // nearest whole value.
    auto channel = [a](double offset) { return std::clamp(int(offset / a + 0.5), 0, 255); };
    return QColor(channel(offsetR), channel(offsetG), channel(offsetB));
}

ColorTransform ColorTransform::lerp(const ColorTransform& a, const ColorTransform& b, double t)
{
    ColorTransform ct;
    ct.multiplier = mix(a.multiplier, b.multiplier, t);
    ct.offsetR = mix(a.offsetR, b.offsetR, t);
    ct.offsetG = mix(a.offsetG, b.offsetG, t);
    ct.offsetB = mix(a.offsetB, b.offsetB, t);
    return ct;
}

FilterParams FilterParams::lerp(const FilterParams& a, const FilterParams& b, double t)
{
    FilterParams f;
    // On if either end is, so a change between on and off is drawn at every t.
    f.enabled = a.enabled || b.enabled;
    f.colour = mixColour(a.colour, b.colour, t);
    f.alpha = mix(a.alpha, b.alpha, t);
    f.blurX = mix(a.blurX, b.blurX, t);
    f.blurY = mix(a.blurY, b.blurY, t);
    f.strength = mix(a.strength, b.strength, t);
    f.angle = mix(a.angle, b.angle, t);
    f.distance = mix(a.distance, b.distance, t);
    return f;
}
