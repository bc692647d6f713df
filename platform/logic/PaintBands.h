// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's raster engine hands any fill of 96 spans or more (a span is a row of a rectangle of the
// clip) to its thread pool, and on a busy processor the hand-off costs more than the rows it
// saves. The window paints what changed piece by piece, each piece one rectangle of few enough
// rows that every fill and copy inside it stays on the interface's thread.
#include <QList>
#include <QRect>

namespace PaintBands {
constexpr int maxRows = 95;
// The rectangles cut into bands of at most maxRows rows, as even as the rows allow: together
// they cover exactly the same pixels.
QList<QRect> split(const QList<QRect>& rects, int maxRows = PaintBands::maxRows);
}
