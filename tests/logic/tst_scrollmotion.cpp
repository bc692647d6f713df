// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "kit/logic/ScrollMotion.h"

namespace {
constexpr double frame = 1.0 / 60;

// A finger pressed at y `from`, moved evenly to `to` over `seconds` a frame at a time, held there
// `hold` seconds, then let go: its glide, played a frame at a time, gives every offset it shows.
struct Played {
    bool tap = false;
    double offsetAtRelease = 0;
    Glide glide;
    QList<double> glideOffsets;
};

Played play(double offset, double furthest, double from, double to, double seconds, double hold)
{
    const double x = 200;
    FingerDrag drag(offset, furthest, QPointF(x, from), 0);
    const int steps = std::max(1, int(std::lround(seconds / frame)));
    for (int k = 1; k < steps; ++k)
        drag.moveTo(QPointF(x, from + (to - from) * k / steps), k * frame);
    if (hold > 0)
        drag.moveTo(QPointF(x, to), steps * frame);
    Played played;
    played.glide = drag.release(QPointF(x, to), steps * frame + hold);
    played.tap = drag.isTap();
    played.offsetAtRelease = drag.offset();
    for (double t = frame; t < played.glide.duration + frame; t += frame)
        played.glideOffsets.append(glideOffsetAt(played.glide, t));
    return played;
}
}

class TestScrollMotion : public QObject {
    Q_OBJECT
private slots:
    void theListRestsWhereTheFingerLeavesIt_data()
    {
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("furthest");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("hold");
        QTest::addColumn<bool>("tap");
        QTest::addColumn<double>("resting");
        QTest::addColumn<bool>("glides");
        QTest::newRow("a tap under the slop") << 100.0 << 1000.0 << 400.0 << 410.0 << 0.1 << 0.0 << true << 100.0 << false;
        QTest::newRow("just past the slop, the content is under the finger")
            << 100.0 << 1000.0 << 400.0 << 413.0 << 0.5 << 0.2 << false << 87.0 << false;
        QTest::newRow("a slow drag held still before letting go")
            << 100.0 << 1000.0 << 400.0 << 160.0 << 1.2 << 0.2 << false << 340.0 << false;
        QTest::newRow("a drag let go too slowly to glide")
            << 100.0 << 1000.0 << 400.0 << 376.0 << 0.6 << 0.0 << false << 124.0 << false;
        // 1500 px/s slowing by 2500 px/s² goes on for 450 px.
        QTest::newRow("a flick up") << 100.0 << 1000.0 << 400.0 << 250.0 << 0.1 << 0.0 << false << 700.0 << true;
        QTest::newRow("a flick down") << 900.0 << 1000.0 << 400.0 << 550.0 << 0.1 << 0.0 << false << 300.0 << true;
        QTest::newRow("a flick stopping on the end") << 700.0 << 1000.0 << 400.0 << 250.0 << 0.1 << 0.0 << false << 1000.0 << true;
        QTest::newRow("a flick stopping on the top") << 300.0 << 1000.0 << 400.0 << 550.0 << 0.1 << 0.0 << false << 0.0 << true;
        QTest::newRow("a drag past the top") << 100.0 << 1000.0 << 400.0 << 700.0 << 0.5 << 0.2 << false << 0.0 << false;
        QTest::newRow("a flick past the end already reached")
            << 1000.0 << 1000.0 << 400.0 << 250.0 << 0.1 << 0.0 << false << 1000.0 << false;
        QTest::newRow("content that fits its window") << 0.0 << 0.0 << 400.0 << 250.0 << 0.1 << 0.0 << false << 0.0 << false;
    }
    void theListRestsWhereTheFingerLeavesIt()
    {
        QFETCH(double, offset);
        QFETCH(double, furthest);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, seconds);
        QFETCH(double, hold);
        QFETCH(double, resting);
        QFETCH(bool, glides);
        const Played played = play(offset, furthest, from, to, seconds, hold);
        QTEST(played.tap, "tap");
        QCOMPARE(played.glide.duration > 0, glides);
        const double last = played.glideOffsets.isEmpty() ? played.offsetAtRelease : played.glideOffsets.last();
        QVERIFY2(std::abs(last - resting) < 1, qPrintable(QString::number(last)));
        // The glide goes one way, inside the content, and never past where it comes to rest.
        double previous = played.offsetAtRelease;
        for (double shown : played.glideOffsets) {
            QVERIFY(shown >= 0 && shown <= furthest);
            QVERIFY((shown - previous) * (resting - played.offsetAtRelease) >= 0);
            QVERIFY(std::abs(shown - previous) <= std::abs(resting - previous));
            previous = shown;
        }
    }

    // The glide takes up the finger's own speed, and loses it evenly to a stop.
    void aGlideStartsAtTheFingersSpeedAndSlowsEvenly()
    {
        for (double furthest : {10000.0, 200.0}) {
            const Glide glide = glideAfter(0, -1500, furthest);
            QVERIFY(glide.duration > 0);
            QVERIFY(std::abs(glideOffsetAt(glide, 0.001) / 0.001 - 1500) < 5);
            double speed = 1500;
            for (double t = frame; t <= glide.duration; t += frame) {
                const double now = (glideOffsetAt(glide, t) - glideOffsetAt(glide, t - frame)) / frame;
                QVERIFY(now <= speed);
                speed = now;
            }
            QVERIFY(std::abs(glideOffsetAt(glide, glide.duration - 0.001) - glide.to) < 0.01);
            QCOMPARE(glideOffsetAt(glide, glide.duration + 1), glide.to);
        }
    }

    // Past an end the content does not wait for the finger to come back over the distance it
    // went too far.
    void pastAnEndTheContentTurnsBackWithTheFinger()
    {
        FingerDrag drag(100, 1000, QPointF(200, 400), 0);
        QCOMPARE(drag.moveTo(QPointF(200, 700), 0.5), 0.0);
        QCOMPARE(drag.moveTo(QPointF(200, 650), 0.6), 50.0);
        QCOMPARE(drag.moveTo(QPointF(200, 690), 0.7), 10.0);
    }

    void aSwipeAcrossTurnsThePage_data()
    {
        QTest::addColumn<QPointF>("released");   // pressed at (500, 300)
        QTest::addColumn<int>("step");
        QTest::newRow("to the left: the next page") << QPointF(380, 320) << 1;
        QTest::newRow("to the right: the previous page") << QPointF(620, 290) << -1;
        QTest::newRow("too short") << QPointF(450, 300) << 0;
        QTest::newRow("more down than across") << QPointF(400, 420) << 0;
        QTest::newRow("a tap") << QPointF(503, 302) << 0;
    }
    void aSwipeAcrossTurnsThePage()
    {
        QFETCH(QPointF, released);
        QTEST(pageStepOf(QPointF(500, 300), released), "step");
    }

    void releaseSpeedReadsTheLastTenthOfASecond_data()
    {
        QTest::addColumn<QList<QPointF>>("samples");   // (seconds, position)
        QTest::addColumn<double>("speed");
        QTest::newRow("seen once") << QList<QPointF>{{0.2, 300}} << 0.0;
        QTest::newRow("held still before letting go") << QList<QPointF>{{0, 0}, {0.05, 50}, {0.3, 50}} << 0.0;
        QTest::newRow("an earlier fast part is forgotten")
            << QList<QPointF>{{0, 0}, {0.5, 500}, {0.55, 505}, {0.6, 510}} << 100.0;
        QTest::newRow("upward") << QList<QPointF>{{0, 400}, {0.05, 350}, {0.1, 300}} << -1000.0;
        QTest::newRow("a jolt is held to the fastest glide") << QList<QPointF>{{0, 0}, {0.001, 100}} << 6000.0;
        QTest::newRow("two readings at one time") << QList<QPointF>{{0.1, 0}, {0.1, 100}} << 0.0;
    }
    void releaseSpeedReadsTheLastTenthOfASecond()
    {
        QFETCH(QList<QPointF>, samples);
        QFETCH(double, speed);
        QList<FingerSample> read;
        for (const QPointF& s : samples)
            read.append({s.x(), s.y()});
        QVERIFY2(std::abs(releaseSpeed(read) - speed) < 1e-6, qPrintable(QString::number(releaseSpeed(read))));
    }
};

QTEST_APPLESS_MAIN(TestScrollMotion)
#include "tst_scrollmotion.moc"
