// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The word-class hunt played as a pupil plays it: the class choice on the options screen, the
// underline, the corrections, the recaps and the results, through real taps on the manual clock,
// with small banks written to a temporary folder.
#include <QTemporaryDir>
#include <QtTest>

#include "games/classes/ClassHunt.h"
#include "kit/RecapButton.h"
#include "tests/ui/support/AppHarness.h"

namespace {
const QColor green(0xC9, 0xDB, 0x70);
const QColor red(0xE6, 0x45, 0x40);
const QColor selection(0x9B, 0xE4, 0xEE);
const QColor white(Qt::white);

// The classes chosen at start-up: adjective, adverb, pronoun.
const QList<int> defaultClasses = {2, 3, 4};

// Every helper returns whether its steps held; the test checks it, so that a failed step stops
// the test there.
struct Game {
    QTemporaryDir dir;
    std::unique_ptr<AppHarness> h;
    bool banksWritten = true;

    // The banks of those classes (by class number), and the application on the menu.
    explicit Game(const QMap<int, QStringList>& banks, QSize stage = {1024, 768})
    {
        for (auto it = banks.cbegin(); it != banks.cend(); ++it)
            banksWritten = banksWritten
                && writeFile(dir.path(), QStringLiteral("4/%1.xml").arg(it.key()), bankXml(it.value(), QStringLiteral("mot")));
        HarnessOptions o;
        o.dataDir = dir.path();
        o.stage = stage;
        h = std::make_unique<AppHarness>(o);
    }
    // The same sentences in the bank of every class chosen at start, so any draw asks them.
    static QMap<int, QStringList> everyDefaultClass(const QStringList& sentences)
    {
        QMap<int, QStringList> banks;
        for (int c : defaultClasses)
            banks[c] = sentences;
        return banks;
    }
    AppTimeline& app() { return h->app(); }
    const CategoryState& classes() { return app().category(4); }
    SentenceView& view() { return app().solo().view; }

    [[nodiscard]] bool toOptions() { return banksWritten && h->enterGame(4); }
    // A box button pressed and released, as a finger does.
    [[nodiscard]] bool press(const QString& path)
    {
        DisplayObject* bt = h->obj(path);
        if (!bt)
            return false;
        const QPointF p = bt->stageBounds().center();
        h->platform().stage->press(p);
        h->platform().stage->release(p);
        h->wait(0.4);
        return true;
    }
    // The class box's button, whichever frame shows, opens the class-choice panel.
    [[nodiscard]] bool openChoice()
    {
        DisplayObject* box = h->obj(QStringLiteral("options.boxClasse"));
        if (!box || !h->tap(QStringLiteral("options.boxClasse.") + (box->frame() == 1 ? "btChoix" : "btModifChoix")))
            return false;
        h->wait(0.5);
        return h->obj(QStringLiteral("clipClasses")) != nullptr;
    }
    [[nodiscard]] bool toggle(int classe)
    {
        const bool tapped = h->tap(QStringLiteral("clipClasses.c%1").arg(classe));
        h->wait(0.35);
        return tapped;
    }
    [[nodiscard]] bool closeChoice()
    {
        if (!h->tap(QStringLiteral("clipClasses.btQuitter")))
            return false;
        h->wait(0.5);
        return !h->obj(QStringLiteral("clipClasses")) && !h->obj(QStringLiteral("fondTrans"));
    }
    // Through the class-choice panel: exactly these classes chosen.
    [[nodiscard]] bool choose(const QList<int>& wanted)
    {
        if (!openChoice())
            return false;
        for (int c = 1; c <= 10; ++c)
            if ((classes().selection.value(c) == 1) != wanted.contains(c) && !toggle(c))
                return false;
        return closeChoice();
    }
    // Options chosen by pressing the boxes' buttons, then validate; waits for the first question
    // to be ready for an answer.
    [[nodiscard]] bool start(int questionsChoice = 1, int delayChoice = 1)
    {
        if (!press(QStringLiteral("options.boxQuestions.bt0%1").arg(questionsChoice))
            || !press(QStringLiteral("boxDelai.bt0%1").arg(delayChoice)) || !h->tap(QStringLiteral("options.btValider")))
            return false;
        h->wait(2.0);
        h->sounds();
        return h->screen() == 21 && app().solo().numQuestion == 1 && view().id_manip == Gesture::Underline;
    }
    [[nodiscard]] bool startWith(const QList<int>& wanted, int questionsChoice = 1, int delayChoice = 1)
    {
        return toOptions() && choose(wanted) && start(questionsChoice, delayChoice);
    }
    int blockShowing(const QString& text)
    {
        for (int i = 0; i < view().arrayBlocs.size(); ++i)
            if (view().texteDuBloc(view().arrayBlocs[i]) == text)
                return i;
        return -1;
    }
    [[nodiscard]] bool tapBlock(int index)
    {
        const bool tapped = h->tap(QStringLiteral("arrayBlocs.%1").arg(index));
        h->wait(0.35);
        return tapped;
    }
    // Taps the first block showing that text; false when no block shows it.
    [[nodiscard]] bool underline(const QString& text)
    {
        const int i = blockShowing(text);
        return i >= 0 && tapBlock(i);
    }
    QStringList underlined()
    {
        QStringList texts;
        for (const Obj& b : view().blocsEncadres)
            texts << view().texteDuBloc(b);
        return texts;
    }
    QColor tintAt(int index)
    {
        const ColorTransform ct = view().arrayBlocs.value(index)->colorTransform();
        return ct.isIdentity() ? white : ct.colour();
    }
    [[nodiscard]] bool validate()
    {
        const bool tapped = h->tap(QStringLiteral("btValider"));
        h->wait(0.5);
        return tapped;
    }
    void next()
    {
        h->tapAt(10, 400);
        h->wait(2.0);
    }
    QString barText(const char* name) { return h->text(QStringLiteral("infos.") + QLatin1String(name)); }
    // Whether the class box c<n> of that panel shows its tick.
    bool ticked(const QString& panel, int classe)
    {
        DisplayObject* tick = h->obj(QStringLiteral("%1.c%2.coche").arg(panel).arg(classe));
        return tick && tick->alpha() > 0.99 && tick->scaleX() > 0;
    }
};

const QString dogAndCat = QStringLiteral("Le +chien+ aboie +tout_à_coup+, puis le +chat+ s'enfuit.");
}

class ClassHuntTest : public QObject {
    Q_OBJECT
private slots:
    // With the classes of start-up the class box reads "3 classes" and validate answers.
    void defaultsShowThreeClassesChosen()
    {
        Game g(Game::everyDefaultClass({dogAndCat}));
        QVERIFY(g.toOptions());
        QCOMPARE(g.h->obj("options.boxClasse")->frame(), 2);
        QCOMPARE(g.h->text("options.boxClasse.info"), QStringLiteral("3 classes sélectionnées"));
        QCOMPARE(g.classes().count, 3);
        QVERIFY(!g.h->obj("options.bloque")->mouseEnabled());
        QVERIFY(g.h->tap("options.btValider"));
        g.h->wait(0.5);
        QCOMPARE(g.h->screen(), 21);
    }

    // Ticks change the classes at once, but the options panel follows only when the class-choice
    // panel closes: its class box, and the cover over validate.
    void classChoiceReachesTheOptionsWhenItCloses_data()
    {
        QTest::addColumn<QList<int>>("toggled");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("info");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("none left") << QList<int>{2, 3, 4} << 1 << QString() << true;
        QTest::newRow("one left") << QList<int>{3, 4} << 2 << "Une classe sélectionnée" << false;
        QTest::newRow("one more") << QList<int>{10} << 2 << "4 classes sélectionnées" << false;
        QTest::newRow("none, then one") << QList<int>{2, 3, 4, 9} << 2 << "Une classe sélectionnée" << false;
    }
    void classChoiceReachesTheOptionsWhenItCloses()
    {
        QFETCH(QList<int>, toggled);
        QFETCH(int, frame);
        QFETCH(QString, info);
        QFETCH(bool, blocked);
        Game g(Game::everyDefaultClass({dogAndCat}));
        QVERIFY(g.toOptions());
        QVERIFY(g.openChoice());
        QVERIFY(g.h->obj("fondTrans"));
        g.h->sounds();
        int count = 3;
        for (int c : toggled) {
            const bool wasChosen = g.classes().selection.value(c) == 1;
            QVERIFY(g.toggle(c));
            count += wasChosen ? -1 : 1;
            QCOMPARE(g.classes().selection.value(c), wasChosen ? 0 : 1);
            QCOMPARE(g.classes().count, count);
            QCOMPARE(g.ticked("clipClasses", c), !wasChosen);
            // The options panel has not moved yet.
            QCOMPARE(g.h->obj("options.boxClasse")->frame(), 2);
            QCOMPARE(g.h->text("options.boxClasse.info"), QStringLiteral("3 classes sélectionnées"));
            QVERIFY(!g.h->obj("options.bloque")->mouseEnabled());
        }
        // The panel is modal: validate cannot be reached under its overlay.
        QVERIFY(g.h->tap("options.btValider"));
        g.h->wait(0.5);
        QCOMPARE(g.h->screen(), 20);

        QVERIFY(g.closeChoice());
        QCOMPARE(g.h->sounds(), QStringList());   // neither opening nor closing makes a sound
        QCOMPARE(g.h->obj("options.boxClasse")->frame(), frame);
        if (!info.isEmpty())
            QCOMPARE(g.h->text("options.boxClasse.info"), info);
        DisplayObject* cover = g.h->obj("options.bloque");
        QCOMPARE(cover->mouseEnabled(), blocked);
        QCOMPARE(cover->alpha(), blocked ? 1.0 : 0.0);
        QVERIFY(g.h->tap("options.btValider"));
        g.h->wait(0.5);
        QCOMPARE(g.h->screen(), blocked ? 20 : 21);
    }

    // The class box's button of either frame opens the panel again, which shows the last choice.
    void choicesOutliveTheOptionsScreen()
    {
        Game g(Game::everyDefaultClass({dogAndCat}));
        QVERIFY(g.toOptions());
        QVERIFY(g.choose({}));
        QVERIFY(g.choose({5, 6}));
        QVERIFY(g.h->tap("clipQuitte.btQuitte"));
        g.h->wait(1.0);
        QCOMPARE(g.h->screen(), 2);
        QVERIFY(g.toOptions());
        QCOMPARE(g.h->text("options.boxClasse.info"), QStringLiteral("2 classes sélectionnées"));
        QVERIFY(g.openChoice());
        for (int c = 1; c <= 10; ++c)
            QCOMPARE(g.ticked("clipClasses", c), c == 5 || c == 6);
    }

    // One word at a time, shown by its colour alone; punctuation never reacts; words joined in
    // the markup are one word.
    void underlineGesture_data()
    {
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("underlined");   // empty: nothing
        QTest::newRow("same word twice") << QStringList{"chien", "chien"} << QString();
        QTest::newRow("second word moves the underline") << QStringList{"chien", "aboie"} << "aboie";
        QTest::newRow("back to the first") << QStringList{"chien", "aboie", "chien"} << "chien";
        QTest::newRow("punctuation inert") << QStringList{",", "."} << QString();
        QTest::newRow("punctuation keeps the underline") << QStringList{"chat", ",", "."} << "chat";
        QTest::newRow("joined words as one") << QStringList{"tout à coup"} << "tout à coup";
        QTest::newRow("an elided word") << QStringList{"s'enfuit"} << "s'enfuit";
    }
    void underlineGesture()
    {
        QFETCH(QStringList, taps);
        QFETCH(QString, underlined);
        Game g(Game::everyDefaultClass({dogAndCat}));
        QVERIFY(g.toOptions());
        QVERIFY(g.start());
        for (const QString& word : taps)
            QVERIFY2(g.underline(word), qPrintable(word));
        QCOMPARE(g.underlined(), underlined.isEmpty() ? QStringList() : QStringList{underlined});
        for (int i = 0; i < g.view().arrayBlocs.size(); ++i) {
            DisplayObject* bloc = g.view().arrayBlocs[i];
            const QString text = g.view().texteDuBloc(bloc);
            const bool isUnderlined = text == underlined;
            QCOMPARE(bloc->property("select").toBool(), isUnderlined);
            QCOMPARE(g.tintAt(i), isUnderlined ? selection : white);
            QVERIFY2(bloc->graphics().isEmpty(), qPrintable(text + " has a line drawn"));
            const bool punctuation = text == QLatin1String(",") || text == QLatin1String(".");
            QCOMPARE(bloc->buttonMode(), !punctuation);
        }
    }

    // The validate button refuses an empty answer and stops the countdown; the question then
    // waits for a word without a time limit.
    void validatingWithNothingUnderlinedStopsTheCountdown()
    {
        Game g(Game::everyDefaultClass({dogAndCat}));
        QVERIFY(g.toOptions());
        QVERIFY(g.start(1, 4));
        g.h->wait(2);
        DisplayObject* bar = g.h->obj("infos.clipTime");
        QVERIFY(g.validate());
        const double left = bar->scaleX();
        QVERIFY(left > 0.5 && left < 1.0);
        g.h->wait(12);
        QCOMPARE(bar->scaleX(), left);
        QVERIFY(!g.h->obj("correction"));
        QCOMPARE(g.app().solo().verbes_erreurs, 0);
        QVERIFY(g.underline("chat"));
        QVERIFY(g.validate());
        QCOMPARE(g.h->obj("correction")->frame(), 1);
    }

    // Right: the word green; wrong: the word red and every block bearing a marked word's text
    // green; the time running out judges what is underlined then.
    void correctionColours_data()
    {
        QTest::addColumn<QString>("word");        // empty: nothing underlined
        QTest::addColumn<bool>("timeOut");
        QTest::addColumn<bool>("right");
        QTest::newRow("a marked word") << "chat" << false << true;
        QTest::newRow("another word") << "aboie" << false << false;
        QTest::newRow("time out, a marked word") << "chien" << true << true;
        QTest::newRow("time out, another word") << "puis" << true << false;
        QTest::newRow("time out, nothing") << QString() << true << false;
    }
    void correctionColours()
    {
        QFETCH(QString, word);
        QFETCH(bool, timeOut);
        QFETCH(bool, right);
        Game g(Game::everyDefaultClass({dogAndCat}));
        QVERIFY(g.toOptions());
        QVERIFY(g.start(1, timeOut ? 4 : 1));
        if (!word.isEmpty())
            QVERIFY(g.underline(word));
        if (timeOut)
            g.h->wait(10.5);
        else
            QVERIFY(g.validate());
        QCOMPARE(g.app().solo().delaiDepasse, timeOut);
        QCOMPARE(g.h->sounds(), QStringList{right ? "Juste" : "Faux"});
        DisplayObject* panel = g.h->obj("correction");
        QVERIFY(panel);
        QCOMPARE(panel->assetClass(), QStringLiteral("Correction4"));
        QCOMPARE(panel->frame(), right ? 1 : 2);
        const QStringList marked = {"chien", "tout à coup", "chat"};
        for (int i = 0; i < g.view().arrayBlocs.size(); ++i) {
            const QString text = g.view().texteDuBloc(g.view().arrayBlocs[i]);
            QColor expected = white;
            if (text == word)
                expected = right ? green : red;
            else if (!right && marked.contains(text))
                expected = green;
            QCOMPARE(g.tintAt(i), expected);
        }
        QCOMPARE(g.app().solo().verbes_identifies, right ? 1 : 0);
        QCOMPARE(g.app().solo().verbes_erreurs, right ? 0 : 1);
        QCOMPARE(g.barText("score"), right ? QStringLiteral("100%") : QStringLiteral("0%"));
        // Nothing answers during the correction but the tap that goes on.
        QCOMPARE(g.view().id_manip, Gesture::None);
        QVERIFY(!g.h->obj("btValider")->hasListener(PointerEventType::Tap));
        QVERIFY(!g.h->obj("clipQuitte.btQuitte")->hasListener(PointerEventType::Tap));
    }

    // A determiner marked once, the same text unmarked as a pronoun: either is right.
    void aWordOccurringTwiceIsJudgedByItsText()
    {
        Game g(Game::everyDefaultClass({QStringLiteral("Il prend +le+ livre et le range.")}));
        QVERIFY(g.toOptions());
        QVERIFY(g.start());
        QCOMPARE(g.app().solo().arraySol, QStringList{"le"});
        QVERIFY(g.tapBlock(5));
        QCOMPARE(g.underlined(), QStringList{"le"});
        QVERIFY(g.validate());
        QCOMPARE(g.h->sounds(), QStringList{"Juste"});
        QCOMPARE(g.h->obj("correction")->frame(), 1);
        QCOMPARE(g.tintAt(5), green);
        QCOMPARE(g.tintAt(2), white);
    }

    // Each question draws one of the classes in play and names it in the banner; a class whose
    // bank has no sentence at that question is not drawn, and the series ends when none has.
    void aBankThatRanOutIsNotDrawn()
    {
        Game g({{2, {QStringLiteral("Un +grand+ arbre.")}},
                {3, {QStringLiteral("Il court +vite+."), QStringLiteral("Il marche +lentement+.")}},
                {4, {QStringLiteral("+Il+ dort."), QStringLiteral("+Elle+ rit.")}}});
        QVERIFY(g.toOptions());
        QVERIFY(g.start(1, 1));   // 5 questions asked for
        const QStringList names = {"", "un nom", "un adjectif", "un adverbe", "un pronom"};
        for (int q = 1; q <= 2; ++q) {
            const int c = g.app().game<ClassHunt>(4).classe;
            QVERIFY(defaultClasses.contains(c));
            QVERIFY2(q == 1 || c != 2, "the adjective bank has one sentence");
            QCOMPARE(g.h->text("consigne.val"), names[c]);
            QCOMPARE(g.app().solo().texte, g.app().loading().arrayExerciceParCategorie.value(c).value(q));
            QVERIFY(g.tapBlock(int(g.view().arrayBlocs.size()) - 2));
            QVERIFY(g.validate());
            g.next();
        }
        // No bank reaches a third sentence: the results count the two questions asked.
        QCOMPARE(g.app().chrome().nbQuestions, 2);
        QVERIFY(g.h->obj("bilan"));
        QCOMPARE(g.h->obj("bilan")->assetClass(), QStringLiteral("FinExo4"));
        const int right = g.app().solo().verbes_identifies, wrong = g.app().solo().verbes_erreurs;
        QCOMPARE(right + wrong, 2);
        QCOMPARE(g.h->text("bilan.t02"), QStringLiteral("%1.").arg(right));
        QCOMPARE(g.h->text("bilan.t03"), QStringLiteral("%1.").arg(wrong));
    }

    // The bar counts the chosen classes; its button shows the recap while it is pointed at or
    // held, also during a correction, whose tap it does not take.
    void barShowsTheRecapOfTheChosenClasses()
    {
        Game g(Game::everyDefaultClass({dogAndCat, dogAndCat}));
        QVERIFY(g.toOptions());
        QVERIFY(g.start());
        QCOMPARE(g.barText("text02"), QStringLiteral("3 classes"));
        DisplayObject* bt = g.h->obj("infos.btClasses");
        g.h->platform().stage->sendOver(bt);
        g.h->wait(0.4);
        QVERIFY(g.h->obj("recapClasses"));
        for (int c = 1; c <= 10; ++c)
            QCOMPARE(g.ticked("recapClasses", c), defaultClasses.contains(c));
        // A display only: the button under it keeps the pointer.
        QCOMPARE(g.h->platform().stage->hitTest(bt->stageBounds().center()), bt);
        g.h->platform().stage->sendOut(bt);
        QVERIFY(!g.h->obj("recapClasses"));

        QVERIFY(g.underline("chat"));
        QVERIFY(g.validate());
        g.h->wait(0.3);
        const QPointF p = bt->stageBounds().center();
        g.h->platform().stage->press(p);
        QVERIFY(g.h->obj("recapClasses"));
        g.h->wait(recapHoldSeconds + 0.1);
        g.h->platform().stage->release(p);
        g.h->wait(0.5);
        QVERIFY(!g.h->obj("recapClasses"));
        QVERIFY(g.h->obj("correction"));
        QCOMPARE(g.app().solo().numQuestion, 1);
        g.next();
        QCOMPARE(g.app().solo().numQuestion, 2);
        // Still there on the next question.
        g.h->platform().stage->sendOver(bt);
        QVERIFY(g.h->obj("recapClasses"));
    }

    // A missing bank, or one with no sentence, is named; its class is never drawn, but the bar,
    // the recap and the results go on counting it among the classes chosen.
    void aMissingBankIsNamedAndStillCounted_data()
    {
        QTest::addColumn<bool>("written");
        QTest::addColumn<QStringList>("pronouns");
        QTest::newRow("no file") << false << QStringList{};
        QTest::newRow("no entry") << true << QStringList{};
        QTest::newRow("only empty entries") << true << QStringList{"", " "};
    }
    void aMissingBankIsNamedAndStillCounted()
    {
        QFETCH(bool, written);
        QFETCH(QStringList, pronouns);
        const QStringList sentences = {dogAndCat, dogAndCat, dogAndCat};
        QMap<int, QStringList> banks{{2, sentences}, {3, sentences}};
        if (written)
            banks[4] = pronouns;
        Game g(banks);
        QVERIFY(g.toOptions());
        QVERIFY(g.h->tap("options.btValider"));
        g.h->wait(1.5);
        QVERIFY(g.h->obj("erreurPanel"));
        QCOMPARE(g.h->obj("erreurPanel")->assetClass(), QStringLiteral("XMLError2"));
        QCOMPARE(g.h->text("erreurPanel.info"), QStringLiteral("Pronom."));
        g.h->tapAt(10, 700);
        g.h->wait(1.5);
        QCOMPARE(g.classes().inPlay, (QList<int>{2, 3}));
        QCOMPARE(g.classes().count, 3);
        QCOMPARE(g.barText("text02"), QStringLiteral("3 classes"));
        for (int q = 1; q <= 3; ++q) {
            QVERIFY(g.app().game<ClassHunt>(4).classe != 4);
            QVERIFY(g.underline("chat"));
            QVERIFY(g.validate());
            g.next();
        }
        QVERIFY(g.h->obj("bilan"));
        QCOMPARE(g.h->text("bilan.t01"), QStringLiteral("3."));
        QCOMPARE(g.h->text("bilan.t02"), QStringLiteral("3."));
        QCOMPARE(g.h->text("bilan.t03"), QStringLiteral("0."));
    }

    // The results: counts, the recap once the panel is in place, and replay to the options with
    // the last choice of classes.
    void resultsCountAndReplayKeepsTheClasses()
    {
        Game g(Game::everyDefaultClass({dogAndCat, dogAndCat, dogAndCat, dogAndCat, dogAndCat}));
        QVERIFY(g.toOptions());
        QVERIFY(g.choose({2, 4}));
        QVERIFY(g.start());
        const QStringList answers = {"chat", "aboie", "chien", "le", "tout à coup"};
        for (const QString& word : answers) {
            QVERIFY(g.underline(word));
            QVERIFY(g.validate());
            g.next();
        }
        QCOMPARE(g.h->sounds().last(), QStringLiteral("Fin"));
        QVERIFY(!g.h->obj("consigne"));
        QVERIFY(!g.h->obj("infos"));
        QCOMPARE(g.h->text("bilan.t01"), QStringLiteral("2."));
        QCOMPARE(g.h->text("bilan.t02"), QStringLiteral("3."));
        QCOMPARE(g.h->text("bilan.t03"), QStringLiteral("2."));
        g.h->wait(1.5);
        QCOMPARE(g.h->text("bilan.scoreT"), QStringLiteral("60 %"));
        DisplayObject* bt = g.h->obj("bilan.btClasses");
        g.h->platform().stage->sendOver(bt);
        g.h->wait(0.4);
        QVERIFY(g.h->obj("recapClasses"));
        QCOMPARE(g.h->obj("recapClasses")->parentObject(), g.h->obj("bilan"));
        QCOMPARE(g.h->obj("recapClasses")->y(), -220.0);
        for (int c = 1; c <= 10; ++c)
            QCOMPARE(g.ticked("recapClasses", c), c == 2 || c == 4);
        // The recap lies over its button: the pointer closes it by leaving both.
        g.h->platform().stage->hover(QPointF(10, g.app().H() - 10));
        QVERIFY(!g.h->obj("recapClasses"));

        QVERIFY(g.h->tap("bilan.btRejouer"));
        g.h->wait(1.0);
        QCOMPARE(g.h->screen(), 20);
        QCOMPARE(g.h->text("options.boxClasse.info"), QStringLiteral("2 classes sélectionnées"));
    }

    // The recap does not open while the results panel enters.
    void resultsRecapWaitsForThePanel()
    {
        Game g(Game::everyDefaultClass({dogAndCat}));
        QVERIFY(g.toOptions());
        QVERIFY(g.start());
        QVERIFY(g.underline("chat"));
        QVERIFY(g.validate());
        g.h->tapAt(10, 400);
        g.h->wait(0.7);   // the sentence and the bar have faded: the panel is entering
        DisplayObject* panel = g.h->obj("bilan");
        QVERIFY(panel && panel->alpha() < 1.0);
        g.h->platform().stage->sendOver(g.h->obj("bilan.btClasses"));
        QVERIFY(!g.h->obj("recapClasses"));
        g.h->wait(0.5);
        g.h->platform().stage->sendOver(g.h->obj("bilan.btClasses"));
        QVERIFY(g.h->obj("recapClasses"));
    }

    // The time running out while the quit dialog is open closes it and corrects the question;
    // confirming the quit leads home with nothing of the game left.
    void quittingDuringAQuestion()
    {
        Game g(Game::everyDefaultClass({dogAndCat, dogAndCat}));
        QVERIFY(g.toOptions());
        QVERIFY(g.start(1, 4));
        QVERIFY(g.h->tap("clipQuitte.btQuitte"));
        g.h->wait(0.5);
        QVERIFY(g.app().chrome().confirmQuitEstAffiche);
        g.h->wait(10);
        QVERIFY(!g.app().chrome().confirmQuitEstAffiche);
        QCOMPARE(g.h->obj("correction")->frame(), 2);
        g.next();

        QVERIFY(g.h->tap("clipQuitte.btQuitte"));
        g.h->wait(0.5);
        QVERIFY(g.h->tap("confirmQuit.btQuitter"));
        g.h->wait(1.0);
        QCOMPARE(g.h->screen(), 2);
        for (const char* gone : {"consigne", "infos", "btValider", "clipPhrase", "bandeau", "clipQuitte", "recapClasses"})
            QVERIFY2(!g.h->obj(QLatin1String(gone)), gone);
        QCOMPARE(g.h->obj("fond")->y(), 0.0);
    }

    // Two players: the banks are loaded for the duel, in file order, before its screen.
    void twoPlayersLoadTheBanksInFileOrder()
    {
        const QStringList sentences = {QStringLiteral("Un +grand+ arbre."), QStringLiteral("Une +belle+ fleur."),
                                       QStringLiteral("Un +vieux+ mur.")};
        Game g({{2, sentences}, {3, sentences}, {4, sentences}});
        QVERIFY(g.toOptions());
        QVERIFY(g.press("options.boxJoueurs.bt02"));
        QVERIFY(g.h->tap("options.btValider"));
        g.h->wait(0.35);
        QVERIFY(!g.h->obj("bandeau"));
        QVERIFY(!g.h->obj("clipQuitte"));
        g.h->wait(1.0);
        QCOMPARE(g.h->screen(), 23);
        for (int c : defaultClasses)
            QCOMPARE(g.app().loading().arrayExerciceParCategorie.value(c), QStringList{"rien"} + sentences);
    }
};

QTEST_MAIN(ClassHuntTest)
#include "tst_classes.moc"
