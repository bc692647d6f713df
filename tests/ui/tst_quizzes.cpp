// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The function quiz and the clause quiz played as a pupil plays them: real taps through the hit
// tests, time passing on the manual clock, small banks written to a temporary folder and read
// in file order (test-data mode).
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "games/quizzes/QuizGame.h"
#include "kit/ResultsPanel.h"
#include "tests/ui/support/AppHarness.h"

namespace {
const QColor green(0xC9, 0xDB, 0x70);
const QColor orange(0xEF, 0xB2, 0x2F);
const QColor white(0xFF, 0xFF, 0xFF);

// Every helper returns whether its steps held; the test checks it, so that a failed step stops
// the test there.
struct Quiz {
    QTemporaryDir dir;
    std::unique_ptr<AppHarness> h;
    int game;
    bool banksWritten = true;

    // The banks of the categories given (category -> entries), the application on the menu.
    Quiz(int gameNumber, const QMap<int, QStringList>& banks, QSize stage = {1024, 768}) : game(gameNumber)
    {
        for (auto it = banks.cbegin(); it != banks.cend(); ++it)
            banksWritten = banksWritten
                && writeFile(dir.path(), QStringLiteral("%1/%2.xml").arg(game).arg(it.key()), bankXml(it.value()));
        HarnessOptions o;
        o.dataDir = dir.path();
        o.stage = stage;
        o.modeTestData = true;
        h = std::make_unique<AppHarness>(o);
    }
    AppTimeline& app() { return h->app(); }
    QuizGame& quiz() { return app().game<QuizGame>(game); }
    QString boxPath(int category) const
    {
        return QStringLiteral("options.%1.c%2").arg(game == 5 ? "boxFonctions" : "boxFonctions1").arg(category);
    }

    // Test-data mode on (unless the draw is to be seen), the game's options, exactly these
    // categories ticked.
    [[nodiscard]] bool options(const QList<int>& chosen, bool testData = true)
    {
        h->wait(1.0);
        if (!banksWritten || (testData && !h->tap(QStringLiteral("menuTop.cocheTest"))))
            return false;
        h->wait(0.5);
        if (!h->enterGame(game))
            return false;
        const QList<int> selection = app().category(game).selection;
        for (int c = 1; c < selection.size(); ++c)
            if ((selection[c] == 1) != chosen.contains(c)) {
                if (!h->tap(boxPath(c)))
                    return false;
                h->wait(0.35);
            }
        return true;
    }
    // The options, a delay choice, validate; waits for the first question's answer box in place.
    [[nodiscard]] bool start(const QList<int>& chosen, int delayChoice = 1)
    {
        if (!options(chosen))
            return false;
        DisplayObject* bt = h->obj(QStringLiteral("boxDelai.bt0%1").arg(delayChoice));
        if (!bt)
            return false;
        h->platform().stage->press(bt->stageBounds().center());
        h->platform().stage->release(bt->stageBounds().center());
        if (!h->tap(QStringLiteral("options.btValider")))
            return false;
        h->wait(1.5);
        h->sounds();
        return app().solo().numQuestion == 1 && h->obj(QStringLiteral("boxChoix")) != nullptr;
    }
    [[nodiscard]] bool answer(bool vrai)
    {
        const bool tapped = h->tap(vrai ? QStringLiteral("boxChoix.btVrai") : QStringLiteral("boxChoix.btFaux"));
        h->wait(0.7);
        return tapped;
    }
    // A tap anywhere, then the next question's answer box in place (or the results entering).
    void next()
    {
        h->tapAt(10, 400);
        h->wait(1.0);
    }
    int frame() { return h->obj(QStringLiteral("correction")) ? h->obj(QStringLiteral("correction"))->frame() : 0; }
    QString message() { return h->text(QStringLiteral("correction.str")); }
    // The message as the rule writes it, its no-break spaces before the signs read as spaces.
    QString messageAsWritten() { return message().replace(QChar(0x00A0), QLatin1Char(' ')); }
    QColor colourOf(int token)
    {
        const auto& texts = app().solo().view.arrayTextes;
        return token < texts.size() && texts[token] ? texts[token]->format().colour : QColor();
    }
};

const QStringList functionBank = {
    QStringLiteral("Léa mange +une pomme+ et boit +du lait+."),
    QStringLiteral("Le chat dort."),
    QStringLiteral("Papa +nous+ emmène."),
};
}

class TestQuizzes : public QObject {
    Q_OBJECT
private slots:
    // Unticking every category brings the cover over validate back; ticking one takes it away.
    void coverKeepsValidateOutOfReachWhileNothingIsChosen_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QList<int>>("startTicked");
        QTest::newRow("functions") << 2 << QList<int>{1, 2, 4};
        QTest::newRow("clauses") << 5 << QList<int>{1, 2, 3, 4, 5};
    }
    void coverKeepsValidateOutOfReachWhileNothingIsChosen()
    {
        QFETCH(int, game);
        QFETCH(QList<int>, startTicked);
        Quiz q(game, {{1, functionBank}});
        QVERIFY(q.options(startTicked));
        QCOMPARE(q.app().category(game).count, startTicked.size());
        DisplayObject* cover = q.h->obj(QStringLiteral("options.bloque"));
        QVERIFY(cover);
        QVERIFY(!cover->mouseEnabled());
        for (int c : startTicked) {
            QVERIFY(q.h->tap(q.boxPath(c)));
            q.h->wait(0.35);
        }
        QCOMPARE(q.app().category(game).count, 0);
        QVERIFY(cover->mouseEnabled());
        QCOMPARE(cover->alpha(), 1.0);
        QVERIFY(q.h->tap(QStringLiteral("options.btValider")));
        q.h->wait(1.0);
        QCOMPARE(q.h->screen(), 5 * game);
        QVERIFY(q.h->tap(q.boxPath(1)));
        q.h->wait(0.35);
        QVERIFY(!cover->mouseEnabled());
        QCOMPARE(q.app().category(game).selection.value(1), 1);
        QVERIFY(q.h->tap(QStringLiteral("options.btValider")));
        q.h->wait(1.5);
        QCOMPARE(q.h->screen(), 5 * game + 1);
    }

    void barCountsTheCategoriesInPlay_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<QString>("count");
        QTest::newRow("one function") << 2 << QList<int>{3} << QStringLiteral("1 fonction");
        QTest::newRow("three functions") << 2 << QList<int>{1, 2, 4} << QStringLiteral("3 fonctions");
        QTest::newRow("one kind") << 5 << QList<int>{2} << QStringLiteral("1 choisie");
        QTest::newRow("every kind") << 5 << QList<int>{1, 2, 3, 4, 5} << QStringLiteral("5 choisies");
    }
    void barCountsTheCategoriesInPlay()
    {
        QFETCH(int, game);
        QFETCH(QList<int>, chosen);
        QFETCH(QString, count);
        QMap<int, QStringList> banks;
        for (int c : chosen)
            banks[c] = functionBank;
        Quiz q(game, banks);
        QVERIFY(q.start(chosen));
        QCOMPARE(q.h->text(QStringLiteral("infos.text02")), count);
    }

    // With one function in play every question asks it.
    void everyQuestionAsksTheOneCategoryInPlay()
    {
        Quiz q(2, {{5, functionBank}});
        QVERIFY(q.start({5}));
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(q.app().solo().numQuestion, k);
            QCOMPARE(q.quiz().numF, 5);
            QCOMPARE(q.h->text(QStringLiteral("boxChoix.val")),
                     QStringLiteral("La phrase ci-dessus contient un CDN (complément du nom)."));
            QVERIFY(q.answer(true));
            q.next();
        }
    }

    // A right Vrai on two groups: frame 1, "Juste", both groups green and nothing else.
    void rightAnswerColoursEveryGroupGreen()
    {
        Quiz q(2, {{1, functionBank}});
        QVERIFY(q.start({1}));
        QCOMPARE(q.app().solo().indicesRemplacables, (QList<int>{2, 3, 6, 7}));
        QVERIFY(q.answer(true));
        QCOMPARE(q.frame(), 1);
        QVERIFY(q.h->sounds().contains(QStringLiteral("Juste")));
        QVERIFY(q.messageAsWritten().endsWith(QStringLiteral("(même 2 !) : je les ai affichés en vert.")));
        // Set in French: no line can start with the "!" or the ":" alone.
        QVERIFY(q.message().contains(QStringLiteral("2\u00A0!)\u00A0:")));
        for (int p : {2, 3, 6, 7})
            QCOMPARE(q.colourOf(p), green);
        for (int p : {0, 1, 4, 5})
            QCOMPARE(q.colourOf(p), white);
        QCOMPARE(q.app().solo().verbes_identifies, 1);
        QCOMPARE(q.h->text(QStringLiteral("infos.score")), QStringLiteral("100%"));
    }

    // Wrong answers and a time-out: frame 2 or 3, "Faux", a group in orange, counted as errors.
    void wrongAnswersAndTimeOutsCountAsErrors_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<int>("answer");    // 1 Vrai, 0 Faux, -1 the time runs out
        QTest::addColumn<int>("frame");
        QTest::addColumn<QList<int>>("orangeTokens");
        QTest::addColumn<QString>("message");
        QTest::newRow("Faux on a group") << 2 << QStringLiteral("Papa +nous+ emmène.") << 0 << 2 << QList<int>{1}
            << QStringLiteral("Il y a bien un COD (complément d'objet direct) dans cette phrase : je l'ai affiché en orange.");
        QTest::newRow("Vrai on no group") << 2 << QStringLiteral("Le chat dort.") << 1 << 2 << QList<int>{}
            << QStringLiteral("Non, cette phrase ne comporte pas de COD (complément d'objet direct) !");
        QTest::newRow("time-out on a group") << 2 << QStringLiteral("Il voit l'+homme+.") << -1 << 3 << QList<int>{2, 3}
            << QStringLiteral("Il y a bien un COD (complément d'objet direct) dans cette phrase : je l'ai affiché en orange.");
        QTest::newRow("clause time-out on none") << 5 << QStringLiteral("Le chat dort.") << -1 << 3 << QList<int>{}
            << QStringLiteral("Cette phrase ne comporte pas de subordonnée relative !");
        QTest::newRow("two clauses answered Faux") << 5 << QStringLiteral("+Qui dort+ dîne et +qui lit+ rêve.") << 0 << 2
            << QList<int>{0, 1, 4, 5}
            << QStringLiteral("Il y a bien une subordonnée relative dans cette phrase (même 2 !) : je les ai affichées en orange.");
    }
    void wrongAnswersAndTimeOutsCountAsErrors()
    {
        QFETCH(int, game);
        QFETCH(QString, sentence);
        QFETCH(int, answer);
        QFETCH(int, frame);
        QFETCH(QList<int>, orangeTokens);
        QFETCH(QString, message);
        Quiz q(game, {{1, {sentence}}});
        QVERIFY(q.start({1}, answer < 0 ? 4 : 1));
        if (answer < 0)
            q.h->wait(10.5);
        else
            QVERIFY(q.answer(answer == 1));
        QCOMPARE(q.frame(), frame);
        QVERIFY(q.h->sounds().contains(QStringLiteral("Faux")));
        QCOMPARE(q.messageAsWritten(), message);
        QCOMPARE(q.app().solo().delaiDepasse, answer < 0);
        for (int p = 0; p < q.app().solo().view.arrayTextes.size(); ++p)
            QCOMPARE(q.colourOf(p), orangeTokens.contains(p) ? orange : white);
        QCOMPARE(q.app().solo().verbes_erreurs, 1);
        QCOMPARE(q.h->text(QStringLiteral("infos.score")), QStringLiteral("0%"));
    }

    // Game 2 goes on with a tap during the correction's fade-in; game 5 only once it is in.
    void goOnTapIsArmedAsEachGameSays_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("tapDuringFadeInGoesOn");
        QTest::newRow("functions") << 2 << true;
        QTest::newRow("clauses") << 5 << false;
    }
    void goOnTapIsArmedAsEachGameSays()
    {
        QFETCH(int, game);
        QFETCH(bool, tapDuringFadeInGoesOn);
        Quiz q(game, {{1, functionBank}});
        QVERIFY(q.start({1}));
        QVERIFY(q.h->tap(QStringLiteral("boxChoix.btVrai")));
        // The answer box fades for 0.3 s, then the correction fades in for 0.3 s.
        q.h->wait(0.45);
        DisplayObject* panel = q.h->obj(QStringLiteral("correction"));
        QVERIFY(panel);
        QVERIFY(panel->alpha() > 0 && panel->alpha() < 1);
        q.h->tapAt(10, 400);
        q.h->wait(1.2);
        QCOMPARE(q.app().solo().numQuestion, tapDuringFadeInGoesOn ? 2 : 1);
        if (!tapDuringFadeInGoesOn) {
            q.next();
            QCOMPARE(q.app().solo().numQuestion, 2);
        }
    }

    // Taps on Vrai before the answer box is in place do nothing.
    void answerButtonsWaitForTheBoxInPlace()
    {
        Quiz q(2, {{1, functionBank}});
        QVERIFY(q.options({1}));
        QVERIFY(q.h->tap(QStringLiteral("options.btValider")));
        q.h->wait(0.5);
        QVERIFY(q.h->obj(QStringLiteral("boxChoix")));
        QVERIFY(q.h->tap(QStringLiteral("boxChoix.btVrai")));
        q.h->wait(0.1);
        QVERIFY(!q.h->obj(QStringLiteral("correction")));
        q.h->wait(1.0);
        QVERIFY(q.answer(true));
        QCOMPARE(q.frame(), 1);
    }

    // Banks of two and three sentences and ten questions asked: the series ends after the
    // third, the last index any bank has, counted on three questions.
    void shortBanksEndTheSeriesOnTheQuestionsAsked()
    {
        Quiz q(2, {{1, {functionBank[1], functionBank[2]}}, {2, functionBank}});
        QVERIFY(q.options({1, 2}, false));
        QVERIFY(q.h->tap(QStringLiteral("options.btValider")));
        q.h->wait(1.5);
        QCOMPARE(q.app().chrome().nbQuestions, 10);
        QList<int> asked;
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(q.app().solo().numQuestion, k);
            asked << q.quiz().numF;
            QVERIFY(!q.app().solo().texte.isEmpty());
            QVERIFY(q.answer(q.quiz().bonneRep));
            q.next();
        }
        QCOMPARE(asked.last(), 2);
        // The panel's entrance, then the count-up to the percentage.
        q.h->wait(2.5);
        QCOMPARE(q.app().chrome().nbQuestions, 3);
        QVERIFY(q.h->obj(QStringLiteral("bilan")));
        QCOMPARE(q.h->text(QStringLiteral("bilan.t01")), QStringLiteral("2."));
        QCOMPARE(q.h->text(QStringLiteral("bilan.t02")), QStringLiteral("3."));
        QCOMPARE(q.h->text(QStringLiteral("bilan.t03")), QStringLiteral("0."));
        QCOMPARE(q.h->text(QStringLiteral("bilan.scoreT")), QStringLiteral("100 %"));
    }

    // A bank that parses but holds no sentence is named as missing; the game goes on without it.
    void bankWithoutSentenceCountsAsMissing()
    {
        Quiz q(5, {{1, {}}, {3, {QString(), QStringLiteral("Le chat dort.")}}});
        QVERIFY(q.options({1, 3}));
        QVERIFY(q.h->tap(QStringLiteral("options.btValider")));
        q.h->wait(1.5);
        QCOMPARE(q.h->text(QStringLiteral("erreurPanel.info")), QStringLiteral("Relative."));
        QVERIFY(!q.h->obj(QStringLiteral("boxChoix")));
        q.h->tapAt(10, 400);
        q.h->wait(1.5);
        QCOMPARE(q.app().category(5).inPlay, QList<int>{3});
        QCOMPARE(q.app().category(5).count, 1);
        QCOMPARE(q.quiz().numF, 3);
        QCOMPARE(q.app().solo().texte, QStringLiteral("Le chat dort."));
        QCOMPARE(q.h->text(QStringLiteral("infos.text02")), QStringLiteral("1 choisie"));
        // The empty entry was left out: the one sentence is the whole series.
        QVERIFY(q.answer(false));
        q.next();
        q.h->wait(1.0);
        QVERIFY(q.h->obj(QStringLiteral("bilan")));
        QCOMPARE(q.app().chrome().nbQuestions, 1);
    }

    void noBankWithASentenceLeadsBackToTheMenu()
    {
        Quiz q(2, {{1, {}}});
        QVERIFY(q.options({1}));
        QVERIFY(q.h->tap(QStringLiteral("options.btValider")));
        q.h->wait(1.5);
        QCOMPARE(q.h->obj(QStringLiteral("erreurPanel"))->assetClass(), QStringLiteral("XMLErrror"));
        q.h->tapAt(10, 400);
        q.h->wait(1.5);
        QCOMPARE(q.h->screen(), 2);
    }

    // The recap shows, while the pointer is on its button, the categories chosen and in play.
    void recapsShowTheCategoriesInPlay_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("barLabel");
        QTest::addColumn<QString>("resultsLabel");
        QTest::newRow("functions") << 2 << QStringLiteral("COI") << QStringLiteral("COI");
        QTest::newRow("clauses") << 5 << QStringLiteral("Subordonnée interrogative indirecte")
                                 << QStringLiteral("Subordonnée Interrogative indirecte");
    }
    void recapsShowTheCategoriesInPlay()
    {
        QFETCH(int, game);
        QFETCH(QString, barLabel);
        QFETCH(QString, resultsLabel);
        // Category 1 chosen but its bank missing: not ticked.
        Quiz q(game, {{4, {functionBank[1]}}});
        QVERIFY(q.options({1, 4}));
        QVERIFY(q.h->tap(QStringLiteral("options.btValider")));
        q.h->wait(1.5);
        q.h->tapAt(10, 400);
        q.h->wait(1.5);
        QCOMPARE(q.app().category(game).inPlay, QList<int>{4});
        auto ticked = [&](int c) { return q.h->obj(QStringLiteral("recap.c%1.coche").arg(c))->alpha() > 0.99; };

        QVERIFY(!q.h->obj(QStringLiteral("recap")));
        q.h->platform().stage->sendOver(q.h->obj(QStringLiteral("infos.btClasses")));
        q.h->wait(0.4);
        QVERIFY(q.h->obj(QStringLiteral("recap")));
        QCOMPARE(q.h->text(QStringLiteral("recap.c4.val")), barLabel);
        QVERIFY(ticked(4));
        QVERIFY(!ticked(1));
        q.h->platform().stage->sendOut(q.h->obj(QStringLiteral("infos.btClasses")));
        q.h->wait(0.1);
        QVERIFY(!q.h->obj(QStringLiteral("recap")));

        QVERIFY(q.answer(false));
        q.next();
        q.h->wait(1.0);
        QVERIFY(q.h->obj(QStringLiteral("bilan")));
        q.h->platform().stage->press(q.h->obj(QStringLiteral("bilan.btClasses"))->stageBounds().center());
        q.h->wait(0.4);
        QVERIFY(q.h->obj(QStringLiteral("recap")));
        QCOMPARE(q.h->obj(QStringLiteral("recap"))->parentObject(), q.h->obj(QStringLiteral("bilan")));
        QCOMPARE(q.h->text(QStringLiteral("recap.c4.val")), resultsLabel);
        QVERIFY(ticked(4));
        QVERIFY(!ticked(1));
        q.h->platform().stage->release(q.h->obj(QStringLiteral("bilan.btClasses"))->stageBounds().center());
        q.h->wait(0.1);
        QVERIFY(!q.h->obj(QStringLiteral("recap")));
    }

    // Quitting in the middle of a question, confirmed, goes back to the menu; the choices stay.
    void quittingDuringAQuestionLeavesForTheMenu()
    {
        Quiz q(2, {{2, functionBank}});
        QVERIFY(q.start({2}));
        QVERIFY(q.h->tap(QStringLiteral("clipQuitte.btQuitte")));
        q.h->wait(0.5);
        QVERIFY(q.h->tap(QStringLiteral("confirmQuit.btQuitter")));
        q.h->wait(1.0);
        QCOMPARE(q.h->screen(), 2);
        QVERIFY(!q.h->obj(QStringLiteral("boxChoix")));
        QCOMPARE(q.app().category(2).selection, (QList<int>{0, 0, 1, 0, 0, 0, 0}));
    }

    // The time runs out while the quit dialog is open: the dialog closes and the question is
    // corrected as a time-out.
    void timeOutWithTheQuitDialogOpenCorrectsTheQuestion()
    {
        Quiz q(2, {{2, functionBank}});
        QVERIFY(q.start({2}, 4));
        QVERIFY(q.h->tap(QStringLiteral("clipQuitte.btQuitte")));
        q.h->wait(10.5);
        QVERIFY(!q.app().chrome().confirmQuitEstAffiche);
        QCOMPARE(q.frame(), 3);
        QCOMPARE(q.app().solo().verbes_erreurs, 1);
    }

    // The answer box and the correction stay inside the scene, below the sentence, on every shape.
    void questionFitsTheScene_data() { addStageSizeRows(); }
    void questionFitsTheScene()
    {
        QFETCH(QSize, stage);
        Quiz q(2, {{1, {QStringLiteral("Pendant les grandes vacances, mes cousins ont construit +une cabane en bois+ "
                                       "au fond du jardin, près du vieux puits.")}}},
               stage);
        QVERIFY(q.start({1}));
        const QRectF scene(0, 0, stage.width(), stage.height());
        const QRectF sentence = q.app().solo().view.clipPhrase->stageBounds();
        const QRectF box = q.h->obj(QStringLiteral("boxChoix"))->stageBounds();
        QVERIFY(scene.contains(box));
        QVERIFY(scene.contains(sentence));
        QVERIFY2(sentence.bottom() <= box.top(), qPrintable(QStringLiteral("%1 > %2").arg(sentence.bottom()).arg(box.top())));
        QVERIFY(q.answer(true));
        QVERIFY(scene.contains(q.h->obj(QStringLiteral("correction"))->stageBounds()));
    }
};

QTEST_MAIN(TestQuizzes)
#include "tst_quizzes.moc"
