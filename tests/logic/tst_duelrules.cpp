// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The duel's rules: faces, the two players' orders, the class duel's list, the time bonus and
// the score, the results' texts and the cups.
#include <QtTest>

#include "duel/logic/DuelRules.h"
#include "platform/logic/Random.h"

class TestDuelRules : public QObject {
    Q_OBJECT
private slots:
    // J2's face is never J1's, and every one of the twelve comes up for both.
    void facesDifferAndCoverAllTwelve()
    {
        Random random(7);
        QSet<int> ones, twos;
        for (int i = 0; i < 3000; ++i) {
            const auto [one, two] = drawFaces(random);
            QVERIFY(one >= 1 && one <= faceCount);
            QVERIFY(two >= 1 && two <= faceCount);
            QVERIFY2(one != two, qPrintable(QString::number(one)));
            ones.insert(one);
            twos.insert(two);
        }
        QCOMPARE(ones.size(), faceCount);
        QCOMPARE(twos.size(), faceCount);
    }

    // J2 takes the series from its end: the middle question of an odd series is one sentence.
    void playersMeetOnTheMiddleSentence_data()
    {
        QTest::addColumn<int>("nbQuestions");
        QTest::addColumn<int>("middle");
        QTest::newRow("3 of 5") << 5 << 3;
        QTest::newRow("8 of 15") << 15 << 8;
    }
    void playersMeetOnTheMiddleSentence()
    {
        QFETCH(int, nbQuestions);
        QFETCH(int, middle);
        for (int n = 1; n <= nbQuestions; ++n) {
            QCOMPARE(duelEntryIndex(0, n, nbQuestions), n);
            QCOMPARE(duelEntryIndex(1, n, nbQuestions), nbQuestions + 1 - n);
            QCOMPARE(duelEntryIndex(0, n, nbQuestions) == duelEntryIndex(1, n, nbQuestions), n == middle);
        }
    }

    // J2's first sentence is J1's last, and the reverse.
    void secondPlayerStartsWithTheFirstPlayersLast()
    {
        QCOMPARE(duelEntryIndex(1, 1, 10), duelEntryIndex(0, 10, 10));
        QCOMPARE(duelEntryIndex(1, 10, 10), duelEntryIndex(0, 1, 10));
    }

    // One class: the first sentences of its bank, in the file's order.
    void oneClassTakesItsBankInFileOrder()
    {
        Random random(2);
        const QMap<int, QStringList> banks{{3, {QStringLiteral("rien"), QStringLiteral("a"), QStringLiteral("b"),
                                                 QStringLiteral("c"), QStringLiteral("d")}}};
        const QList<ClassDuelQuestion> list = drawClassDuelQuestions(random, {3}, banks, 3);
        QCOMPARE(list.size(), 4);
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(list[i].classe, 3);
            QCOMPARE(list[i].texte, banks[3][i]);
        }
    }

    // Several classes: each question takes the entry of its own index, so no sentence comes
    // twice; a bank that runs out is not drawn, and when every bank has, the list stops.
    void classListNeverRepeatsAndStopsWhereTheBanksEnd()
    {
        QMap<int, QStringList> banks;
        for (int c : {2, 5}) {
            QStringList bank{QStringLiteral("rien")};
            for (int i = 1; i <= (c == 2 ? 4 : 6); ++i)
                bank << QStringLiteral("%1-%2").arg(c).arg(i);
            banks[c] = bank;
        }
        for (quint64 seed = 1; seed <= 50; ++seed) {
            Random random(seed);
            const QList<ClassDuelQuestion> list = drawClassDuelQuestions(random, {2, 5}, banks, 10);
            QCOMPARE(list.size(), 7);
            QSet<QString> seen;
            for (int i = 1; i < list.size(); ++i) {
                QCOMPARE(list[i].texte, QStringLiteral("%1-%2").arg(list[i].classe).arg(i));
                QVERIFY(!seen.contains(list[i].texte));
                seen.insert(list[i].texte);
            }
            QCOMPARE(list[5].classe, 5);
            QCOMPARE(list[6].classe, 5);
        }
    }

    // Both players read the same names, "onomatopée" spelled right for both.
    void instructionsEndWithAFullStop_data()
    {
        QTest::addColumn<int>("classe");
        QTest::addColumn<QString>("text");
        QTest::newRow("adjective") << 2 << QStringLiteral("un adjectif.");
        QTest::newRow("preposition") << 6 << QStringLiteral("une préposition.");
        QTest::newRow("onomatopoeia") << 10 << QStringLiteral("une onomatopée.");
    }
    void instructionsEndWithAFullStop()
    {
        QFETCH(int, classe);
        QFETCH(QString, text);
        QCOMPARE(classDuelInstruction(classe), text);
    }

    // The time left on the bar, to the tenth.
    void timeBonusIsTheBarsRemainderToTheTenth_data()
    {
        QTest::addColumn<int>("countTime");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("tenths");
        QTest::newRow("4.3 s of 10") << 10 << 0.43 << 43;
        QTest::newRow("full bar of 30") << 30 << 1.0 << 300;
        QTest::newRow("half a tenth rounds up") << 20 << 0.4925 << 99;
        QTest::newRow("just below half a tenth") << 20 << 0.4924 << 98;
        QTest::newRow("empty bar") << 10 << 0.0 << 0;
    }
    void timeBonusIsTheBarsRemainderToTheTenth()
    {
        QFETCH(int, countTime);
        QFETCH(double, scale);
        QFETCH(int, tenths);
        QCOMPARE(timeBonusTenths(countTime, scale), tenths);
    }

    void timePointsFollowTheTimeAllowed_data()
    {
        QTest::addColumn<int>("tenths");
        QTest::addColumn<int>("countTime");
        QTest::addColumn<int>("points");
        QTest::newRow("4.3 s at 10 s") << 43 << 10 << 645;
        QTest::newRow("4.3 s at 20 s") << 43 << 20 << 323;   // 322.5, halves up
        QTest::newRow("12.3 s at 30 s") << 123 << 30 << 431; // 430.5, halves up
        QTest::newRow("none") << 0 << 10 << 0;
    }
    void timePointsFollowTheTimeAllowed()
    {
        QFETCH(int, tenths);
        QFETCH(int, countTime);
        QFETCH(int, points);
        QCOMPARE(timePoints(tenths, countTime), points);
    }

    void scoreNeverGoesBelowZero_data()
    {
        QTest::addColumn<int>("found");
        QTest::addColumn<int>("errors");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("score");
        QTest::newRow("found and time") << 3 << 1 << 645 << 2645;
        QTest::newRow("more errors than found") << 1 << 3 << 645 << 0;
        QTest::newRow("nothing at all") << 0 << 0 << 0 << 0;
        QTest::newRow("time makes up for an error") << 0 << 1 << 1200 << 200;
    }
    void scoreNeverGoesBelowZero()
    {
        QFETCH(int, found);
        QFETCH(int, errors);
        QFETCH(int, points);
        QFETCH(int, score);
        QCOMPARE(duelScore(found, errors, points), score);
    }

    void resultsPanelTexts_data()
    {
        QTest::addColumn<int>("found");
        QTest::addColumn<int>("errors");
        QTest::addColumn<int>("tenths");
        QTest::addColumn<int>("countTime");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("a winner") << 3 << 1 << 43 << 10
                                  << QStringList{"4.3", "+3000", "-1000", "+645", "Score : 2645 points !"};
        QTest::newRow("whole seconds") << 2 << 0 << 80 << 30
                                       << QStringList{"8", "+2000", "0", "+280", "Score : 2280 points !"};
        QTest::newRow("no point") << 1 << 2 << 5 << 10
                                  << QStringList{"0.5", "+1000", "-2000", "+75", "Score : Aucun point..."};
        QTest::newRow("nothing") << 0 << 0 << 0 << 20 << QStringList{"0", "0", "0", "0", "Score : Aucun point..."};
    }
    void resultsPanelTexts()
    {
        QFETCH(int, found);
        QFETCH(int, errors);
        QFETCH(int, tenths);
        QFETCH(int, countTime);
        QFETCH(QStringList, texts);
        const DuelResultTexts t = duelResultTexts(found, errors, tenths, countTime);
        QCOMPARE((QStringList{t.t04, t.p01, t.p02, t.p03, t.score}), texts);
    }

    // Frame 2 goes to the lower score; equal scores, 0 against 0 too, leave both on frame 1.
    void cupsNameTheWinner_data()
    {
        QTest::addColumn<int>("score1");
        QTest::addColumn<int>("score2");
        QTest::addColumn<int>("cup1");
        QTest::addColumn<int>("cup2");
        QTest::newRow("J1 wins") << 2645 << 1000 << 1 << 2;
        QTest::newRow("J2 wins") << 0 << 35 << 2 << 1;
        QTest::newRow("tie") << 3000 << 3000 << 1 << 1;
        QTest::newRow("tie at 0") << 0 << 0 << 1 << 1;
    }
    void cupsNameTheWinner()
    {
        QFETCH(int, score1);
        QFETCH(int, score2);
        QFETCH(int, cup1);
        QFETCH(int, cup2);
        QCOMPARE(cupFrames(score1, score2), qMakePair(cup1, cup2));
    }
};

QTEST_APPLESS_MAIN(TestDuelRules)
#include "tst_duelrules.moc"
