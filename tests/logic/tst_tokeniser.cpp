// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// From a marked entry to tokens and solutions, and the small shared routines: punctuation,
// capitals, the grid draw, the coin and the shuffle.
#include <QtTest>

#include <algorithm>
#include <map>

#include "platform/logic/Random.h"
#include "sentence/logic/Shuffle.h"
#include "sentence/logic/Tokeniser.h"

// Follows a marked entry through the text routines and checks the random ones beside them.
// decoupePhrase cuts an entry into tokens and notes which of them carry a mark, while
// sortedSolutions reads the marked texts from the same entry, so both are checked against one
// table row. The random tests give each Random a fixed seed, which makes their counts repeatable
// from run to run. Most tests come as a pair, a _data slot filling the rows that the slot of the
// same name fetches.
class TestTokeniser : public QObject {
    Q_OBJECT
private slots:
    void entryGivesTokensMarksAndSolutions_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QList<int>>("marked");
        QTest::addColumn<QStringList>("solutions");
        // The token keeps its underscore, which holds the two words in one block, but the solution
        // shows a space in its place.
        QTest::newRow("joined compound verb") << "Il +a_mangé+ des nouilles."
            << QStringList{"Il", "a_mangé", "des", "nouilles", "."} << QList<int>{1} << QStringList{"a mangé"};
        QTest::newRow("plain hyphens part the words") << "Quand +reviendra+-t-elle ?"
            << QStringList{"Quand", "reviendra", "-", "t", "-", "elle", "?"} << QList<int>{1}
            << QStringList{"reviendra"};
        // The marked word is cut from the elided "m'" in front of it, whereas "L'oiseau" further
        // down, with no mark inside, stays one token.
        QTest::newRow("elision before a target") << "Elles m'+appellent+, puis partent."
            << QStringList{"Elles", "m'", "appellent", ",", "puis", "partent", "."} << QList<int>{2}
            << QStringList{"appellent"};
        QTest::newRow("three full stops are one token") << "Attends..."
            << QStringList{"Attends", "..."} << QList<int>{} << QStringList{};
        // The empty token counts as a place in the list, so the marked word is at index 2 and not
        // 1.
        QTest::newRow("two spaces leave an empty token") << "Il  +dort+."
            << QStringList{"Il", "", "dort", "."} << QList<int>{2} << QStringList{"dort"};
        QTest::newRow("no target") << "Le chat dort."
            << QStringList{"Le", "chat", "dort", "."} << QList<int>{} << QStringList{};
        // The full stop is parted from what stands before it, which after a space is nothing, so
        // an empty token comes in front of it.
        QTest::newRow("space before a full stop") << "Il +dort+ ."
            << QStringList{"Il", "dort", "", "."} << QList<int>{1} << QStringList{"dort"};
        QTest::newRow("space before a comma") << "Oui , il +dort+."
            << QStringList{"Oui", "", ",", "il", "dort", "."} << QList<int>{4} << QStringList{"dort"};
        // An empty entry still gives one token, the empty one, and not an empty list.
        QTest::newRow("empty entry") << "" << QStringList{""} << QList<int>{} << QStringList{};
        QTest::newRow("ellipsis character parted") << "Il +dort+…"
            << QStringList{"Il", "dort", "…"} << QList<int>{1} << QStringList{"dort"};
        QTest::newRow("star hyphen and elision stay inside") << "L'oiseau +vole+ au*dessus."
            << QStringList{"L'oiseau", "vole", "au*dessus", "."} << QList<int>{1} << QStringList{"vole"};
        QTest::newRow("hyphen after a target") << "+Savez+-vous ?"
            << QStringList{"Savez", "-", "vous", "?"} << QList<int>{0} << QStringList{"Savez"};
        // A line feed does not part tokens: "dit" and "il" stay together at index 3, while the
        // solution holds just the text between the signs.
        QTest::newRow("guillemets and line feed stay in their tokens") << "« Viens » +dit+\nil."
            << QStringList{"«", "Viens", "»", "dit\nil", "."} << QList<int>{3} << QStringList{"dit"};
        // The two lists do not run in parallel: marked[0] is 1, the place of "rit", but the first
        // solution is "boit".
        QTest::newRow("solutions sorted, marks in sentence order") << "Il +rit+ puis +boit+."
            << QStringList{"Il", "rit", "puis", "boit", "."} << QList<int>{1, 3} << QStringList{"boit", "rit"};
        // The hyphens part the target into five tokens. The signs touch "arc" and "ciel", so
        // indexes 1 and 5 are marked and "en" at 3 is not, while the solution stays whole.
        QTest::newRow("target split by a hyphen cannot be one block") << "Un +arc-en-ciel+."
            << QStringList{"Un", "arc", "-", "en", "-", "ciel", "."} << QList<int>{1, 5}
            << QStringList{"arc-en-ciel"};
    }
    void entryGivesTokensMarksAndSolutions()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, tokens);
        QFETCH(QList<int>, marked);
        QFETCH(QStringList, solutions);
        const TokenisedSentence t = decoupePhrase(entry);
        QCOMPARE(t.tokens, tokens);
        QCOMPARE(t.marked, marked);
        QCOMPARE(sortedSolutions(entry), solutions);
    }

    void textsBetweenPairsInOrder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("between");
        QTest::newRow("document order, not sorted") << "+rit+ et +boit+" << QStringList{"rit", "boit"};
        // Three signs make one pair and one left over; the text after the third is not taken,
        // though it runs to the end.
        QTest::newRow("unpaired last sign ignored") << "+a+ b +c" << QStringList{"a"};
        QTest::newRow("lone sign") << "Il +dort." << QStringList{};
        // The texts come back as they are displayed, with underscores and stars already replaced.
        QTest::newRow("joins and inner hyphens shown") << "+a_mangé+ +au*dessus+" << QStringList{"a mangé", "au-dessus"};
        // Signs are used up two by two, so the space between the second and third pair is not a
        // result, and a pair with nothing inside gives an empty string.
        QTest::newRow("adjacent pairs and an empty pair") << "+a++b+ ++" << QStringList{"a", "b", ""};
        QTest::newRow("plain spaces kept inside a group") << "Il voit +le petit chat+." << QStringList{"le petit chat"};
    }
    void textsBetweenPairsInOrder()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, between);
        QCOMPARE(extraireEntre(text, "+", "+"), between);
    }

    void solutionsSortByCodeUnits_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("sorted");
        // Capital Z (U+005A) comes before small a (U+0061), so the order is not that of a
        // dictionary.
        QTest::newRow("capitals before small letters") << "+bas+ +Zut+ +avoir+" << QStringList{"Zut", "avoir", "bas"};
        // É is U+00C9 and é is U+00E9, both above z at U+007A, so accented words follow all the
        // plain ones here.
        QTest::newRow("accented after z") << "+été+ +zoo+ +Été+ +avant+" << QStringList{"avant", "zoo", "Été", "été"};
        QTest::newRow("space before letters") << "+ab+ +a_b+" << QStringList{"a b", "ab"};
    }
    void solutionsSortByCodeUnits()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, sorted);
        QCOMPARE(sortedSolutions(entry), sorted);
    }

    void displayedTextShowsJoinsAndHyphens()
    {
        QCOMPARE(displayedText("a_mangé"), QString("a mangé"));
        QCOMPARE(displayedText("au*dessus_de"), QString("au-dessus de"));
        // The line feed is left in the displayed text; it is the word layout that takes it out
        // when it breaks the line.
        QCOMPARE(displayedText("dit\nil"), QString("dit\nil"));
    }

    void punctuationIsExactlyEightSigns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("punctuation");
        // Seven signs go through the loop and the ellipsis character below is the eighth.
        for (const char* sign : {".", ",", ";", ":", "!", "?", "-"})
            QTest::newRow(sign) << QString(sign) << true;
        QTest::newRow("ellipsis character") << "…" << true;
        QTest::newRow("null") << QString() << false;
        QTest::newRow("empty") << "" << false;
        // The tokeniser makes one token of three full stops, yet that token does not count as
        // punctuation: the text must be a single sign.
        QTest::newRow("three full stops") << "..." << false;
        QTest::newRow("opening guillemet") << "«" << false;
        QTest::newRow("closing guillemet") << "»" << false;
        QTest::newRow("guillemet and stop") << "»." << false;
        QTest::newRow("two signs") << "?!" << false;
        QTest::newRow("dash") << "—" << false;
        QTest::newRow("apostrophe") << "'" << false;
        QTest::newRow("letter") << "a" << false;
    }
    void punctuationIsExactlyEightSigns()
    {
        QFETCH(QString, text);
        QFETCH(bool, punctuation);
        QCOMPARE(estPonctuation(text), punctuation);
    }

    void firstLetterCapitalised_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("capitalised");
        QTest::newRow("accented alone") << "é" << "É";
        QTest::newRow("accented word") << "écoute bien" << "Écoute bien";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("already capital") << "Il dort" << "Il dort";
        QTest::newRow("only the first") << "il Dort" << "Il Dort";
        QTest::newRow("not a letter") << "« oui »" << "« oui »";
        // The letter lies beyond U+FFFF and takes two UTF-16 units, so raising the first unit
        // alone would leave it unchanged. The \U escape reads exactly eight digits, which is why
        // "ab" after it is plain text.
        QTest::newRow("surrogate pair kept whole") << QString::fromUcs4(U"\U00010428ab")
            << QString::fromUcs4(U"\U00010400ab");
    }
    void firstLetterCapitalised()
    {
        QFETCH(QString, text);
        QFETCH(QString, capitalised);
        QCOMPARE(capitaliseFirstLetter(text), capitalised);
    }

    // Drawn values lie on the grid of the step, written to 4 decimals, and every grid value comes up.
    void drawLandsOnTheGrid_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("pas");
        QTest::addColumn<QList<double>>("values");
        QTest::newRow("0..2 by 1") << 0.0 << 2.0 << 1.0 << QList<double>{0, 1, 2};
        // In binary, 3 * 0.1 is 0.30000000000000004 and not 0.3, so a draw that merely multiplied
        // the step would miss the listed value.
        QTest::newRow("tenths are exact decimals") << 0.0 << 1.0 << 0.1
            << QList<double>{0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
        QTest::newRow("quarters") << 1.0 << 2.0 << 0.25 << QList<double>{1, 1.25, 1.5, 1.75, 2};
        QTest::newRow("negative halves") << -1.0 << 1.0 << 0.5 << QList<double>{-1, -0.5, 0, 0.5, 1};
        // The grid is made of multiples of the step, not of min plus steps: 0.5 and 1.0, never 0.3
        // or 0.8.
        QTest::newRow("grid of the step, not of the bound") << 0.3 << 1.0 << 0.5 << QList<double>{0.5, 1.0};
        QTest::newRow("no step: 4 decimals") << 0.0 << 0.0004 << 0.0 << QList<double>{0, 0.0001, 0.0002, 0.0003, 0.0004};
    }
    void drawLandsOnTheGrid()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, pas);
        QFETCH(QList<double>, values);
        Random random(7);
        QSet<double> seen;
        for (int i = 0; i < 4000; ++i) {
            // The last argument is the value to exclude; 20 lies outside the ranges of the table
            // and so has no effect.
            const double r = alea(random, min, max, pas, 20);
            // contains compares doubles exactly, so a value that is off in its last bit fails
            // here. The message prints 17 digits to make such a difference visible.
            QVERIFY2(values.contains(r), qPrintable(QString::number(r, 'g', 17)));
            seen.insert(r);
        }
        // Each value seen is in the list, so equal sizes mean that the whole list came up.
        QCOMPARE(seen.size(), values.size());
    }

    void drawEndsHalfAsLikely()
    {
        Random random(2024);
        std::map<double, int> counts;
        const int draws = 8000;
        // A new key starts at zero in std::map, so the first draw of a value counts as one.
        for (int i = 0; i < draws; ++i)
            ++counts[alea(random, 0, 2, 1, 20)];
        // 1/4, 1/2, 1/4; equal thirds would fall outside these bounds.
        QVERIFY(counts[0] > 0.2 * draws && counts[0] < 0.3 * draws);
        QVERIFY(counts[1] > 0.45 * draws && counts[1] < 0.55 * draws);
        QVERIFY(counts[2] > 0.2 * draws && counts[2] < 0.3 * draws);
    }

    void drawNeverGivesTheExcludedValue_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("exclu");
        QTest::addColumn<QList<double>>("values");
        QTest::newRow("0..0 always 0") << 0.0 << 0.0 << 20.0 << QList<double>{0};
        QTest::newRow("a face other than 5") << 1.0 << 12.0 << 5.0 << QList<double>{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12};
        QTest::newRow("excluded end") << 0.0 << 2.0 << 0.0 << QList<double>{1, 2};
    }
    void drawNeverGivesTheExcludedValue()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, exclu);
        QFETCH(QList<double>, values);
        Random random(11);
        QSet<double> seen;
        for (int i = 0; i < 3000; ++i)
            seen.insert(alea(random, min, max, 1, exclu));
        // Comparing whole sets checks both sides at once: the excluded value is absent and each
        // other value has turned up.
        QCOMPARE(seen, QSet<double>(values.begin(), values.end()));
    }

    // When the excluded value is all the grid can give, the draw still ends and gives it.
    void drawWithOnlyTheExcludedValueEnds_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("pas");
        QTest::addColumn<double>("only");
        QTest::newRow("equal bounds") << 3.0 << 3.0 << 1.0 << 3.0;
        // With a step of 1, whatever is drawn between 0 and 0.4 rounds to 0, which is also the
        // excluded value.
        QTest::newRow("range below half a step") << 0.0 << 0.4 << 1.0 << 0.0;
        QTest::newRow("no step, equal bounds") << 2.0 << 2.0 << 0.0 << 2.0;
        QTest::newRow("negative step, equal bounds") << 2.0 << 2.0 << -1.0 << 2.0;
    }
    void drawWithOnlyTheExcludedValueEnds()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, pas);
        QFETCH(double, only);
        Random random(3);
        // The same number is passed as the excluded value and expected as the result.
        QCOMPARE(alea(random, min, max, pas, only), only);
    }

    void randomizeIsAFairSign()
    {
        Random random(5);
        int plus = 0;
        const int draws = 4000;
        for (int i = 0; i < draws; ++i) {
            const int sign = randomize(random);
            QVERIFY(sign == 1 || sign == -1);
            plus += sign == 1;
        }
        // With 4000 draws the plus signs must number between 1800 and 2200.
        QVERIFY(plus > 0.45 * draws && plus < 0.55 * draws);
    }

    void seedReplaysTheSeries()
    {
        Random a(99), b(99);
        for (int i = 0; i < 50; ++i) {
            const double u = a.uniform();
            // Both generators must make the same calls in the same order, here one uniform and one
            // below per round, or their series would drift apart.
            QCOMPARE(b.uniform(), u);
            QVERIFY(u >= 0 && u < 1);
            QCOMPARE(b.below(7), a.below(7));
        }
        // below gives 0 for a zero or negative bound, and for 1, where 0 is the one value under
        // the bound.
        QCOMPARE(a.below(0), 0);
        QCOMPARE(a.below(-4), 0);
        QCOMPARE(a.below(1), 0);
    }

    void shuffleKeepsTheElementsAndReplays()
    {
        const QList<int> original{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        QList<int> first = original, second = original;
        Random a(42), b(42);
        shuffleList(first, a);
        shuffleList(second, b);
        QCOMPARE(first, second);
        // The unchanged order is one possible result of a shuffle, so this holds for the chosen
        // seed and may need another look if the seed changes.
        QVERIFY(first != original);
        // Sorting back shows that no element was lost or doubled. It has to come after the two
        // comparisons above, since it destroys the shuffled order.
        std::sort(first.begin(), first.end());
        QCOMPARE(first, original);
    }

    void shuffleReachesEveryOrderAlike()
    {
        Random random(8);
        QMap<QString, int> orders;
        const int shuffles = 6000;
        for (int i = 0; i < shuffles; ++i) {
            QStringList list{"a", "b", "c"};
            shuffleList(list, random);
            ++orders[list.join(QString())];
        }
        // Three elements have 3! = 6 orders, each expected 1000 times in 6000 shuffles, so the
        // counts must lie between 850 and 1150.
        QCOMPARE(orders.size(), 6);
        for (int count : std::as_const(orders))
            QVERIFY(count > shuffles / 6 * 0.85 && count < shuffles / 6 * 1.15);
    }
};

QTEST_APPLESS_MAIN(TestTokeniser)
#include "tst_tokeniser.moc"
