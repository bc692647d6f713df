// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The verb hunt played as a pupil plays it: real taps through the hit tests, time passing
// on the manual clock, banks written to a temporary folder.
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "games/verbs/VerbHunt.h"
#include "tests/ui/support/AppHarness.h"

namespace {
const QColor green(0xC9, 0xDB, 0x70);
const QColor red(0xE6, 0x45, 0x40);
const QColor selection(0x9B, 0xE4, 0xEE);

// Every helper returns whether its steps held; the test checks it, so that a failed step
// stops the test there.
struct Game {
    QTemporaryDir dir;
    std::unique_ptr<AppHarness> h;
    bool banksWritten = false;

    // A verb-hunt bank at both levels, and the application on the menu.
    Game(const QStringList& level1, const QStringList& level2, QSize stage = {1024, 768})
    {
        banksWritten = writeFile(dir.path(), QStringLiteral("1/niv1.xml"), bankXml(level1))
            && writeFile(dir.path(), QStringLiteral("1/niv2.xml"), bankXml(level2));
        HarnessOptions o;
        o.dataDir = dir.path();
        o.stage = stage;
        h = std::make_unique<AppHarness>(o);
    }
    AppTimeline& app() { return h->app(); }

    // The options screen, options chosen by pressing the boxes' buttons, then validate; waits
    // for the first question.
    [[nodiscard]] bool start(int level, int delayChoice = 1)
    {
        if (!banksWritten || !h->enterGame(1) || !press(QStringLiteral("options.boxNiveau.bt0%1").arg(level))
            || !press(QStringLiteral("boxDelai.bt0%1").arg(delayChoice)) || !h->tap(QStringLiteral("options.btValider")))
            return false;
        h->wait(2.0);
        h->sounds();
        return h->screen() == 6 && app().solo().numQuestion == 1;
    }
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
    // Taps the first block showing that text; false when no block shows it.
    [[nodiscard]] bool frame(const QString& text)
    {
        for (int i = 0; i < app().solo().view.arrayBlocs.size(); ++i)
            if (app().texteDuBloc(app().solo().view.arrayBlocs[i]) == text) {
                const bool tapped = h->tap(QStringLiteral("arrayBlocs.%1").arg(i));
                h->wait(0.35);
                return tapped;
            }
        return false;
    }
    // The first block that is neither a solution nor punctuation.
    QString someOtherWord()
    {
        for (const Obj& b : app().solo().view.arrayBlocs) {
            const QString t = app().texteDuBloc(b);
            if (t.size() > 1 && !app().solo().arraySol.contains(t))
                return t;
        }
        return {};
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
    // The whole series of a one-sentence bank, its verb framed: the results panel entering.
    [[nodiscard]] bool playToTheResults()
    {
        if (!start(1) || !frame(app().solo().arraySol.value(0)) || !validate())
            return false;
        next();
        return h->obj(QStringLiteral("bilan")) != nullptr;
    }
    QString barScore() { return h->text(QStringLiteral("infos.score")); }
    QColor tintOf(const QString& text)
    {
        for (const Obj& b : app().solo().view.arrayBlocs)
            if (app().texteDuBloc(b) == text)
                return b->colorTransform().colour();
        return {};
    }
    // What covers the whole scene: the dimming overlay, or anything unnamed that large. With no
    // dialog open there should be none: one left behind stays over the question for the rest of
    // the run, one more at each reopening.
    QStringList fullSceneOverlays()
    {
        const QRectF scene(0, 0, app().W(), app().H());
        QStringList found;
        std::function<void(DisplayObject*)> walk = [&](DisplayObject* parent) {
            for (DisplayObject* child : parent->children()) {
                const QRectF bounds = child->stageBounds().adjusted(-1, -1, 1, 1);
                if (child->name() == QLatin1String("fondTrans") || (child->name().isEmpty() && bounds.contains(scene)))
                    found << QStringLiteral("%1 \"%2\" alpha %3").arg(child->assetClass(), child->name()).arg(child->alpha());
                walk(child);
            }
        };
        walk(h->platform().stage->root());
        return found;
    }
};

// The size of an asset as drawn, before the screens scale it.
QSizeF nativeSize(AppTimeline& app, const QString& assetClass)
{
    std::unique_ptr<DisplayObject> asset(app.make(assetClass));
    return {asset->width(), asset->height()};
}

bool within(double actual, double expected)
{
    return qAbs(actual - expected) <= 0.5;
}

const QStringList oneVerb = {
    QStringLiteral("Le chat +dort+ au soleil."),
    QStringLiteral("Nous +avons_mangé+ des crêpes."),
    QStringLiteral("Demain, Léa +partira+ tôt."),
};
const QStringList threeVerbs = {
    QStringLiteral("Il +court+, +saute+ et +crie+ de joie."),
};
}

class VerbHuntTest : public QObject {
    Q_OBJECT
private slots:
    // A whole level-1 series: right, wrong, right; the bar's percentage after each correction,
    // then the results panel with its counts, percentage and stars.
    void levelOneSeriesToTheResults()
    {
        Game g(oneVerb, threeVerbs);
        QVERIFY(g.start(1));
        QCOMPARE(g.app().chrome().nbQuestions, 3);   // a short bank makes a shorter series

        QVERIFY(g.frame(g.app().solo().arraySol.first()));
        QVERIFY(g.validate());
        QCOMPARE(g.h->sounds(), QStringList{"Juste"});
        QCOMPARE(g.barScore(), QStringLiteral("100%"));
        QCOMPARE(g.tintOf(g.app().solo().arraySol.first()), green);
        g.next();

        const QString verb = g.app().solo().arraySol.first();
        const QString other = g.someOtherWord();
        QVERIFY(g.frame(other));
        QVERIFY(g.validate());
        QCOMPARE(g.h->sounds(), QStringList{"Faux"});
        QCOMPARE(g.barScore(), QStringLiteral("50%"));
        QCOMPARE(g.tintOf(other), red);
        QCOMPARE(g.tintOf(verb), selection);    // the missed verb stands out
        QVERIFY(g.h->obj(QStringLiteral("correction")));
        QCOMPARE(g.h->obj(QStringLiteral("correction"))->frame(), 2);
        g.next();

        QVERIFY(g.frame(g.app().solo().arraySol.first()));
        QVERIFY(g.validate());
        QCOMPARE(g.h->sounds(), QStringList{"Juste"});
        QCOMPARE(g.barScore(), QStringLiteral("67%"));
        g.next();

        QVERIFY(g.h->obj(QStringLiteral("bilan")));
        QCOMPARE(g.h->sounds(), QStringList{"Fin"});
        auto count = [&](const char* name) { return g.h->text(QStringLiteral("bilan.") + QLatin1String(name)); };
        QCOMPARE(count("t01"), QStringLiteral("3."));
        QCOMPARE(count("t02"), QStringLiteral("2."));
        QCOMPARE(count("t03"), QStringLiteral("1."));
        g.h->wait(1.5);
        QCOMPARE(count("scoreT"), QStringLiteral("67 %"));
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(g.h->obj(QStringLiteral("bilan.fiveStars.s%1").arg(k))->alpha() > 0.99, k <= 3);

        // Replay leads back to the options, chosen afresh.
        QVERIFY(g.h->tap(QStringLiteral("bilan.btRejouer")));
        g.h->wait(1.0);
        QCOMPARE(g.h->screen(), 5);
        QCOMPARE(g.h->obj(QStringLiteral("options.boxNiveau"))->property("num").toInt(), 1);
    }

    // Level 2: verbs framed in any order are right; a partly right answer earns tenths.
    void levelTwoOrderAndPartialPoints_data()
    {
        QTest::addColumn<int>("verbsFramed");
        QTest::addColumn<int>("othersFramed");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("found");
        QTest::addColumn<int>("errors");
        QTest::newRow("all three, reversed") << 3 << 0 << true << 1.0 << 3 << 0;
        QTest::newRow("two verbs") << 2 << 0 << false << 0.7 << 2 << 0;
        QTest::newRow("two verbs, one other") << 2 << 1 << false << 0.3 << 2 << 1;
        QTest::newRow("one verb, two others") << 1 << 2 << false << 0.0 << 1 << 2;
        QTest::newRow("three verbs, one other") << 3 << 1 << false << 0.7 << 3 << 1;
    }
    void levelTwoOrderAndPartialPoints()
    {
        QFETCH(int, verbsFramed);
        QFETCH(int, othersFramed);
        QFETCH(bool, reversed);
        QFETCH(double, points);
        QFETCH(int, found);
        QFETCH(int, errors);
        Game g(oneVerb, threeVerbs);
        QVERIFY(g.start(2));
        QCOMPARE(g.app().solo().verbes_total, 3);
        QStringList verbs = {QStringLiteral("court"), QStringLiteral("saute"), QStringLiteral("crie")};
        if (reversed)
            std::reverse(verbs.begin(), verbs.end());
        for (int i = 0; i < verbsFramed; ++i)
            QVERIFY(g.frame(verbs[i]));
        const QStringList others = {QStringLiteral("joie"), QStringLiteral("Il")};
        for (int i = 0; i < othersFramed; ++i)
            QVERIFY(g.frame(others[i]));
        QVERIFY(g.validate());
        QCOMPARE(g.app().solo().score, points);
        QCOMPARE(g.app().solo().verbes_identifies, found);
        QCOMPARE(g.app().solo().verbes_erreurs, errors);
    }

    // At level 1 one block at a time is framed: framing another moves the frame there.
    void levelOneFramesOneBlockAtATime()
    {
        Game g(oneVerb, threeVerbs);
        QVERIFY(g.start(1));
        const QString verb = g.app().solo().arraySol.first();
        const QString other = g.someOtherWord();
        QVERIFY(g.frame(other));
        QVERIFY(g.frame(verb));
        QCOMPARE(g.app().solo().view.blocsEncadres.size(), 1);
        QCOMPARE(g.app().texteDuBloc(g.app().solo().view.blocsEncadres.first()), verb);
        QCOMPARE(g.tintOf(other), QColor(Qt::white));
        QCOMPARE(g.tintOf(verb), selection);
        QVERIFY(g.validate());
        QCOMPARE(g.h->sounds(), QStringList{"Juste"});
    }

    // Tapping a framed block again unframes it; punctuation never reacts.
    void framingTogglesAndPunctuationIgnored()
    {
        Game g(oneVerb, threeVerbs);
        QVERIFY(g.start(2));
        QVERIFY(g.frame(QStringLiteral("court")));
        QVERIFY(g.frame(QStringLiteral("court")));
        QVERIFY(g.app().solo().view.blocsEncadres.isEmpty());
        QVERIFY(g.frame(QStringLiteral(",")));
        QVERIFY(g.app().solo().view.blocsEncadres.isEmpty());
    }

    // Running out of time with nothing framed: wrong at both levels; one error at level 1 only.
    void timeOutWithNothingFramed_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("errors");
        QTest::newRow("level 1") << 1 << 1;
        QTest::newRow("level 2") << 2 << 0;
    }
    void timeOutWithNothingFramed()
    {
        QFETCH(int, level);
        QFETCH(int, errors);
        Game g(oneVerb, threeVerbs);
        QVERIFY(g.start(level, 4));   // 10 seconds a question
        QCOMPARE(g.app().chrome().countTime, 10);
        // The countdown starts once the validate button is in place, about a second after validating.
        g.h->wait(7.0);
        QVERIFY(!g.h->obj(QStringLiteral("correction")));
        g.h->wait(3.0);
        QCOMPARE(g.h->sounds(), QStringList{"Faux"});
        QCOMPARE(g.app().solo().verbes_erreurs, errors);
        QCOMPARE(g.app().solo().score, 0.0);
        for (const QString& verb : g.app().solo().arraySol)
            QCOMPARE(g.tintOf(verb), selection);
    }

    // Validate with nothing framed stops the countdown and leaves the question open.
    void validateWithNothingFramedWaitsWithoutLimit()
    {
        Game g(oneVerb, threeVerbs);
        QVERIFY(g.start(1, 4));
        QVERIFY(g.validate());
        g.h->wait(15.0);
        QVERIFY(!g.h->obj(QStringLiteral("correction")));
        QCOMPARE(g.app().solo().numQuestion, 1);
        QVERIFY(g.frame(g.app().solo().arraySol.first()));
        QVERIFY(g.validate());
        QCOMPARE(g.h->sounds(), QStringList{"Juste"});
    }

    // The time-out closes an open quit dialog, without its sound, and judges the answer.
    void timeOutClosesTheQuitDialogSilently()
    {
        Game g(oneVerb, threeVerbs);
        QVERIFY(g.start(1, 4));
        QVERIFY(g.h->tap(QStringLiteral("clipQuitte.btQuitte")));
        g.h->wait(0.5);
        QVERIFY(g.app().chrome().confirmQuitEstAffiche);
        QCOMPARE(g.h->sounds(), QStringList{"Close"});
        g.h->wait(10.0);
        QVERIFY(!g.app().chrome().confirmQuitEstAffiche);
        QCOMPARE(g.h->sounds(), QStringList{"Faux"});
    }

    // Quitting during a question through the dialog leads back to the menu.
    void quitDuringAQuestion()
    {
        Game g(oneVerb, threeVerbs);
        QVERIFY(g.start(1));
        QVERIFY(g.h->tap(QStringLiteral("clipQuitte.btQuitte")));
        g.h->wait(0.5);
        QVERIFY(g.h->tap(QStringLiteral("confirmQuit.btQuitter")));
        g.h->wait(1.0);
        QCOMPARE(g.h->screen(), 2);
        QVERIFY(!g.h->obj(QStringLiteral("clipPhrase")));
        QVERIFY(!g.h->obj(QStringLiteral("infos")));
        QCOMPARE(g.h->obj(QStringLiteral("fond"))->y(), 0.0);
    }

    // The stars and the count-up start only once the panel is in place.
    void resultsEntranceComesBeforeTheStars()
    {
        Game g(oneVerb, threeVerbs);
        QVERIFY(g.start(1));
        g.app().solo().score = g.app().chrome().nbQuestions;   // every answer right
        g.app().game<VerbHunt>(1).openBilan1();
        g.h->wait(0.25);
        QCOMPARE(g.h->obj(QStringLiteral("bilan.fiveStars.s1"))->alpha(), 0.0);
        g.h->wait(0.1);
        auto score = [&] { return g.h->text(QStringLiteral("bilan.scoreT")); };
        QVERIFY(score() != QStringLiteral("100 %"));
        g.h->wait(2.0);
        QCOMPARE(score(), QStringLiteral("100 %"));
        QVERIFY(g.h->obj(QStringLiteral("bilan.fiveStars.s5"))->alpha() > 0.99);
    }

    // The quit dialog is 0.34 of the scene high, its proportions kept, whatever the stage. Its
    // robot is lifted afterwards to peek over the top edge: the panel itself is what is sized.
    void quitDialogIsScaledToItsShareOfTheSceneHeight_data() { addStageSizeRows(); }
    void quitDialogIsScaledToItsShareOfTheSceneHeight()
    {
        QFETCH(QSize, stage);
        Game g(oneVerb, threeVerbs, stage);
        QVERIFY(g.start(1));
        QVERIFY(g.h->tap(QStringLiteral("clipQuitte.btQuitte")));
        g.h->wait(0.5);
        DisplayObject* dialog = g.h->obj(QStringLiteral("confirmQuit"));
        QVERIFY(dialog);
        const QSizeF native = nativeSize(g.app(), QStringLiteral("ConfirmQuit"));
        const double height = dialog->scaleY() * native.height();
        const double width = dialog->scaleX() * native.width();
        const double expected = 0.34 * stage.height();
        QVERIFY2(within(height, expected), qPrintable(QString::number(height)));
        QVERIFY2(within(width, expected * native.width() / native.height()), qPrintable(QString::number(width)));
    }

    // The results panel is 0.6 of the scene high, 0.85 on screens wider than 1.8:1, and keeps
    // the proportions of its artwork; where that would not fit between the title band and the
    // bottom edge, or across the scene, it is shrunk to fit with a small margin.
    void resultsPanelHeightFollowsTheScreenShape_data()
    {
        QTest::addColumn<QSize>("stage");
        QTest::addColumn<double>("heightShare");
        QTest::newRow("1024x768") << QSize(1024, 768) << 0.6;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 0.6;
        QTest::newRow("2560x1080, wider than 1.8:1") << QSize(2560, 1080) << 0.85;
        QTest::newRow("768x1024, upright") << QSize(768, 1024) << 0.6;
    }
    void resultsPanelHeightFollowsTheScreenShape()
    {
        QFETCH(QSize, stage);
        QFETCH(double, heightShare);
        Game g({QStringLiteral("Le chat +dort+ au soleil.")}, threeVerbs, stage);
        QVERIFY(g.playToTheResults());
        g.h->wait(2.0);
        DisplayObject* panel = g.h->obj(QStringLiteral("bilan"));
        QVERIFY(panel);
        const double margin = 0.01 * std::min(stage.width(), stage.height());
        const double band = g.h->obj(QStringLiteral("bandeau"))->height();
        const double height = std::min({heightShare * stage.height(), stage.height() - band - 2 * margin,
                                        (stage.width() - 2 * margin) * 452.0 / 863.0});
        QVERIFY2(within(panel->height(), height), qPrintable(QString::number(panel->height())));
        QVERIFY2(within(panel->width(), height * 863.0 / 452.0), qPrintable(QString::number(panel->width())));
        const QRectF seen = panel->stageBounds();
        QVERIFY(seen.top() >= band && seen.bottom() <= stage.height());
        QVERIFY(seen.left() >= 0 && seen.right() <= stage.width());
    }

    // A sentence of three lines on a wide screen stands under the instruction banner and above
    // the validate button and the correction panel, shrunk if it must be.
    void longSentenceKeepsClearOfTheBannerAndTheButtons_data()
    {
        QTest::addColumn<QSize>("stage");
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("2560x1080") << QSize(2560, 1080);
        QTest::newRow("1024x768") << QSize(1024, 768);
    }
    void longSentenceKeepsClearOfTheBannerAndTheButtons()
    {
        QFETCH(QSize, stage);
        const QString longSentence = QStringLiteral(
            "Pendant que les enfants +jouaient+ dans la cour de l'école, la maîtresse +préparait+ les cahiers, "
            "le directeur +réparait+ la vieille horloge du préau et les parents +attendaient+ patiemment devant "
            "le portail rouge.");
        Game g({longSentence}, {longSentence}, stage);
        QVERIFY(g.start(2));
        g.h->wait(1.0);
        const QRectF sentence = g.h->obj(QStringLiteral("clipPhrase"))->stageBounds();
        const QRectF banner = g.h->obj(QStringLiteral("consigne"))->stageBounds();
        const QRectF validate = g.h->obj(QStringLiteral("btValider"))->stageBounds();
        QVERIFY(g.app().solo().view.nombreLignes >= 2);
        QVERIFY2(sentence.top() >= banner.bottom(), qPrintable(QStringLiteral("%1 < %2").arg(sentence.top()).arg(banner.bottom())));
        QVERIFY(sentence.bottom() <= validate.top());
        QVERIFY(g.frame(QStringLiteral("jouaient")));
        QVERIFY(g.validate());
        g.h->wait(0.5);
        QVERIFY(sentence.bottom() <= g.h->obj(QStringLiteral("correction"))->stageBounds().top());
    }

    // Reopening the dialog while the one before is still leaving, then going on again: no
    // overlay is left over the question, and its blocks still take taps. Within the 0.3 s fade
    // of the first overlay the second tap lands on that overlay, which still dims the scene.
    void reopeningTheQuitDialogLeavesNoOverlayBehind_data()
    {
        QTest::addColumn<double>("reopenAfter");
        QTest::addColumn<bool>("reopens");
        QTest::newRow("0.05 s, overlay fading") << 0.05 << false;
        QTest::newRow("0.3 s") << 0.3 << true;
        QTest::newRow("0.4 s") << 0.4 << true;
        QTest::newRow("0.45 s") << 0.45 << true;
    }
    void reopeningTheQuitDialogLeavesNoOverlayBehind()
    {
        QFETCH(double, reopenAfter);
        QFETCH(bool, reopens);
        Game g(oneVerb, threeVerbs);
        QVERIFY(g.start(1));
        QVERIFY(g.h->tap(QStringLiteral("clipQuitte.btQuitte")));
        g.h->wait(0.5);
        QVERIFY(g.app().chrome().confirmQuitEstAffiche);
        QVERIFY(g.h->tap(QStringLiteral("confirmQuit.btContinuer")));
        g.h->wait(reopenAfter);
        QVERIFY(g.h->tap(QStringLiteral("clipQuitte.btQuitte")));
        g.h->wait(0.5);
        QCOMPARE(g.app().chrome().confirmQuitEstAffiche, reopens);
        if (reopens)
            QVERIFY(g.h->tap(QStringLiteral("confirmQuit.btContinuer")));
        g.h->wait(1.0);
        QVERIFY(!g.app().chrome().confirmQuitEstAffiche);
        QVERIFY(!g.h->obj(QStringLiteral("confirmQuit")));
        const QStringList overlays = g.fullSceneOverlays();
        QVERIFY2(overlays.isEmpty(), qPrintable(overlays.join(QStringLiteral(", "))));
        const QString verb = g.app().solo().arraySol.value(0);
        QVERIFY(g.frame(verb));
        QCOMPARE(g.app().solo().view.blocsEncadres.size(), 1);
        QCOMPARE(g.app().texteDuBloc(g.app().solo().view.blocsEncadres.first()), verb);
    }
};

QTEST_MAIN(VerbHuntTest)
#include "tst_verbhunt.moc"
