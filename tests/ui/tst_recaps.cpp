// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The recaps of the categories in play as a pupil uses them: a quick tap keeps one open, a
// hold and the pointer show it only meanwhile; a ticked name's "Rappel" opens its card over
// the recap, which is as it was once the card is closed; none while the question waits for
// its answer. Real hit tests on the manual clock, the shipped banks.
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "kit/GameHost.h"
#include "kit/RecapButton.h"
#include "rappels/logic/RappelCards.h"
#include "tests/ui/support/AppHarness.h"

namespace {
enum class Moment { Question, Correction, Results };

// Where a game's recap goes in the automation mode's paths.
QString recapPath(int game)
{
    return game == 3 ? QStringLiteral("about") : game == 4 ? QStringLiteral("recapClasses") : QStringLiteral("recap");
}

QString buttonPath(Moment moment)
{
    return moment == Moment::Results ? QStringLiteral("bilan.btClasses") : QStringLiteral("infos.btClasses");
}

// The seconds a question of the delay "boxDelai.bt04" leaves.
double allowed(int game)
{
    return game == 3 ? 30 : 10;
}

// From the menu to a question, to the correction of its time-out, or to the results of a
// series of time-outs.
[[nodiscard]] bool reach(AppHarness& h, int game, Moment moment)
{
    if (!h.enterGame(game))
        return false;
    if (moment == Moment::Results && !h.tap(QStringLiteral("options.boxQuestions.bt01")))
        return false;
    h.wait(0.4);
    if (!h.tap(QStringLiteral("boxDelai.bt04")))
        return false;
    h.wait(0.4);
    if (!h.tap(QStringLiteral("options.btValider")))
        return false;
    h.wait(3);
    if (moment == Moment::Question)
        return h.app().solo().countdown.running;
    const int questions = moment == Moment::Results ? h.app().chrome().nbQuestions : 1;
    for (int q = 1; q <= questions; ++q) {
        h.wait(allowed(game) + 1);
        if (q < questions || moment == Moment::Results) {
            h.tapAt(20, 400);
            h.wait(2.5);
        }
    }
    h.wait(1.5);
    return h.obj(moment == Moment::Results ? QStringLiteral("bilan") : QStringLiteral("correction"));
}

// What the screen shows and holds, not what was heard or where the keyboard's ring stands.
QJsonObject screenState(AppHarness& h)
{
    QJsonObject state = QJsonDocument::fromJson(h.driver().dump().toUtf8()).object();
    for (const char* key : {"sounds", "spoken", "focus"})
        state.remove(QLatin1String(key));
    return state;
}

// The boxes of the recap shown ticked, and those with a "Rappel" beside them.
QList<int> tickedBoxes(AppHarness& h, const QString& recap)
{
    QList<int> ticked;
    for (int c = 1; c <= 10; ++c) {
        const DisplayObject* tick = h.obj(QStringLiteral("%1.c%2.coche").arg(recap).arg(c));
        if (tick && tick->alpha() > 0.99 && tick->scaleX() > 0)
            ticked.append(c);
    }
    return ticked;
}

QList<int> boxesWithRappel(AppHarness& h, const QString& recap)
{
    QList<int> with;
    for (int c = 1; c <= 10; ++c)
        if (h.obj(QStringLiteral("%1.rappel_c%2").arg(recap).arg(c)))
            with.append(c);
    return with;
}

bool holds(const DisplayObject* ancestor, const DisplayObject* object)
{
    for (const DisplayObject* o = object; o; o = o->parentObject())
        if (o == ancestor)
            return true;
    return false;
}

void addRecapRows()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<Moment>("moment");
    QTest::newRow("lab, bar, correction") << 3 << Moment::Correction;
    QTest::newRow("class hunt, bar, correction") << 4 << Moment::Correction;
    QTest::newRow("function quiz, results") << 2 << Moment::Results;
    QTest::newRow("lab, results") << 3 << Moment::Results;
    QTest::newRow("class hunt, results") << 4 << Moment::Results;
    QTest::newRow("clause quiz, results") << 5 << Moment::Results;
}
}

Q_DECLARE_METATYPE(Moment)

class TestRecaps : public QObject {
    Q_OBJECT
private slots:
    // Tapped, the recap stays; a ticked name's card opens over it and closes on a tap, and the
    // screen is as it was; its own × closes it, and so does Escape.
    void tappedRecapStaysAndOpensTheCardsOfItsNames_data() { addRecapRows(); }
    void tappedRecapStaysAndOpensTheCardsOfItsNames()
    {
        QFETCH(int, game);
        QFETCH(Moment, moment);
        AppHarness h;
        QVERIFY(reach(h, game, moment));
        const QString recap = recapPath(game);
        const int question = h.app().solo().numQuestion;

        QVERIFY(h.tap(buttonPath(moment)));
        h.wait(1);
        QVERIFY2(h.obj(recap), "a quick tap keeps the recap open");
        QVERIFY(h.obj(recap + QStringLiteral(".btFermer")));
        const QList<int> ticked = tickedBoxes(h, recap);
        QVERIFY(!ticked.isEmpty());
        QCOMPARE(boxesWithRappel(h, recap), ticked);
        const QJsonObject before = screenState(h);

        const int category = ticked.last();
        const RappelCard* expected = findRappel(h.app().rappels(), rappelCode(game, category));
        QVERIFY(expected);
        QVERIFY(h.tap(recap + QStringLiteral(".rappel_c%1").arg(category)));
        h.wait(0.5);
        QCOMPARE(h.text(QStringLiteral("rappel.place.carte.titre")), expected->titre);
        QVERIFY(h.tap(QStringLiteral("rappel.place.carte")));
        h.wait(0.5);
        QVERIFY(!h.obj(QStringLiteral("rappel")));
        QCOMPARE(screenState(h), before);

        // Escape closes the card first, then the recap.
        QVERIFY(h.tap(recap + QStringLiteral(".rappel_c%1").arg(ticked.first())));
        h.wait(0.5);
        h.platform().stage->key(Qt::Key_Escape);
        h.wait(0.5);
        QVERIFY(!h.obj(QStringLiteral("rappel")));
        QCOMPARE(screenState(h), before);
        h.platform().stage->key(Qt::Key_Escape);
        h.wait(0.1);
        QVERIFY(!h.obj(recap));

        // Its own × closes it too; none of these taps went on with the series.
        QVERIFY(h.tap(buttonPath(moment)));
        h.wait(0.5);
        QVERIFY(h.tap(recap + QStringLiteral(".btFermer")));
        h.wait(0.1);
        QVERIFY(!h.obj(recap));
        h.wait(3);
        QCOMPARE(h.app().solo().numQuestion, question);
        QVERIFY(h.obj(moment == Moment::Results ? QStringLiteral("bilan") : QStringLiteral("correction")));
    }

    // A press shorter than a hold keeps the recap open until the button is tapped again; a
    // longer one shows it only while it lasts, as the pointer does while on the button or the
    // recap.
    void holdAndPointerShowTheRecapOnlyMeanwhile_data()
    {
        QTest::addColumn<double>("pressed");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("tap") << 0.0 << true;
        QTest::newRow("short tap") << recapHoldSeconds - 0.1 << true;
        QTest::newRow("hold") << recapHoldSeconds + 0.1 << false;
        QTest::newRow("long hold") << 3.0 << false;
    }
    void holdAndPointerShowTheRecapOnlyMeanwhile()
    {
        QFETCH(double, pressed);
        QFETCH(bool, staysOpen);
        AppHarness h;
        QVERIFY(reach(h, 4, Moment::Correction));
        Stage& stage = *h.platform().stage;
        const QPointF button = h.obj(QStringLiteral("infos.btClasses"))->stageBounds().center();
        stage.press(button);
        QVERIFY(h.obj(QStringLiteral("recapClasses")));
        h.wait(pressed);
        QVERIFY(h.obj(QStringLiteral("recapClasses")));
        stage.release(button);
        h.wait(0.5);
        QCOMPARE(h.obj(QStringLiteral("recapClasses")) != nullptr, staysOpen);
        if (staysOpen) {
            stage.tap(button);
            QVERIFY(!h.obj(QStringLiteral("recapClasses")));
        }

        // Pointing: over the button, then onto the recap's Rappel, the recap stays; away, it goes.
        stage.hover(button);
        QVERIFY(h.obj(QStringLiteral("recapClasses")));
        const DisplayObject* rappel = h.obj(QStringLiteral("recapClasses.rappel_c2"));
        QVERIFY(rappel);
        stage.hover(rappel->stageBounds().center());
        h.wait(0.5);
        QVERIFY(h.obj(QStringLiteral("recapClasses")));
        stage.hover(QPointF(20, h.app().H() - 20));
        QVERIFY(!h.obj(QStringLiteral("recapClasses")));
        QVERIFY(h.obj(QStringLiteral("correction")));
        QCOMPARE(h.app().solo().numQuestion, 1);
    }

    // While the question waits for its answer the bar's recap opens with no Rappel, and stops
    // nothing: the time runs out as it would have. Nothing opened during a correction stays
    // into the next question.
    void noRappelWhileTheQuestionWaitsForItsAnswer_data()
    {
        QTest::addColumn<int>("game");
        QTest::newRow("function quiz") << 2;
        QTest::newRow("lab") << 3;
        QTest::newRow("class hunt") << 4;
        QTest::newRow("clause quiz") << 5;
    }
    void noRappelWhileTheQuestionWaitsForItsAnswer()
    {
        QFETCH(int, game);
        AppHarness h;
        QVERIFY(reach(h, game, Moment::Question));
        const QString recap = recapPath(game);
        QVERIFY(h.tap(QStringLiteral("infos.btClasses")));
        h.wait(0.5);
        QVERIFY(h.obj(recap));
        QVERIFY(!tickedBoxes(h, recap).isEmpty());
        QVERIFY(boxesWithRappel(h, recap).isEmpty());
        QVERIFY(h.app().solo().countdown.running);
        h.wait(allowed(game) + 1.5);
        QVERIFY2(h.obj(QStringLiteral("correction")), "the time ran out with the recap open");

        if (game != 4)
            return;
        // The class hunt's recap opens during a correction too, with its Rappels; going on closes it.
        QVERIFY(h.tap(QStringLiteral("infos.btClasses")));
        h.wait(0.5);
        QVERIFY(!h.obj(recap));   // the recap kept from the question closed
        QVERIFY(h.tap(QStringLiteral("infos.btClasses")));
        h.wait(0.5);
        QVERIFY(!boxesWithRappel(h, recap).isEmpty());
        h.tapAt(20, 400);
        h.wait(0.1);
        QVERIFY(!h.obj(recap));
        h.wait(3);
        QCOMPARE(h.app().solo().numQuestion, 2);
        QVERIFY(h.tap(QStringLiteral("infos.btClasses")));
        h.wait(0.5);
        QVERIFY(h.obj(recap));
        QVERIFY(boxesWithRappel(h, recap).isEmpty());
    }

    // Space on the button keeps the recap open; the ring then reaches its Rappels and its ×,
    // Return opens a card, Escape closes the card, then the recap.
    void keyboardReachesTheRecapsRappels_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<Moment>("moment");
        QTest::newRow("class hunt, bar, correction") << 4 << Moment::Correction;
        QTest::newRow("function quiz, results") << 2 << Moment::Results;
    }
    void keyboardReachesTheRecapsRappels()
    {
        QFETCH(int, game);
        QFETCH(Moment, moment);
        AppHarness h;
        QVERIFY(reach(h, game, moment));
        KeyboardFocus& focus = *h.platform().focus;
        Stage& stage = *h.platform().stage;
        DisplayObject* button = h.obj(buttonPath(moment));
        for (int k = 0; k < 20 && focus.focused() != button; ++k)
            stage.key(Qt::Key_Tab);
        QCOMPARE(focus.focused(), button);
        stage.key(Qt::Key_Space);
        h.wait(0.5);
        const QString recap = recapPath(game);
        QVERIFY(h.obj(recap));

        QStringList reached;
        for (DisplayObject* candidate : focus.candidates())
            if (holds(h.obj(recap), candidate))
                reached << candidate->name();
        QStringList expected;
        for (int c : tickedBoxes(h, recap))
            expected << QStringLiteral("rappel_c%1").arg(c);
        expected << QStringLiteral("btFermer");
        std::sort(reached.begin(), reached.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(reached, expected);

        const QString first = QStringLiteral("rappel_c%1").arg(tickedBoxes(h, recap).first());
        for (int k = 0; k < 30 && (!focus.focused() || focus.focused()->name() != first); ++k)
            stage.key(Qt::Key_Tab);
        QCOMPARE(focus.focused()->name(), first);
        stage.key(Qt::Key_Return);
        h.wait(0.5);
        QVERIFY(h.obj(QStringLiteral("rappel")));
        stage.key(Qt::Key_Escape);
        h.wait(0.5);
        QVERIFY(!h.obj(QStringLiteral("rappel")));
        QVERIFY(h.obj(recap));
        stage.key(Qt::Key_Escape);
        h.wait(0.1);
        QVERIFY(!h.obj(recap));
        QVERIFY(h.obj(moment == Moment::Results ? QStringLiteral("bilan") : QStringLiteral("correction")));
    }
};

QTEST_MAIN(TestRecaps)
#include "tst_recaps.moc"
