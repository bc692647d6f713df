// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/logic/PaintBands.h"

#include <algorithm>

// Cuts each non-empty rectangle into stacked bands, as few as the row limit allows.
QList<QRect> PaintBands::split(const QList<QRect>& rects, int maxRows)
{
    QList<QRect> bands;
    const int rowsPerBand = std::max(1, maxRows);
    for (const QRect& rect : rects) {
        if (rect.isEmpty())
            continue;
        const int count = (rect.height() + rowsPerBand - 1) / rowsPerBand;
        for (int i = 0; i < count; ++i) {
            // Both edges round alike, so each band ends where the next starts: 200 rows at 95 give
            // bands of 66, 67 and 67.
            const int top = rect.top() + i * rect.height() / count;
            const int bottom = rect.top() + (i + 1) * rect.height() / count;
            bands.append(QRect(rect.left(), top, rect.width(), bottom - top));
        }
    }
    return bands;
}
