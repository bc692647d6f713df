// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The word-class hunt's table and judging: the instruction name of every class, the counts the
// options panel and the bar write, and an underlined word judged by its text.
#include <QtTest>

#include "games/classes/logic/ClassTable.h"
#include "sentence/logic/Tokeniser.h"

namespace {
// The text the block of that token shows, the first block with its capital, as laid out.
QString shownText(const QStringList& tokens, int index)
{
    const QString shown = displayedText(tokens.value(index));
    return index == 0 ? capitaliseFirstLetter(shown) : shown;
}
}

class TestClassTable : public QObject {
    Q_OBJECT
private slots:
    void instructionNameOfEachClass_data()
    {
        QTest::addColumn<int>("classe");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << 1 << "un nom";
        QTest::newRow("2") << 2 << "un adjectif";
        QTest::newRow("3") << 3 << "un adverbe";
        QTest::newRow("4") << 4 << "un pronom";
        QTest::newRow("5") << 5 << "un déterminant";
        QTest::newRow("6") << 6 << "une préposition";
        QTest::newRow("7") << 7 << "une conjonction de coordination";
        QTest::newRow("8") << 8 << "une conjonction de subordination";
        QTest::newRow("9") << 9 << "une interjection";
        QTest::newRow("10") << 10 << "une onomatopée";
        QTest::newRow("no class 0") << 0 << "";
        QTest::newRow("no class 11") << 11 << "";
    }
    void instructionNameOfEachClass()
    {
        QFETCH(int, classe);
        QFETCH(QString, name);
        QCOMPARE(classInstructionName(classe), name);
    }

    void countsAreWrittenInFrench_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("onTheBar");
        QTest::newRow("one") << 1 << "Une classe sélectionnée" << "1 classe";
        QTest::newRow("two") << 2 << "2 classes sélectionnées" << "2 classes";
        QTest::newRow("the defaults") << 3 << "3 classes sélectionnées" << "3 classes";
        QTest::newRow("all") << 10 << "10 classes sélectionnées" << "10 classes";
    }
    void countsAreWrittenInFrench()
    {
        QFETCH(int, count);
        QFETCH(QString, chosen);
        QFETCH(QString, onTheBar);
        QCOMPARE(classesChosenText(count), chosen);
        QCOMPARE(classCountText(count), onTheBar);
    }

    // The underlined block's text, as the sentence shows it, against the marked words.
    void underlinedWordIsJudgedByItsText_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("underlined");   // token index, -1 for none
        QTest::addColumn<bool>("right");
        const QString determiner = QStringLiteral("Il prend +le+ livre et le range.");
        QTest::newRow("the marked word") << determiner << 2 << true;
        // The second "le" is a pronoun, unmarked, but bears the text of a marked word.
        QTest::newRow("the same text elsewhere") << determiner << 5 << true;
        QTest::newRow("another word") << determiner << 3 << false;
        QTest::newRow("nothing underlined") << determiner << -1 << false;
        QTest::newRow("joined words as one") << QStringLiteral("Il partit +tout_à_coup+.") << 2 << true;
        QTest::newRow("inner hyphen") << QStringLiteral("Il dort +au*dessus+.") << 2 << true;
        // The first block shows a capital the markup did not write: case counts.
        QTest::newRow("capital added by the layout") << QStringLiteral("+lentement+, il avance.") << 0 << false;
        QTest::newRow("capital in the markup") << QStringLiteral("+Lentement+, il avance.") << 0 << true;
        QTest::newRow("elided word outside the mark") << QStringLiteral("Il remonte l'+horloge+.") << 2 << false;
        QTest::newRow("marked after an elision") << QStringLiteral("Il remonte l'+horloge+.") << 3 << true;
        QTest::newRow("accents count") << QStringLiteral("Il est +élégant+ mais pas elegant.") << 5 << false;
    }
    void underlinedWordIsJudgedByItsText()
    {
        QFETCH(QString, entry);
        QFETCH(int, underlined);
        QFETCH(bool, right);
        const QStringList tokens = decoupePhrase(entry).tokens;
        QVERIFY(underlined < tokens.size());
        const QStringList answer = underlined < 0 ? QStringList() : QStringList{shownText(tokens, underlined)};
        QCOMPARE(classAnswerIsRight(answer, sortedSolutions(entry)), right);
    }

    // The underline holds one word: an answer of two words is never right, even of two solutions.
    void twoWordsAreNeverOneAnswer()
    {
        const QStringList solutions = sortedSolutions(QStringLiteral("+Le+ chat et +la+ souris."));
        QVERIFY(classAnswerIsRight({QStringLiteral("la")}, solutions));
        QVERIFY(!classAnswerIsRight({QStringLiteral("Le"), QStringLiteral("la")}, solutions));
    }
};

QTEST_MAIN(TestClassTable)
#include "tst_classtable.moc"
