// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A single-line text field that sizes itself to its text from its left edge
// (autosize), or keeps a fixed width and aligns its text inside it.
#include "platform/DisplayObject.h"
#include <QFont>

struct TextFormat {
    QString font = QStringLiteral("Dosis");   // asset name: Dosis, OpenDys or Andika
    double size = 20;
    bool bold = false;
    QColor colour = Qt::white;
    Qt::Alignment align = Qt::AlignLeft;
};

class TextField : public DisplayObject {
    Q_OBJECT
public:
    explicit TextField(const QString& name = {});
    void setText(const QString& text);
    QString text() const { return text_; }
    void setFormat(const TextFormat& format);
    const TextFormat& format() const { return format_; }
    void setTextColour(const QColor& colour);
    // A fixed box: the text is aligned inside it instead of the field sizing itself.
    void setFixedWidth(double width);
    void setAutoSize();
    // Several lines: the text wraps at words inside that width (panels' messages).
    void setWrapWidth(double width);
    double textWidth() const;                 // advance of the text alone
    double textHeight() const;
    // The whole box takes the pointer, as a text field does, not only the glyphs.
    bool hitsOwnContent(const QPointF& stagePoint) const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    static constexpr double gutter = 2.0;     // blank margin on each side, as in most text engines

protected:
    QRectF ownContentRect() const override;

private:
    QFont qfont() const;
    void relayout();                          // measures the text, then sizes the box
    double innerWidth() const;                // the box minus its gutters
    int textFlags() const;
    QString text_;
    TextFormat format_;
    double fixedWidth_ = -1;                  // < 0: autosize
    bool wrap_ = false;
    double textWidth_ = 0, textHeight_ = 0;   // measured by relayout()
    double boxWidth_ = 0, boxHeight_ = 0;
    double lineLeft_ = gutter, baseline_ = 0; // where a single line starts, box coordinates
    QRectF inkRect_;                          // where glyphs may paint, box coordinates
};

namespace Fonts {
// Registers the three embedded fonts; a missing one gets one warning and a fallback.
void ensureLoaded();
// The family an asset font name is drawn in (Dosis, OpenDys, Andika).
QString family(const QString& assetName);
// The font to draw it with: the registered upright regular and bold files of that family and no
// other file the system has under the same name.
QFont font(const QString& assetName);
}
