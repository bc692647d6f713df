// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The level of games 2 to 5, Cycle 3 or Cycle 4, from its box to the sentences asked: on the
// shipped banks and their Cycle 4 parts, on a short part, on a level without its file; kept for
// the run and for replay; and the options validated in one run opening the panel of the next,
// through a real settings file.
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "games/quizzes/QuizGame.h"
#include "sentence/logic/EntryRules.h"
#include "tests/ui/support/AppHarness.h"

namespace {
QString bankFile(int game, int category, int level)
{
    return QStringLiteral("%1/%2%3.xml").arg(game).arg(category).arg(level == 2 ? "-cycle4" : "");
}

// The sentences a shipped bank lets its game ask, without the lab's codes.
QSet<QString> askableSentences(int game, int category, int level)
{
    QFile file(QStringLiteral(PHRASELLO_SOURCE_DIR "/dataPhrasello/") + bankFile(game, category, level));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> sentences;
    for (const QString& entry : askableEntries({BankGame(game), category}, readBank(file.readAll())))
        sentences.insert(game == 3 ? splitLabEntry(entry).sentence : entry);
    return sentences;
}

// The sentences of a category that the series in play draws from.
QSet<QString> drawnFrom(AppTimeline& app, int game, int category)
{
    QSet<QString> sentences;
    if (game == 3) {
        for (const LabEntry& entry : app.loading().arrayExerciceLab.value(category).mid(1))
            sentences.insert(entry.sentence);
    } else {
        for (const QString& entry : app.loading().arrayExerciceParCategorie.value(category).mid(1))
            sentences.insert(entry);
    }
    return sentences;
}

// From the menu, the game's options at that level, validated; false when a step failed.
[[nodiscard]] bool startAtLevel(AppHarness& h, int game, int level)
{
    if (!h.enterGame(game) || !h.tap(QStringLiteral("options.boxNiveau.bt0%1").arg(level)))
        return false;
    h.wait(0.4);
    if (!h.tap(QStringLiteral("options.btValider")))
        return false;
    h.wait(2.5);
    return true;
}

QList<int> chosenIn(const QList<int>& selection)
{
    QList<int> chosen;
    for (int c = 1; c < selection.size(); ++c)
        if (selection[c] == 1)
            chosen.append(c);
    return chosen;
}

// A settings folder of its own for the test, as XDG_CONFIG_HOME names it, put back afterwards.
struct ConfigHome {
    QTemporaryDir dir;
    QByteArray before = qgetenv("XDG_CONFIG_HOME");
    ConfigHome() { qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit()); }
    ~ConfigHome()
    {
        if (before.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", before);
    }
    QString file() const { return dir.filePath(QStringLiteral("phrasello/phrasello.conf")); }
};

HarnessOptions keptSettings()
{
    HarnessOptions o;
    o.keptSettings = true;
    return o;
}
}

class CyclesTest : public QObject {
    Q_OBJECT
private slots:
    // Each category in play draws only from its bank at the level chosen, never the other; the
    // first sentence asked is one of them, and the information bar shows the level.
    void levelChosenIsTheBankAsked_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("level");
        for (int game = 2; game <= 5; ++game)
            for (int level : {1, 2})
                QTest::newRow(qPrintable(QStringLiteral("game %1, Cycle %2").arg(game).arg(level + 2))) << game << level;
    }
    void levelChosenIsTheBankAsked()
    {
        QFETCH(int, game);
        QFETCH(int, level);
        AppHarness h;
        QVERIFY(startAtLevel(h, game, level));
        QCOMPARE(h.screen(), 5 * game + 1);
        QCOMPARE(h.app().solo().numQuestion, 1);
        QVERIFY(h.obj(QStringLiteral("infos.level")));
        QCOMPARE(h.obj(QStringLiteral("infos.level"))->frame(), level);
        const QList<int> inPlay = h.app().category(game).inPlay;
        QVERIFY(!inPlay.isEmpty());
        QSet<QString> all;
        for (int c : inPlay) {
            const QSet<QString> expected = askableSentences(game, c, level);
            QVERIFY2(!expected.isEmpty(), qPrintable(bankFile(game, c, level)));
            QCOMPARE(drawnFrom(h.app(), game, c), expected);
            QVERIFY(!expected.intersects(askableSentences(game, c, 3 - level)));
            all += expected;
        }
        QVERIFY2(all.contains(h.app().solo().texte), qPrintable(h.app().solo().texte));
    }

    // Cycle 4 parts of 2, 3 and 1 sentences beside banks of 12, ten questions asked: the series
    // ends after the third, on Cycle 4 sentences only.
    void shortCycleFourPartEndsTheSeriesEarly()
    {
        QTemporaryDir data;
        const QMap<int, int> partSizes = {{1, 2}, {2, 3}, {4, 1}};
        QSet<QString> cycle4;
        for (auto it = partSizes.cbegin(); it != partSizes.cend(); ++it) {
            QStringList bank, part;
            for (int k = 1; k <= 12; ++k)
                bank << QStringLiteral("Au cycle trois, la banque %1 dit +la phrase %2+.").arg(it.key()).arg(k);
            for (int k = 1; k <= it.value(); ++k)
                part << QStringLiteral("Au cycle quatre, la partie %1 dit +la phrase %2+.").arg(it.key()).arg(k);
            QVERIFY(writeFile(data.path(), bankFile(2, it.key(), 1), bankXml(bank, "oui")));
            QVERIFY(writeFile(data.path(), bankFile(2, it.key(), 2), bankXml(part, "oui")));
            cycle4 += QSet<QString>(part.cbegin(), part.cend());
        }
        HarnessOptions o;
        o.dataDir = data.path();
        AppHarness h(o);
        QVERIFY(startAtLevel(h, 2, 2));
        QCOMPARE(h.app().chrome().nbQuestions, 10);
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(h.app().solo().numQuestion, k);
            QVERIFY2(cycle4.contains(h.app().solo().texte), qPrintable(h.app().solo().texte));
            QVERIFY(h.tap(QStringLiteral("boxChoix.btVrai")));
            h.wait(0.7);
            h.tapAt(10, 400);
            h.wait(1.0);
        }
        h.wait(2.5);
        QVERIFY(h.obj(QStringLiteral("bilan")));
        QCOMPARE(h.app().chrome().nbQuestions, 3);
        QCOMPARE(h.text(QStringLiteral("bilan.t02")), QStringLiteral("3."));
    }

    // Every bank is there at Cycle 3, but at Cycle 4 the Attribut part is missing and the COI
    // part holds no sentence the game may ask: both are named, and the COD part is played.
    void levelWithoutItsFileNamesTheCategory()
    {
        QTemporaryDir data;
        for (int c : {1, 2, 4})
            QVERIFY(writeFile(data.path(), bankFile(2, c, 1), bankXml({QStringLiteral("Il mange +une pomme+.")}, "oui")));
        QVERIFY(writeFile(data.path(), bankFile(2, 1, 2), bankXml({QStringLiteral("Ils savourent +la tarte+ que tu as faite.")}, "oui")));
        // Markup left open: an entry with an error, which no game asks.
        QVERIFY(writeFile(data.path(), bankFile(2, 4, 2), bankXml({QStringLiteral("Il +lui parle.")}, "oui")));
        HarnessOptions o;
        o.dataDir = data.path();
        AppHarness h(o);
        QVERIFY(startAtLevel(h, 2, 2));
        QVERIFY(h.obj(QStringLiteral("erreurPanel")));
        QCOMPARE(h.obj(QStringLiteral("erreurPanel"))->assetClass(), QStringLiteral("XMLError2"));
        QCOMPARE(h.text(QStringLiteral("erreurPanel.info")), QStringLiteral("Attribut ; COI."));
        QVERIFY2(h.text(QStringLiteral("erreurPanel.fichiers")).contains(QStringLiteral("2/2-cycle4.xml")),
                 qPrintable(h.text(QStringLiteral("erreurPanel.fichiers"))));
        QVERIFY(h.text(QStringLiteral("erreurPanel.fichiers")).contains(QStringLiteral("2/4-cycle4.xml")));
        h.tapAt(10, 700);
        h.wait(1.5);
        QCOMPARE(h.app().category(2).inPlay, QList<int>{1});
        QCOMPARE(h.app().solo().texte, QStringLiteral("Ils savourent +la tarte+ que tu as faite."));
    }

    // Cycle 4 chosen in the clause quiz stays chosen on replay and when the game is entered again
    // from the menu, while the function quiz and the verb hunt keep their own level.
    void levelIsKeptForTheRunAndForReplay()
    {
        HarnessOptions o;
        o.modeTestData = true;
        AppHarness h(o);
        QVERIFY(h.enterGame(5));
        QVERIFY(h.tap(QStringLiteral("options.boxNiveau.bt02")));
        QVERIFY(h.tap(QStringLiteral("options.boxQuestions.bt01")));
        QVERIFY(h.tap(QStringLiteral("options.btValider")));
        h.wait(2.5);
        QuizGame& quiz = h.app().game<QuizGame>(5);
        for (int k = 1; k <= 5 && !h.obj(QStringLiteral("bilan")); ++k) {
            QVERIFY(h.tap(quiz.bonneRep ? QStringLiteral("boxChoix.btVrai") : QStringLiteral("boxChoix.btFaux")));
            h.wait(0.7);
            h.tapAt(10, 400);
            h.wait(1.0);
        }
        h.wait(2.5);
        QVERIFY(h.tap(QStringLiteral("bilan.btRejouer")));
        h.wait(1.5);
        QCOMPARE(h.screen(), 25);
        QCOMPARE(h.app().boxChoice(h.obj(QStringLiteral("options.boxNiveau"))), 2);
        QVERIFY(h.tap(QStringLiteral("clipQuitte.btQuitte")));
        h.wait(1.5);
        QVERIFY(h.enterGame(2));
        QCOMPARE(h.app().boxChoice(h.obj(QStringLiteral("options.boxNiveau"))), 1);
        QVERIFY(h.tap(QStringLiteral("clipQuitte.btQuitte")));
        h.wait(1.5);
        QVERIFY(h.enterGame(1));
        QCOMPARE(h.app().boxChoice(h.obj(QStringLiteral("options.boxNiveau"))), 1);
        QVERIFY(h.tap(QStringLiteral("clipQuitte.btQuitte")));
        h.wait(1.5);
        QVERIFY(h.enterGame(5));
        QCOMPARE(h.app().boxChoice(h.obj(QStringLiteral("options.boxNiveau"))), 2);
        // The level on the panel is the one the series takes, not the last series'.
        QVERIFY(h.tap(QStringLiteral("options.boxNiveau.bt01")));
        QVERIFY(h.tap(QStringLiteral("options.btValider")));
        h.wait(2.5);
        QCOMPARE(h.app().chrome().niveau, 1);
        QCOMPARE(h.obj(QStringLiteral("infos.level"))->frame(), 1);
    }

    // One run validates its choices; the next run's panel opens on them, and its series takes
    // them (the lab's delay its own time), from the settings file alone.
    void optionsValidatedInOneRunOpenTheNext_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("questionsChoice");
        QTest::addColumn<int>("delayChoice");
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("categories");   // tapped on the panel, from the start-up choice
        QTest::addColumn<int>("countTime");
        QTest::newRow("verb hunt") << 1 << 4 << 3 << 2 << QList<int>{} << 20;
        QTest::newRow("function quiz") << 2 << 1 << 4 << 2 << QList<int>{2, 6} << 10;
        QTest::newRow("lab, its own times") << 3 << 3 << 2 << 2 << QList<int>{7} << 60;
        QTest::newRow("word classes, Cycle 3") << 4 << 3 << 2 << 1 << QList<int>{} << 30;
        QTest::newRow("clause quiz") << 5 << 2 << 4 << 2 << QList<int>{1, 3} << 10;
    }
    void optionsValidatedInOneRunOpenTheNext()
    {
        QFETCH(int, game);
        QFETCH(int, questionsChoice);
        QFETCH(int, delayChoice);
        QFETCH(int, level);
        QFETCH(QList<int>, categories);
        QFETCH(int, countTime);
        ConfigHome home;
        QList<int> chosen;
        {
            AppHarness first(keptSettings());
            QVERIFY(first.enterGame(game));
            // The first run opens on the defaults: nothing was kept yet.
            QCOMPARE(first.app().boxChoice(first.obj(QStringLiteral("options.boxQuestions"))), 2);
            QCOMPARE(first.app().boxChoice(first.obj(QStringLiteral("boxDelai"))), 1);
            QVERIFY(first.tap(QStringLiteral("options.boxQuestions.bt0%1").arg(questionsChoice)));
            QVERIFY(first.tap(QStringLiteral("boxDelai.bt0%1").arg(delayChoice)));
            QVERIFY(first.tap(QStringLiteral("options.boxNiveau.bt0%1").arg(level)));
            const QString holder = game == 5 ? QStringLiteral("boxFonctions") : QStringLiteral("boxFonctions1");
            for (int c : categories) {
                QVERIFY(first.tap(QStringLiteral("options.%1.c%2").arg(holder).arg(c)));
                first.wait(0.35);
            }
            if (game != 1)
                chosen = chosenIn(first.app().category(game).selection);
            QVERIFY(first.tap(QStringLiteral("options.btValider")));
            first.wait(2.5);
            QCOMPARE(first.screen(), 5 * game + 1);
        }
        QVERIFY(QFile::exists(home.file()));

        AppHarness next(keptSettings());
        if (game != 1)
            QCOMPARE(chosenIn(next.app().category(game).selection), chosenIn(categoryGame(game).startSelection));
        QVERIFY(next.enterGame(game));
        next.wait(0.4);
        QCOMPARE(next.app().boxChoice(next.obj(QStringLiteral("options.boxQuestions"))), questionsChoice);
        QCOMPARE(next.app().boxChoice(next.obj(QStringLiteral("boxDelai"))), delayChoice);
        QCOMPARE(next.app().boxChoice(next.obj(QStringLiteral("options.boxNiveau"))), level);
        if (game != 1)
            QCOMPARE(chosenIn(next.app().category(game).selection), chosen);
        // The dots stand on the buttons kept.
        const DisplayObject* dot = next.obj(QStringLiteral("boxDelai.dot"));
        const DisplayObject* button = next.obj(QStringLiteral("boxDelai.bt0%1").arg(delayChoice));
        QVERIFY(dot && button);
        QCOMPARE(dot->stageBounds().center(), button->localToStage({0, 0}));
        QVERIFY(next.tap(QStringLiteral("options.btValider")));
        next.wait(2.5);
        QCOMPARE(next.app().chrome().nbQuestions, 5 * questionsChoice);
        QCOMPARE(next.app().chrome().delai, delayChoice);
        QCOMPARE(next.app().chrome().niveau, level);
        QCOMPARE(next.app().chrome().countTime, countTime);
    }

    // A duel's delay is kept apart: a run that played the class duel with 10 s shows 10 s again
    // once two players are chosen, and the one-player delay stays the one-player game's.
    void duelDelayIsKeptApart()
    {
        ConfigHome home;
        {
            AppHarness first(keptSettings());
            QVERIFY(first.enterGame(4));
            QVERIFY(first.tap(QStringLiteral("boxDelai.bt03")));
            QVERIFY(first.tap(QStringLiteral("options.btValider")));
            first.wait(2.5);
        }
        {
            AppHarness second(keptSettings());
            QVERIFY(second.enterGame(4));
            QVERIFY(second.press(QStringLiteral("options.boxJoueurs.bt02")));
            second.wait(0.4);
            QVERIFY(second.tap(QStringLiteral("boxDelai.bt04")));
            QVERIFY(second.tap(QStringLiteral("options.btValider")));
            second.wait(1);
            QCOMPARE(second.screen(), int(Screen::ClassDuel));
        }
        AppHarness third(keptSettings());
        QVERIFY(third.enterGame(4));
        QCOMPARE(third.app().boxChoice(third.obj(QStringLiteral("boxDelai"))), 3);
        QVERIFY(third.press(QStringLiteral("options.boxJoueurs.bt02")));
        third.wait(0.4);
        QCOMPARE(third.app().boxChoice(third.obj(QStringLiteral("boxDelai"))), 4);
        QCOMPARE(third.app().chrome().countTime, 10);
    }
};

QTEST_MAIN(CyclesTest)
#include "tst_cycles.moc"
