// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Graphics.h"

#include <QPainter>
#include <QPainterPathStroker>

namespace {
// Shapes are collected in a list, each with its own copy of the fill and line style in force when
// it was added, so a later style change leaves earlier shapes alone. Painting, bounds and hit
// tests all walk that list. Successive lineTo calls extend one open shape at the end of the list,
// until a style call or another shape closes it.
QColor withAlpha(QColor c, double alpha)
{
    c.setAlphaF(float(qBound(0.0, alpha, 1.0)));
    return c;
}

QPainterPath outlineOf(const QPainterPath& path, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    // Round caps and joins match the pen in paint(), so a hit test covers the same outline that is
    // drawn.
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
}
}

void Graphics::clear()
{
    // The fill colour and the line colour stay, but have no effect until beginFill or lineStyle
    // turns them on again.
    shapes_.clear();
    filling_ = false;
    lineWidth_ = 0;
    pen_ = {};
}

void Graphics::lineStyle(double thickness, const QColor& colour, double alpha)
{
    // The open path keeps the style it was begun with; the next lineTo starts a new shape from the
    // pen's place.
    closeOpenPath();
    lineWidth_ = thickness;
    line_ = colour;
    lineAlpha_ = alpha;
}

void Graphics::beginFill(const QColor& colour, double alpha)
{
    closeOpenPath();
    filling_ = true;
    fill_ = colour;
    fillAlpha_ = alpha;
}

void Graphics::endFill()
{
    closeOpenPath();
    filling_ = false;
}

void Graphics::drawRect(double x, double y, double w, double h)
{
    QPainterPath path;
    path.addRect(x, y, w, h);
    addShape(path);
}

// The ellipse sizes are the corners' diameters.
void Graphics::drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH)
{
    QPainterPath path;
    path.addRoundedRect(x, y, w, h, ellipseW / 2, ellipseH / 2);
    addShape(path);
}

void Graphics::drawEllipse(double x, double y, double w, double h)
{
    QPainterPath path;
    path.addEllipse(x, y, w, h);
    addShape(path);
}

void Graphics::moveTo(double x, double y)
{
    pen_ = QPointF(x, y);
    // Within an open path this begins a separate stretch of the same shape; otherwise only the pen
    // moves and no shape is added.
    if (!shapes_.isEmpty() && shapes_.last().open)
        shapes_.last().path.moveTo(pen_);
}

void Graphics::lineTo(double x, double y)
{
    const QPointF to(x, y);
    if (shapes_.isEmpty() || !shapes_.last().open) {
        QPainterPath path(pen_);
        path.lineTo(to);
        addShape(path);
        // Set after addShape, which adds its shape closed.
        shapes_.last().open = true;
    } else {
        shapes_.last().path.lineTo(to);
    }
    pen_ = to;
}

QRectF Graphics::bounds() const
{
    QRectF r;
    for (const Shape& s : shapes_) {
        QRectF b = s.path.boundingRect();
        if (s.lineWidth > 0)
            b.adjust(-s.lineWidth / 2, -s.lineWidth / 2, s.lineWidth / 2, s.lineWidth / 2);
        r = r.isNull() ? b : r.united(b);
    }
    return r;
}

bool Graphics::contains(const QPointF& local) const
{
    for (const Shape& s : shapes_) {
        if (s.filled && s.path.contains(local))
            return true;
        // An unfilled shape is hit along its outline only, not inside it.
        if (s.lineWidth > 0 && outlineOf(s.path, s.lineWidth).contains(local))
            return true;
    }
    return false;
}

void Graphics::paint(QPainter* painter) const
{
    for (const Shape& s : shapes_) {
        // Qt draws a pen of width 0 as a one-pixel line, so no outline needs NoPen.
        if (s.lineWidth > 0)
            painter->setPen(QPen(withAlpha(s.line, s.lineAlpha), s.lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        else
            painter->setPen(Qt::NoPen);
        painter->setBrush(s.filled ? QBrush(withAlpha(s.fill, s.fillAlpha)) : QBrush(Qt::NoBrush));
        painter->drawPath(s.path);
    }
}

Graphics::Shape Graphics::current() const
{
    Shape s;
    s.filled = filling_;
    s.fill = fill_;
    s.fillAlpha = fillAlpha_;
    s.lineWidth = lineWidth_;
    s.line = line_;
    s.lineAlpha = lineAlpha_;
    return s;
}

void Graphics::addShape(const QPainterPath& path)
{
    // Closing before appending keeps the rule that only the last shape can be open.
    closeOpenPath();
    Shape s = current();
    s.path = path;
    shapes_.append(s);
}

void Graphics::closeOpenPath()
{
    if (!shapes_.isEmpty())
        shapes_.last().open = false;
}
