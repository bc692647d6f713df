// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Frames on the screen's beat: which frame a wake-up runs and how long to sleep for the next.
#include <QtTest>

#include "platform/logic/FramePacing.h"

namespace {
// Drives the frame timing functions with made-up clock readings, so that no test waits or depends
// on the machine's speed. Times are whole nanoseconds, while the sleep comes back in whole
// milliseconds. A screen rate gives a period, the period and the clock give the frame to run, and
// the next frame's deadline gives the sleep. The last test chains the sleep and the frame choice
// through one simulated second.
constexpr qint64 ms = 1'000'000;
constexpr qint64 at60 = 16'666'667;
}

class FramePacingTest : public QObject {
    Q_OBJECT
private slots:
    // An unusable rate falls back to the 60 Hz period, so the callers never divide time by zero or
    // by a negative period. For 59.94 Hz, 1,000,000,000 / 59.94 gives 16,683,350 ns.
    void periodFollowsTheScreen_data()
    {
        QTest::addColumn<double>("hz");
        QTest::addColumn<qint64>("period");
        QTest::newRow("60 Hz") << 60.0 << at60;
        QTest::newRow("59.94 Hz keeps its fraction") << 59.94 << qint64(16'683'350);
        QTest::newRow("144 Hz") << 144.0 << qint64(6'944'444);
        QTest::newRow("no rate known") << 0.0 << at60;
        QTest::newRow("negative") << -5.0 << at60;
        QTest::newRow("absurdly fast") << 100000.0 << at60;
        QTest::newRow("not a number") << std::nan("") << at60;
    }
    void periodFollowsTheScreen()
    {
        QFETCH(double, hz);
        QFETCH(qint64, period);
        QCOMPARE(FramePacing::periodForRate(hz), period);
    }

    void wakeUpRunsTheFrameDue_data()
    {
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<qint64>("last");
        QTest::addColumn<qint64>("due");
        QTest::newRow("on the deadline") << at60 << qint64(0) << qint64(1);
        QTest::newRow("a little late") << at60 + 3 * ms << qint64(0) << qint64(1);
        QTest::newRow("half a millisecond early") << at60 - ms / 2 << qint64(0) << qint64(1);
        QTest::newRow("far too early: still the next one") << qint64(2 * ms) << qint64(0) << qint64(1);
        // The clock is just past the fifth deadline and frame 1 was the last one run, so frames 2,
        // 3 and 4 are dropped instead of being run in a burst.
        QTest::newRow("a stall skips the missed frames") << 5 * at60 + ms << qint64(1) << qint64(5);
        QTest::newRow("never the same frame twice") << 3 * at60 << qint64(3) << qint64(4);
        QTest::newRow("clock read before the run began") << qint64(-ms) << qint64(-1) << qint64(0);
    }
    void wakeUpRunsTheFrameDue()
    {
        QFETCH(qint64, elapsed);
        QFETCH(qint64, last);
        QFETCH(qint64, due);
        QCOMPARE(FramePacing::frameDue(elapsed, at60, last), due);
    }

    // The sleep is rounded up: 16.67 ms left gives 17, and 3,999,999 ns gives 4. Rounding down
    // would wake before the deadline.
    void sleepEndsAtOrJustAfterTheDeadline_data()
    {
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<qint64>("frame");
        QTest::addColumn<int>("wait");
        QTest::newRow("right after a frame") << at60 << qint64(2) << 17;
        QTest::newRow("a frame that took 10 ms") << at60 + 10 * ms << qint64(2) << 7;
        QTest::newRow("whole milliseconds left") << 2 * at60 - 4 * ms + 1 << qint64(2) << 4;
        QTest::newRow("deadline passed") << 3 * at60 << qint64(2) << 0;
    }
    void sleepEndsAtOrJustAfterTheDeadline()
    {
        QFETCH(qint64, elapsed);
        QFETCH(qint64, frame);
        QFETCH(int, wait);
        QCOMPARE(FramePacing::msUntilFrame(elapsed, at60, frame), wait);
    }

    // Sixty frames a second, every step one period: the 16 ms timer gave 62.5 and uneven steps.
    void aSecondOfWakeUpsGivesTheScreensRate()
    {
        qint64 elapsed = 0;
        qint64 frame = 0;
        int frames = 0;
        while (true) {
            // Each sleep is measured from the simulated clock to a fixed deadline, so the 0.2 ms
            // of lateness does not add up from frame to frame.
            elapsed += FramePacing::msUntilFrame(elapsed, at60, frame + 1) * ms + ms / 5;   // a timer a bit late
            if (elapsed >= 1000 * ms)
                break;
            const qint64 due = FramePacing::frameDue(elapsed, at60, frame);
            QCOMPARE(due, frame + 1);
            frame = due;
            ++frames;
        }
        // With the rounded period, frame 60 is due at 60 × 16,666,667 = 1,000,000,020 ns, past the
        // cut-off, so the loop ends before counting it.
        QCOMPARE(frames, 59);   // frames 1..59; the 60th is due at 1 s exactly
    }
};

QTEST_APPLESS_MAIN(FramePacingTest)
#include "tst_framepacing.moc"
