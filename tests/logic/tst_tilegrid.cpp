// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "pupils/logic/TileGrid.h"

// Checks how tiles of one size are shared out over an area. tileGrid turns a tile count, an area,
// a tile size and a gap into columns, rows and pages, and tilesOnPage then lists the tile indexes
// that fall on one page of that grid.
class TestTileGrid : public QObject {
    Q_OBJECT
private slots:
    void gridFitsTheArea_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QSizeF>("area");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        // Three tiles of 100 with gaps of 10 take exactly 320: the last gap is not needed.
        QTest::newRow("exact fit") << 9 << QSizeF(320, 320) << 3 << 3 << 1;
        // A column takes 110 with its gap, and the last gap is free: (319 + 10) / 110 is just
        // under 3, so 2 columns by 3 rows hold 6 of the 9 tiles.
        QTest::newRow("one short of a column") << 9 << QSizeF(319, 320) << 2 << 3 << 2;
        QTest::newRow("a class over two pages") << 30 << QSizeF(650, 320) << 6 << 3 << 2;
        QTest::newRow("nobody yet") << 0 << QSizeF(650, 320) << 6 << 3 << 1;
        QTest::newRow("area smaller than a tile") << 2 << QSizeF(50, 50) << 1 << 1 << 2;
    }
    void gridFitsTheArea()
    {
        QFETCH(int, count);
        QFETCH(QSizeF, area);
        const TileGrid grid = tileGrid(count, area, QSizeF(100, 100), 10);
        QTEST(grid.columns, "columns");
        QTEST(grid.rows, "rows");
        QTEST(grid.pages, "pages");
    }

    void pagesShareTheTilesInOrder()
    {
        const TileGrid grid = tileGrid(7, QSizeF(210, 100), QSizeF(100, 100), 10);
        QCOMPARE(grid.perPage(), 2);
        QCOMPARE(tilesOnPage(7, grid, 0), (QList<int>{0, 1}));
        QCOMPARE(tilesOnPage(7, grid, 3), (QList<int>{6}));
        // Seven tiles at two a page fill pages 0 to 3; a page number outside that range gives an
        // empty list.
        QVERIFY(tilesOnPage(7, grid, 4).isEmpty());
        QVERIFY(tilesOnPage(7, grid, -1).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestTileGrid)
#include "tst_tilegrid.moc"
