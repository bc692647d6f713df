// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BandedBlit.h"

#include <QPainter>
#include <algorithm>

namespace {
// Rows a call; the engine works in parallel from 96 spans on (a span is a row, or a row of
// one rect of a clip made of several).
constexpr int bandRows = 32;
}

void drawImageInBands(QPainter& painter, const QPoint& at, const QImage& image)
{
    for (int y = 0; y < image.height(); y += bandRows) {
        const int rows = std::min(bandRows, image.height() - y);
        painter.drawImage(QPoint(at.x(), at.y() + y), image, QRect(0, y, image.width(), rows));
    }
}

void fillInBands(QPainter& painter, const QRect& area, const QBrush& brush)
{
    for (int y = area.top(); y <= area.bottom(); y += bandRows)
        painter.fillRect(QRect(area.left(), y, area.width(), std::min(bandRows, area.bottom() + 1 - y)), brush);
}
