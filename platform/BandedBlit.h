// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's raster engine hands any fill of more than about a hundred rows to its thread pool, and
// waking the pool costs more than the rows it saves. These draw the same pixels in bands of
// rows few enough to stay on this thread.
#include <QImage>
#include <QPoint>

class QBrush;
class QPainter;
class QRect;

void drawImageInBands(QPainter& painter, const QPoint& at, const QImage& image);
void fillInBands(QPainter& painter, const QRect& area, const QBrush& brush);
