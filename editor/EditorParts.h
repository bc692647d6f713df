// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor's pieces, made with the program's own drawing pieces and placed by their top-left
// corner, as the editor lays its screens out in rows and columns.
#include <QColor>
#include <QRectF>
#include <QString>

#include "kit/AssetParts.h"
#include "platform/DisplayObject.h"
#include "platform/TextField.h"

namespace EditorParts {
// A rounded panel filling rect of its parent.
DisplayObject* box(DisplayObject* parent, const QString& name, const QRectF& rect, const QColor& fill,
                   bool outline = true);
// A button filling rect of its parent; it takes taps as a whole.
DisplayObject* button(DisplayObject* parent, const QString& name, const QString& text, const QRectF& rect,
                      const AssetParts::ButtonStyle& style, double textSize);
// A text from (x, y) of its parent; with a wrap width it wraps at words, else it is cut with an
// ellipsis at maxWidth.
TextField* label(DisplayObject* parent, const QString& name, const QString& text, double x, double y, double size,
                 const QColor& colour = Qt::white, bool bold = false, double width = -1, bool wrap = false,
                 const QString& font = QStringLiteral("Dosis"));
}
