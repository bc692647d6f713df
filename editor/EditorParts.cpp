// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditorParts.h"

#include <QFontMetricsF>

namespace EditorParts {

// Makes the editor's boxes, buttons and labels, names them and adds them to the parent when one is
// given. Callers place all three by the top-left corner; button() converts that to the centre its
// drawing piece is placed by.
DisplayObject* box(DisplayObject* parent, const QString& name, const QRectF& rect, const QColor& fill, bool outline)
{
    // Drawn from (0, 0) and then moved, so children are placed from the box's own corner.
    DisplayObject* panel = AssetParts::panel(QRectF(QPointF(0, 0), rect.size()), fill, 1.0, outline);
    panel->setName(name);
    panel->setXY(rect.x(), rect.y());
    if (parent)
        parent->addChild(panel);
    return panel;
}

DisplayObject* button(DisplayObject* parent, const QString& name, const QString& text, const QRectF& rect,
                      const AssetParts::ButtonStyle& style, double textSize)
{
    // A label too long for its button is drawn smaller rather than cut.
    QFont font = Fonts::font(QStringLiteral("Dosis"));
    font.setBold(true);
    double size = textSize;
    // Goes down a pixel at a time until the text leaves 24 pixels free. It gives up at 10, even if
    // the text is still too wide.
    while (size > 10) {
        font.setPixelSize(qRound(size));
        if (QFontMetricsF(font).horizontalAdvance(text) <= rect.width() - 24)
            break;
        size -= 1;
    }
    DisplayObject* bt = AssetParts::textButton(name, text, rect.size(), style, size);
    bt->setXY(rect.center().x(), rect.center().y());
    bt->setMouseChildren(false);
    if (parent)
        parent->addChild(bt);
    return bt;
}

TextField* label(DisplayObject* parent, const QString& name, const QString& text, double x, double y, double size,
                 const QColor& colour, bool bold, double width, bool wrap, const QString& font)
{
    auto* field = new TextField(name);
    TextFormat format = AssetParts::format(size, colour, bold, Qt::AlignLeft);
    format.font = font;
    field->setFormat(format);
    QString shown = text;
    // Three cases: wrapped at width, cut with an ellipsis at width, or, with the default of -1,
    // left whole on one line.
    if (wrap && width > 0) {
        field->setWrapWidth(width);
    } else if (width > 0) {
        QFont f = Fonts::font(font);
        // Qt accepts only pixel sizes above 0, hence the floor of 1.
        f.setPixelSize(std::max(1, qRound(size)));
        f.setBold(bold);
        shown = QFontMetricsF(f).elidedText(text, Qt::ElideRight, width - 2 * TextField::gutter);
    }
    field->setText(shown);
    field->setXY(x, y);
    field->setMouseEnabled(false);
    if (parent)
        parent->addChild(field);
    return field;
}

}
