// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tiles laid in rows inside an area, a page at a time when they do not all fit.
#include <QList>
#include <QSizeF>

struct TileGrid {
    int columns = 1;
    int rows = 1;
    int pages = 1;
    int perPage() const { return columns * rows; }
};

// As many columns and rows of `tile`, `gap` apart, as the area holds (one at least), and the pages
// `count` tiles take (one at least, so an empty list still has its page).
TileGrid tileGrid(int count, const QSizeF& area, const QSizeF& tile, double gap);
// The indices of the tiles on that page, in order; none for a page out of range.
QList<int> tilesOnPage(int count, const TileGrid& grid, int page);
