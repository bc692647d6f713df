// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's repaint cut into bands: the same pixels, no band too tall, none wasted.
#include <QtTest>

#include "platform/logic/PaintBands.h"

using Rects = QList<QRect>;

class PaintBandsTest : public QObject {
    Q_OBJECT
private slots:
    void bandsCoverTheSamePixelsOnce_data()
    {
        QTest::addColumn<Rects>("rects");
        QTest::addColumn<int>("maxRows");
        QTest::addColumn<int>("bands");
        QTest::newRow("short enough: kept whole") << Rects{QRect(10, 20, 300, 95)} << 95 << 1;
        QTest::newRow("one row too many: two even bands") << Rects{QRect(0, 0, 50, 96)} << 95 << 2;
        QTest::newRow("a 4K screen") << Rects{QRect(0, 0, 3840, 2160)} << 95 << 23;
        QTest::newRow("one-pixel rows") << Rects{QRect(5, 5, 7, 3)} << 1 << 3;
        QTest::newRow("several rects, one empty")
            << Rects{QRect(0, 0, 100, 200), QRect(), QRect(300, 40, 20, 10)} << 64 << 5;
        QTest::newRow("no row limit given: a row a band") << Rects{QRect(0, 0, 4, 2)} << 0 << 2;
    }
    void bandsCoverTheSamePixelsOnce()
    {
        QFETCH(Rects, rects);
        QFETCH(int, maxRows);
        QFETCH(int, bands);
        const Rects split = PaintBands::split(rects, maxRows);
        QCOMPARE(split.size(), bands);
        // The given rects do not overlap: bands inside them, apart, with as many pixels, cover them exactly.
        qint64 wantedPixels = 0, coveredPixels = 0;
        for (const QRect& r : rects)
            wantedPixels += qint64(r.width()) * r.height();
        int shortest = INT_MAX, tallest = 0;
        for (qsizetype i = 0; i < split.size(); ++i) {
            const QRect& band = split[i];
            QVERIFY(!band.isEmpty());
            QVERIFY(band.height() <= std::max(1, maxRows));
            QVERIFY(std::any_of(rects.cbegin(), rects.cend(), [&band](const QRect& r) { return r.contains(band); }));
            for (qsizetype j = 0; j < i; ++j)
                QVERIFY(!band.intersects(split[j]));
            coveredPixels += qint64(band.width()) * band.height();
            shortest = std::min(shortest, band.height());
            tallest = std::max(tallest, band.height());
        }
        QCOMPARE(coveredPixels, wantedPixels);
        if (rects.size() == 1)
            QVERIFY(tallest - shortest <= 1);    // even bands: no sliver left at the foot
    }
};

QTEST_APPLESS_MAIN(PaintBandsTest)
#include "tst_paintbands.moc"
