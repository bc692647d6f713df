// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Cues.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

#include "platform/Graphics.h"

namespace {
// Strokes the marks of a corrected word onto a Graphics that the caller supplies. drawCue and
// drawUnderline share this thickness and the dashed helper, and both put the line width back to
// zero on every way out.
constexpr double lineWidth = 3;

// A dashed line from a to b: dashes and gaps in proportion to the line's thickness.
void dashed(Graphics& g, const QPointF& a, const QPointF& b)
{
    // Dashes of 9 and gaps of 6, so one starts every 15 units.
    const double dash = 3 * lineWidth, gap = 2 * lineWidth;
    const QLineF line(a, b);
    const double length = line.length();
    // A side 35 long gets dashes at 0 to 9, 15 to 24 and 30 to 35, the last cut at the corner. A
    // side of no length skips the loop, and with it the division by length.
    for (double at = 0; at < length; at += dash + gap) {
        const QPointF from = line.pointAt(at / length);
        const QPointF to = line.pointAt(std::min(at + dash, length) / length);
        g.moveTo(from.x(), from.y());
        g.lineTo(to.x(), to.y());
    }
}
}

void drawCue(Graphics& g, const QRectF& r, Cue cue, const QColor& colour)
{
    g.lineStyle(lineWidth, colour);
    if (cue == Cue::Missed) {
        dashed(g, r.topLeft(), r.topRight());
        dashed(g, r.topRight(), r.bottomRight());
        dashed(g, r.bottomRight(), r.bottomLeft());
        dashed(g, r.bottomLeft(), r.topLeft());
        g.lineStyle(0, colour);
        return;
    }
    g.drawRect(r.x(), r.y(), r.width(), r.height());
    if (cue == Cue::Wrong) {
        // A cross in the top-right corner, inside the frame.
        const double q = std::clamp(r.height() * 0.42, 8.0, 18.0);
        // The cross's square follows the word's height within limits: a height of 30 gives 12.6,
        // 10 gives 8 and 50 gives 18.
        const QRectF corner(r.right() - q, r.top(), q, q);
        g.moveTo(corner.left(), corner.top());
        g.lineTo(corner.right(), corner.bottom());
        g.moveTo(corner.right(), corner.top());
        g.lineTo(corner.left(), corner.bottom());
    }
    g.lineStyle(0, colour);
}

void drawUnderline(Graphics& g, const QRectF& r, bool solid, const QColor& colour)
{
    g.lineStyle(lineWidth, colour);
    const QPointF a = r.bottomLeft(), b = r.bottomRight();
    if (solid) {
        g.moveTo(a.x(), a.y());
        g.lineTo(b.x(), b.y());
    } else {
        dashed(g, a, b);
    }
    g.lineStyle(0, colour);
}
