// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The helps of a question as a pupil uses them: the "Rappel" button on a wrong answer's
// correction opens the card of the category asked and leaves the correction as it was once
// closed, in every game and in a duel half; the speaker and Ctrl+R read the sentence, then the
// correction, and a second press stops. Real hit tests on the manual clock, the shipped banks.
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "duel/Duel.h"
#include "games/classes/ClassHunt.h"
#include "games/lab/LabGame.h"
#include "games/quizzes/QuizGame.h"
#include "kit/QuestionHelp.h"
#include "rappels/logic/RappelCards.h"
#include "tests/ui/support/AppHarness.h"
#include "voice/logic/SpokenText.h"

namespace {
// What a correction shows and holds: every object as drawn and every field, not what was
// heard or where the keyboard's ring stands.
QJsonObject screenState(AppHarness& h)
{
    QJsonObject state = QJsonDocument::fromJson(h.driver().dump().toUtf8()).object();
    state.remove(QStringLiteral("sounds"));
    state.remove(QStringLiteral("spoken"));
    state.remove(QStringLiteral("focus"));
    return state;
}

// The category of the question in play: the level, the function, the class, the clause kind.
int askedCategory(AppTimeline& app, int game, bool duel)
{
    switch (game) {
    case 2:
    case 5: return app.game<QuizGame>(game).numF;
    case 3: return app.game<LabGame>(3).numF;
    case 4: return duel ? app.duel->seats[0].classe : app.game<ClassHunt>(4).classe;
    default: return app.chrome().niveau;
    }
}

// From the menu to the correction of a question left to time out, the "Rappel" button in.
[[nodiscard]] bool timeOut(AppHarness& h, int game, bool duel, const QString& delay, double seconds)
{
    if (!h.enterGame(game))
        return false;
    if (duel && !h.tap(QStringLiteral("options.boxJoueurs.bt02")))
        return false;
    h.wait(0.4);
    if (!h.tap(delay))
        return false;
    h.wait(0.4);
    if (!h.tap(QStringLiteral("options.btValider")))
        return false;
    h.wait(duel ? 8 : 2.5);
    h.wait(seconds + 1.5);
    return true;
}
}

class TestQuestionHelp : public QObject {
    Q_OBJECT
private slots:
    void closedCardLeavesTheCorrectionAsItWas_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("duel");
        QTest::addColumn<QString>("delay");
        QTest::addColumn<double>("seconds");
        QTest::newRow("verb hunt") << 1 << false << "boxDelai.bt04" << 10.0;
        QTest::newRow("function quiz") << 2 << false << "boxDelai.bt04" << 10.0;
        QTest::newRow("lab") << 3 << false << "boxDelai.bt04" << 30.0;
        QTest::newRow("class hunt") << 4 << false << "boxDelai.bt04" << 10.0;
        QTest::newRow("clause quiz") << 5 << false << "boxDelai.bt04" << 10.0;
        QTest::newRow("verb duel") << 1 << true << "boxDelai.bt04" << 10.0;
        QTest::newRow("class duel") << 4 << true << "boxDelai.bt04" << 10.0;
    }
    void closedCardLeavesTheCorrectionAsItWas()
    {
        QFETCH(int, game);
        QFETCH(bool, duel);
        QFETCH(QString, delay);
        QFETCH(double, seconds);
        HarnessOptions options;
        options.pc = false;   // a duel half's card is turned toward its player
        AppHarness h(options);
        QVERIFY(timeOut(h, game, duel, delay, seconds));
        const QString n = duel ? QStringLiteral("1") : QString();
        QVERIFY2(h.obj(QStringLiteral("btRappel") + n), "a time-out's correction has its Rappel button");
        const QJsonObject before = screenState(h);

        const RappelCard* expected = findRappel(h.app().rappels(), rappelCode(game, askedCategory(h.app(), game, duel)));
        QVERIFY(expected);
        QVERIFY(h.tap(QStringLiteral("btRappel") + n));
        h.wait(0.5);
        const QString card = QStringLiteral("rappel") + n;
        QCOMPARE(h.text(card + QStringLiteral(".place.carte.titre")), expected->titre);
        if (duel) {
            const QRectF half = RappelPlace::duelHalf(0, h.app().W(), h.app().H(), true).area;
            QVERIFY(half.adjusted(-1, -1, 1, 1).contains(h.obj(card + QStringLiteral(".place.carte"))->stageBounds()));
            QCOMPARE(h.obj(card + QStringLiteral(".place"))->rotationDeg(), 90.0);
        }
        // A tap on the card closes it and does not go on.
        QVERIFY(h.tap(card + QStringLiteral(".place.carte")));
        h.wait(0.5);
        QVERIFY(!h.obj(card));
        QCOMPARE(screenState(h), before);

        // Escape closes it before it would ask to quit.
        QVERIFY(h.tap(QStringLiteral("btRappel") + n));
        h.wait(0.5);
        QVERIFY(h.obj(card));
        h.platform().stage->key(Qt::Key_Escape);
        h.wait(0.5);
        QVERIFY(!h.obj(card));
        QCOMPARE(screenState(h), before);

        // The correction then goes on as it always did.
        if (duel)
            QVERIFY(h.tap(QStringLiteral("zone1")));
        else
            h.tapAt(20, 400);
        h.wait(2.5);
        QCOMPARE(h.app().players[0].numQuestion, 2);
        QVERIFY(!h.obj(QStringLiteral("btRappel") + n));
    }

    void keyboardReachesTheRappelButtonAndTheCard()
    {
        AppHarness h;
        QVERIFY(timeOut(h, 1, false, QStringLiteral("boxDelai.bt04"), 10));
        DisplayObject* button = h.obj(QStringLiteral("btRappel"));
        QVERIFY(button);
        KeyboardFocus& focus = *h.platform().focus;
        for (int k = 0; k < 10 && focus.focused() != button; ++k)
            h.platform().stage->key(Qt::Key_Tab);
        QCOMPARE(focus.focused(), button);
        h.platform().stage->key(Qt::Key_Return);
        h.wait(0.5);
        QVERIFY(h.obj(QStringLiteral("rappel")));
        // Under the card, only the card answers the keyboard.
        for (DisplayObject* candidate : focus.candidates()) {
            bool onCard = false;
            for (const DisplayObject* o = candidate; o; o = o->parentObject())
                onCard = onCard || o == h.obj(QStringLiteral("rappel"));
            QVERIFY2(onCard, qPrintable(candidate->name()));
        }
        h.platform().stage->key(Qt::Key_Escape);
        h.wait(0.5);
        QVERIFY(!h.obj(QStringLiteral("rappel")));
        QCOMPARE(h.screen(), 6);
    }

    void duelSpeakersStayInTheirHalves_data()
    {
        QTest::addColumn<bool>("pc");
        QTest::addColumn<QSize>("stage");
        for (const QSize& size : {QSize(1024, 768), QSize(1920, 1080)}) {
            const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
            QTest::newRow(qPrintable(QStringLiteral("desktop ") + name)) << true << size;
            QTest::newRow(qPrintable(QStringLiteral("tablet ") + name)) << false << size;
        }
    }
    void duelSpeakersStayInTheirHalves()
    {
        QFETCH(bool, pc);
        QFETCH(QSize, stage);
        HarnessOptions options;
        options.pc = pc;
        options.stage = stage;
        AppHarness h(options);
        if (!h.platform().voice->available())
            QSKIP("no voice on this machine: no speakers to place");
        QVERIFY(h.enterGame(1));
        QVERIFY(h.tap(QStringLiteral("options.boxJoueurs.bt02")));
        h.wait(0.4);
        QVERIFY(h.tap(QStringLiteral("options.btValider")));
        h.wait(8);
        const double middle = h.app().W() / 2;
        for (int j = 0; j < 2; ++j) {
            const DisplayObject* speaker = h.obj(QStringLiteral("btEcouter%1").arg(j + 1));
            QVERIFY(speaker);
            const QRectF bounds = speaker->stageBounds();
            QVERIFY2(j == 0 ? bounds.right() <= middle : bounds.left() >= middle, qPrintable(QStringLiteral("speaker %1").arg(j + 1)));
            QVERIFY(QRectF(0, 0, h.app().W(), h.app().H()).contains(bounds));
            const DisplayObject* sentence = h.obj(QStringLiteral("clipPhrase%1").arg(j + 1));
            QVERIFY(!bounds.intersects(sentence->stageBounds()));
        }
    }

    void rightAnswerHasNoRappel()
    {
        AppHarness h;
        QVERIFY(h.enterGame(1));
        QVERIFY(h.tap(QStringLiteral("options.btValider")));
        h.wait(2.5);
        const QString verb = h.app().solo().arraySol.value(0);
        const QList<Obj>& blocks = h.app().solo().view.arrayBlocs;
        const auto found = std::find_if(blocks.cbegin(), blocks.cend(),
                                        [&](const Obj& b) { return h.app().solo().view.texteDuBloc(b) == verb; });
        QVERIFY(found != blocks.cend());
        h.tapAt(found->data()->stageBounds().center().x(), found->data()->stageBounds().center().y());
        h.wait(0.4);
        QVERIFY(h.tap(QStringLiteral("btValider")));
        h.wait(1.5);
        QVERIFY(h.obj(QStringLiteral("correction")));
        QVERIFY(!h.obj(QStringLiteral("btRappel")));
    }

    void speakerAndCtrlRReadTheSentenceThenTheCorrection()
    {
        AppHarness h;
        Voice& voice = *h.platform().voice;
        if (!voice.available())
            QSKIP(qPrintable(QStringLiteral("no voice on this machine: ") + voice.unavailableReason()));
        QVERIFY(h.enterGame(2));
        QVERIFY(h.tap(QStringLiteral("boxDelai.bt04")));
        h.wait(0.4);
        QVERIFY(h.tap(QStringLiteral("options.btValider")));
        h.wait(2.5);
        voice.takeSpoken();
        const QString sentence = spokenText(h.app().solo().texte);
        QVERIFY(!sentence.contains(QLatin1Char('+')) && !sentence.contains(QLatin1Char('_')));

        // The speaker reads the sentence; a second press, while it reads, stops it.
        QVERIFY(h.tap(QStringLiteral("btEcouter")));
        QVERIFY(voice.speaking());
        QVERIFY(h.tap(QStringLiteral("btEcouter")));
        QVERIFY(!voice.speaking());
        QCOMPARE(voice.takeSpoken(), QStringList{sentence});

        h.platform().stage->key(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(voice.takeSpoken(), QStringList{sentence});
        h.platform().stage->key(Qt::Key_R, Qt::ControlModifier);
        QVERIFY(!voice.speaking());

        // On the correction the speaker reads what the correction says, Ctrl+R still the sentence.
        h.wait(11.5);
        QVERIFY(h.obj(QStringLiteral("correction")));
        voice.takeSpoken();
        QVERIFY(h.tap(QStringLiteral("btEcouter")));
        const QStringList read = voice.takeSpoken();
        QCOMPARE(read.size(), 1);
        QVERIFY2(read[0].contains(QStringLiteral("Le temps est écoulé")), qPrintable(read[0]));
        QVERIFY(h.tap(QStringLiteral("btEcouter")));

        // The card's own speaker reads the card.
        QVERIFY(h.tap(QStringLiteral("btRappel")));
        h.wait(0.5);
        voice.takeSpoken();
        QVERIFY(h.tap(QStringLiteral("rappel.btEcouter")));
        const RappelCard* card = findRappel(h.app().rappels(), rappelCode(2, askedCategory(h.app(), 2, false)));
        QVERIFY(card);
        QCOMPARE(voice.takeSpoken(), QStringList{spokenCard(*card)});
        QVERIFY(h.obj(QStringLiteral("rappel")));
    }

    void noVoiceNoSpeaker()
    {
        HarnessOptions options;
        options.voiceLibrary = QStringLiteral("libno-such-voice.so.0");
        AppHarness h(options);
        QVERIFY(!h.platform().voice->available());
        QVERIFY(h.enterGame(1));
        QVERIFY(h.tap(QStringLiteral("options.btValider")));
        h.wait(2.5);
        QVERIFY(h.obj(QStringLiteral("clipPhrase")));
        QVERIFY(!h.obj(QStringLiteral("btEcouter")));
        h.platform().stage->key(Qt::Key_R, Qt::ControlModifier);
        QVERIFY(h.platform().voice->spoken().isEmpty());
    }
};

QTEST_MAIN(TestQuestionHelp)
#include "tst_questionhelp.moc"
