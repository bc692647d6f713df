// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The clock, the tweens on it, the file loader, the sound log and the window's input: what
// every animation, countdown, bank load, sound and tap of the games stands on.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <optional>

#include "platform/Clock.h"
#include "platform/DisplayObject.h"
#include "platform/FileLoader.h"
#include "platform/SoundPlayer.h"
#include "platform/Stage.h"
#include "platform/StageView.h"
#include "platform/Tweens.h"

// Tests the clock, the tweens it drives, the eases, the file loader, the window's repaints and
// input, and the log of played sounds. Most timing tests use a manual clock, which moves only when
// a test advances it, so positions can be worked out by counting frames at 60 a second. The
// real-time tests let the event loop run and check rules that hold whatever the timer does. Input
// tests send events to the view's viewport and read a log of what arrived at the stage. Declaring
// Ease as a metatype lets it be a column of test data.
Q_DECLARE_METATYPE(Ease)

namespace {
// Turns a number of frames into the seconds that advance() takes, so 15 frames are 0.25 s.
void frames(Clock& clock, int n) { clock.advance(double(n) / Clock::framesPerSecond); }

// A manual clock, its tweens and one object to animate.
struct Scene {
    // Declared before the tweens, which hold on to it, and therefore destroyed after them.
    Clock clock{Clock::Mode::Manual};
    Tweens tweens{clock};
    DisplayObject obj;
};

// x of the object after each frame of a small choreography: two overlapping tweens, a delay,
// an easing with overshoot.
QList<double> choreography()
{
    // A new scene for each call, so that no state passes from one run to the next.
    Scene s;
    // This tween lasts 24 frames. The second waits 12 and runs 18, so it ends at frame 30, and the
    // 40 frames recorded below reach past the end of both.
    s.tweens.to(&s.obj, 0.4).x(100).ease(Ease::BackOut);
    s.tweens.to(&s.obj, 0.3).delay(0.2).x(-50).alpha(0.5);
    QList<double> xs;
    for (int i = 0; i < 40; ++i) {
        frames(s.clock, 1);
        xs.append(s.obj.x());
    }
    return xs;
}

// What reached the stage, one line per pointer event: "press 1 at 10,10".
struct InputLog {
    // The handlers keep a pointer to this log, so it must stay where it was made and outlive the
    // last event sent to the stage.
    explicit InputLog(Stage& stage)
    {
        const QList<std::pair<PointerEventType, const char*>> kinds{
            {PointerEventType::Press, "press"}, {PointerEventType::Move, "move"}, {PointerEventType::Release, "release"}};
        // The word is copied into each handler as a QString of its own, because the list of kinds
        // is gone when the constructor returns.
        for (const auto& [type, word] : kinds)
            stage.onStage(type, [this, word = QString::fromLatin1(word)](const PointerEvent& e) {
                // A whole number is written without decimals, 10.0 as 10, which keeps the expected
                // lines in the tests short.
                lines << QStringLiteral("%1 %2 at %3,%4").arg(word).arg(e.touchId).arg(e.stagePos.x()).arg(e.stagePos.y());
            });
    }
    QStringList lines;
};

// Counts the paints of a widget.
struct PaintCounter : QObject {
    // Must be attached to the widget that gets the paint events; for a view that is its viewport.
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // Lets the paint go on to the widget, so that counting changes nothing.
        return false;
    }
    int paints = 0;
};

void writeFile(const QString& path, const QByteArray& content)
{
    // Creates the missing folders first, as opening a file for writing does not.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // On failure this returns from the helper alone. The failure is recorded, but the calling test
    // goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}
}

// The touch device belongs to the test object, so one device serves the touch and mouse tests and
// lasts as long as the events that refer to it.
class TestTime : public QObject {
    Q_OBJECT
    std::unique_ptr<QPointingDevice> touchScreen_{QTest::createTouchDevice()};

private slots:
    // --- the clock ------------------------------------------------------------------

    void manualClockMovesInWholeFrames_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("frames");
        QTest::newRow("one frame") << 1.0 / 60 << 1;
        QTest::newRow("half a second") << 0.5 << 30;
        // 0.045 * 60 = 2.7, which is rounded to the nearest frame rather than cut off at 2.
        QTest::newRow("2.7 frames round up to 3") << 0.045 << 3;
        QTest::newRow("less than half a frame") << 0.005 << 0;
    }
    void manualClockMovesInWholeFrames()
    {
        QFETCH(double, seconds);
        // Hides the helper function of the same name within this test, hence the direct call to
        // advance().
        QFETCH(int, frames);
        Clock clock(Clock::Mode::Manual);
        QList<double> steps;
        clock.addTick([&steps](double dt) { steps.append(dt); });
        clock.advance(seconds);
        // Checks the number of ticks and the size of each: every tick gets one full frame, also
        // when the time asked for was not a whole number of them.
        QCOMPARE(steps, QList<double>(frames, 1.0 / 60));
        // The clock shows the frames it ran, not the seconds it was given: after 0.045 s it stands
        // at 3 / 60 = 0.05, and after 0.005 s still at 0.
        QCOMPARE(clock.now(), frames / 60.0);
    }

    // Two runs with the same commands must give the same list of positions. The last value shows
    // that the later tween decides where the object ends.
    void manualRunsRepeatFrameForFrame()
    {
        const QList<double> first = choreography();
        QCOMPARE(choreography(), first);
        QCOMPARE(first.last(), -50.0);
    }

    void ticksRunInOrderAddedAndMayChangeDuringAFrame()
    {
        Clock clock(Clock::Mode::Manual);
        QStringList ran;
        // Serves as the second tick's id and as a flag that it is still there, which relies on the
        // id not being 0.
        int b = 0;
        clock.addTick([&](double) {
            ran << "a";
            // True in the first frame, as b is set before the clock moves. The second tick is
            // removed before its turn comes, and the new one is added while the ticks are being
            // run.
            if (b) {
                clock.removeTick(b);
                b = 0;
                clock.addTick([&](double) { ran << "c"; });
            }
        });
        b = clock.addTick([&](double) { ran << "b"; });
        frames(clock, 1);
        frames(clock, 1);
        // In frame 1 only "a" runs: "b" is already gone and "c" waits for the next frame. Frame 2
        // runs "a" and then "c".
        QCOMPARE(ran, (QStringList{"a", "a", "c"}));
    }

    void repeatingTimerFiresOnItsBeatUntilCancelled_data()
    {
        QTest::addColumn<double>("interval");
        // Half a second is 30 frames and a tenth is 6, but 0.1 has no exact binary form, so adding
        // it up could make a beat slip by a frame.
        QTest::newRow("the duel's half second") << 0.5;
        QTest::newRow("a tenth, not a whole number of frames in binary") << 0.1;
    }
    void repeatingTimerFiresOnItsBeatUntilCancelled()
    {
        QFETCH(double, interval);
        Clock clock(Clock::Mode::Manual);
        QList<double> firedAt;
        const int id = clock.addRepeating(interval, [&] { firedAt.append(clock.now()); });
        // Goes a little past the third beat. For 0.5 s this is 96 frames with beats at 30, 60 and
        // 90; for 0.1 s it is 19 frames with beats at 6, 12 and 18.
        clock.advance(3.2 * interval);
        // The time of beat k, rounded to the nearest frame. Counting from the start rather than
        // from the beat before keeps errors from adding up.
        const auto beat = [interval](int k) { return std::lround(k * interval * Clock::framesPerSecond) / 60.0; };
        QCOMPARE(firedAt, (QList<double>{beat(1), beat(2), beat(3)}));
        clock.cancelTimer(id);
        // Time for two more beats, had the timer not been cancelled.
        clock.advance(2 * interval);
        QCOMPARE(firedAt.size(), 3);
    }

    void realTimeClockRunsFramesOnlyWhileNeeded()
    {
        Clock clock(Clock::Mode::RealTime);
        Tweens tweens(clock);
        QSignalSpy rendered(&clock, &Clock::frameRendered);
        // Neither the clock nor the tweens ask for frames by merely existing; the wait below
        // confirms that none are rendered.
        QVERIFY(!clock.framesRunning());
        QTest::qWait(50);
        QCOMPARE(rendered.count(), 0);

        // An empty tick is enough to make the clock run. Removing it must stop the frames at once,
        // without waiting for another one.
        const int tick = clock.addTick([](double) {});
        QVERIFY(rendered.wait(1000));
        clock.removeTick(tick);
        QVERIFY(!clock.framesRunning());

        // The pointer tells who is busy, so the call with false must pass the same one.
        clock.setBusy(this, true);
        QVERIFY(clock.framesRunning());
        clock.setBusy(this, false);
        QVERIFY(!clock.framesRunning());

        DisplayObject obj;
        bool done = false;
        // A running tween keeps the frames going by itself. Once it has completed and nothing else
        // needs them, they stop again.
        tweens.to(&obj, 0.05).x(10).onComplete([&] { done = true; });
        QVERIFY(clock.framesRunning());
        QTRY_VERIFY_WITH_TIMEOUT(done, 2000);
        QCOMPARE(obj.x(), 10.0);
        QVERIFY(!clock.framesRunning());
    }

    // Whatever the timer's jitter, time moves by whole periods of the screen's rate.
    void realTimeStepsAreWholePeriodsOfTheScreen_data()
    {
        QTest::addColumn<double>("hz");
        QTest::newRow("60 Hz") << 60.0;
        QTest::newRow("75 Hz") << 75.0;
    }
    void realTimeStepsAreWholePeriodsOfTheScreen()
    {
        QFETCH(double, hz);
        Clock clock(Clock::Mode::RealTime);
        clock.setFrameRate(hz);
        QList<double> steps;
        const int tick = clock.addTick([&](double dt) { steps.append(dt); });
        // The event loop runs until twelve steps have come in, with a generous limit for a slow
        // machine.
        QTRY_VERIFY_WITH_TIMEOUT(steps.size() >= 12, 3000);
        clock.removeTick(tick);
        // A late timer may make one step span several periods, such as 2 / 75 s at 75 Hz, but not
        // a fraction of one. The lower bound rules out a step of zero, which would otherwise count
        // as whole.
        for (double dt : steps) {
            const double periods = dt * hz;
            QVERIFY2(periods > 0.5 && std::abs(periods - std::round(periods)) < 1e-6, qPrintable(QString::number(dt)));
        }
    }

    // --- eases ------------------------------------------------------------------------

    void easeValuesAtKnownPoints_data()
    {
        QTest::addColumn<Ease>("ease");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("value");
        const QList<std::pair<Ease, const char*>> all{{Ease::QuadOut, "quad out"}, {Ease::Linear, "linear"},
                                                      {Ease::BackOut, "back out"}, {Ease::BackIn, "back in"},
                                                      {Ease::QuadIn, "quad in"}, {Ease::QuadInOut, "quad in-out"}};
        // Adds the two end points for each ease, so a new ease needs an entry in the list above to
        // be covered.
        for (const auto& [e, name] : all) {
            QTest::addRow("%s starts at 0", name) << e << 0.0 << 0.0;
            QTest::addRow("%s ends at 1", name) << e << 1.0 << 1.0;
        }
        // Quad out is 1 - (1 - t) * (1 - t), so 0.5 gives 1 - 0.25 = 0.75 and 0.25 gives 1 -
        // 0.5625 = 0.4375.
        QTest::newRow("quad out at half") << Ease::QuadOut << 0.5 << 0.75;
        QTest::newRow("linear") << Ease::Linear << 0.3 << 0.3;
        QTest::newRow("quad in at half") << Ease::QuadIn << 0.5 << 0.25;
        // The first half follows 2 * t * t, here 2 * 0.0625 = 0.125. The second half mirrors it,
        // so 0.75 gives 1 - 0.125 = 0.875.
        QTest::newRow("quad in-out, first half") << Ease::QuadInOut << 0.25 << 0.125;
        QTest::newRow("quad in-out, second half") << Ease::QuadInOut << 0.75 << 0.875;
        QTest::newRow("back out overshoots above 1") << Ease::BackOut << 0.5 << 1.0876975;
        // Back in mirrors back out: its value at t is 1 minus back out at 1 - t. Here that is 1 -
        // 1.0876975, and in the last two rows 1 - 0.8174096875 = 0.1825903125.
        QTest::newRow("back in dips below 0") << Ease::BackIn << 0.5 << -0.0876975;
        QTest::newRow("quad out at a quarter") << Ease::QuadOut << 0.25 << 0.4375;
        QTest::newRow("quad in at three quarters") << Ease::QuadIn << 0.75 << 0.5625;
        QTest::newRow("back out at a quarter") << Ease::BackOut << 0.25 << 0.8174096875;
        QTest::newRow("back in at three quarters") << Ease::BackIn << 0.75 << 0.1825903125;
    }
    void easeValuesAtKnownPoints()
    {
        QFETCH(Ease, ease);
        QFETCH(double, t);
        QFETCH(double, value);
        // A fixed tolerance also works for the rows that expect 0, where a comparison relative to
        // the value would be too strict.
        QVERIFY2(qAbs(applyEase(ease, t) - value) < 1e-9, qPrintable(QString::number(applyEase(ease, t), 'g', 10)));
    }

    void easeEndsExactlyAndOnlyBackEasesLeaveZeroToOne_data()
    {
        QTest::addColumn<Ease>("ease");
        QTest::addColumn<bool>("overshootsAboveOne");
        QTest::addColumn<bool>("dipsBelowZero");
        QTest::newRow("quad out") << Ease::QuadOut << false << false;
        QTest::newRow("linear") << Ease::Linear << false << false;
        QTest::newRow("back out") << Ease::BackOut << true << false;
        QTest::newRow("back in") << Ease::BackIn << false << true;
        QTest::newRow("quad in") << Ease::QuadIn << false << false;
        QTest::newRow("quad in-out") << Ease::QuadInOut << false << false;
    }
    // An object must land exactly on its target, and only the back eases leave [0, 1] on the way.
    void easeEndsExactlyAndOnlyBackEasesLeaveZeroToOne()
    {
        QFETCH(Ease, ease);
        QFETCH(bool, overshootsAboveOne);
        QFETCH(bool, dipsBelowZero);
        // Compared with == on purpose: QCOMPARE accepts doubles that are merely close, and the
        // ends have to be exact.
        QVERIFY(applyEase(ease, 0.0) == 0.0);
        QVERIFY(applyEase(ease, 1.0) == 1.0);
        // Each starts at the far end of the range, so the first values of the loop replace them as
        // needed.
        double highest = 0, lowest = 1;
        bool rising = true;
        double previous = 0;
        // Looks at 0.01 to 0.99; the two ends have been checked above.
        for (int step = 1; step < 100; ++step) {
            const double value = applyEase(ease, step / 100.0);
            highest = std::max(highest, value);
            lowest = std::min(lowest, value);
            rising = rising && value >= previous;
            previous = value;
        }
        QCOMPARE(highest > 1, overshootsAboveOne);
        QCOMPARE(lowest < 0, dipsBelowZero);
        // Back out has to come down again after passing 1, and back in goes down before it climbs,
        // so neither rises all the way. The other four must.
        QCOMPARE(rising, !overshootsAboveOne && !dipsBelowZero);
    }

    // --- tweens -----------------------------------------------------------------------

    void tweenFollowsItsEaseAndCompletesAfterTheLastUpdate()
    {
        Scene s;
        QStringList calls;
        s.tweens.to(&s.obj, 0.5).x(100).ease(Ease::Linear)
            .onUpdate([&] { calls << QString::number(s.obj.x()); })
            .onComplete([&] { calls << "done"; });
        // The tween lasts 30 frames, so 15 bring it half way.
        frames(s.clock, 15);
        QCOMPARE(s.obj.x(), 50.0);
        // 15 of these frames finish the tween and the other 15 must add no call.
        frames(s.clock, 30);
        QCOMPARE(s.obj.x(), 100.0);
        // 30 updates, one a frame, and one completion. The update that reports 100 comes before
        // "done", so a completion handler finds the object on its target.
        QCOMPARE(calls.size(), 31);
        QCOMPARE(calls.mid(29), (QStringList{"100", "done"}));
        QVERIFY(!s.tweens.isTweening(&s.obj));
    }

    void delayedTweenReadsItsStartWhenItStarts()
    {
        Scene s;
        // The delay and the motion take 30 frames each. At frame 25 the object still waits, and at
        // frame 45 it is half way: 40 + (100 - 40) / 2 = 70.
        s.tweens.to(&s.obj, 0.5).delay(0.5).x(100).ease(Ease::Linear);
        frames(s.clock, 15);
        s.obj.setX(40);                         // moved during the delay
        frames(s.clock, 10);
        QCOMPARE(s.obj.x(), 40.0);              // untouched until the delay ends
        frames(s.clock, 20);
        QCOMPARE(s.obj.x(), 70.0);              // half way from 40, not from 0
    }

    void newerTweenTakesOverAProperty_data()
    {
        QTest::addColumn<bool>("olderAlsoFades");
        QTest::addColumn<bool>("olderCompletes");
        QTest::newRow("older keeps its other property") << true << true;
        QTest::newRow("older left with nothing ends silently") << false << false;
    }
    void newerTweenTakesOverAProperty()
    {
        QFETCH(bool, olderAlsoFades);
        QFETCH(bool, olderCompletes);
        Scene s;
        int olderDone = 0, newerDone = 0;
        // The reference is used once more below, before the clock moves. It is not kept beyond
        // that, as a tween goes away when it ends.
        Tween& older = s.tweens.to(&s.obj, 1.0).x(100).ease(Ease::Linear).onComplete([&] { ++olderDone; });
        if (olderAlsoFades)
            older.alpha(0);
        frames(s.clock, 30);
        // Starts when the older tween has brought x to 50, and is done 15 frames later. The 60
        // frames that follow also cover the older one's remaining 30, so a tween still driving x
        // would have left it at 100.
        s.tweens.to(&s.obj, 0.25).x(0).onComplete([&] { ++newerDone; });
        frames(s.clock, 60);
        QCOMPARE(s.obj.x(), 0.0);               // the older one no longer drives x
        QCOMPARE(s.obj.alpha(), olderAlsoFades ? 0.0 : 1.0);
        // With alpha still to drive, the older tween runs to its end and completes. With x alone
        // it has nothing left, and its completion must not be called.
        QCOMPARE(olderDone, olderCompletes ? 1 : 0);
        QCOMPARE(newerDone, 1);
    }

    void newerListTweenTakesOverTheList()
    {
        Clock clock(Clock::Mode::Manual);
        Tweens tweens(clock);
        QList<double> points{0, 0};
        bool olderDone = false;
        // The list is known by its address, so it must stay alive and in place while a tween runs
        // on it.
        tweens.toArray(&points, {100, 100}, 1.0).ease(Ease::Linear).onComplete([&] { olderDone = true; });
        frames(clock, 30);
        // The list stands at 50, 50 here. The newer tween takes over the whole list, and the older
        // one, due to end at frame 60, must not write 100, 100 over its result.
        tweens.toArray(&points, {0, 10}, 0.25);
        frames(clock, 60);
        QCOMPARE(points, (QList<double>{0, 10}));
        QVERIFY(!olderDone);
    }

    void killLeavesTheObjectWhereItIsWithoutCompletion()
    {
        Scene s;
        bool done = false;
        s.tweens.to(&s.obj, 1.0).x(100).scale(3).ease(Ease::Linear).onComplete([&] { done = true; });
        // Half of the 60 frames: x has gone from 0 to 50 and the scale from 1 to 2.
        frames(s.clock, 30);
        s.tweens.kill(&s.obj);
        // Long enough for the tween to have finished, so any part of it left running would show in
        // x or the scale.
        frames(s.clock, 60);
        QCOMPARE(s.obj.x(), 50.0);
        QCOMPARE(s.obj.scaleX(), 2.0);
        QVERIFY(!done);
        QVERIFY(!s.tweens.isTweening(&s.obj));
    }

    void tweenOfADestroyedObjectEndsSilently()
    {
        Clock clock(Clock::Mode::Manual);
        Tweens tweens(clock);
        // On the heap, so that it can be destroyed after 10 of the tween's 30 frames.
        auto* obj = new DisplayObject;
        bool done = false;
        tweens.to(obj, 0.5).x(100).onComplete([&] { done = true; });
        frames(clock, 10);
        delete obj;
        frames(clock, 60);
        QVERIFY(!done);
        // The tween must be gone as well, not just silent, or it would keep a real-time clock
        // running.
        QCOMPARE(tweens.running(), 0);
    }

    void completionRunsOnceAndMayKillAndRestart()
    {
        Clock clock(Clock::Mode::Manual);
        Tweens tweens(clock);
        QList<double> points{0};
        int firstDone = 0, secondDone = 0;
        tweens.toArray(&points, {10}, 0.25).ease(Ease::Linear).onComplete([&] {
            ++firstDone;
            // The tween being killed is the one whose completion is running, and the next line
            // adds another to the same list, so the frame has to cope with both while it goes
            // through its tweens.
            tweens.kill(&points);               // as a count-up that stops itself
            tweens.toArray(&points, {20}, 0.25).ease(Ease::Linear).onComplete([&] { ++secondDone; });
        });
        // Shows that a tween in the same frames is neither skipped nor lost when the completion
        // before it kills and adds one.
        QList<double> beside{0};                // a tween after it in the same frames
        tweens.toArray(&beside, {5}, 1.0);
        frames(clock, 15);
        // The first tween ends in frame 15. The one started by its completion must not move the
        // list in that same frame.
        QCOMPARE(points, QList<double>{10});
        // 8 of the second tween's 15 frames bring the value to about 15.3, so it started from 10
        // and not from 0.
        frames(clock, 8);
        QVERIFY(points[0] > 10 && points[0] < 20);
        frames(clock, 60);
        QCOMPARE(points, QList<double>{20});
        QCOMPARE(beside, QList<double>{5});
        QCOMPARE(firstDone, 1);
        QCOMPARE(secondDone, 1);
    }

    void tintAndShadowBlendFromTheCurrentLook()
    {
        Scene s;
        FilterParams shadow;
        shadow.enabled = true;
        shadow.colour = Qt::blue;
        shadow.distance = 8;
        // A full tint has multiplier 0 and the colour as offset. Half way from the plain look this
        // gives multiplier 0.5, red 100 and blue 50.
        s.tweens.to(&s.obj, 0.5).tint(QColor(200, 0, 100)).shadow(shadow).ease(Ease::Linear);
        frames(s.clock, 15);
        const ColorTransform ct = s.obj.colorTransform();
        QCOMPARE(ct.multiplier, 0.5);
        QCOMPARE(ct.offsetR, 100.0);
        QCOMPARE(ct.offsetB, 50.0);
        QVERIFY(s.obj.shadow().enabled);
        QCOMPARE(s.obj.shadow().alpha, 0.5);    // a new shadow grows in from transparent
        // The distance has its full value from the start, so a new shadow fades in at its place
        // and does not slide there.
        QCOMPARE(s.obj.shadow().distance, 8.0);
    }

    // --- files ------------------------------------------------------------------------

    void fileLoaderAnswersLater_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("errorStart");
        QTest::newRow("a bank") << "/1/niv1.xml" << true << "";
        QTest::newRow("missing file") << "/1/niv9.xml" << false << "not found";
        // This leads to a file that exists next to the data folder, so the expected error is a
        // refusal, not a file that was not found.
        QTest::newRow("climbing out") << "/../secret.txt" << false << "refused";
        QTest::newRow("climbing out from inside") << "/1/../../secret.txt" << false << "refused";
        // Refused although it names the same file as the first row: the way the path is written
        // counts, not just where it ends.
        QTest::newRow("a detour that stays inside") << "/1/../1/niv1.xml" << false << "refused";
        QTest::newRow("the folder itself") << "/" << false << "refused";
    }
    void fileLoaderAnswersLater()
    {
        QFETCH(QString, path);
        QFETCH(bool, succeeds);
        QFETCH(QString, errorStart);
        QTemporaryDir tmp;
        writeFile(tmp.filePath("data/1/niv1.xml"), "<phrases/>");
        writeFile(tmp.filePath("secret.txt"), "outside");
        DiskFileLoader loader(QStringList{tmp.filePath("data")});
        // Optionals tell a callback that was not called from one called with empty content.
        std::optional<QByteArray> content;
        std::optional<QString> error;
        loader.load(path, [&](const QByteArray& c) { content = c; }, [&](const QString& e) { error = e; });
        QVERIFY(!content && !error);            // never before the caller has returned
        QTRY_VERIFY(content || error);
        // One of the two is set by now. If the content's presence is as expected, the one read
        // below is there to be read.
        QCOMPARE(bool(content), succeeds);
        if (succeeds)
            QCOMPARE(*content, QByteArray("<phrases/>"));
        else
            QVERIFY2(error->startsWith(errorStart), qPrintable(*error));
    }

    // --- the window ---------------------------------------------------------------------

    void windowRepaintsOnlyWhenTheStageChanges()
    {
        Stage stage(200, 100);
        auto* box = new DisplayObject;
        box->graphics().beginFill(Qt::red);
        box->graphics().drawRect(0, 0, 20, 20);
        box->graphicsChanged();
        stage.root()->addChild(box);
        StageView view(stage, true);
        view.resize(200, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Lets the paints of opening the window pass before the counter is attached.
        QTest::qWait(20);
        PaintCounter counter(view.viewport());
        QTest::qWait(50);
        QCOMPARE(counter.paints, 0);
        box->setX(50);
        QTRY_VERIFY(counter.paints > 0);
        // The box now covers 50 to 70 across, so this point is red only after the move. The grab
        // draws the view itself and therefore comes after the paints are checked.
        QCOMPARE(view.grab().toImage().pixelColor(60, 10), QColor(Qt::red));
    }

    void eachFingerIsATouchPointWithTheSmallestFreeId()
    {
        Stage stage(200, 100);
        StageView view(stage, false);
        view.resize(200, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        InputLog log(stage);
        QPointingDevice* screen = touchScreen_.get();
        QWidget* surface = view.viewport();
        // Each statement sends one touch event when its temporary ends. It lists the fingers that
        // stay down as stationary, and these add no line to the log.
        QTest::touchEvent(surface, screen).press(7, {10, 10});
        QTest::touchEvent(surface, screen).stationary(7).press(3, {150, 50});
        // Lifting finger 7 frees id 1, while finger 3 keeps id 2. Finger 9, pressed later, then
        // gets 1 and not 3. The numbers start at 1 because 0 is the mouse.
        QTest::touchEvent(surface, screen).release(7, {10, 10}).stationary(3);
        QTest::touchEvent(surface, screen).move(3, {140, 50});
        QTest::touchEvent(surface, screen).press(9, {20, 20}).stationary(3);
        QTest::touchEvent(surface, screen).release(3, {140, 50}).stationary(9);
        QTest::touchEvent(surface, screen).release(9, {20, 20});
        QCOMPARE(log.lines, (QStringList{"press 1 at 10,10", "press 2 at 150,50", "release 1 at 10,10",
                                         "move 2 at 140,50", "press 1 at 20,20", "release 2 at 140,50",
                                         "release 1 at 20,20"}));
    }

    void mouseReachesTheStageAsPointerZero_data()
    {
        QTest::addColumn<bool>("mouseInput");
        QTest::addColumn<QStringList>("fromTouch");
        // Without mouse input a finger already arrives as a touch point, so its mouse copy would
        // be a second press for one tap.
        QTest::newRow("tablet: a touch's mouse copy is dropped") << false << QStringList{};
        QTest::newRow("desktop: a touch comes as the mouse") << true << QStringList{"press 0 at 30,40"};
    }
    void mouseReachesTheStageAsPointerZero()
    {
        QFETCH(bool, mouseInput);
        QFETCH(QStringList, fromTouch);
        Stage stage(200, 100);
        StageView view(stage, mouseInput);
        view.resize(200, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        InputLog log(stage);
        // A real mouse gets through in both rows; the setting matters just for mouse events that
        // come from a touch device.
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, {60, 20});
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, {60, 20});
        QCOMPARE(log.lines, (QStringList{"press 0 at 60,20", "release 0 at 60,20"}));

        log.lines.clear();
        QPointingDevice* screen = touchScreen_.get();
        // Built by hand because the event has to name the touch screen as its device, which is how
        // the view can tell it from a real mouse.
        QMouseEvent copy(QEvent::MouseButtonPress, QPointF(30, 40), view.viewport()->mapToGlobal(QPointF(30, 40)),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, screen);
        QApplication::sendEvent(view.viewport(), &copy);
        QCOMPARE(log.lines, fromTouch);
    }

    // In real time a slow steady bar in a window takes a new length only where its end reaches
    // another pixel, and stopping it sets the length of its last frame; an eased motion keeps a
    // picture a frame, and on the manual clock every frame sets it, as the same commands must
    // give the same pictures.
    void slowMotionInAWindowStepsByThePixel_data()
    {
        QTest::addColumn<bool>("realTime");
        QTest::addColumn<Ease>("ease");
        QTest::addColumn<bool>("byThePixel");
        QTest::newRow("real time, steady") << true << Ease::Linear << true;
        QTest::newRow("real time, eased") << true << Ease::QuadOut << false;
        QTest::newRow("manual clock") << false << Ease::Linear << false;
    }
    void slowMotionInAWindowStepsByThePixel()
    {
        QFETCH(bool, realTime);
        QFETCH(Ease, ease);
        QFETCH(bool, byThePixel);
        Stage stage(200, 100);
        auto* bar = new DisplayObject;
        bar->graphics().beginFill(Qt::red);
        // 100 pixels long in a view of the stage's size, so one pixel is a change of 0.01 in
        // scaleX.
        bar->graphics().drawRect(0, 0, 100, 10);
        bar->graphicsChanged();
        stage.root()->addChild(bar);
        Clock clock(realTime ? Clock::Mode::RealTime : Clock::Mode::Manual);
        Tweens tweens(clock);
        // The view is given the clock as well, which is what the motion in a window depends on
        // here.
        StageView view(stage, true, &clock);
        view.resize(200, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QList<double> lengths;   // as each frame begins
        double elapsed = 0;
        const int tick = clock.addTick([&](double dt) {
            lengths.append(bar->scaleX());
            elapsed += dt;
        });
        // Ten seconds for 100 pixels: at 60 frames a second, a steady motion crosses one pixel in
        // six frames.
        tweens.to(bar, 10).scaleX(0).ease(ease);
        if (realTime)
            QTRY_VERIFY_WITH_TIMEOUT(lengths.size() >= 90, 10000);
        else
            frames(clock, 90);
        // Removed before the kill, so that the elapsed time is that of the last frame the tween
        // ran.
        clock.removeTick(tick);
        tweens.kill(bar);
        // Holds in each row, also when the length shown lagged behind by part of a pixel. After 90
        // linear frames of 1/60 s it is 1 - 0.15 = 0.85.
        QVERIFY(qFuzzyCompare(bar->scaleX(), 1 - applyEase(ease, elapsed / 10)));

        // Gathers equal neighbours and counts what remains; the list itself keeps its size, which
        // the last check relies on.
        const qsizetype distinct = std::unique(lengths.begin(), lengths.end()) - lengths.begin();
        if (byThePixel) {
            // The pixels the end has covered, rounded up. A last length of 0.845 means 15.5, so
            // 16, and allows 2 to 18 lengths over 90 or more frames.
            const int pixels = int(std::ceil(100 * (1 - lengths.last())));
            QVERIFY2(distinct >= 2 && distinct <= pixels + 2, qPrintable(QStringLiteral("%1 lengths over %2 px").arg(distinct).arg(pixels)));
        } else {
            // No two frames in a row may show the same length.
            QCOMPARE(distinct, lengths.size());
        }
    }

    // In real time a burst of moves reaches the stage as one, at the last position, on the next
    // frame; a release first delivers the move still waiting, so the order stays true.
    void realTimeDragMovesReachTheStageOnceAFrame()
    {
        Stage stage(200, 100);
        Clock clock(Clock::Mode::RealTime);
        StageView view(stage, true, &clock);
        view.resize(200, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        InputLog log(stage);
        QWidget* surface = view.viewport();
        const auto dragTo = [surface](double x) {
            QMouseEvent move(QEvent::MouseMove, QPointF(x, 10), surface->mapToGlobal(QPointF(x, 10)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            // Sent straight to the widget, with no event loop in between, so the three moves below
            // all arrive before a frame can run.
            QApplication::sendEvent(surface, &move);
        };
        QTest::mousePress(surface, Qt::LeftButton, {}, {10, 10});
        for (double x : {20, 30, 40})
            dragTo(x);
        // The moves are held back for now, but the press got through at once.
        QCOMPARE(log.lines, QStringList{"press 0 at 10,10"});
        QTRY_COMPARE(log.lines, (QStringList{"press 0 at 10,10", "move 0 at 40,10"}));
        // With nothing left to deliver, the clock must not go on running frames.
        QTRY_VERIFY(!clock.framesRunning());

        dragTo(50);
        // No frame runs between the move and this release, so the waiting move at 50 has to be
        // sent first, and with its own position, not the release's 60.
        QTest::mouseRelease(surface, Qt::LeftButton, {}, {60, 10});
        QCOMPARE(log.lines.mid(2), (QStringList{"move 0 at 50,10", "release 0 at 60,10"}));
        // Gives a later frame the chance to deliver the move a second time, which the count of
        // four lines rules out.
        QTest::qWait(50);
        QCOMPARE(log.lines.size(), 4);
    }

    // --- sounds -----------------------------------------------------------------------

    void mutedPlayerRemembersWhatWasPlayed()
    {
        // The source folder is a string macro, joined with the rest of the path when the file is
        // compiled.
        SoundPlayer sounds(QStringLiteral(PHRASELLO_SOURCE_DIR "/assets/sounds"), true);
        sounds.play("Click");
        sounds.play("Juste");
        sounds.play("Click");
        // Lists the sounds in the order played, repeats included, and empties this list, so the
        // next call returns "Fin" alone.
        QCOMPARE(sounds.takePlayed(), (QStringList{"Click", "Juste", "Click"}));
        sounds.play("Fin");
        QCOMPARE(sounds.takePlayed(), QStringList{"Fin"});
        // This list is not emptied by takePlayed() and still holds all four.
        QCOMPARE(sounds.played(), (QStringList{"Click", "Juste", "Click", "Fin"}));
    }
};

QTEST_MAIN(TestTime)
#include "tst_time.moc"
