// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a laid-out sentence goes in its box: one player across the scene, or one half of a duel,
// upright on a desktop and turned toward its player on a tablet.
#include <QtTest>

#include "sentence/logic/LayoutBox.h"

namespace {
// The centre of what is seen of a sentence of that upright size once placed.
QPointF seenCentre(double width, double height, const BoxPlacement& p)
{
    const double w = width * p.scale, h = height * p.scale;
    if (p.turn > 45)       // the origin is the top-right corner of what is seen, h wide and w high
        return {p.x - h / 2, p.y + w / 2};
    if (p.turn < -45)      // the bottom-left corner
        return {p.x + h / 2, p.y - w / 2};
    return {p.x + w / 2, p.y + h / 2};
}
}

class TestLayoutBox : public QObject {
    Q_OBJECT
private slots:
    void eachBoxCentresItsSentence_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<double>("turn");
        QTest::addColumn<QPointF>("centre");
        QTest::newRow("player 1, tablet") << 0 << true << 90.0 << QPointF(256, 384);
        QTest::newRow("player 2, tablet") << 1 << true << -90.0 << QPointF(768, 384);
        QTest::newRow("player 1, desktop") << 0 << false << 0.0 << QPointF(256, 384);
        QTest::newRow("player 2, desktop") << 1 << false << 0.0 << QPointF(768, 384);
    }
    void eachBoxCentresItsSentence()
    {
        QFETCH(int, player);
        QFETCH(bool, tablet);
        QFETCH(double, turn);
        QFETCH(QPointF, centre);
        const LayoutBox box = LayoutBox::duelHalf(player, 1024, 768, tablet);
        const BoxPlacement p = placeInBox(300, 120, box);
        QCOMPARE(p.turn, turn);
        QCOMPARE(p.scale, 1.0);
        QCOMPARE(seenCentre(300, 120, p), centre);
        QVERIFY(!box.restartAfterApostrophe);
    }

    // Lines run along the screen's height on a tablet (0.9 H), across half of it on a desktop.
    void duelLinesAreShorterThanOnePlayersLines()
    {
        QCOMPARE(LayoutBox::duelHalf(0, 1024, 768, true).lineLimit, 0.9 * 768);
        QCOMPARE(LayoutBox::duelHalf(1, 1024, 768, true).spacerLimit, 0.88 * 768);
        QCOMPARE(LayoutBox::duelHalf(0, 1024, 768, false).lineLimit, 0.47 * 1024);
        QCOMPARE(LayoutBox::fullScreen(1024, 768).lineLimit, 0.9 * 1024);
        QCOMPARE(LayoutBox::fullScreen(1024, 768).spacerLimit, 0.88 * 1024);
        QVERIFY(LayoutBox::fullScreen(1024, 768).restartAfterApostrophe);
    }

    // A stack of lines taller than 0.25 W is shrunk to exactly 0.25 W on a tablet; a sentence
    // wider than 0.47 W to exactly that on a desktop.
    void capsKeepProportions_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("scale");
        QTest::newRow("tablet, short stack") << true << 600.0 << 200.0 << 1.0;
        QTest::newRow("tablet, tall stack") << true << 600.0 << 512.0 << 0.5;
        QTest::newRow("tablet, one block longer than the screen is high") << true << 1382.4 << 100.0 << 0.5;
        QTest::newRow("desktop, narrow") << false << 400.0 << 300.0 << 1.0;
        QTest::newRow("desktop, wide") << false << 962.56 << 300.0 << 0.5;
    }
    void capsKeepProportions()
    {
        QFETCH(bool, tablet);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, scale);
        QCOMPARE(placeInBox(width, height, LayoutBox::duelHalf(0, 1024, 768, tablet)).scale, scale);
    }

    // A sentence never stands over what lies above and below it: moved down under a banner,
    // up over a button, and shrunk when the room between is too small.
    void roomAboveAndBelowIsKept_data()
    {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("minTop");
        QTest::addColumn<double>("maxBottom");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("top");
        QTest::newRow("fits where it is") << 100.0 << 300.0 << 700.0 << 1.0 << 394.0;
        QTest::newRow("moved under the banner") << 200.0 << 400.0 << 700.0 << 1.0 << 400.0;
        QTest::newRow("moved over the button") << 200.0 << 100.0 << 500.0 << 1.0 << 300.0;
        QTest::newRow("shrunk to the room") << 250.0 << 400.0 << 600.0 << 0.8 << 400.0;
    }
    void roomAboveAndBelowIsKept()
    {
        QFETCH(double, height);
        QFETCH(double, minTop);
        QFETCH(double, maxBottom);
        QFETCH(double, scale);
        QFETCH(double, top);
        LayoutBox box = LayoutBox::fullScreen(1024, 768);
        box.minTop = minTop;
        box.maxBottom = maxBottom;
        const BoxPlacement p = placeInBox(500, height, box);
        QCOMPARE(p.scale, scale);
        QCOMPARE(p.y, top);
        QVERIFY(p.y + height * p.scale <= maxBottom + 1e-9);
    }
};

QTEST_APPLESS_MAIN(TestLayoutBox)
#include "tst_layoutbox.moc"
