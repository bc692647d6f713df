// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the banks as the games do: requests ended by hand in any order, the three panels
// and what a tap on each leads to, test-data mode.
#include <QTemporaryDir>
#include <QtTest>

#include "tests/ui/support/AppHarness.h"

namespace {
// The function quiz asks for its chosen categories (1, 2 and 4 when it starts).
const QString cod = QStringLiteral("/dataPhrasello/2/1.xml");
const QString attribut = QStringLiteral("/dataPhrasello/2/2.xml");
const QString coi = QStringLiteral("/dataPhrasello/2/4.xml");

QByteArray quizBank(const QString& word)
{
    return QByteArrayLiteral("<contenu><!-- 1 -->\n<oui>Il mange +une ") + word.toUtf8()
        + QByteArrayLiteral("+.   </oui><non>Il dort.</non></contenu>");
}

HarnessOptions heldLoads()
{
    HarnessOptions o;
    o.holdLoads = true;
    return o;
}

// Every helper returns whether its steps held and the test checks it, so that a failed step
// stops the test there.

// The game's options validated (for two players if asked), its loading screen reached.
[[nodiscard]] bool validate(AppHarness& h, int game, bool players2 = false)
{
    if (!h.enterGame(game) || (players2 && !h.press(QStringLiteral("options.boxJoueurs.bt02")))
        || !h.tap(QStringLiteral("options.btValider")))
        return false;
    h.wait(0.5);
    h.sounds();
    return h.screen() == 5 * game + (players2 ? 2 : 1);
}

// A verb bank of n numbered sentences, one verb each.
QStringList numberedSentences(int n)
{
    QStringList entries;
    for (int i = 1; i <= n; ++i)
        entries << QStringLiteral("Phrase %1 +dort+.").arg(i);
    return entries;
}

// A verb series on a bank of those entries.
struct VerbSeries {
    QTemporaryDir dir;
    std::unique_ptr<AppHarness> h;
    // Writes the bank of that level and starts the series, in test-data mode if asked; true once
    // its first question is shown.
    [[nodiscard]] bool start(const QStringList& bank, bool testData = false, int level = 1)
    {
        if (!writeFile(dir.path(), QStringLiteral("1/niv%1.xml").arg(level), bankXml(bank)))
            return false;
        HarnessOptions o;
        o.dataDir = dir.path();
        o.modeTestData = testData;
        h = std::make_unique<AppHarness>(o);
        if (testData) {
            if (!h->tap(QStringLiteral("menuTop.cocheTest")))
                return false;
            h->wait(0.4);
        }
        if (!h->enterGame(1))
            return false;
        if (level == 2 && !h->tap(QStringLiteral("options.boxNiveau.bt02")))
            return false;
        if (!h->tap(QStringLiteral("options.btValider")))
            return false;
        h->wait(2);
        return h->screen() == 6 && h->app().solo().numQuestion == 1;
    }
};
}

class LoadingTest : public QObject {
    Q_OBJECT
private slots:
    // One bank of three missing: the panel names it, and the game goes on with the other two.
    void partialLoadNamesTheMissingCategoryAndGoesOn_data()
    {
        QTest::addColumn<QStringList>("order");   // "+path" arrives, "-path" fails, "!path" does not parse
        QTest::newRow("failure last") << QStringList{"+" + cod, "+" + coi, "-" + attribut};
        QTest::newRow("failure first") << QStringList{"-" + attribut, "+" + coi, "+" + cod};
        QTest::newRow("parse failure") << QStringList{"+" + coi, "!" + attribut, "+" + cod};
    }
    void partialLoadNamesTheMissingCategoryAndGoesOn()
    {
        QFETCH(QStringList, order);
        AppHarness h(heldLoads());
        QVERIFY(validate(h, 2));
        QCOMPARE(h.held()->pending().size(), 3);
        for (const QString& step : order) {
            QVERIFY(!h.obj(QStringLiteral("erreurPanel")));
            const QString path = step.mid(1);
            if (step[0] == '+')
                QVERIFY(h.held()->arrive(path, quizBank(path)));
            else if (step[0] == '-')
                QVERIFY(h.held()->fail(path));
            else
                QVERIFY(h.held()->arrive(path, "<contenu><oui>broken</contenu>"));
        }
        h.wait(0.4);
        QVERIFY(h.obj(QStringLiteral("erreurPanel")));
        QCOMPARE(h.obj(QStringLiteral("erreurPanel"))->assetClass(), QStringLiteral("XMLError2"));
        QCOMPARE(h.text(QStringLiteral("erreurPanel.info")), QStringLiteral("Attribut."));
        QCOMPARE(h.app().loading().loadingSuccess, 2);

        h.tapAt(5, 700);
        h.wait(0.5);
        QVERIFY(!h.obj(QStringLiteral("erreurPanel")));
        QCOMPARE(h.app().category(2).inPlay, (QList<int>{1, 4}));
        QCOMPARE(h.app().category(2).count, 2);
        // Entries trimmed, the comment skipped, the placeholder first.
        const QStringList codEntries = h.app().loading().arrayExerciceParCategorie.value(1);
        QCOMPARE(codEntries.first(), QStringLiteral("rien"));
        QVERIFY(codEntries.contains(QStringLiteral("Il mange +une ") + cod + QStringLiteral("+.")));
        QCOMPARE(codEntries.size(), 3);
    }

    // With every chosen bank missing the pupil gets the no-data panel, and its tap leads home.
    void allMissingGivesTheNoDataPanel()
    {
        AppHarness h(heldLoads());
        QVERIFY(validate(h, 2));
        QVERIFY(h.held()->fail(coi));
        QVERIFY(h.held()->arrive(cod, "not xml at all"));
        QVERIFY(h.held()->fail(attribut));
        h.wait(0.2);
        QVERIFY(h.obj(QStringLiteral("fondTrans")));
        QVERIFY(h.obj(QStringLiteral("erreurPanel")));
        QCOMPARE(h.obj(QStringLiteral("erreurPanel"))->assetClass(), QStringLiteral("XMLErrror"));
        h.wait(0.2);
        h.tapAt(500, 400);
        h.wait(0.5);
        QCOMPARE(h.sounds(), QStringList{"Close"});
        QCOMPARE(h.screen(), 2);
        for (const char* gone : {"erreurPanel", "fondTrans", "bandeau", "clipQuitte"})
            QVERIFY2(!h.obj(QLatin1String(gone)), gone);
        QVERIFY(h.obj(QStringLiteral("fond")));
        QCOMPARE(h.obj(QStringLiteral("fond"))->y(), 0.0);
    }

    // The panel listens for its tap only once it has risen into place.
    void panelTapsCountOnlyOnceInPlace()
    {
        AppHarness h(heldLoads());
        QVERIFY(validate(h, 1));
        QVERIFY(h.held()->fail(QStringLiteral("/dataPhrasello/1/niv1.xml")));
        h.wait(0.1);
        h.tapAt(500, 400);
        h.wait(0.5);
        QCOMPARE(h.screen(), 6);
        QVERIFY(h.obj(QStringLiteral("erreurPanel")));
        h.tapAt(500, 400);
        h.wait(0.5);
        QCOMPARE(h.screen(), 2);
    }

    // The duel's no-data panel has no overlay and leads home too.
    void duelWithoutDataGoesHome()
    {
        AppHarness h(heldLoads());
        QVERIFY(validate(h, 1, true));
        h.wait(0.5);
        QCOMPARE(h.screen(), 7);
        QVERIFY(h.held()->arrive(QStringLiteral("/dataPhrasello/1/niv1.xml"), "<phrases><phrase>oops</phrases>"));
        h.wait(0.4);
        QVERIFY(!h.obj(QStringLiteral("fondTrans")));
        QVERIFY(h.obj(QStringLiteral("erreurPanel")));
        QCOMPARE(h.obj(QStringLiteral("erreurPanel"))->assetClass(), QStringLiteral("XMLErrror"));
        h.tapAt(500, 400);
        h.wait(0.5);
        QCOMPARE(h.screen(), 2);
        QVERIFY(h.obj(QStringLiteral("menu")));
    }

    // Lab entries are split into sentence and code.
    void labEntriesKeepTheirCode()
    {
        AppHarness h(heldLoads());
        QVERIFY(validate(h, 3));
        const QStringList pending = h.held()->pending();
        QVERIFY(!pending.isEmpty());
        for (const QString& path : pending)
            QVERIFY(h.held()->arrive(path, "<contenu><oui>+Le_chat+ dort./12</oui></contenu>"));
        h.wait(0.2);
        QVERIFY(!h.app().category(3).inPlay.isEmpty());
        const auto lab = h.app().loading().arrayExerciceLab.value(h.app().category(3).inPlay.first());
        QCOMPARE(lab.size(), 2);
        QCOMPARE(lab[1].sentence, QStringLiteral("+Le_chat+ dort."));
        QCOMPARE(lab[1].code, QStringLiteral("12"));
    }

    // Test-data mode: the bank in file order, one question per sentence, one verb each. An entry
    // that cannot make a question is left out: an empty one would be a question without a
    // sentence, one without a marked verb a question no answer could miss.
    void testDataModeAsksEverySentenceInOrder_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("leftOut");
        QTest::newRow("empty entry") << 1 << QStringLiteral("   ");
        QTest::newRow("no verb marked, level 1") << 1 << QStringLiteral("Le chat dort au soleil.");
        QTest::newRow("no verb marked, level 2") << 2 << QStringLiteral("Le chat dort au soleil.");
    }
    void testDataModeAsksEverySentenceInOrder()
    {
        QFETCH(int, level);
        QFETCH(QString, leftOut);
        const QStringList entries = numberedSentences(7);
        QStringList bank = entries;
        bank.insert(3, leftOut);
        VerbSeries series;
        QVERIFY(series.start(bank, true, level));
        AppHarness& h = *series.h;
        QCOMPARE(h.app().chrome().nbQuestions, 7);
        // Level 1 counts a verb per question from the start, level 2 the verbs of the sentences given.
        QCOMPARE(h.app().solo().verbes_total, level == 1 ? 7 : 1);
        QCOMPARE(h.app().loading().arrayExercice, QStringList{"rien"} + entries);
        QCOMPARE(h.app().solo().texte, entries.first());
    }

    // Without test-data mode the bank is shuffled, and the series keeps its chosen length.
    void seriesAreShuffled()
    {
        const QStringList entries = numberedSentences(30);
        VerbSeries series;
        QVERIFY(series.start(entries));
        AppHarness& h = *series.h;
        const QStringList loaded = h.app().loading().arrayExercice.mid(1);
        QCOMPARE(loaded.size(), 30);
        QVERIFY(loaded != entries);
        QStringList sorted = loaded;
        sorted.sort();
        QStringList expected = entries;
        expected.sort();
        QCOMPARE(sorted, expected);
        QCOMPARE(h.app().chrome().nbQuestions, 10);
    }

    // The dimming overlay takes the taps meant for what lies under it.
    void overlayStopsTaps()
    {
        VerbSeries series;
        QVERIFY(series.start({QStringLiteral("Le chat +dort+ ici.")}));
        AppHarness& h = *series.h;
        QVERIFY(h.tap(QStringLiteral("arrayBlocs.2")));
        QVERIFY(h.tap(QStringLiteral("clipQuitte.btQuitte")));
        h.wait(0.5);
        QVERIFY(h.obj(QStringLiteral("fondTrans")));
        QVERIFY(h.tap(QStringLiteral("btValider")));
        h.wait(0.5);
        QVERIFY(!h.obj(QStringLiteral("correction")));
        QVERIFY(h.app().chrome().confirmQuitEstAffiche);
        // Going on closes the dialog and the validate button answers again.
        QVERIFY(h.tap(QStringLiteral("confirmQuit.btContinuer")));
        h.wait(0.5);
        QVERIFY(h.tap(QStringLiteral("btValider")));
        h.wait(0.5);
        QVERIFY(h.obj(QStringLiteral("correction")));
    }
};

QTEST_MAIN(LoadingTest)
#include "tst_loading.moc"
