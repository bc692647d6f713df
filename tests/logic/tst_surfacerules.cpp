// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil could answer a quiz by without grammar: one answer more often than the other, a
// word, a verb family, the opening or the punctuation; and a run of words met in two games.
#include <QtTest>

#include "sentence/logic/SurfaceRules.h"

namespace {

QStringList repeated(const QStringList& entries, int times)
{
    QStringList all;
    for (int k = 0; k < times; ++k)
        all += entries;
    return all;
}

QString cueMessages(const ContentFindings& found)
{
    QStringList messages;
    for (const Problem& problem : found.bank)
        if (problem.kind == ProblemKind::SurfaceRuleGivesAnswer)
            messages.append(problem.message);
    return messages.join(QLatin1Char('\n'));
}

}

class TestSurfaceRules : public QObject {
    Q_OBJECT
private slots:
    // Each bank shows one shortcut: the rule's words, and the score it reaches over the majority.
    void eachShortcutIsReportedWithItsScores_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("said");
        const QString perception = QStringLiteral("répondre Vrai aux phrases qui contiennent un verbe de perception ou laisser");
        QTest::newRow("perception verb in an infinitive bank")
            << 5 << 5
            << QStringList{"Dans la cour, Anaïs regardait +les hirondelles tournoyer+.",
                           "Dans la cour, Anaïs dessinait les hirondelles du toit.",
                           "Sur le quai, nous entendîmes +siffler le train de nuit+.",
                           "Sur le quai, nous attendîmes le train de nuit."}
            << perception + QStringLiteral(" (voir, regarder, entendre, écouter, sentir, observer, laisser) et Faux aux "
                                           "autres donne 100 % de bonnes réponses, contre 50 % en répondant toujours "
                                           "Vrai, alors que l'écart ne doit pas dépasser 5 points. Écrivez des phrases "
                                           "non qui contiennent un verbe de perception ou laisser");
        QTest::newRow("trigger word in a conjunctive bank")
            << 5 << 2
            << QStringList{"Nous partirons +quand la neige fondra+.", "Nous partirons après la fonte des neiges.",
                           "Je crois +que tu as raison+.", "Je crois en toi sans réserve."}
            << QStringLiteral("répondre Vrai aux phrases qui contiennent que, qu', quand");
        QTest::newRow("determiner and early comma in a participial bank")
            << 5 << 3
            << QStringList{"+Le soir tombé+, les promeneurs rentrèrent au village.",
                           "Les promeneurs rentrèrent au village à la tombée du soir.",
                           "+La pluie ayant cessé+, les joueurs reprirent la partie.",
                           "Les joueurs reprirent la partie malgré la pluie battante."}
            << QStringLiteral("répondre Vrai aux phrases qui commencent par un déterminant et ont une virgule parmi "
                              "leurs 7 premiers mots et Faux aux autres donne 100 %");
        QTest::newRow("question mark in a relative bank, the rule read the other way")
            << 5 << 1
            << QStringList{"As-tu lu ce roman d'aventures ?", "Viendras-tu au concert samedi ?",
                           "Voici le roman +que je préfère+.", "Voici la salle +où joue l'orchestre+."}
            << QStringLiteral("répondre Faux aux phrases qui sont des questions et Vrai aux autres donne 100 %");
        QTest::newRow("state verb in an epithet bank")
            << 2 << 3
            << QStringList{"Ce vieux chêne paraît fragile.", "Le ciel reste gris.", "Un +long+ hiver commence.",
                           "Une pluie +fine+ tombe."}
            << QStringLiteral("répondre Faux aux phrases qui contiennent un verbe d'état");
    }
    void eachShortcutIsReportedWithItsScores()
    {
        QFETCH(int, game);
        QFETCH(int, number);
        QFETCH(QStringList, entries);
        QFETCH(QString, said);
        SurfaceReview review;
        const QString messages = cueMessages(review.review(QStringLiteral("bank.xml"), {BankGame(game), number}, entries));
        QVERIFY2(messages.contains(said), qPrintable(messages));
    }

    // The same trait met as often in the non entries as in the oui ones tells the pupil nothing.
    void traitFoundOnBothSidesIsNoShortcut()
    {
        SurfaceReview review;
        const ContentFindings found = review.review(
            QStringLiteral("5/5.xml"), {BankGame::ClauseQuiz, 5},
            {"Dans la cour, Anaïs regardait +les hirondelles tournoyer+.",
             "Dans la cour, Anaïs regardait les hirondelles du toit.",
             "Sur le quai, nous entendîmes +siffler le train de nuit+.",
             "Sur le quai, nous entendîmes le sifflet du train de nuit."});
        QVERIFY2(found.bank.isEmpty(), qPrintable(cueMessages(found)));
    }

    // Scores, in percent: a rule is right for the entries it answers right in its better direction.
    void ruleScoresAgainstTheMajority_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<double>("score");
        QTest::addColumn<bool>("holdsMeansVrai");
        QTest::addColumn<double>("majority");
        QTest::newRow("no entry") << QStringList{} << 0.0 << true << 0.0;
        QTest::newRow("question means Faux")
            << QStringList{"Où vas-tu ?", "Il +la+ voit.", "Elle +le+ prend.", "Qui vient ?"} << 100.0 << false << 50.0;
        QTest::newRow("half right either way")
            << QStringList{"Où +le+ mets-tu ?", "Il +la+ voit.", "Il dort.", "Qui vient ?"} << 50.0 << true << 50.0;
        QTest::newRow("three of four") << QStringList{"Où +le+ mets-tu ?", "Il +la+ voit.", "Elle +le+ prend.", "Qui vient ?"}
                                       << 75.0 << false << 75.0;
    }
    void ruleScoresAgainstTheMajority()
    {
        QFETCH(QStringList, entries);
        QFETCH(double, score);
        QFETCH(bool, holdsMeansVrai);
        QFETCH(double, majority);
        const QList<SurfaceRule> rules = surfaceRulesFor({BankGame::FunctionQuiz, 1});
        const auto question = std::find_if(rules.cbegin(), rules.cend(), [](const SurfaceRule& rule) {
            return rule.description == QStringLiteral("sont des questions");
        });
        QVERIFY(question != rules.cend());
        const SurfaceScore measured = scoreSurfaceRule(*question, entries);
        QCOMPARE(measured.score, score);
        QCOMPARE(measured.majority, majority);
        if (!entries.isEmpty())
            QCOMPARE(measured.holdsMeansVrai, holdsMeansVrai);
    }

    // Twenty entries of the same two shapes, in the proportion given: the balance holds from 45 to 55 % Vrai.
    void answersMustBalance_data()
    {
        QTest::addColumn<int>("oui");
        QTest::addColumn<bool>("reported");
        QTest::addColumn<QString>("said");
        QTest::newRow("nine of twenty") << 9 << false << QString();
        QTest::newRow("eleven of twenty") << 11 << false << QString();
        QTest::newRow("twelve of twenty")
            << 12 << true
            << QStringLiteral("les réponses ne sont pas équilibrées : 12 phrases oui et 8 phrases non, soit 60 % de "
                              "Vrai ; répondre toujours Vrai donne 60 % de bonnes réponses. Une banque de quiz attend "
                              "Vrai pour 45 à 55 % de ses phrases : ajoutez des phrases non.");
        QTest::newRow("eight of twenty") << 8 << true
                                         << QStringLiteral("répondre toujours Faux donne 60 % de bonnes réponses");
    }
    void answersMustBalance()
    {
        QFETCH(int, oui);
        QFETCH(bool, reported);
        QFETCH(QString, said);
        const QStringList entries = repeated({"Il +la+ voit."}, oui) + repeated({"Il la voit."}, 20 - oui);
        SurfaceReview review;
        const ContentFindings found = review.review(QStringLiteral("2/1.xml"), {BankGame::FunctionQuiz, 1}, entries);
        const auto unbalanced = std::find_if(found.bank.cbegin(), found.bank.cend(), [](const Problem& problem) {
            return problem.kind == ProblemKind::UnbalancedAnswers;
        });
        QCOMPARE(unbalanced != found.bank.cend(), reported);
        if (reported)
            QVERIFY2(unbalanced->message.contains(said), qPrintable(unbalanced->message));
    }

    void onlyQuizzesAreWeighed()
    {
        SurfaceReview review;
        const ContentFindings found =
            review.review(QStringLiteral("1/niv1.xml"), {BankGame::VerbHunt, 1}, {"Il +dort+ ?", "Elle +lit+ ?"});
        QVERIFY(found.bank.isEmpty());
    }

    // Seven words in a row shared with a sentence of another folder make a template; fewer, or the
    // same folder, or the same whole sentence (reported as such elsewhere), do not.
    void templatesAcrossFoldersAreFound_data()
    {
        QTest::addColumn<int>("laterGame");
        QTest::addColumn<QString>("later");
        QTest::addColumn<bool>("reported");
        QTest::newRow("seven words in another folder")
            << 5 << "Les élèves +qui ont fini leur exercice+ sortent en silence." << true;
        QTest::newRow("six words in another folder") << 5 << "Les élèves +qui ont fini leur travail+ sortent." << false;
        QTest::newRow("seven words in the same folder") << 2 << "Les élèves qui ont fini leur exercice sortent." << false;
        QTest::newRow("whole sentence in another folder") << 4 << "Les +élèves+ qui ont fini leur exercice peuvent lire."
                                                          << false;
        QTest::newRow("lab code left out") << 3 << "+Les_élèves+ qui ont fini leur exercice sortent./12" << true;
    }
    void templatesAcrossFoldersAreFound()
    {
        QFETCH(int, laterGame);
        QFETCH(QString, later);
        QFETCH(bool, reported);
        SurfaceReview review;
        review.review(QStringLiteral("2/1.xml"), {BankGame::FunctionQuiz, 1},
                      {QStringLiteral("Les élèves qui ont fini leur exercice peuvent lire.")});
        const ContentFindings found = review.review(QStringLiteral("later.xml"), {BankGame(laterGame), 1}, {later});
        QCOMPARE(found.entries.size(), 1);
        const QList<Problem> problems = found.entries.first();
        QCOMPARE(!problems.isEmpty(), reported);
        if (reported)
            QVERIFY2(problems.first().message.contains(
                         QStringLiteral("reprend 7 mots de suite de 2/1.xml, phrase 1 (« les élèves qui ont fini leur "
                                        "exercice… »)")),
                     qPrintable(problems.first().message));
    }
};

QTEST_GUILESS_MAIN(TestSurfaceRules)
#include "tst_surfacerules.moc"
