// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The walk over screens from the menu: game buttons, options boxes, leaving and validating.
#include <QFile>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "tests/ui/support/AppHarness.h"

namespace {
// A bank as shipped, for a load asked under its path in the data folder.
QByteArray shippedBank(const QString& loaderPath)
{
    // The path is joined on without a separator, so it has to start with a slash, as in
    // "/dataPhrasello/4/...".
    QFile file(QStringLiteral(PHRASELLO_SOURCE_DIR) + loaderPath);
    // A file that cannot be opened gives an empty array, just as an empty file does; the caller
    // checks for that and reports the path.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

// Each test builds its own AppHarness, so no choice, sound or screen carries over from one test to
// the next. Time moves on by h.wait(), whose lengths are picked to fall inside or beyond a
// transition. Screen 2 is the menu; the other numbers depend on the game and on the number of
// players.
class TestScreenFlow : public QObject {
    Q_OBJECT
private slots:
    void everyGameButtonLeadsToItsOptionsAndBack_data()
    {
        QTest::addColumn<int>("game");
        for (int n = 1; n <= 5; ++n)
            QTest::newRow(qPrintable(QStringLiteral("game %1").arg(n))) << n;
    }
    void everyGameButtonLeadsToItsOptionsAndBack()
    {
        QFETCH(int, game);
        AppHarness h;
        QCOMPARE(h.screen(), 2);
        // Reading the sounds also empties the list. This first read throws away what the start
        // played, so the next comparison sees the tap's sound alone.
        h.sounds();
        QVERIFY(h.enterGame(game));
        QCOMPARE(h.sounds(), QStringList{"Click"});
        QVERIFY(h.obj("options"));
        // The panel's asset follows the game's number: game 3 has to show "Options3".
        QCOMPARE(h.obj("options")->assetClass(), QStringLiteral("Options%1").arg(game));
        QVERIFY(h.obj("bandeau"));
        QVERIFY(!h.obj("menu"));
        QVERIFY(h.tap("clipQuitte.btQuitte"));
        h.wait(0.5);
        QCOMPARE(h.screen(), 2);
        QCOMPARE(h.sounds(), QStringList{"Close"});
        QVERIFY(h.obj("menu"));
        QVERIFY(!h.obj("options"));
        QVERIFY(!h.obj("bandeau"));
        // The backdrop outlives the trip to the options and back, and has to stand at the top
        // again behind the menu.
        QVERIFY(h.obj("fond"));
        QCOMPARE(h.obj("fond")->y(), 0.0);
    }

    void secondTapDuringTheMenuExitDoesNothing()
    {
        AppHarness h;
        h.sounds();
        QVERIFY(h.tap("menu.bt01"));
        // Short enough for the menu's buttons to be still there while it leaves, so the next two
        // taps land on them.
        h.wait(0.1);
        // The tap has to report success although it must have no effect: a true result does not
        // mean that the game acted on it.
        QVERIFY(h.tap("menu.bt02"));
        QVERIFY(h.tap("menu.bt01"));
        h.wait(1);
        // Screen 5 belongs to the first button tapped. The single "Click" below shows that neither
        // later tap was taken as a choice, not even the one on the same button.
        QCOMPARE(h.screen(), 5);
        QCOMPARE(h.sounds(), QStringList{"Click"});
    }

    void pointerOverAGameButtonGlowsOnceAndFades()
    {
        AppHarness h;
        h.sounds();
        DisplayObject* bt = h.obj("menu.bt03");
        QVERIFY(bt);
        // The event goes straight to the button, with no position to hit.
        h.platform().stage->sendOver(bt);
        // Long enough for the fades to end, which is why exact end values can be compared below.
        h.wait(0.6);
        QCOMPARE(h.sounds(), QStringList{"Hoover"});
        QCOMPARE(bt->shadow().distance, 0.0);
        QCOMPARE(bt->child("coche")->alpha(), 1.0);
        QCOMPARE(bt->child("anime")->scaleX(), 0.0);
        h.platform().stage->sendOut(bt);
        h.wait(0.6);
        // Leaving is silent, and the entry's sound was already taken by the earlier read.
        QVERIFY(h.sounds().isEmpty());
        QCOMPARE(bt->shadow().distance, 10.0);
        QCOMPARE(bt->child("coche")->alpha(), 0.0);
        QCOMPARE(bt->child("anime")->scaleX(), 1.0);
    }

    void boxesStartOnTheirChoicesEachTime()
    {
        AppHarness h;
        QVERIFY(h.enterGame(1));
        QVERIFY(h.press("options.boxQuestions.bt04"));
        // Let go in the corner, away from the button: the choice must already have been made by
        // the press.
        h.platform().stage->release(QPointF(0, 0));
        QCOMPARE(h.obj("options.boxQuestions")->property("num").toInt(), 4);
        QVERIFY(h.tap("clipQuitte.btQuitte"));
        h.wait(0.5);
        QVERIFY(h.enterGame(1));
        // Back to 2 although 4 was chosen before leaving: the panel is set up anew on each entry
        // and does not remember the last visit.
        QCOMPARE(h.obj("options.boxQuestions")->property("num").toInt(), 2);
        QCOMPARE(h.obj("options.boxNiveau")->property("num").toInt(), 1);
        QCOMPARE(h.obj("options.boxJoueurs")->property("num").toInt(), 1);
        QCOMPARE(h.obj("boxDelai")->property("num").toInt(), 1);
    }

    // Box buttons react on the press, not on the release.
    void boxButtonsReactWhenPressed()
    {
        AppHarness h;
        QVERIFY(h.enterGame(1));
        DisplayObject* bt = h.obj("options.boxQuestions.bt03");
        QVERIFY(bt);
        // Nothing is released in this test, so the new choice can come from the press alone.
        h.platform().stage->press(bt->stageBounds().center());
        QCOMPARE(h.obj("options.boxQuestions")->property("num").toInt(), 3);
        h.wait(0.3);
        DisplayObject* dot = h.obj("options.boxQuestions.dot");
        QVERIFY(dot);
        QCOMPARE(dot->alpha(), 1.0);
        // Both are children of the same box, so their positions share one coordinate system and
        // can be compared directly.
        QCOMPARE(dot->pos(), bt->pos());
        QCOMPARE(qRound(dot->width()), 15);
    }

    void switchingPlayersReplacesTheDelayBox()
    {
        AppHarness h;
        QVERIFY(h.enterGame(1));
        QVERIFY(h.press("boxDelai.bt04"));
        QCOMPARE(h.app().chrome().countTime, 10);
        // Changing the number of players swaps the delay box for another one under the same name,
        // so it has to be looked up again rather than kept in a pointer.
        QVERIFY(h.press("options.boxJoueurs.bt02"));
        QCOMPARE(h.obj("boxDelai")->assetClass(), QString("BoxDelaiMulti"));
        QCOMPARE(h.obj("boxDelai")->property("num").toInt(), 2);
        // The 10 seconds chosen for one player are not carried over: the new box starts on its
        // second choice, worth 30.
        QCOMPARE(h.app().chrome().countTime, 30);
        QCOMPARE(h.app().options().nbJoueurs, 2);
        QVERIFY(h.obj("boxDelai.bt02"));
        // A replaced box could look right and yet be dead, so its buttons are checked for
        // listeners as well.
        QVERIFY(!h.obj("boxDelai.bt02")->armedEvents().isEmpty());
        QVERIFY(h.press("options.boxJoueurs.bt01"));
        QCOMPARE(h.obj("boxDelai")->assetClass(), QString("BoxDelai"));
        // Going back gives a fresh box on choice 1, not the fourth choice pressed earlier.
        QCOMPARE(h.obj("boxDelai")->property("num").toInt(), 1);
        QVERIFY(h.obj("boxDelai.bt01"));
        QVERIFY(!h.obj("boxDelai.bt01")->armedEvents().isEmpty());
    }

    void delayThreeThenOneMeansNoCountdown()
    {
        AppHarness h;
        QVERIFY(h.enterGame(1));
        QVERIFY(h.press("boxDelai.bt03"));
        QVERIFY(h.press("boxDelai.bt01"));
        QVERIFY(h.tap("options.btValider"));
        h.wait(2);
        QCOMPARE(h.screen(), 6);
        QCOMPARE(h.app().chrome().delai, 1);
        // countTime holds 20 even though no countdown runs, so it cannot tell by itself whether a
        // question is timed; delai 1 marks the untimed game.
        QCOMPARE(h.app().chrome().countTime, 20);
        DisplayObject* clip = h.obj("infos.clipTime");
        QVERIFY(clip);
        QCOMPARE(clip->frame(), 2);
        // Longer than the 20 seconds in countTime: had a countdown been running, the question
        // would have timed out and its correction would show.
        h.wait(25);
        QCOMPARE(h.app().solo().numQuestion, 1);
        QVERIFY(!h.obj("correction"));
    }

    void validatingLeadsToEachLoadingScreen_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("loading");
        QTest::newRow("function quiz") << 2 << 11;
        QTest::newRow("lab") << 3 << 16;
        QTest::newRow("word classes") << 4 << 21;
        QTest::newRow("clauses") << 5 << 26;
    }
    void validatingLeadsToEachLoadingScreen()
    {
        QFETCH(int, game);
        QFETCH(int, loading);
        HarnessOptions o;
        // Held loads stay pending until the test answers them, which keeps the app on its loading
        // screen long enough to be looked at.
        o.holdLoads = true;
        AppHarness h(o);
        QVERIFY(h.enterGame(game));
        QVERIFY(h.tap("options.btValider"));
        h.wait(0.5);
        QCOMPARE(h.screen(), loading);
        // Without this check the loop below would pass on an empty list and prove nothing.
        QVERIFY(!h.held()->pending().isEmpty());
        for (const QString& path : h.held()->pending())
            QVERIFY(path.startsWith(QStringLiteral("/dataPhrasello/%1/").arg(game)));
    }

    // Two players: the chrome leaves with the panel, the duel's loading screen asks for the
    // game's banks, and once they are in the duel's screen follows.
    void twoPlayersLeadToTheDuelScreens_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("loading");
        QTest::addColumn<int>("playing");
        QTest::newRow("verbs") << 1 << 7 << 8;
        QTest::newRow("classes") << 4 << 22 << 23;
    }
    void twoPlayersLeadToTheDuelScreens()
    {
        QFETCH(int, game);
        QFETCH(int, loading);
        QFETCH(int, playing);
        HarnessOptions o;
        o.holdLoads = true;
        AppHarness h(o);
        QVERIFY(h.enterGame(game));
        QVERIFY(h.press("options.boxJoueurs.bt02"));
        QVERIFY(h.tap("options.btValider"));
        h.wait(0.35);
        QVERIFY(!h.obj("bandeau"));
        QVERIFY(h.obj("fond"));
        QCOMPARE(h.obj("fond")->alpha(), 0.0);
        QCOMPARE(h.screen(), loading);
        // Taken as a copy, so that answering the loads in the loop cannot change the list being
        // walked.
        const QStringList pending = h.held()->pending();
        QVERIFY(!pending.isEmpty());
        for (const QString& path : pending) {
            QVERIFY2(path.startsWith(QStringLiteral("/dataPhrasello/%1/").arg(game)), qPrintable(path));
            const QByteArray bank = shippedBank(path);
            QVERIFY2(!bank.isEmpty(), qPrintable(path + " is not shipped"));
            // The shipped bank is handed over under the very path that was asked for; the duel's
            // screen is expected once the whole list has been answered.
            QVERIFY(h.held()->arrive(path, bank));
        }
        h.wait(1);
        QCOMPARE(h.screen(), playing);
        // The duel's own bar comes in, the backdrop still hidden behind it.
        QVERIFY(h.obj("infos"));
        QCOMPARE(h.obj("fond")->alpha(), 0.0);
    }

    // Presses on the boxes while the panel fades out after validating change nothing: the game
    // is played with the choices the panel showed when it was validated.
    void boxesPressedDuringTheOptionsExitChangeNothing()
    {
        AppHarness h;
        QVERIFY(h.enterGame(1));
        QVERIFY(h.tap("options.btValider"));
        h.wait(0.1);
        // The presses have to find their buttons, so it is the choices that are locked, not the
        // boxes that are gone.
        QVERIFY(h.press("options.boxJoueurs.bt02"));
        QVERIFY(h.press("options.boxNiveau.bt02"));
        QVERIFY(h.press("boxDelai.bt03"));
        h.wait(2);
        QCOMPARE(h.screen(), 6);
        QCOMPARE(h.app().solo().numQuestion, 1);
        QCOMPARE(h.app().options().nbJoueurs, 1);
        QCOMPARE(h.app().chrome().niveau, 1);
        QCOMPARE(h.app().chrome().delai, 1);
        // Follows from delay choice 1; the press on the third delay would have brought a
        // countdown.
        QVERIFY(!h.app().solo().countdown.running);
        QVERIFY(h.obj("infos.clipTime"));
        QCOMPARE(h.obj("infos.clipTime")->frame(), 2);
        QVERIFY(h.obj("infos.level"));
        QCOMPARE(h.obj("infos.level")->frame(), 1);
    }

    // The title band is 0.175 of the scene high where the width allows, else as wide as the
    // scene; its proportions are kept.
    void titleBandFillsItsShareOfTheSceneHeightWhenTheWidthAllows_data() { addStageSizeRows(); }
    void titleBandFillsItsShareOfTheSceneHeightWhenTheWidthAllows()
    {
        QFETCH(QSize, stage);
        HarnessOptions o;
        o.stage = stage;
        AppHarness h(o);
        QVERIFY(h.enterGame(1));
        DisplayObject* band = h.obj("bandeau");
        QVERIFY(band);
        // A second band that is never placed on the stage gives the asset's own proportions. It
        // belongs to the test and, declared after the harness, is freed before the app that made
        // it.
        std::unique_ptr<DisplayObject> native(h.app().make(QStringLiteral("BandeauSup1")));
        const double ratio = native->width() / native->height();
        // On a 1024 x 768 stage the share is 0.175 x 768 = 134.4. A band more than about 7.6 times
        // as wide as high would then pass 1024, so the width decides and the height becomes 1024 /
        // ratio.
        const double height = std::min(0.175 * stage.height(), stage.width() / ratio);
        // Half a pixel of tolerance on each side of the band.
        QVERIFY2(qAbs(band->height() - height) <= 0.5, qPrintable(QString::number(band->height())));
        QVERIFY2(qAbs(band->width() - height * ratio) <= 0.5, qPrintable(QString::number(band->width())));
    }

    void testDataCheckboxShowsOnlyInItsMode()
    {
        HarnessOptions o;
        o.modeTestData = true;
        AppHarness h(o);
        DisplayObject* box = h.obj("menuTop.cocheTest");
        QVERIFY(box);
        QVERIFY(box->isVisible());
        // The harness option brings the checkbox into view but does not tick it: the setting
        // starts off until the tap.
        QVERIFY(!h.app().settings().testData);
        QVERIFY(h.tap("menuTop.cocheTest"));
        h.wait(0.4);
        QVERIFY(h.app().settings().testData);
        QCOMPARE(h.text("menuTop.cocheTest.val"), QStringLiteral("Mode test activé !"));
        QCOMPARE(h.obj("menuTop.cocheTest.coche")->alpha(), 1.0);
        // The mode survives a game.
        QVERIFY(h.enterGame(2));
        QVERIFY(h.tap("clipQuitte.btQuitte"));
        h.wait(0.5);
        QVERIFY(h.app().settings().testData);
        QCOMPARE(h.text("menuTop.cocheTest.val"), QStringLiteral("Mode test activé !"));
    }

    void withoutTheModeTheCheckboxIsHidden()
    {
        AppHarness h;
        // The checkbox exists without the mode too and is merely hidden, so finding the object
        // says nothing about whether a pupil sees it.
        QVERIFY(h.obj("menuTop.cocheTest"));
        QVERIFY(!h.obj("menuTop.cocheTest")->isVisible());
        QVERIFY(!h.app().settings().testData);
    }
};

// Supplies main(), which runs each private slot as a test, once per row where a slot of the same
// name ending in _data provides rows. The moc file has to be included after it because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestScreenFlow)
#include "tst_screenflow.moc"
