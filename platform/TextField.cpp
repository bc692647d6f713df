// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextField.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace {
// Room for glyphs that reach past their advance (italic overhangs, accents above capitals).
constexpr double inkMargin = 2.0;
}

// Even an empty field gets a box at once: two gutters wide (4 units) and one line high.
TextField::TextField(const QString& name) : DisplayObject(name)
{
    relayout();
}

void TextField::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    relayout();
}

void TextField::setFormat(const TextFormat& format)
{
    format_ = format;
    relayout();
}

void TextField::setTextColour(const QColor& colour)
{
    // Colour changes no measurement, so a repaint is enough and the layout stays.
    format_.colour = colour;
    update();
}

void TextField::setFixedWidth(double width)
{
    // A negative width becomes 0, because a value below 0 in fixedWidth_ means autosize.
    fixedWidth_ = std::max(0.0, width);
    wrap_ = false;
    relayout();
}

void TextField::setAutoSize()
{
    fixedWidth_ = -1;
    wrap_ = false;
    relayout();
}

void TextField::setWrapWidth(double width)
{
    fixedWidth_ = std::max(0.0, width);
    wrap_ = true;
    relayout();
}

double TextField::textWidth() const { return textWidth_; }
double TextField::textHeight() const { return textHeight_; }

// Sizes in pixels, whole ones, and no hinting: the same advances on every screen and every run.
QFont TextField::qfont() const
{
    QFont font = Fonts::font(format_.font);
    // Qt refuses a pixel size of 0 or less, so a size of 0.3, which rounds to 0, is drawn at 1.
    font.setPixelSize(std::max(1, qRound(format_.size)));
    font.setBold(format_.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

double TextField::innerWidth() const { return std::max(0.0, boxWidth_ - 2 * gutter); }

int TextField::textFlags() const
{
    const int horizontal = int(format_.align & Qt::AlignHorizontal_Mask);
    // Only the horizontal part of the alignment is used, and text is laid from the top. Measuring
    // and painting share these flags, so wrapped lines break at the same words in both.
    return (horizontal ? horizontal : int(Qt::AlignLeft)) | int(Qt::AlignTop) | (wrap_ ? int(Qt::TextWordWrap) : 0);
}

void TextField::relayout()
{
    // Must come before any size changes: the scene has to learn of the old bounding rectangle
    // before boundingRect() returns another.
    prepareGeometryChange();
    const QFontMetricsF metrics(qfont());
    if (wrap_) {
        boxWidth_ = fixedWidth_;
        const QRectF laid = metrics.boundingRect(QRectF(0, 0, innerWidth(), 1e6), textFlags(), text_);
        textWidth_ = laid.width();
        // An empty message still takes the height of one line.
        textHeight_ = std::max(laid.height(), metrics.height());
        inkRect_ = laid.translated(gutter, gutter);
    } else {
        textWidth_ = metrics.horizontalAdvance(text_);
        textHeight_ = metrics.height();
        boxWidth_ = fixedWidth_ < 0 ? textWidth_ + 2 * gutter : fixedWidth_;
        lineLeft_ = gutter;
        // In a box of 100 the inner width is 96: a text of 40 starts at 2 + 28 = 30 when centred
        // and at 2 + 56 = 58 when right-aligned. A text wider than the box gets a negative shift
        // and reaches out on the left.
        if (format_.align & Qt::AlignHCenter)
            lineLeft_ += (innerWidth() - textWidth_) / 2;
        else if (format_.align & Qt::AlignRight)
            lineLeft_ += innerWidth() - textWidth_;
        baseline_ = gutter + metrics.ascent();
        // The metrics give this rectangle relative to the start of the baseline, so it moves to
        // where paint() puts that point.
        inkRect_ = metrics.boundingRect(text_).translated(lineLeft_, baseline_);
    }
    boxHeight_ = textHeight_ + 2 * gutter;
    contentChanged();
}

QRectF TextField::ownContentRect() const
{
    QRectF box(0, 0, boxWidth_, boxHeight_);
    if (!graphics().isEmpty())
        box = box.united(graphics().bounds());
    return box;
}

bool TextField::hitsOwnContent(const QPointF& stagePoint) const
{
    if (DisplayObject::hitsOwnContent(stagePoint))
        return true;
    if (!isVisible() || effectiveOpacity() <= 0)
        return false;
    bool invertible = false;
    // The point is brought into the field's own coordinates, so a turned or scaled field is hit
    // where it shows. A scale of 0 has no inverse and takes no hit.
    const QPointF local = sceneTransform().inverted(&invertible).map(stagePoint);
    return invertible && QRectF(0, 0, boxWidth_, boxHeight_).contains(local);
}

QRectF TextField::boundingRect() const
{
    // Glyphs that overhang widen only the painted area; ownContentRect() leaves them out, so they
    // do not change the field's size.
    return DisplayObject::boundingRect().united(inkRect_.adjusted(-inkMargin, -inkMargin, inkMargin, inkMargin));
}

void TextField::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    DisplayObject::paint(painter, option, widget);
    if (text_.isEmpty())
        return;
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(qfont());
    painter->setPen(format_.colour);
    if (wrap_)
        painter->drawText(QRectF(gutter, gutter, innerWidth(), textHeight_), textFlags() | Qt::TextDontClip, text_);
    else
        painter->drawText(QPointF(lineLeft_, baseline_), text_);
}
