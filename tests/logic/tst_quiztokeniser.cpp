// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The quizzes' tokeniser: the tokens of decoupePhrase, with every word of a "+" group marked.
#include <QtTest>

#include "sentence/logic/QuizTokeniser.h"
#include "sentence/logic/Tokeniser.h"

// Feeds marked-up sentences to decoupePhraseEx2 and checks the tokens it returns and the positions
// it marks as lying in a "+" group. Each row gives an entry, its expected tokens and the expected
// positions, counted from 0. The tokens are also compared with those of decoupePhrase, so that a
// position means the same word for both tokenisers.
class TestQuizTokeniser : public QObject {
    Q_OBJECT
private slots:
    // A "+" counts at the edge of a piece: it opens a group at the start and closes one at the
    // end. Elsewhere it is dropped from the text without effect.
    void groupsMarkEveryWord_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QList<int>>("marked");
        QTest::newRow("group of three words") << QStringLiteral("Le chat guette +une souris grise+ sous le buffet.")
            << QStringList{"Le", "chat", "guette", "une", "souris", "grise", "sous", "le", "buffet", "."}
            << QList<int>{3, 4, 5};
        QTest::newRow("group in one piece") << "+l'oiseau+" << QStringList{"l'oiseau"} << QList<int>{0};
        // A word ending in an apostrophe right before a group belongs to it: "l'" at 0 is marked
        // along with "homme" at 1.
        QTest::newRow("elided word before the group") << "l'+homme+" << QStringList{"l'", "homme"} << QList<int>{0, 1};
        // The apostrophe ends a piece, so the closing "+" is left alone and yields an empty token.
        // That one is marked, unlike the empty token a doubled space leaves inside a group.
        QTest::newRow("closing sign alone after an apostrophe") << QStringLiteral("nous +l'+ écoutons")
            << QStringList{"nous", "l'", "", QStringLiteral("écoutons")} << QList<int>{1, 2};
        QTest::newRow("no sign") << "Le chat dort." << QStringList{"Le", "chat", "dort", "."} << QList<int>{};
        QTest::newRow("two groups apart") << "+Le chat+ et +le chien+ jouent."
            << QStringList{"Le", "chat", "et", "le", "chien", "jouent", "."} << QList<int>{0, 1, 3, 4};
        QTest::newRow("doubled space keeps its position") << "Il  voit +la lune+."
            << QStringList{"Il", "", "voit", "la", "lune", "."} << QList<int>{3, 4};
        QTest::newRow("sign inside a piece neither opens nor closes") << "Le ch+at dort+."
            << QStringList{"Le", "chat", "dort", "."} << QList<int>{};
        QTest::newRow("sign opening inside an open group") << "+le +chat+ dort."
            << QStringList{"le", "chat", "dort", "."} << QList<int>{0, 1};
        QTest::newRow("unclosed group runs to the end") << "Il voit +la lune."
            << QStringList{"Il", "voit", "la", "lune", "."} << QList<int>{2, 3, 4};
        QTest::newRow("empty piece inside a group not marked") << "Il voit +la  lune+."
            << QStringList{"Il", "voit", "la", "", "lune", "."} << QList<int>{2, 4};
        QTest::newRow("closing sign with no group open") << "Le chat+ dort."
            << QStringList{"Le", "chat", "dort", "."} << QList<int>{};
        QTest::newRow("elided word inside an open group marked once") << "+dis l' +homme+"
            << QStringList{"dis", "l'", "homme"} << QList<int>{0, 1, 2};
        // The elided word is still joined across the gap: 0 and 2 are marked, the empty token at 1
        // is not.
        QTest::newRow("empty piece between the elided word and its group") << "l'  +homme+ dort."
            << QStringList{"l'", "", "homme", "dort", "."} << QList<int>{0, 2};
        // The apostrophe must end the word. "qu'il" has it in the middle and stays out.
        QTest::newRow("elided word not before a group") << QStringLiteral("qu'il +voie+.")
            << QStringList{"qu'il", "voie", "."} << QList<int>{1};
    }
    void groupsMarkEveryWord()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, tokens);
        QFETCH(QList<int>, marked);
        const TokenisedSentence quiz = decoupePhraseEx2(entry);
        QCOMPARE(quiz.tokens, tokens);
        QCOMPARE(quiz.marked, marked);
        QCOMPARE(quiz.tokens, decoupePhrase(entry).tokens);
    }
};

QTEST_GUILESS_MAIN(TestQuizTokeniser)
#include "tst_quiztokeniser.moc"
