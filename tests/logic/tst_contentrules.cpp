// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil could guess without reading: a quiz answered by the sentences' length, a sentence
// met in two games, a sentence nearly copied within its game.
#include <QtTest>

#include "sentence/logic/ContentRules.h"

namespace {

const BankKind functionQuiz{BankGame::FunctionQuiz, 1};

QList<ProblemKind> kindsOf(const QList<Problem>& problems)
{
    QList<ProblemKind> kinds;
    for (const Problem& problem : problems)
        kinds.append(problem.kind);
    return kinds;
}

}

class TestContentRules : public QObject {
    Q_OBJECT
private slots:
    void wordsAreCountedAsAReaderCountsThem_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("marks, joins and elision") << "Il +a_mangé+ l'oiseau." << QStringList{"il", "a", "mangé", "l'", "oiseau"};
        QTest::newRow("starred hyphen is one word") << "Mon +grand*père+ dort." << QStringList{"mon", "grand-père", "dort"};
        QTest::newRow("signs between spaces are no words")
            << QStringLiteral("« +Bravo+ ! » crie la foule.") << QStringList{"bravo", "crie", "la", "foule"};
        QTest::newRow("inversion") << "+Viendra+-t-il ?" << QStringList{"viendra-t-il"};
        QTest::newRow("capital of the first word") << "Le +chat+ dort." << QStringList{"le", "chat", "dort"};
    }
    void wordsAreCountedAsAReaderCountsThem()
    {
        QFETCH(QString, sentence);
        QFETCH(QStringList, words);
        QCOMPARE(wordsOf(sentence), words);
    }

    void bestLengthRuleAgainstTheMajority_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("longerMeansVrai");
        QTest::addColumn<double>("score");
        QTest::addColumn<double>("majority");
        const QString longOui1 = QStringLiteral("Au retour de la longue promenade, Paul semblait +épuisé+.");
        const QString longOui2 = QStringLiteral("Après cette nuit sans sommeil, la petite Jeanne paraissait +pâle+.");
        const QString longOui3 = QStringLiteral("Malgré les compliments de tout le village, mon oncle restait +modeste+.");
        QTest::newRow("short non sentences")
            << QStringList{longOui1, "Il pleut.", longOui2, "Tom court.", longOui3} << 2 << true << 100.0 << 60.0;
        QTest::newRow("short oui sentences")
            << QStringList{"Il est +las+.", "Au retour de la longue promenade, Paul partit dormir.",
                           "Tom reste +calme+.", "Après cette nuit sans sommeil, Jeanne se leva tard."}
            << 3 << false << 100.0 << 50.0;
        QTest::newRow("even lengths give nothing away")
            << QStringList{"Il voit +le chat+.", "Il dort bien ici.", "Elle lit +un livre+.", "Elle part vite demain."}
            << 0 << true << 50.0 << 50.0;
        QTest::newRow("only oui sentences") << QStringList{"Il voit +le chat+.", "Il lit +un long roman+."} << 0 << true
                                            << 100.0 << 100.0;
    }
    void bestLengthRuleAgainstTheMajority()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, threshold);
        QFETCH(bool, longerMeansVrai);
        QFETCH(double, score);
        QFETCH(double, majority);
        const LengthRule rule = bestLengthRule(entries);
        QCOMPARE(rule.threshold, threshold);
        QCOMPARE(rule.longerMeansVrai, longerMeansVrai);
        QCOMPARE(rule.score, score);
        QCOMPARE(rule.majority, majority);
    }

    void lengthCueIsReportedWithItsThresholdAndScores()
    {
        ContentReview review;
        const ContentFindings found = review.review(
            QStringLiteral("2/2.xml"), {BankGame::FunctionQuiz, 2},
            {QStringLiteral("Au retour de la longue promenade, Paul semblait +épuisé+."), QStringLiteral("Il pleut."),
             QStringLiteral("Après cette nuit sans sommeil, la petite Jeanne paraissait +pâle+."),
             QStringLiteral("Tom court."),
             QStringLiteral("Malgré les compliments de tout le village, mon oncle restait +modeste+.")});
        QCOMPARE(kindsOf(found.bank), QList<ProblemKind>{ProblemKind::LengthGivesAnswer});
        const QString message = found.bank.value(0).message;
        QVERIFY2(message.contains(QStringLiteral("répondre Vrai aux phrases de plus de 2 mots et Faux aux autres donne "
                                                 "100 % de bonnes réponses, contre 60 % en répondant toujours Vrai")),
                 qPrintable(message));
    }

    // Eleven oui and nine non of nine words each, some non shortened to two words: each short
    // non lifts the rule "Vrai beyond 2 words" five points above the majority's 55 %.
    void lengthCueBeyondFivePointsIsReported_data()
    {
        QTest::addColumn<int>("shortNon");
        QTest::addColumn<double>("score");
        QTest::addColumn<bool>("reported");
        QTest::newRow("one short non: five points") << 1 << 60.0 << false;
        QTest::newRow("two short non: ten points") << 2 << 65.0 << true;
    }
    void lengthCueBeyondFivePointsIsReported()
    {
        QFETCH(int, shortNon);
        QFETCH(double, score);
        QFETCH(bool, reported);
        QStringList entries;
        for (int k = 0; k < 11; ++k)
            entries.append(QStringLiteral("Le chat n%1 r%1 s%1 guette +la souris grise+.").arg(k));
        for (int k = 0; k < 9 - shortNon; ++k)
            entries.append(QStringLiteral("Le chat n%1 r%1 s%1 dort sous le buffet.").arg(k + 20));
        const QStringList shortSentences{QStringLiteral("Il pleut."), QStringLiteral("Tom court.")};
        entries += shortSentences.mid(0, shortNon);
        const LengthRule rule = bestLengthRule(entries);
        QCOMPARE(rule.majority, 55.0);
        QCOMPARE(rule.score, score);
        ContentReview review;
        QCOMPARE(!review.review(QStringLiteral("2/1.xml"), functionQuiz, entries).bank.isEmpty(), reported);
    }

    // Each entry is checked against the entries before it, in its bank and the banks checked earlier.
    void repeatsAreFoundWhereTheyComeAgain_data()
    {
        QTest::addColumn<QString>("firstPath");
        QTest::addColumn<int>("firstGame");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QList<ProblemKind>>("kinds");
        QTest::addColumn<QString>("said");
        using K = ProblemKind;
        const int quiz = int(BankGame::FunctionQuiz), lab = int(BankGame::Lab), classes = int(BankGame::ClassHunt),
                  verbs = int(BankGame::VerbHunt);
        QTest::newRow("same words in another folder")
            << "2/1.xml" << quiz << "Le chat guette +une souris+ sous le buffet." << classes
            << "Le +chat+ guette une +souris+ sous le +buffet+." << QList<K>{K::SentenceInAnotherFolder}
            << QStringLiteral("la même phrase se trouve déjà dans 2/1.xml, phrase 1");
        QTest::newRow("lab code and joins do not hide a repeat")
            << "1/niv1.xml" << verbs << "Le vieux chat +dort+ au soleil." << lab << "+Le_vieux_chat+ dort au soleil./13"
            << QList<K>{K::SentenceInAnotherFolder} << QStringLiteral("1/niv1.xml, phrase 1");
        QTest::newRow("one word changed in the folder")
            << "2/1.xml" << quiz << "Le chat du voisin guette +une souris+." << quiz
            << "Le chien du voisin guette +une souris+." << QList<K>{K::NearCopy}
            << QStringLiteral("reprend à 1 mot près les mêmes mots que la phrase 1 de 2/1.xml :");
        QTest::newRow("two words changed in the folder")
            << "2/3.xml" << quiz << "Le +petit+ chat du voisin dort sous le buffet." << quiz
            << "Le +gros+ chien du voisin dort sous le buffet." << QList<K>{K::NearCopy}
            << QStringLiteral("à 2 mots près les mêmes mots que");
        QTest::newRow("same words marked otherwise in the folder")
            << "2/1.xml" << quiz << "Léa téléphone à sa grand*mère." << quiz << "Léa téléphone +à sa grand*mère+."
            << QList<K>{K::NearCopy} << QStringLiteral("reprend les mêmes mots que la phrase 1 de 2/1.xml, balisés autrement :");
        QTest::newRow("three words changed") << "2/1.xml" << quiz << "Le chat du voisin guette +une souris+." << quiz
                                             << "Le chien de ma tante guette +une souris+." << QList<K>{} << QString();
        QTest::newRow("two words of four are half the sentence")
            << "2/1.xml" << quiz << "Le ciel est gris." << quiz << "Le ciel paraît menaçant." << QList<K>{} << QString();
        QTest::newRow("a near copy in another folder is left alone")
            << "2/1.xml" << quiz << "Le chat du voisin guette +une souris+." << classes
            << "Le +chien+ du +voisin+ guette une +souris+." << QList<K>{} << QString();
        QTest::newRow("the same marked sentence is the duplicate check's")
            << "3/1.xml" << lab << "+Le_chat+ dort sur le lit./13" << lab << "+Le_chat+ dort sur le lit./18" << QList<K>{}
            << QString();
    }
    void repeatsAreFoundWhereTheyComeAgain()
    {
        QFETCH(QString, firstPath);
        QFETCH(int, firstGame);
        QFETCH(QString, first);
        QFETCH(int, game);
        QFETCH(QString, sentence);
        QFETCH(QList<ProblemKind>, kinds);
        QFETCH(QString, said);
        ContentReview review;
        QVERIFY(review.review(firstPath, {BankGame(firstGame), 1}, {first}).entries.value(0).isEmpty());
        const ContentFindings found = review.review(QStringLiteral("%1/9.xml").arg(game), {BankGame(game), 2}, {sentence});
        const QList<Problem> problems = found.entries.value(0);
        QCOMPARE(kindsOf(problems), kinds);
        if (!said.isEmpty())
            QVERIFY2(problems.value(0).message.contains(said), qPrintable(problems.value(0).message));
    }
};

QTEST_APPLESS_MAIN(TestContentRules)
#include "tst_contentrules.moc"
