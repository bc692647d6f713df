// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupils/logic/TileGrid.h"

#include <algorithm>
#include <cmath>

namespace {
// Works out how many tiles fit along each side of an area, then which of them a page shows. A row
// has one gap fewer than tiles, so a gap is added to the room first: 880 for tiles of 100 and gaps
// of 10 gives 890 / 110, so 8.
int fitting(double room, double tile, double gap)
{
    if (tile <= 0)
        return 1;
    return std::max(1, int(std::floor((room + gap) / (tile + gap))));
}
}

TileGrid tileGrid(int count, const QSizeF& area, const QSizeF& tile, double gap)
{
    TileGrid grid;
    grid.columns = fitting(area.width(), tile.width(), gap);
    grid.rows = fitting(area.height(), tile.height(), gap);
    // Rounded up: 13 tiles at 6 a page take 18 / 6 = 3 pages.
    grid.pages = std::max(1, (std::max(0, count) + grid.perPage() - 1) / grid.perPage());
    return grid;
}

QList<int> tilesOnPage(int count, const TileGrid& grid, int page)
{
    QList<int> tiles;
    if (page < 0 || page >= grid.pages)
        return tiles;
    for (int i = page * grid.perPage(); i < std::min(count, (page + 1) * grid.perPage()); ++i)
        tiles.append(i);
    return tiles;
}
