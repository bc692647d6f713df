// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Word blocks laid out as plain arithmetic: wraps, restarts one size smaller, forced breaks,
// spacers, capitals, the extent and the sentence's final scale and place; and the bank checker
// judging line breaks by the same rules.
#include <QtTest>

#include <algorithm>

#include "sentence/logic/LayoutBox.h"
#include "sentence/logic/LayoutRules.h"
#include "sentence/logic/WordLayout.h"

namespace {

// Every character is half the size wide: at size 10 a letter is 5 and a "." spacer 5.
double halfSizePerCharacter(const QString& text, double size)
{
    return 0.5 * size * double(text.size());
}

// A 100-wide scene wraps past 90 and stops spacers at 88, at size 10, restarts allowed to size 1.
LayoutParams narrowScene(double size = 10, double smallestSize = 1)
{
    LayoutParams params;
    params.lineLimit = 90;
    params.spacerLimit = 88;
    params.size = size;
    params.smallestSize = smallestSize;
    return params;
}

// Hands layOutWords the measuring function above in place of real font metrics, so that positions
// can be worked out by hand.
WordLayout layOut(const QStringList& tokens, const LayoutParams& params = narrowScene())
{
    return layOutWords(tokens, params, halfSizePerCharacter);
}

QList<int> linesOf(const WordLayout& layout)
{
    QList<int> lines;
    for (const PlacedBlock& block : layout.blocks)
        lines.append(block.line);
    return lines;
}

QList<double> xsOf(const WordLayout& layout)
{
    QList<double> xs;
    for (const PlacedBlock& block : layout.blocks)
        xs.append(block.x);
    return xs;
}

// For each block, whether a spacer starts right at its end on its line.
QList<bool> spacerAfterEachBlock(const WordLayout& layout)
{
    QList<bool> after;
    for (const PlacedBlock& block : layout.blocks) {
        const double end = block.x + block.width, y = block.line * (layout.size + 20);
        after.append(std::any_of(layout.spacers.begin(), layout.spacers.end(), [&](const PlacedSpacer& spacer) {
            return qFuzzyCompare(spacer.x + 1, end + 1) && qFuzzyCompare(spacer.y + 1, y + 1);
        }));
    }
    return after;
}

// Looks for one kind of problem and passes over the others, so an entry may raise other warnings
// without changing the answer.
bool checkerFindsBadForcedBreak(const QString& entry)
{
    const QList<Problem> problems = checkLayout(entry, entry);
    return std::any_of(problems.begin(), problems.end(),
                       [](const Problem& problem) { return problem.kind == ProblemKind::ForcedBreakBadPlace; });
}

}

class TestWordLayout : public QObject {
    Q_OBJECT
private slots:
    void blocksWrapBeforeNineTenthsOfTheWidth_data()
    {
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<QList<double>>("xs");
        // The elided first word takes no spacer, so the second block starts at 75.
        QTest::newRow("ending under 0.9 W fits") << QStringList{"aaaaaaaaaaaaaa'", "bb"} << QList<int>{0, 0}
                                                 << QList<double>{0, 75};
        QTest::newRow("ending at exactly 0.9 W wraps") << QStringList{"aaaaaaaaaaaaaa'", "bbb"} << QList<int>{0, 1}
                                                       << QList<double>{0, 0};
        // A four-letter word takes 20 and its spacer moves the next one on by 3, which gives 0,
        // 23, 46 and 69. The fourth word ends at 89, so "ee" would pass 90 and wraps.
        QTest::newRow("spacers count in the line")
            << QStringList{"aaaa", "bbbb", "cccc", "dddd", "ee"} << QList<int>{0, 0, 0, 0, 1}
            << QList<double>{0, 23, 46, 69, 0};
        // Twenty letters take 100, more than the line limit. The wide word is still placed, at x 0
        // of a new line, and the word after it wraps in turn.
        QTest::newRow("a word wider than a line goes alone on the next")
            << QStringList{"a", "bbbbbbbbbbbbbbbbbbbb", "c"} << QList<int>{0, 1, 2} << QList<double>{0, 0, 0};
    }
    void blocksWrapBeforeNineTenthsOfTheWidth()
    {
        QFETCH(QStringList, tokens);
        QFETCH(QList<int>, lines);
        QFETCH(QList<double>, xs);
        const WordLayout layout = layOut(tokens);
        QCOMPARE(layout.size, 10.0);
        QCOMPARE(linesOf(layout), lines);
        QCOMPARE(xsOf(layout), xs);
        // nombreLignes is the index of the last line and not a count: a sentence on a single line
        // has 0.
        QCOMPARE(layout.nombreLignes, lines.last());
        for (const PlacedBlock& block : layout.blocks)
            QCOMPARE(block.y, block.line * 2 * 10.0);
    }

    // A free wrap that would leave a sign where it may not stand makes the layout start over one
    // size smaller. The rows cover wraps that restart and wraps that are accepted as they are.
    void badWrapRestartsOneSizeSmaller_data()
    {
        QTest::addColumn<double>("startSize");
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("nombreLignes");
        QTest::addColumn<bool>("duel");   // the duel lets a line end with a lone apostrophe
        // At size 10 the last block wraps; at 9 everything fits on one line.
        QTest::newRow("before a comma") << 10.0 << QStringList{"aaaaaaaaaaaaaaaaa", ","} << 9.0 << 0 << false;
        QTest::newRow("before a full stop") << 10.0 << QStringList{"aaaaaaaaaaaaaaaaa", "."} << 9.0 << 0 << false;
        QTest::newRow("before ?!") << 10.0 << QStringList{"aaaaaaaaaaaaaaaa", "?!"} << 9.0 << 0 << false;
        QTest::newRow("before ».") << 10.0 << QStringList{"aaaaaaaaaaaaaaaa", "»."} << 9.0 << 0 << false;
        QTest::newRow("before ...") << 10.0 << QStringList{"aaaaaaaaaaaaaaaa", "..."} << 9.0 << 0 << false;
        // The word, its spacer, the guillemet and a second spacer reach 81, so "bbb" would end at
        // 96 and leave "«" at the end of the line. At size 9 it ends at 86.4.
        QTest::newRow("right after «") << 10.0 << QStringList{"aaaaaaaaaaaaaa", "«", "bbb"} << 9.0 << 0 << false;
        QTest::newRow("right after a lone apostrophe") << 10.0 << QStringList{"aaaaaaaaaaaaaa", "'", "bbb"} << 9.0 << 0 << false;
        // Still wrapping badly at 11, the sentence fits at 10: two restarts, one size each.
        QTest::newRow("each restart lowers by one") << 12.0 << QStringList{"aaaaaaaaaaaaaa", "?!"} << 10.0 << 0 << false;
        QTest::newRow("before a word keeps the size") << 10.0 << QStringList{"aaaaaaaaaaaaaaaa", "bb"} << 10.0 << 1 << false;
        // The apostrophe counts as a bad line end when it is a token by itself; "l'" ends with one
        // but may close a line.
        QTest::newRow("after an elided word keeps the size")
            << 10.0 << QStringList{"aaaaaaaaaaaaaa", "l'", "bbb"} << 10.0 << 1 << false;
        QTest::newRow("before an opening guillemet keeps the size")
            << 10.0 << QStringList{"aaaaaaaaaaaaaaaaa", "«"} << 10.0 << 1 << false;
        QTest::newRow("in the duel, right after a lone apostrophe keeps the size")
            << 10.0 << QStringList{"aaaaaaaaaaaaaa", "'", "bbb"} << 10.0 << 1 << true;
        QTest::newRow("in the duel, before a comma still restarts")
            << 10.0 << QStringList{"aaaaaaaaaaaaaaaaa", ","} << 9.0 << 0 << true;
    }
    void badWrapRestartsOneSizeSmaller()
    {
        QFETCH(double, startSize);
        QFETCH(QStringList, tokens);
        QFETCH(double, size);
        QFETCH(int, nombreLignes);
        QFETCH(bool, duel);
        LayoutParams params = narrowScene(startSize);
        // The flag has the opposite sense of the column: in the duel, a wrap after a lone
        // apostrophe does not restart.
        params.restartAfterApostrophe = !duel;
        const WordLayout layout = layOut(tokens, params);
        QCOMPARE(layout.size, size);
        QCOMPARE(layout.nombreLignes, nombreLignes);
        // Line height follows the final size, so a position kept from the larger size before a
        // restart would show up here.
        for (const PlacedBlock& block : layout.blocks)
            QCOMPARE(block.y, block.line * 2 * size);
    }

    void lineFeedForcesNewLineAndIsNotShown_data()
    {
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("at the start of a token") << QStringList{"Il", "\ndort", "."} << QStringList{"Il", "dort", "."}
                                                 << QList<int>{0, 1, 1};
        // A line feed anywhere in a token moves the whole block down; it does not split "a mangé"
        // at that point.
        QTest::newRow("inside a joined token") << QStringList{"Il", "a_\nmangé"} << QStringList{"Il", "a mangé"}
                                               << QList<int>{0, 1};
        QTest::newRow("on the first token") << QStringList{"\nété", "fini"} << QStringList{"Été", "fini"}
                                            << QList<int>{1, 1};
        QTest::newRow("two in a row") << QStringList{"Il", "\ndort", "\nbien"} << QStringList{"Il", "dort", "bien"}
                                      << QList<int>{0, 1, 2};
    }
    void lineFeedForcesNewLineAndIsNotShown()
    {
        QFETCH(QStringList, tokens);
        QFETCH(QStringList, shown);
        QFETCH(QList<int>, lines);
        const WordLayout layout = layOut(tokens);
        QCOMPARE(linesOf(layout), lines);
        for (qsizetype k = 0; k < layout.blocks.size(); ++k) {
            QCOMPARE(layout.blocks[k].shown, shown[k]);
            // The width is that of the shown text: "\ndort" measures 20 for its four letters, not
            // 25.
            QCOMPARE(layout.blocks[k].width, halfSizePerCharacter(shown[k], 10));
            if (k > 0 && tokens[k].contains(QLatin1Char('\n')))
                QCOMPARE(layout.blocks[k].x, 0.0);
        }
    }

    // These breaks fall where a free wrap would restart. A line feed breaks the line at any size,
    // so shrinking the text could not cure it and the size must stay as it was.
    void forcedBreakNeverRestarts_data()
    {
        QTest::addColumn<QStringList>("tokens");
        QTest::newRow("before a comma") << QStringList{"Il", "dort", "\n,", "bien"};
        QTest::newRow("before ?!") << QStringList{"Il", "dort", "\n?!"};
        QTest::newRow("right after «") << QStringList{"Il", "crie", "«", "\nBravo"};
        QTest::newRow("right after a lone apostrophe") << QStringList{"Il", "'", "\nest"};
    }
    void forcedBreakNeverRestarts()
    {
        QFETCH(QStringList, tokens);
        const WordLayout layout = layOut(tokens);
        QCOMPARE(layout.size, 10.0);
        QCOMPARE(layout.nombreLignes, 1);
        QCOMPARE(layout.blocks.size(), tokens.size());
    }

    void noRestartBelowSmallestSize_data()
    {
        QTest::addColumn<double>("startSize");
        QTest::addColumn<double>("smallestSize");
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("nombreLignes");
        const QStringList wrapBeforeComma{"aaaaaaaaaaaaaaaaa", ","};
        QTest::newRow("one size smaller is allowed") << 10.0 << 9.0 << wrapBeforeComma << 9.0 << 0;
        QTest::newRow("at the smallest size") << 10.0 << 10.0 << wrapBeforeComma << 10.0 << 1;
        // Sizes go down in whole steps: 10 - 1 = 9 is below 9.5, so the layout stays at 10 and
        // does not settle on 9.5.
        QTest::newRow("one size smaller would pass the smallest") << 10.0 << 9.5 << wrapBeforeComma << 10.0 << 1;
        // No size fits this word on a line, so only the smallest size ends the restarts.
        QTest::newRow("a word that never fits stops at the smallest")
            << 32.0 << 10.0 << QStringList{"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", ","} << 10.0 << 2;
    }
    void noRestartBelowSmallestSize()
    {
        QFETCH(double, startSize);
        QFETCH(double, smallestSize);
        QFETCH(QStringList, tokens);
        QFETCH(double, size);
        QFETCH(int, nombreLignes);
        const WordLayout layout = layOut(tokens, narrowScene(startSize, smallestSize));
        QCOMPARE(layout.size, size);
        QCOMPARE(layout.nombreLignes, nombreLignes);
    }

    void spacersFollowWordsButNotAllSigns_data()
    {
        QTest::addColumn<double>("sceneWidth");
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QList<bool>>("spacerAfter");
        // A hyphen takes no spacer and also removes the one of the token before it, so
        // "Savez-vous" reads as joined.
        QTest::newRow("hyphens close up both sides")
            << 1000.0 << QStringList{"Savez", "-", "vous", "?"} << QList<bool>{false, false, true, true};
        // The gap before the full stop is closed, but the last token has a spacer although nothing
        // follows it.
        QTest::newRow("full stop closes up, last token keeps one")
            << 1000.0 << QStringList{"fin", "."} << QList<bool>{false, true};
        QTest::newRow("comma and ellipsis close up")
            << 1000.0 << QStringList{"Oui", ",", "non", "…"} << QList<bool>{false, true, false, true};
        QTest::newRow("elided word closes up") << 1000.0 << QStringList{"l'", "arbre"} << QList<bool>{false, true};
        QTest::newRow("other signs keep their gap")
            << 1000.0 << QStringList{"Il", "dit", ":", "oui", ";", "non", "!"}
            << QList<bool>{true, true, true, true, true, true, true};
        QTest::newRow("empty token takes a spacer") << 1000.0 << QStringList{"Il", "", "dort"}
                                                    << QList<bool>{true, true, true};
        // The first block ends at 75 and the second, starting at 78, at 83; both ends are under
        // 88.
        QTest::newRow("spacer under 0.88 W") << 100.0 << QStringList{"aaaaaaaaaaaaaaa", "b"} << QList<bool>{true, true};
        // With one more letter the first block ends at 80 and "b" at 83 + 5 = 88. The limit is
        // exclusive, so no spacer follows.
        QTest::newRow("none from 0.88 W on") << 100.0 << QStringList{"aaaaaaaaaaaaaaaa", "b"}
                                             << QList<bool>{true, false};
    }
    void spacersFollowWordsButNotAllSigns()
    {
        QFETCH(double, sceneWidth);
        QFETCH(QStringList, tokens);
        QFETCH(QList<bool>, spacerAfter);
        LayoutParams params = narrowScene();
        params.lineLimit = 0.9 * sceneWidth;
        params.spacerLimit = 0.88 * sceneWidth;
        const WordLayout layout = layOut(tokens, params);
        QCOMPARE(spacerAfterEachBlock(layout), spacerAfter);
        // The check above starts from the blocks, so this count is needed to rule out spacers that
        // stand at no block's end.
        QCOMPARE(layout.spacers.size(), spacerAfter.count(true));
        // A spacer is as wide as a full stop, 5 at size 10, although the next block starts just 3
        // after the spacer does.
        for (const PlacedSpacer& spacer : layout.spacers)
            QCOMPARE(spacer.width, 5.0);
    }

    // The next block moves on by a share of the full stop's width: 0.9 on a wide screen, 0.6 on a
    // narrow one. After "Il", which ends at 10, "dort" starts at 14.5 or at 13.
    void spacerAdvancesShareOfFullStop_data()
    {
        QTest::addColumn<bool>("ecranLarge");
        QTest::addColumn<double>("secondX");
        QTest::newRow("wide screen") << true << 10 + 0.9 * 5;
        QTest::newRow("narrow screen") << false << 10 + 0.6 * 5;
    }
    void spacerAdvancesShareOfFullStop()
    {
        QFETCH(bool, ecranLarge);
        QFETCH(double, secondX);
        LayoutParams params = narrowScene();
        params.ecranLarge = ecranLarge;
        const WordLayout layout = layOut({"Il", "dort"}, params);
        QCOMPARE(layout.blocks[1].x, secondX);
        // The running length also counts the advance of the last spacer: 14.5 + 20 + 4.5 = 39 on
        // the wide screen, 13 + 20 + 3 = 36 on the narrow one.
        QCOMPARE(layout.longueurPhrase, secondX + 20 + (secondX - 10));
    }

    void emptyTokenIsAnEmptyBlock()
    {
        const WordLayout layout = layOut({"Il", "", "dort"});
        // The empty token keeps its block, so block numbers still match token indexes, which is
        // what the tokeniser's marks refer to.
        QCOMPARE(layout.blocks.size(), 3);
        QCOMPARE(layout.blocks[1].shown, QString());
        QCOMPARE(layout.blocks[1].width, 0.0);
        // Its spacer doubles the gap between the words around it.
        QCOMPARE(layout.blocks[2].x, 10 + 2 * 3.0);
    }

    void oneBlockPerTokenInOrderAfterRestarts()
    {
        const QStringList tokens{"aaaaa", "a_mangé", "grand*père", "«", "bbbbbbbbbbbbbbbbb", "?!", "»"};
        const WordLayout layout = layOut(tokens);
        // At size 10 the long word would wrap right after "«", so at least one restart takes
        // place. Blocks left over from an abandoned pass would make the count below too high.
        QVERIFY(layout.size < 10);
        QCOMPARE(layout.blocks.size(), tokens.size());
        const QStringList shown{"Aaaaa", "a mangé", "grand-père", "«", "bbbbbbbbbbbbbbbbb", "?!", "»"};
        for (int k = 0; k < tokens.size(); ++k) {
            QCOMPARE(layout.blocks[k].num, k);
            QCOMPARE(layout.blocks[k].shown, shown[k]);
            QCOMPARE(layout.blocks[k].width, halfSizePerCharacter(shown[k], layout.size));
        }
    }

    void firstTokenOnlyIsCapitalised_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("shown");
        QTest::newRow("accented letter") << "été" << "Été";
        QTest::newRow("elided word") << "l'arbre" << "L'arbre";
        // A first token without a letter uses up the capital: the second word stays in small
        // letters, as it does after an empty token.
        QTest::newRow("guillemet") << "«" << "«";
        QTest::newRow("empty") << "" << "";
    }
    void firstTokenOnlyIsCapitalised()
    {
        QFETCH(QString, first);
        QFETCH(QString, shown);
        const WordLayout layout = layOut({first, QStringLiteral("été")});
        QCOMPARE(layout.blocks[0].shown, shown);
        QCOMPARE(layout.blocks[1].shown, QStringLiteral("été"));
    }

    void extentCoversBlocksAndSpacers_data()
    {
        QTest::addColumn<bool>("doubleLineHeight");
        QTest::addColumn<double>("height");
        // Line 1: block at y 20, its spacer at y 30 (s + 20), so the spacer sets the bottom.
        QTest::newRow("default line height") << false << 30 + 1.25 * 10;
        QTest::newRow("given line height") << true << 30 + 2 * 10.0;
    }
    void extentCoversBlocksAndSpacers()
    {
        QFETCH(bool, doubleLineHeight);
        QFETCH(double, height);
        LayoutParams params = narrowScene();
        // Without this function the line height is 1.25 times the size, giving a height of 42.5;
        // with it the height is 50.
        if (doubleLineHeight)
            params.lineHeight = [](double size) { return 2 * size; };
        const WordLayout layout = layOut({"aaaaaaaaaaaaaaaa", "bb"}, params);
        QCOMPARE(layout.nombreLignes, 1);
        // Line 0: the block ends at 80 and its spacer's "." at 85.
        QCOMPARE(layout.width, 85.0);
        QCOMPARE(layout.height, height);
        // longueurPhrase belongs to the last line, where "bb" takes 10 and its spacer 3, whereas
        // width covers the widest line.
        QCOMPARE(layout.longueurPhrase, 13.0);
    }

    // The scene is 1024 by 768, so the sentence may be 921.6 wide and 268.8 high. It is shrunk
    // when it passes either limit and its middle is put at x 512, y 444.
    void sentenceIsScaledAndCentred_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        // A sentence within both limits is not enlarged: x is (1024 - 500) / 2 = 262 and y is 444
        // - 50 = 394.
        QTest::newRow("fits as it is") << 500.0 << 100.0 << 1.0 << 262.0 << 394.0;
        QTest::newRow("taller than 0.35 H") << 500.0 << 400.0 << 0.672 << 344.0 << 309.6;
        QTest::newRow("a word wider than 0.9 W") << 1000.0 << 50.0 << 0.9216 << 51.2 << 420.96;
        // The height asks for 268.8 / 400 = 0.672, but 2000 * 0.672 = 1344 is still too wide, so
        // the scale drops to 921.6 / 2000 = 0.4608.
        QTest::newRow("tall, then still too wide") << 2000.0 << 400.0 << 0.4608 << 51.2 << 351.84;
        // The width of 1200 is over the limit, yet at the scale the height needs it is 806.4, so
        // no further shrinking follows.
        QTest::newRow("tall, narrow enough once scaled") << 1200.0 << 400.0 << 0.672 << 108.8 << 309.6;
    }
    void sentenceIsScaledAndCentred()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, scale);
        QFETCH(double, x);
        QFETCH(double, y);
        const BoxPlacement placed = placeInBox(width, height, LayoutBox::fullScreen(1024, 768));
        QCOMPARE(placed.scale, scale);
        QCOMPARE(placed.x, x);
        QCOMPARE(placed.y, y);
    }

    // The checker warns of a forced break exactly where the layout would restart for a free one.
    void checkerAndLayoutJudgeBreaksAlike_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("entryBreakingBefore");
        QTest::addColumn<QString>("entryBreakingAfter");
        QTest::addColumn<bool>("badLineStart");
        QTest::addColumn<bool>("badLineEnd");
        QTest::newRow("?!") << "?!" << "Il dit \n?!" << "Il dit ?! \nfin" << true << false;
        // The tokeniser parts "»." into "»" and ".", so the new line starts with "»".
        QTest::newRow("».") << "»." << "Il dit \n»." << "Il dit ». \nfin" << true << false;
        QTest::newRow(",") << "," << "Il dit \n, fin" << "Il dit, \nfin" << true << false;
        QTest::newRow("«") << "«" << "Il dit \n« fin »" << "Il dit « \nfin »" << false << true;
        QTest::newRow("lone apostrophe") << "'" << "Il dit \n' fin" << "Il dit ' \nfin" << false << true;
        // Only signs may not start a line; a sign glued to a word is the checker's other warning.
        QTest::newRow("sign glued to a word") << "!oui" << "Il dit \n!oui" << "Il dit !oui \nfin" << false << false;
        QTest::newRow("word") << "bonjour" << "Il dit \nbonjour" << "Il dit bonjour \nfin" << false << false;
    }
    void checkerAndLayoutJudgeBreaksAlike()
    {
        QFETCH(QString, shown);
        QFETCH(QString, entryBreakingBefore);
        QFETCH(QString, entryBreakingAfter);
        QFETCH(bool, badLineStart);
        QFETCH(bool, badLineEnd);
        // One expected pair of answers is put to three judges: the shared rules, the checker
        // reading a whole entry, and the layout itself. A change to the rules that reaches just
        // one of them fails here.
        QCOMPARE(mayNotStartLine(shown), badLineStart);
        QCOMPARE(mayNotEndLine(shown), badLineEnd);
        QCOMPARE(checkerFindsBadForcedBreak(entryBreakingBefore), badLineStart);
        QCOMPARE(checkerFindsBadForcedBreak(entryBreakingAfter), badLineEnd);
        // A free wrap before the block, then right after it: restarting lowers the size.
        const WordLayout wrappedBefore = layOut({"aaaaaaaaaaaaaaaaa", shown});
        QCOMPARE(wrappedBefore.size < 10, badLineStart);
        // Twenty letters are 100 wide at size 10 and wrap whatever stands before them, which puts
        // the shown block at the end of its line.
        const WordLayout wrappedAfter = layOut({shown, "bbbbbbbbbbbbbbbbbbbb"});
        QCOMPARE(wrappedAfter.size < 10, badLineEnd);
    }
};

// No GUI application is started, as widths come from arithmetic and no font is needed.
QTEST_GUILESS_MAIN(TestWordLayout)
#include "tst_wordlayout.moc"
