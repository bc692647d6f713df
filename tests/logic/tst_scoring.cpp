// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Counters, percentages, level-2 points and stars: the arithmetic a pupil sees on screen.
#include <QtTest>

#include "kit/logic/Counters.h"
#include "app/logic/DisplayProfile.h"
#include "games/verbs/logic/Judging.h"
#include "kit/logic/Stars.h"

// The tests follow a score from the judging of one answer to the percentage and the stars.
// judgeVerbAnswer() gives points for one answer, percentHalfUp() turns their sum and the number of
// questions into a whole percentage, and starsForPercent() reads the stars from that. The question
// counter and the display profile are checked on their own.
class TestScoring : public QObject {
    Q_OBJECT
private slots:
    void questionCounterHasTwoDigitsAtLeast_data()
    {
        QTest::addColumn<int>("num");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("text");
        // Both numbers are padded, the total too: 5 becomes "05".
        QTest::newRow("first of five") << 1 << 5 << "01/05";
        QTest::newRow("third of ten") << 3 << 10 << "03/10";
        QTest::newRow("ninth") << 9 << 10 << "09/10";
        QTest::newRow("tenth") << 10 << 10 << "10/10";
        QTest::newRow("twelfth of fifteen") << 12 << 15 << "12/15";
        QTest::newRow("first of twenty") << 1 << 20 << "01/20";
    }
    void questionCounterHasTwoDigitsAtLeast()
    {
        QFETCH(int, num);
        QFETCH(int, total);
        QFETCH(QString, text);
        QCOMPARE(questionCounterText(num, total), text);
    }

    void percentRoundsHalvesUp_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("percent");
        QTest::newRow("2 of 3") << 2.0 << 3 << 67;
        QTest::newRow("2.5 of 3") << 2.5 << 3 << 83;
        // 1 / 8 is exactly 12.5 %, a true half, so rounding to the even number would give 12 and
        // fail here.
        QTest::newRow("1 of 8 is 12.5") << 1.0 << 8 << 13;
        QTest::newRow("0.1 of 10") << 0.1 << 10 << 1;
        QTest::newRow("2.5 of 10") << 2.5 << 10 << 25;
        // 97.5 % becomes 98, which the star table below still puts at four stars: half a point
        // lost in twenty questions costs the fifth star.
        QTest::newRow("19.5 of 20") << 19.5 << 20 << 98;
        QTest::newRow("tenths summed: 0.7+0.3+0.7 of 3") << (0.7 + 0.3 + 0.7) << 3 << 57;
        // 0.2 + 0.7 is a hair under 0.9 in binary: 4.5 % still rounds up.
        QTest::newRow("tenths summed: 0.2+0.7 of 20 is 4.5") << (0.2 + 0.7) << 20 << 5;
        // A count of 0 must give 0 before any division takes place.
        QTest::newRow("nothing answered yet") << 0.0 << 0 << 0;
    }
    void percentRoundsHalvesUp()
    {
        QFETCH(double, points);
        QFETCH(int, count);
        QFETCH(int, percent);
        QCOMPARE(percentHalfUp(points, count), percent);
    }

    void starTableEdges_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("stars");
        QTest::newRow("0") << 0 << 0;
        // A single percent is enough for the first star; only 0 gives none. The rows at 24 and 25,
        // then 49 and 50, show that a step belongs to the higher count.
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("24") << 24 << 1;
        QTest::newRow("25") << 25 << 2;
        QTest::newRow("49") << 49 << 2;
        QTest::newRow("50") << 50 << 3;
        QTest::newRow("75") << 75 << 4;
        QTest::newRow("98") << 98 << 4;
        QTest::newRow("100") << 100 << 5;
    }
    void starTableEdges()
    {
        QFETCH(int, percent);
        QFETCH(int, stars);
        QCOMPARE(starsForPercent(percent), stars);
    }

    void displayProfileEdges_data()
    {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<bool>("large");
        QTest::addColumn<bool>("xlarge");
        QTest::newRow("4:3") << 1024.0 << 768.0 << false << false;
        QTest::newRow("just under 1.5") << 1499.0 << 1000.0 << false << false;
        // The two limits behave differently: a ratio of 1.5 is already large, while 1.8 is not yet
        // extra large. 1800 / 1000 stays below the second step and 1801 / 1000 passes it, so
        // swapping >= and > would break one of these rows.
        QTest::newRow("exactly 1.5") << 1920.0 << 1280.0 << true << false;
        QTest::newRow("16:10") << 1280.0 << 800.0 << true << false;
        QTest::newRow("16:9") << 1920.0 << 1080.0 << true << false;
        QTest::newRow("exactly 1.8") << 1800.0 << 1000.0 << true << false;
        QTest::newRow("just above 1.8") << 1801.0 << 1000.0 << true << true;
        QTest::newRow("21:9") << 2560.0 << 1080.0 << true << true;
    }
    void displayProfileEdges()
    {
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(bool, large);
        QFETCH(bool, xlarge);
        const DisplayProfile p = displayProfile(w, h);
        QCOMPARE(p.ecranLarge, large);
        QCOMPARE(p.ecranXLarge, xlarge);
    }

    // A sentence with three verbs: "est", "mange", "part" (sorted).
    void levelTwoPartPoints_data()
    {
        QTest::addColumn<QStringList>("answer");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("found");
        QTest::addColumn<int>("errors");
        // The expected points fit (found - errors) / solutions, rounded to a tenth and not below
        // 0. Two of three verbs give 0.67, so 0.7; with one wrong word (2 - 1) / 3 gives 0.3; one
        // verb and two wrong words would give -1/3, which becomes 0.
        QTest::newRow("two verbs, nothing else") << QStringList{"mange", "est"} << 0.7 << 2 << 0;
        QTest::newRow("two verbs and another word") << QStringList{"mange", "chat", "est"} << 0.3 << 2 << 1;
        QTest::newRow("one verb and two other words") << QStringList{"le", "mange", "chat"} << 0.0 << 1 << 2;
        QTest::newRow("all three and another word") << QStringList{"part", "est", "le", "mange"} << 0.7 << 3 << 1;
        // At level 2 an empty answer has no errors, because only framed words can be wrong. Level
        // 1 counts one error for the same silence, as a later test shows.
        QTest::newRow("nothing framed at time-out") << QStringList{} << 0.0 << 0 << 0;
    }
    void levelTwoPartPoints()
    {
        QFETCH(QStringList, answer);
        QFETCH(double, points);
        QFETCH(int, found);
        QFETCH(int, errors);
        const VerbJudgement j = judgeVerbAnswer(answer, {"est", "mange", "part"}, 2);
        QVERIFY(!j.right);
        // QCOMPARE on doubles allows a tiny relative difference, which suits tenths. An expected
        // 0.0 gets no such margin, so the floor at zero has to give zero itself.
        QCOMPARE(j.points, points);
        QCOMPARE(j.found, found);
        QCOMPARE(j.errors, errors);
    }

    // "Il +mange+ et mange." marks one verb: framing both blocks must not earn two points.
    void levelTwoMatchesEachSolutionOnce_data()
    {
        QTest::addColumn<QStringList>("answer");
        QTest::addColumn<QStringList>("solutions");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("found");
        QTest::addColumn<int>("errors");
        QTest::newRow("marked once, framed twice") << QStringList{"mange", "mange"} << QStringList{"mange"} << 0.0 << 1 << 1;
        // Each solution is used up by one match. The first two "court" take the two solutions and
        // the third finds none left, so found is 2, errors is 1 and the points are (2 - 1) / 2 =
        // 0.5.
        QTest::newRow("marked twice, framed three times")
            << QStringList{"court", "court", "court"} << QStringList{"court", "court"} << 0.5 << 2 << 1;
        QTest::newRow("repeat beside the other verb")
            << QStringList{"est", "mange", "mange"} << QStringList{"est", "mange", "part"} << 0.3 << 2 << 1;
    }
    void levelTwoMatchesEachSolutionOnce()
    {
        QFETCH(QStringList, answer);
        QFETCH(QStringList, solutions);
        QFETCH(double, points);
        QFETCH(int, found);
        QFETCH(int, errors);
        const VerbJudgement j = judgeVerbAnswer(answer, solutions, 2);
        QVERIFY(!j.right);
        QCOMPARE(j.points, points);
        QCOMPARE(j.found, found);
        QCOMPARE(j.errors, errors);
        // Found may not exceed the number of solutions; otherwise the points for one answer could
        // go above 1.
        QVERIFY(j.found <= solutions.size());
    }

    // The bar showed 200 % and the results 5 stars after a series of such answers.
    void repeatedVerbNeverLiftsTheSeriesPastFullMarks()
    {
        // The first answer earns 1.0 and the second 0.0, since its extra "mange" cancels the verb
        // it found. That makes 1 point out of 2, so 50 % and three stars.
        double score = judgeVerbAnswer({"mange"}, {"mange"}, 2).points;
        score += judgeVerbAnswer({"mange", "mange"}, {"mange"}, 2).points;
        const int percent = percentHalfUp(score, 2);
        QCOMPARE(percent, 50);
        QCOMPARE(starsForPercent(percent), 3);
    }

    void answersAreComparedAsTextsInAnyOrder()
    {
        // "a mangé" is one solution although it has two words: the texts are compared whole, not
        // word by word.
        const QStringList solutions{"a mangé", "est"};
        const VerbJudgement j = judgeVerbAnswer({"est", "a mangé"}, solutions, 2);
        QVERIFY(j.right);
        QCOMPARE(j.points, 1.0);
        QCOMPARE(j.found, 2);
        // The same verb twice in the sentence must be framed twice.
        QVERIFY(!judgeVerbAnswer({"est"}, {"est", "est"}, 2).right);
        QVERIFY(judgeVerbAnswer({"est", "est"}, {"est", "est"}, 2).right);
    }

    void levelOneCountsOneErrorWhateverWasFramed()
    {
        // With nothing framed at level 1 the answer still counts as one error, so a time-out is
        // recorded as a mistake.
        const VerbJudgement timedOut = judgeVerbAnswer({}, {"dort"}, 1);
        QVERIFY(!timedOut.right);
        QCOMPARE(timedOut.errors, 1);
        QCOMPARE(timedOut.points, 0.0);
        const VerbJudgement right = judgeVerbAnswer({"dort"}, {"dort"}, 1);
        QVERIFY(right.right);
        QCOMPARE(right.found, 1);
        QCOMPARE(right.errors, 0);
    }
};

// The appless main creates no application object, so code tested here must not need an event loop
// or a QCoreApplication.
QTEST_APPLESS_MAIN(TestScoring)
#include "tst_scoring.moc"
