// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the two quizzes write: the statement, the correction's sentence for every outcome, with
// and without a group, one or several, before a vowel or not, and the counts and recap labels.
#include <QtTest>

#include "games/quizzes/logic/QuizTable.h"

// Checks the French texts the two quizzes show, by comparing whole strings with those returned by
// quizCorrectionMessage, quizStatement, quizCountText, quizRecapLabel and frenchSpacing, and
// checks how quizOutcome judges an answer. Each check is a pair of slots: the one ending in _data
// fills a table, and Qt Test then runs its partner once per row. Most rows carry a game number, 2
// or 5, which quizTable turns into the wording the text functions work from. The macro at global
// scope makes the enum a known meta-type, so that it can fill a table column. Rows share no state,
// so their order does not matter.
Q_DECLARE_METATYPE(QuizOutcome)

class TestQuizMessages : public QObject {
    Q_OBJECT
private slots:
    // The number of groups picks the sentence. Zero gives the "ne comporte pas" form, one gives
    // "je l'ai affiché", and two or more adds the count and turns pronoun and participle plural.
    // The outcome then sets the colour or the opening word. Rows are named by game, outcome and
    // group count, so a failure tells which branch broke.
    void correctionSaysWhatTheSentenceHolds_data()
    {
        // Column names and types must match the QFETCH calls of the partner slot. A misspelt name
        // or another type is found when the test runs, not when it is built.
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("category");
        QTest::addColumn<QuizOutcome>("outcome");
        QTest::addColumn<int>("groups");
        QTest::addColumn<QString>("message");
        const auto R = QuizOutcome::Right, W = QuizOutcome::Wrong, T = QuizOutcome::TimeOut;
        // Function quiz, a group: green after a right answer, orange otherwise; "(même n !)".
        QTest::newRow("2 right one group") << 2 << 1 << R << 1
            << QStringLiteral("Il y a bien un COD (complément d'objet direct) dans cette phrase : je l'ai affiché en vert.");
        // The count is written as given: 2 groups make "(même 2 !)", and "l'ai affiché" becomes
        // "les ai affichés".
        QTest::newRow("2 right two groups") << 2 << 1 << R << 2
            << QStringLiteral("Il y a bien un COD (complément d'objet direct) dans cette phrase (même 2 !) : je les ai affichés en vert.");
        QTest::newRow("2 wrong one group") << 2 << 4 << W << 1
            << QStringLiteral("Il y a bien un COI (complément d'objet indirect) dans cette phrase : je l'ai affiché en orange.");
        QTest::newRow("2 wrong three groups") << 2 << 3 << W << 3
            << QStringLiteral("Il y a bien un adjectif épithète dans cette phrase (même 3 !) : je les ai affichés en orange.");
        // With a group in the sentence, running out of time reads just like a wrong answer: same
        // opening, same orange. The two outcomes part only when there is no group, and then only
        // in the clause quiz.
        QTest::newRow("2 time-out one group") << 2 << 6 << T << 1
            << QStringLiteral("Il y a bien un CC (complément circonstanciel) dans cette phrase : je l'ai affiché en orange.");
        QTest::newRow("2 time-out two groups") << 2 << 2 << T << 2
            << QStringLiteral("Il y a bien un attribut du sujet dans cette phrase (même 2 !) : je les ai affichés en orange.");
        // Function quiz, no group: "d'" before a vowel, "de" otherwise.
        QTest::newRow("2 right none vowel") << 2 << 2 << R << 0
            << QStringLiteral("Effectivement, cette phrase ne comporte pas d'attribut du sujet !");
        // "COD" starts with a consonant, so "de" stays whole, while "attribut" in the row above
        // elides it. The explanation in brackets plays no part in that choice.
        QTest::newRow("2 right none consonant") << 2 << 1 << R << 0
            << QStringLiteral("Effectivement, cette phrase ne comporte pas de COD (complément d'objet direct) !");
        QTest::newRow("2 wrong none vowel") << 2 << 3 << W << 0
            << QStringLiteral("Non, cette phrase ne comporte pas d'adjectif épithète !");
        QTest::newRow("2 wrong none consonant") << 2 << 4 << W << 0
            << QStringLiteral("Non, cette phrase ne comporte pas de COI (complément d'objet indirect) !");
        QTest::newRow("2 time-out none vowel") << 2 << 2 << T << 0
            << QStringLiteral("Non, cette phrase ne comporte pas d'attribut du sujet !");
        QTest::newRow("2 time-out none consonant") << 2 << 5 << T << 0
            << QStringLiteral("Non, cette phrase ne comporte pas de CDN (complément du nom) !");
        // Clause quiz: the feminine participle, never "d'", a time-out without "Non, ".
        QTest::newRow("5 right one clause") << 5 << 1 << R << 1
            << QStringLiteral("Il y a bien une subordonnée relative dans cette phrase : je l'ai affichée en vert.");
        // Same plural rule as the function quiz, with the feminine added: "affichée" for one
        // clause, "affichées" for two.
        QTest::newRow("5 right two clauses") << 5 << 2 << R << 2
            << QStringLiteral("Il y a bien une subordonnée conjonctive dans cette phrase (même 2 !) : je les ai affichées en vert.");
        QTest::newRow("5 wrong one clause") << 5 << 3 << W << 1
            << QStringLiteral("Il y a bien une subordonnée participiale dans cette phrase : je l'ai affichée en orange.");
        QTest::newRow("5 wrong two clauses") << 5 << 1 << W << 2
            << QStringLiteral("Il y a bien une subordonnée relative dans cette phrase (même 2 !) : je les ai affichées en orange.");
        QTest::newRow("5 time-out one clause") << 5 << 4 << T << 1
            << QStringLiteral("Il y a bien une subordonnée interrogative indirecte dans cette phrase : je l'ai affichée en orange.");
        QTest::newRow("5 time-out two clauses") << 5 << 5 << T << 2
            << QStringLiteral("Il y a bien une subordonnée infinitive dans cette phrase (même 2 !) : je les ai affichées en orange.");
        // The word after "de" is "subordonnée", so the vowel that opens "interrogative" must not
        // bring in "d'".
        QTest::newRow("5 right none") << 5 << 4 << R << 0
            << QStringLiteral("Effectivement, cette phrase ne comporte pas de subordonnée interrogative indirecte !");
        QTest::newRow("5 wrong none") << 5 << 2 << W << 0
            << QStringLiteral("Non, cette phrase ne comporte pas de subordonnée conjonctive !");
        // Without "Non, " in front, the sentence opens on a capital: "Cette", where the wrong
        // answer just above has "cette".
        QTest::newRow("5 time-out none") << 5 << 5 << T << 0
            << QStringLiteral("Cette phrase ne comporte pas de subordonnée infinitive !");
    }
    void correctionSaysWhatTheSentenceHolds()
    {
        QFETCH(int, game);
        QFETCH(int, category);
        QFETCH(QuizOutcome, outcome);
        QFETCH(int, groups);
        QFETCH(QString, message);
        // The full text is compared, so a changed space or accent fails the row. The expected
        // strings have ordinary spaces before their signs; no-break spaces are the matter of
        // frenchSpacing, tested further down.
        QCOMPARE(quizCorrectionMessage(quizTable(game), category, outcome, groups), message);
    }

    // Four rows cover the answers given in time: right when answer and truth agree, wrong when
    // they differ. In both time-out rows answer and truth agree as well, so a function that forgot
    // to look at the clock first would return Right there and fail.
    void outcomeComesFromTheAnswerUnlessTheTimeRanOut_data()
    {
        QTest::addColumn<bool>("timeRanOut");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("truth");
        QTest::addColumn<QuizOutcome>("outcome");
        QTest::newRow("Vrai on a group") << false << true << true << QuizOutcome::Right;
        QTest::newRow("Faux on no group") << false << false << false << QuizOutcome::Right;
        QTest::newRow("Faux on a group") << false << false << true << QuizOutcome::Wrong;
        QTest::newRow("Vrai on no group") << false << true << false << QuizOutcome::Wrong;
        // The answer left from before the question does not count once the time is out.
        QTest::newRow("time-out on a group") << true << true << true << QuizOutcome::TimeOut;
        QTest::newRow("time-out on no group") << true << false << false << QuizOutcome::TimeOut;
    }
    void outcomeComesFromTheAnswerUnlessTheTimeRanOut()
    {
        QFETCH(bool, timeRanOut);
        QFETCH(bool, answer);
        QFETCH(bool, truth);
        QFETCH(QuizOutcome, outcome);
        QCOMPARE(quizOutcome(timeRanOut, answer, truth), outcome);
    }

    // The article has to agree with the category: "un" for the functions of game 2, "une" for the
    // clauses of game 5, where "subordonnée" comes before the kind.
    void statementNamesTheCategoryAsked_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("statement");
        QTest::newRow("attribute") << 2 << 2 << QStringLiteral("La phrase ci-dessus contient un attribut du sujet.");
        QTest::newRow("COD, objet spelt right") << 2 << 1
            << QStringLiteral("La phrase ci-dessus contient un COD (complément d'objet direct).");
        QTest::newRow("relative") << 5 << 1 << QStringLiteral("La phrase ci-dessus contient une subordonnée relative.");
        QTest::newRow("indirect question") << 5 << 4
            << QStringLiteral("La phrase ci-dessus contient une subordonnée interrogative indirecte.");
    }
    void statementNamesTheCategoryAsked()
    {
        QFETCH(int, game);
        QFETCH(int, category);
        QFETCH(QString, statement);
        QCOMPARE(quizStatement(quizTable(game), category), statement);
    }

    // Game 2 counts with a noun and game 5 with a feminine participle standing alone. One stays
    // singular, and 3 or 5 takes the plural "s".
    void barCountsTheCategoriesInPlay_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("one function") << 2 << 1 << QStringLiteral("1 fonction");
        QTest::newRow("three functions") << 2 << 3 << QStringLiteral("3 fonctions");
        QTest::newRow("one kind") << 5 << 1 << QStringLiteral("1 choisie");
        QTest::newRow("five kinds") << 5 << 5 << QStringLiteral("5 choisies");
    }
    void barCountsTheCategoriesInPlay()
    {
        QFETCH(int, game);
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(quizCountText(quizTable(game), count), text);
    }

    // Game 2 shows the short name unchanged in both places. Game 5 puts "Subordonnée" in front,
    // and the place decides the next letter: lowered on the bar ("Subordonnée interrogative
    // indirecte"), left as a capital on the results ("Subordonnée Relative").
    void recapsLabelTheCategories_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<bool>("onResults");
        QTest::addColumn<QString>("label");
        QTest::newRow("function on the bar") << 2 << QStringLiteral("Épithète") << false << QStringLiteral("Épithète");
        QTest::newRow("function on the results") << 2 << QStringLiteral("CDN") << true << QStringLiteral("CDN");
        QTest::newRow("clause on the bar") << 5 << QStringLiteral("Interrogative indirecte") << false
            << QStringLiteral("Subordonnée interrogative indirecte");
        QTest::newRow("clause on the results") << 5 << QStringLiteral("Relative") << true
            << QStringLiteral("Subordonnée Relative");
    }
    void recapsLabelTheCategories()
    {
        QFETCH(int, game);
        QFETCH(QString, shortName);
        QFETCH(bool, onResults);
        QFETCH(QString, label);
        QCOMPARE(quizRecapLabel(quizTable(game), shortName, onResults), label);
    }

    // An ordinary space beside a French sign becomes a no-break one, so that a line cannot wrap
    // there and strand the sign. The other spaces must stay ordinary, or the text could no longer
    // wrap.
    void signsKeepTheirSpaceOnTheirLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("set");
        // Kept under a name and joined in by hand, because a no-break space typed inside a literal
        // looks like any other space.
        const QString nbsp(QChar(0x00A0));
        QTest::newRow("exclamation") << QStringLiteral("pas de COD !") << QStringLiteral("pas de COD") + nbsp + "!";
        // The colon follows a bracket rather than a word, and its space still changes. Two spaces
        // are replaced here, and those between words are left alone.
        QTest::newRow("colon and exclamation") << QStringLiteral("phrase (même 2 !) : je les ai")
            << QStringLiteral("phrase (même 2") + nbsp + "!)" + nbsp + QStringLiteral(": je les ai");
        // The space after "?" stays ordinary: a line may break after a sign, not before it.
        QTest::newRow("question and semicolon") << QStringLiteral("Où ? Ici ; là") << QStringLiteral("Où") + nbsp + "? Ici" + nbsp + "; là";
        // Guillemets need it on their inner sides: after the opening one and before the closing
        // one. The spaces outside them stay ordinary.
        QTest::newRow("guillemets") << QStringLiteral("touche « Valider » puis")
                                    << QStringLiteral("touche «") + nbsp + "Valider" + nbsp + QStringLiteral("» puis");
        QTest::newRow("no sign") << QStringLiteral("La phrase ci-dessus contient un COD.") << QStringLiteral("La phrase ci-dessus contient un COD.");
    }
    void signsKeepTheirSpaceOnTheirLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, set);
        QCOMPARE(frenchSpacing(text), set);
    }
};

// The functions under test need no application object, so none is created. The moc file included
// below is required because the Q_OBJECT class is declared in a source file.
QTEST_APPLESS_MAIN(TestQuizMessages)
#include "tst_quizmessages.moc"
