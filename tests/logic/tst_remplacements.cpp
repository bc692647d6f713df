// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The lab's substitute lists as the sentence codes name them, the list a question offers, and
// the form "je/j'" takes before the next word.
#include <QtTest>

#include "sentence/logic/Remplacements.h"
#include "platform/logic/Random.h"

namespace {
// Joins the lists of the given categories, so that a test can check where an offered entry comes
// from. Entry 0 of each list is dropped because the units digit of a code counts substitutes from
// 1. An entry shared by two lists appears twice in the result, which makes no difference to a
// contains() check.
QStringList flatten(const QList<int>& categories)
{
    QStringList all;
    for (int c : categories)
        all += remplacements()[c].mid(1);
    return all;
}
}

// Qt Test runs each private slot as a test, and a slot with a _data twin runs once for each row
// the twin adds. The first two tests fix what a code names; the later ones rely on
// remplacantDuCode() and remplacements() to work out what a drawn list should hold.
class TestRemplacements : public QObject {
    Q_OBJECT
private slots:
    void codeNamesItsSubstitute_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("substitute");
        QTest::newRow("11") << 11 << "je/j'";
        QTest::newRow("13") << 13 << "il";
        QTest::newRow("18") << 18 << "ils";
        QTest::newRow("19, last subject") << 19 << "elles";
        QTest::newRow("24") << 24 << "l'";
        QTest::newRow("32") << 32 << "l'";
        QTest::newRow("34, last attribute") << 34 << "inutile(s)";
        QTest::newRow("43") << 43 << QStringLiteral("agréable(s)");
        QTest::newRow("51") << 51 << "lui";
        QTest::newRow("54") << 54 << "y";
        QTest::newRow("58, last COI") << 58 << QStringLiteral("à_eux");
        QTest::newRow("66, last CDN") << 66 << QStringLiteral("étrange(s)");
        QTest::newRow("72") << 72 << "le_matin";
        QTest::newRow("73, last CC") << 73 << QStringLiteral("régulièrement");
    }
    void codeNamesItsSubstitute()
    {
        QFETCH(int, code);
        QFETCH(QString, substitute);
        QCOMPARE(remplacantDuCode(code), substitute);
        // The tens digit picks the list and the units digit the entry: 13 is list 1, entry 3,
        // "il". Reading the table directly as well keeps the function and the table in step.
        QCOMPARE(remplacements()[code / 10][code % 10], substitute);
    }

    void codeOutsideTheListsNamesNothing_data()
    {
        QTest::addColumn<int>("code");
        // Codes such as 25, 35, 59, 67 and 74 fall just past the end of their list, while 10, 20
        // and 80 have the units digit 0. 5 and 0 have no tens digit, 100 gives list 10, and -13
        // gives negative indexes in C++ (-1 and -3), so both digits need a range check before the
        // table is read.
        for (int code : {10, 20, 25, 35, 45, 59, 67, 74, 80, 5, 0, 100, -13})
            QTest::newRow(qPrintable(QString::number(code))) << code;
    }
    void codeOutsideTheListsNamesNothing()
    {
        QFETCH(int, code);
        QVERIFY(remplacantDuCode(code).isEmpty());
    }

    // Whatever the draw, the right substitute is there once, the list has six different entries
    // taken from the functions in play, and each function in play gives its share.
    void listHoldsTheRightSubstituteAndFiveDistractors_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<int>>("inPlay");
        QTest::addColumn<QList<int>>("perCategory");   // how many entries come from each list in play
        // Each perCategory list adds up to 6. The figures fit five distractors dealt one at a time
        // to the functions in order, plus the right substitute. For 13 the deal is 1, 2, 3, 5, 1,
        // so Sujet has two distractors and "il", which makes 3, and the others have 1 each.
        QTest::newRow("13, Sujet COD Attribut COI") << 13 << QList<int>{1, 2, 3, 5} << QList<int>{3, 1, 1, 1};
        QTest::newRow("24, Sujet COD Attribut COI") << 24 << QList<int>{1, 2, 3, 5} << QList<int>{2, 2, 1, 1};
        QTest::newRow("32, l' counted with COD, the first to list it") << 32 << QList<int>{1, 2, 3, 5}
                                                                       << QList<int>{2, 2, 1, 1};
        // With seven functions and only five distractors, the deal stops at function 5. That one
        // also holds the right substitute, hence 2, and the last two get nothing.
        QTest::newRow("54, all seven") << 54 << QList<int>{1, 2, 3, 4, 5, 6, 7} << QList<int>{1, 1, 1, 1, 2, 0, 0};
        QTest::newRow("72, three in play") << 72 << QList<int>{4, 6, 7} << QList<int>{2, 2, 2};
        QTest::newRow("61, CDN after Épithète keeps its own two") << 61 << QList<int>{4, 5, 6} << QList<int>{3, 2, 1};
    }
    void listHoldsTheRightSubstituteAndFiveDistractors()
    {
        QFETCH(int, code);
        QFETCH(QList<int>, inPlay);
        QFETCH(QList<int>, perCategory);
        const QString right = remplacantDuCode(code);
        // The shares must be the same for each of the 40 seeds; only the entries picked may
        // change. A new Random per seed keeps the draws independent, and the failure message gives
        // the seed to replay.
        for (quint64 seed = 1; seed <= 40; ++seed) {
            Random random(seed);
            const QStringList list = genererOptionsRemplacement(code, inPlay, random);
            QCOMPARE(list.size(), 6);
            QCOMPARE(list.count(right), 1);
            QCOMPARE(QSet<QString>(list.begin(), list.end()).size(), 6);
            // Shared entries count for the first function in play that lists them.
            QStringList seen;
            for (int i = 0; i < inPlay.size(); ++i) {
                int fromThis = 0;
                for (const QString& entry : remplacements()[inPlay[i]].mid(1)) {
                    // An entry already met in an earlier list is not counted again. That is why
                    // "l'" for code 32 adds to COD and not to Attribut; without this check the
                    // shares could add up to more than 6.
                    if (seen.contains(entry))
                        continue;
                    seen << entry;
                    fromThis += list.contains(entry) ? 1 : 0;
                }
                QVERIFY2(fromThis == perCategory[i], qPrintable(QStringLiteral("seed %1, function %2: %3 entries")
                                                                    .arg(seed).arg(inPlay[i]).arg(fromThis)));
            }
            for (const QString& entry : list)
                QVERIFY(flatten(inPlay).contains(entry));
        }
    }

    void listIsDrawnInRandomOrder()
    {
        QSet<QString> firsts, orders;
        for (quint64 seed = 1; seed <= 30; ++seed) {
            Random random(seed);
            const QStringList list = genererOptionsRemplacement(13, {1, 2, 3, 5}, random);
            firsts << list.first();
            orders << list.join(QLatin1Char('|'));
        }
        // A list that put the right substitute first each time would give a single value here. The
        // count of orders alone would not show this, since the entries picked also vary with the
        // seed.
        QVERIFY(firsts.size() > 3);
        QVERIFY(orders.size() > 20);
    }

    void noFunctionInPlayTakesTheCodesOwnList()
    {
        Random random(4);
        // With no function in play the draw falls back on list 7, the one code 72 belongs to. It
        // has only three entries, so the result is shorter than the usual six. The comparison uses
        // sets because the order is random.
        const QStringList list = genererOptionsRemplacement(72, {}, random);
        QCOMPARE(QSet<QString>(list.begin(), list.end()),
                 (QSet<QString>{"dans_le_jardin", "le_matin", QStringLiteral("régulièrement")}));
    }

    void elisionFollowsTheNextWord_data()
    {
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QString>("form");
        QTest::newRow("attend") << QStringList{"Le_chat", "attend", "."} << "j'";
        QTest::newRow("habite, every h counts") << QStringList{"Marie", "habite", "ici", "."} << "j'";
        QTest::newRow("suis") << QStringList{"Paul", "suis", "là", "."} << "je";
        QTest::newRow("accented vowel") << QStringList{"Léa", QStringLiteral("écoute"), "."} << "j'";
        QTest::newRow("capital vowel") << QStringList{"Tom", "Y_va", "."} << "j'";
        QTest::newRow("only the full stop") << QStringList{"Moi", "."} << "je";
        QTest::newRow("nothing after") << QStringList{"Moi"} << "je";
        // The search starts after index 0, the place of the pronoun, and passes over ",", the
        // empty token and "»" to reach "aime", hence "j'". When no word is left, as in the two
        // rows above, the full form "je" stays.
        QTest::newRow("past punctuation and empty tokens") << QStringList{"Lui", ",", "", QStringLiteral("»"), "aime"}
                                                           << "j'";
        QTest::newRow("past a dash") << QStringList{"Lui", "-", "mange"} << "je";
    }
    void elisionFollowsTheNextWord()
    {
        QFETCH(QStringList, tokens);
        QFETCH(QString, form);
        QCOMPARE(resoudreJeElision(tokens, 0), form);
        QCOMPARE(valeurRemplacement(QStringLiteral("je/j'"), tokens, 0), form);
        // Only "je/j'" depends on what follows. Another substitute comes back unchanged, even
        // before a vowel.
        QCOMPARE(valeurRemplacement(QStringLiteral("nous"), tokens, 0), QStringLiteral("nous"));
    }

    // Once the group holds a substitute, its first value heads the list in blue and the
    // substitute it holds is left out; before that the list is offered as built.
    void replaceRowsOfferTheFirstValueBack()
    {
        const QStringList list = {"nous", "il", "la", "elle", "lui", "inutile(s)"};
        QList<ReplaceRow> rows = lignesRemplacement(list, QStringLiteral("Le_chat"), false, QStringLiteral("le_chat"));
        QCOMPARE(rows.size(), 6);
        QVERIFY(!rows.first().enBleu);
        QCOMPARE(rows.first().label, QStringLiteral("nous"));

        // The six rows are the five substitutes left once "il" is taken out, plus the first value
        // at the head.
        rows = lignesRemplacement(list, QStringLiteral("il"), true, QStringLiteral("Le_chat"));
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows.first().label, QStringLiteral("Le_chat"));
        QVERIFY(rows.first().enBleu);
        for (const ReplaceRow& row : rows.mid(1)) {
            QVERIFY(row.label != QStringLiteral("il"));
            QVERIFY(!row.enBleu);
        }

        // Back on its first value (an undo): the full list again.
        rows = lignesRemplacement(list, QStringLiteral("le_chat"), true, QStringLiteral("Le_chat"));
        // "le_chat" and "Le_chat" differ only by their capital, yet the group counts as back on
        // its first value. An exact comparison would offer that value in blue although it is
        // already in place.
        QCOMPARE(rows.size(), 6);
        QVERIFY(!rows.first().enBleu);
    }

    void punctuationOfTheTools_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("punctuation");
        for (const char* p : {".", ",", "!", "?", ":", ";", "...", "-", "«", "»", "».", "–", "—", "…"})
            QTest::newRow(p) << QString::fromUtf8(p) << true;
        QTest::newRow("word") << "chat" << false;
        QTest::newRow("hyphen written *") << "*" << true;
        QTest::newRow("word with a full stop") << "fin." << false;
        // An empty token is not punctuation, yet the elision rows expect it to be skipped, so that
        // search has to allow for both cases.
        QTest::newRow("empty") << "" << false;
    }
    void punctuationOfTheTools()
    {
        QFETCH(QString, token);
        QFETCH(bool, punctuation);
        QCOMPARE(estPonctuationLab(token), punctuation);
    }
};

// The guiless main creates a QCoreApplication, so the test needs no display. The .moc include
// below is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestRemplacements)
#include "tst_remplacements.moc"
