// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The duel played as two pupils play it: the countdown, both halves turned toward their players,
// fingers of both acting in the same frame, the time bonus, the end of each series and the one
// end sequence, the results with their cups, quitting and replaying, through real hit tests on
// the manual clock, with small banks written to a temporary folder.
#include <QTemporaryDir>
#include <QtTest>

#include "duel/Duel.h"
#include "duel/logic/DuelRules.h"
#include "games/classes/logic/ClassTable.h"
#include "tests/ui/support/AppHarness.h"

namespace {
const QColor green(0xC9, 0xDB, 0x70);
const QColor red(0xE6, 0x45, 0x40);
const QColor selection(0x9B, 0xE4, 0xEE);

// Block 2 of every sentence is the word to find, block 0 never is: the answers hold whatever
// order the duel draws.
const QStringList verbSentences = {
    QStringLiteral("Le chat +dort+ au soleil."),
    QStringLiteral("Mon frère +prépare+ une tarte."),
    QStringLiteral("La cloche +sonne+ à midi."),
    QStringLiteral("Nos voisins +partiront+ demain."),
    QStringLiteral("Le chien +aboie+ très fort."),
};
const QStringList adjectiveSentences = {
    QStringLiteral("Un chat +noir+ dort."),
    QStringLiteral("La maison +abandonnée+ fait peur."),
    QStringLiteral("Ce matin +ensoleillé+ nous réjouit."),
    QStringLiteral("Une fleur +rouge+ pousse."),
    QStringLiteral("Le ciel +gris+ annonce la pluie."),
    QStringLiteral("Ce +vieux+ marin raconte."),
};

QColor tintOf(const DisplayObject* obj)
{
    const ColorTransform ct = obj->colorTransform();
    return ct.amount() > 0 ? ct.colour() : QColor(Qt::white);
}

// Every helper returns whether its steps held; the test checks it, so that a failed step stops
// the test there.
struct DuelGame {
    QTemporaryDir dir;
    std::unique_ptr<AppHarness> h;
    bool banksWritten = false;

    explicit DuelGame(bool pc = false, QSize stage = {1024, 768})
    {
        banksWritten = writeFile(dir.path(), QStringLiteral("1/niv1.xml"), bankXml(verbSentences))
                    && writeFile(dir.path(), QStringLiteral("1/niv2.xml"), bankXml(verbSentences))
                    && writeFile(dir.path(), QStringLiteral("4/2.xml"), bankXml(adjectiveSentences, QStringLiteral("adj")));
        HarnessOptions o;
        o.dataDir = dir.path();
        o.stage = stage;
        o.pc = pc;
        h = std::make_unique<AppHarness>(o);
    }
    AppTimeline& app() { return h->app(); }
    Duel& duel() { return *app().duel; }
    Duel::Seat& seat(int j) { return duel().seats[j]; }
    Player& player(int j) { return app().players[j]; }
    SentenceView& view(int j) { return player(j).view; }
    Stage& stage() { return *h->platform().stage; }

    // A press and a release at the object's middle, by the mouse (0) or a finger (from 1).
    [[nodiscard]] bool tap(DisplayObject* obj, int id = 0)
    {
        if (!obj)
            return false;
        stage().tap(obj->stageBounds().center(), id);
        return true;
    }
    [[nodiscard]] bool pressBox(const QString& path)
    {
        DisplayObject* bt = h->obj(path);
        if (!bt)
            return false;
        stage().press(bt->stageBounds().center());
        stage().release(bt->stageBounds().center());
        h->wait(0.3);
        return true;
    }
    // From the menu to the duel's screen with two players: game 1 or 4 (adjectives only), a
    // number of questions (choice 1: 5), ten seconds a question (choice 4) unless told otherwise.
    [[nodiscard]] bool start(int game, int questions = 1, int delay = 4, int level = 1)
    {
        if (!banksWritten || !h->enterGame(game))
            return false;
        if (!pressBox(QStringLiteral("options.boxJoueurs.bt02")) || !pressBox(QStringLiteral("options.boxQuestions.bt0%1").arg(questions))
            || !pressBox(QStringLiteral("boxDelai.bt0%1").arg(delay)))
            return false;
        if (game == 1 && !pressBox(QStringLiteral("options.boxNiveau.bt0%1").arg(level)))
            return false;
        if (game == 4) {
            if (!h->tap(QStringLiteral("options.boxClasse.btModifChoix")))
                return false;
            h->wait(0.5);
            if (!h->tap(QStringLiteral("clipClasses.c3")) || !h->tap(QStringLiteral("clipClasses.c4"))
                || !h->tap(QStringLiteral("clipClasses.btQuitter")))
                return false;
            h->wait(0.5);
        }
        if (!h->tap(QStringLiteral("options.btValider")))
            return false;
        h->wait(0.5);
        return h->screen() == (game == 1 ? 8 : 23);
    }
    // Until player j's validate button answers: the question is open and its countdown runs.
    [[nodiscard]] bool untilReady(int j)
    {
        for (int frame = 0; frame < 60 * 10; ++frame) {
            if (seat(j).btValider && seat(j).btValider->hasListener(PointerEventType::Tap))
                return true;
            h->wait(1.0 / 60);
        }
        return false;
    }
    [[nodiscard]] bool bothReady() { return untilReady(0) && untilReady(1); }
    [[nodiscard]] bool choose(int j, int block, int id = 0)
    {
        return block < view(j).arrayBlocs.size() && tap(view(j).arrayBlocs[block], id);
    }
    [[nodiscard]] bool validate(int j, int id = 0) { return tap(seat(j).btValider, id); }
    // The tap in the player's half that ends the correction, once the correction is in.
    [[nodiscard]] bool next(int j, int id = 0)
    {
        h->wait(0.35);
        if (!tap(seat(j).zone, id))
            return false;
        h->wait(0.35);
        return true;
    }
    // One question answered with that block, corrected and left.
    [[nodiscard]] bool answer(int j, int block)
    {
        return untilReady(j) && choose(j, block) && validate(j) && next(j);
    }
    // Player j's questions left answered with that block, up to the waiting panel.
    [[nodiscard]] bool finish(int j, int block)
    {
        while (player(j).numQuestion < app().chrome().nbQuestions || !seat(j).finJeu) {
            if (!answer(j, block))
                return false;
            h->wait(0.1);
        }
        return bool(seat(j).attente);
    }
};
}

class TestDuel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QTemporaryDir probe;
        QVERIFY(probe.isValid());
    }

    // The bar runs down the middle with both faces, never the same, and both counters; the
    // countdowns light their parts one after another; both first questions open together and the
    // quit button comes with them.
    void countdownThenBothFirstQuestionsOpenTogether()
    {
        DuelGame d;
        QVERIFY(d.start(1));
        DisplayObject* bar = d.app().chrome().infos;
        QVERIFY(bar);
        QCOMPARE(bar->rotationDeg(), 90.0);
        QVERIFY(qAbs(bar->stageBounds().center().x() - 512) < 1);
        QVERIFY(qAbs(bar->stageBounds().height() - 768) < 1);
        QVERIFY(d.seat(0).id_face != d.seat(1).id_face);
        QCOMPARE(d.h->obj(QStringLiteral("infos.face1"))->frame(), d.seat(0).id_face);
        QCOMPARE(d.h->obj(QStringLiteral("infos.face2"))->frame(), d.seat(1).id_face);
        QCOMPARE(d.h->text(QStringLiteral("infos.q1")), QStringLiteral("00/05"));
        DisplayObject* quit = d.h->obj(QStringLiteral("infos.btQuitter"));
        QCOMPARE(quit->alpha(), 0.0);
        QVERIFY(!quit->hasListener(PointerEventType::Tap));
        QVERIFY(d.seat(0).countdown && d.seat(1).countdown);
        // Turned the other way from the rest of each player's side.
        QCOMPARE(d.seat(0).countdown->rotationDeg(), -90.0);
        QCOMPARE(d.seat(1).countdown->rotationDeg(), 90.0);

        d.h->wait(1.0 + 0.2 * 9);
        DisplayObject* cible = d.seat(1).countdown;
        QCOMPARE(tintOf(cible->child(QStringLiteral("c1"))), QColor(0xBD, 0xDB, 0x2C));
        QVERIFY(tintOf(cible->child(QStringLiteral("c18"))) != QColor(0xBD, 0xDB, 0x2C));
        QCOMPARE(d.player(0).numQuestion, 0);
        d.h->wait(0.2 * 9);
        QCOMPARE(tintOf(cible->child(QStringLiteral("c18"))), QColor(0xBD, 0xDB, 0x2C));
        d.h->wait(0.6);
        QVERIFY(!d.seat(0).countdown && !d.seat(1).countdown);
        QCOMPARE(d.player(0).numQuestion, 1);
        QCOMPARE(d.player(1).numQuestion, 1);
        QCOMPARE(d.h->text(QStringLiteral("infos.q2")), QStringLiteral("01/05"));
        QVERIFY(quit->hasListener(PointerEventType::Tap));
        QCOMPARE(quit->alpha(), 1.0);
        // J2 starts where J1 ends.
        const QStringList& bank = d.app().loading().arrayExercice;
        QCOMPARE(d.player(0).texte, bank[1]);
        QCOMPARE(d.player(1).texte, bank[5]);
    }

    // Each player's sentence, button and correction in their own half: turned toward their edge on
    // a tablet, upright under the bar on a desktop.
    void piecesStandInTheirPlayersHalf_data()
    {
        QTest::addColumn<bool>("pc");
        QTest::addColumn<QSize>("stage");
        QTest::newRow("tablet 4:3") << false << QSize(1024, 768);
        QTest::newRow("tablet 16:9") << false << QSize(1920, 1080);
        QTest::newRow("tablet extra wide") << false << QSize(2560, 1080);
        QTest::newRow("desktop 4:3") << true << QSize(1024, 768);
        QTest::newRow("desktop 16:9") << true << QSize(1920, 1080);
    }
    void piecesStandInTheirPlayersHalf()
    {
        QFETCH(bool, pc);
        QFETCH(QSize, stage);
        DuelGame d(pc, stage);
        QVERIFY(d.start(1));
        QVERIFY(d.bothReady());
        const QRectF bar = d.app().chrome().infos->stageBounds();
        const QRectF scene(0, 0, stage.width(), stage.height());
        QVERIFY(scene.contains(bar));
        for (int j = 0; j < 2; ++j) {
            const QRectF half(j == 0 ? 0 : stage.width() / 2.0, 0, stage.width() / 2.0, stage.height());
            const double turn = pc ? 0 : (j == 0 ? 90 : -90);
            DisplayObject* sentence = d.view(j).clipPhrase;
            QCOMPARE(sentence->rotationDeg(), turn);
            QCOMPARE(d.seat(j).btValider->rotationDeg(), turn);
            const QRectF seen = sentence->stageBounds();
            const QRectF button = d.seat(j).btValider->stageBounds();
            QVERIFY2(half.contains(seen) && half.contains(button), qPrintable(QStringLiteral("J%1 leaves its half").arg(j + 1)));
            QVERIFY(!seen.intersects(bar) && !button.intersects(bar) && !seen.intersects(button));
            QVERIFY(button.width() >= 48 && button.height() >= 48);
        }
        QVERIFY(d.choose(0, 0) && d.validate(0) && d.choose(1, 0) && d.validate(1));
        d.h->wait(0.4);
        for (int j = 0; j < 2; ++j) {
            const QRectF half(j == 0 ? 0 : stage.width() / 2.0, 0, stage.width() / 2.0, stage.height());
            const QRectF panel = d.seat(j).correction->stageBounds();
            QVERIFY2(half.contains(panel), qPrintable(QStringLiteral("J%1's correction leaves its half").arg(j + 1)));
            QVERIFY(!panel.intersects(d.view(j).clipPhrase->stageBounds()));
            QCOMPARE(d.seat(j).correction->rotationDeg(), pc ? 0.0 : (j == 0 ? 90.0 : -90.0));
            // The tap that goes on covers the player's half, not the bar.
            const QRectF zone = d.seat(j).zone->stageBounds();
            QVERIFY(half.contains(zone) && !zone.intersects(bar));
            QVERIFY(zone.height() * zone.width() > 0.5 * half.width() * half.height());
        }
    }

    // J1's finger frames a verb while J2's taps validate, in the same frame: both take effect,
    // each on its own half only.
    void twoFingersActInTheSameFrame()
    {
        DuelGame d;
        QVERIFY(d.start(1));
        QVERIFY(d.bothReady());
        QVERIFY(d.choose(1, 2, 2));
        const QPointF verb1 = d.view(0).arrayBlocs[2]->stageBounds().center();
        const QPointF validate2 = d.seat(1).btValider->stageBounds().center();
        d.stage().press(verb1, 1);
        d.stage().press(validate2, 2);
        d.stage().release(validate2, 2);
        d.stage().release(verb1, 1);
        QCOMPARE(d.view(0).blocsEncadres.size(), 1);
        QCOMPARE(d.view(0).texteDuBloc(d.view(0).blocsEncadres.first()), d.player(0).arraySol.first());
        QCOMPARE(d.player(1).verbes_identifies, 1);
        QCOMPARE(d.player(0).verbes_identifies, 0);
        // J1's question is still open, J2's corrected.
        QVERIFY(d.seat(0).btValider->hasListener(PointerEventType::Tap));
        QVERIFY(d.seat(1).correction);
        QVERIFY(!d.seat(0).correction);
        // Both players' fingers on J2's corrected sentence change nothing of J1's.
        QVERIFY(d.choose(1, 3, 1) && d.choose(1, 4, 2));
        QCOMPARE(d.view(0).blocsEncadres.size(), 1);
        QCOMPARE(d.view(1).blocsEncadres.size(), 1);
    }

    // On a desktop the mouse drives both halves.
    void mouseDrivesBothHalvesOnADesktop()
    {
        DuelGame d(true);
        QVERIFY(d.start(1));
        QVERIFY(d.bothReady());
        QVERIFY(d.choose(0, 2) && d.choose(1, 0) && d.validate(1) && d.validate(0));
        QCOMPARE(d.player(0).verbes_identifies, 1);
        QCOMPARE(d.player(1).verbes_erreurs, 1);
        QVERIFY(d.next(1) && d.next(0));
        QVERIFY(d.bothReady());
        QCOMPARE(d.player(0).numQuestion, 2);
        QCOMPARE(d.player(1).numQuestion, 2);
    }

    // Level 1: one frame, moved by a second tap; level 2: frames toggle. The gesture comes off
    // with the hand cursor at the validation.
    void framingFollowsTheLevel()
    {
        for (int level : {1, 2}) {
            DuelGame d;
            QVERIFY(d.start(1, 1, 4, level));
            QVERIFY(d.untilReady(0));
            SentenceView& view = d.view(0);
            QVERIFY(d.choose(0, 1) && d.choose(0, 2));
            QCOMPARE(view.blocsEncadres.size(), level == 1 ? 1 : 2);
            QVERIFY(d.choose(0, 2));
            QCOMPARE(view.blocsEncadres.size(), level == 1 ? 0 : 1);
            QCOMPARE(view.arrayBlocs[2]->property("select").toBool(), false);
            // A tap on J1's sentence never frames J2's.
            QVERIFY(d.view(1).blocsEncadres.isEmpty());
            QVERIFY(view.arrayBlocs[0]->buttonMode());
            QVERIFY(d.choose(0, 2) && d.validate(0));
            for (const Obj& bloc : view.arrayBlocs) {
                QVERIFY(!bloc->buttonMode());
                QVERIFY(!bloc->hasListener(PointerEventType::Tap));
            }
        }
    }

    // Level 1, the time runs out with nothing framed: an error, the verb framed in the selection
    // colour, no time bonus; a tap on validate with nothing framed stops the bar and changes
    // nothing else.
    void timeOutWithNothingFramedIsAnError()
    {
        DuelGame d;
        QVERIFY(d.start(1));
        QVERIFY(d.bothReady());
        QVERIFY(d.validate(1));
        const double stopped = d.h->obj(QStringLiteral("infos.clipTime2"))->scaleX();
        d.h->wait(10.5);
        QCOMPARE(d.player(0).delaiDepasse, true);
        QCOMPARE(d.player(0).verbes_erreurs, 1);
        QCOMPARE(d.seat(0).timeTenths, 0);
        DisplayObject* verb = d.view(0).arrayBlocs[2];
        QCOMPARE(tintOf(verb), selection);
        QVERIFY(!verb->graphics().isEmpty());
        QCOMPARE(d.seat(0).correction->frame(), 2);
        // J2's question waits, its bar where the tap stopped it.
        QVERIFY(!d.seat(1).correction);
        QCOMPARE(d.player(1).verbes_erreurs, 0);
        QCOMPARE(d.h->obj(QStringLiteral("infos.clipTime2"))->scaleX(), stopped);
        // No right or wrong sound in a duel.
        QVERIFY(!d.h->sounds().contains(QStringLiteral("Faux")));
    }

    // Ten seconds a question: a right answer with 4.3 s left earns 4.3 s, worth 645 points at the
    // end; J1 wins on 1645 points against 0, whose cup is the lower one.
    void rightAnswerWith4Point3SecondsLeftEarns645Points()
    {
        DuelGame d;
        QVERIFY(d.start(1, 1, 4, 2));
        QVERIFY(d.bothReady());
        QVERIFY(d.choose(0, 2));
        d.h->wait(5.7);
        QVERIFY(d.validate(0));
        QCOMPARE(d.seat(0).timeTenths, 43);
        // Every other question of both players runs out of time: at level 2, with nothing framed,
        // neither found nor errors change.
        for (int step = 0; step < 200 && !(d.seat(0).bilan && d.seat(1).bilan); ++step) {
            for (int j = 0; j < 2; ++j)
                if (d.seat(j).zone)
                    QVERIFY(d.tap(d.seat(j).zone));
            d.h->wait(0.5);
        }
        QVERIFY(d.seat(0).bilan && d.seat(1).bilan);
        QCOMPARE(d.player(0).verbes_total, 5);
        QCOMPARE(d.player(0).verbes_identifies, 1);
        QCOMPARE(d.player(0).verbes_erreurs, 0);
        d.h->wait(0.7);
        const QStringList fields = {QStringLiteral("t01"), QStringLiteral("t02"), QStringLiteral("t03"), QStringLiteral("t04"),
                                    QStringLiteral("p01"), QStringLiteral("p02"), QStringLiteral("p03"),
                                    QStringLiteral("coupe.score")};
        const QStringList one = {"5", "1", "0", "4.3", "+1000", "0", "+645", "Score : 1645 points !"};
        const QStringList two = {"5", "0", "0", "0", "0", "0", "0", "Score : Aucun point..."};
        for (int k = 0; k < fields.size(); ++k) {
            QCOMPARE(d.h->text(QStringLiteral("bilan1.") + fields[k]), one[k]);
            QCOMPARE(d.h->text(QStringLiteral("bilan2.") + fields[k]), two[k]);
        }
        QCOMPARE(d.h->obj(QStringLiteral("bilan1.coupe"))->frame(), 1);
        QCOMPARE(d.h->obj(QStringLiteral("bilan2.coupe"))->frame(), 2);
        QCOMPARE(d.h->obj(QStringLiteral("bilan1.coupe"))->alpha(), 1.0);
        // Along each player's edge.
        QCOMPARE(d.seat(0).bilan->rotationDeg(), 90.0);
        QVERIFY(qAbs(d.seat(0).bilan->stageBounds().left()) < 1);
        QVERIFY(qAbs(d.seat(1).bilan->stageBounds().right() - 1024) < 1);
    }

    // Both players finish in the same frame, so both checks come due together: the end sequence
    // runs once, and the results follow within a second.
    void endSequenceRunsOnceWhenBothChecksFire()
    {
        DuelGame d;
        QVERIFY(d.start(1));
        for (int n = 1; n <= 5; ++n) {
            QVERIFY(d.bothReady());
            QVERIFY(d.choose(0, 2, 1) && d.choose(1, 2, 2));
            d.stage().press(d.seat(0).btValider->stageBounds().center(), 1);
            d.stage().press(d.seat(1).btValider->stageBounds().center(), 2);
            d.stage().release(d.seat(0).btValider->stageBounds().center(), 1);
            d.stage().release(d.seat(1).btValider->stageBounds().center(), 2);
            d.h->wait(0.35);
            d.stage().tap(d.seat(0).zone->stageBounds().center(), 1);
            d.stage().tap(d.seat(1).zone->stageBounds().center(), 2);
            d.h->wait(0.35);
        }
        QVERIFY(d.seat(0).finJeu && d.seat(1).finJeu);
        QVERIFY(d.seat(0).attente && d.seat(1).attente);
        d.h->sounds();
        d.h->wait(1.0);
        QVERIFY(d.seat(0).bilan && d.seat(1).bilan);
        QVERIFY(!d.seat(0).attente && !d.seat(1).attente && !d.app().chrome().infos);
        QCOMPARE(d.seat(0).myInterval, 0);
        d.h->wait(2);
        QCOMPARE(d.h->sounds(), QStringList{QStringLiteral("Fin")});
        // Equal answers in the same frames: equal scores, both cups the winner's.
        QCOMPARE(d.player(0).score, d.player(1).score);
        QVERIFY(d.player(0).score > 0);
        QCOMPARE(d.h->obj(QStringLiteral("bilan1.coupe"))->frame(), 1);
        QCOMPARE(d.h->obj(QStringLiteral("bilan2.coupe"))->frame(), 1);
    }

    // The first to finish sees only the waiting panel for as long as the other plays.
    void firstToFinishWaitsForTheOther()
    {
        DuelGame d;
        QVERIFY(d.start(1));
        QVERIFY(d.finish(1, 2));
        QVERIFY(!d.view(1).clipPhrase && !d.seat(1).btValider && !d.seat(1).correction);
        QCOMPARE(d.seat(1).attente->rotationDeg(), -90.0);
        d.h->wait(3);
        QVERIFY(!d.seat(0).bilan);
        QVERIFY(d.finish(0, 2));
        d.h->wait(1.0);
        QVERIFY(d.seat(0).bilan && d.seat(1).bilan);
    }

    // Escape on the results leaves the duel for the menu, as either quit button does.
    void escapeOnTheResultsGoesBackToTheMenu()
    {
        DuelGame d;
        QVERIFY(d.start(1));
        QVERIFY(d.finish(0, 2));
        QVERIFY(d.finish(1, 2));
        d.h->wait(3);
        QVERIFY(d.seat(0).bilan && d.seat(1).bilan);
        d.stage().key(Qt::Key_Escape);
        d.h->wait(1.5);
        QCOMPARE(d.h->screen(), 2);
        QVERIFY(!d.seat(0).bilan && !d.seat(1).bilan);
    }

    // A quit confirmation opened in the last moment is closed at once without acting: its quit
    // button no longer answers and the results stay.
    void quitConfirmationOpenAtTheEndNeverActs()
    {
        DuelGame d;
        QVERIFY(d.start(1));
        QVERIFY(d.finish(0, 2));
        while (d.player(1).numQuestion < 5)
            QVERIFY(d.answer(1, 2));
        QVERIFY(d.untilReady(1) && d.choose(1, 2) && d.validate(1));
        d.h->wait(0.35);
        // J2's last tap and the quit button in the same frame: the dialog is up before J2's
        // series has ended, and stays up when the checks notice it.
        QVERIFY(d.tap(d.seat(1).zone));
        QVERIFY(d.h->tap(QStringLiteral("infos.btQuitter")));
        d.h->wait(0.35);
        QVERIFY(d.seat(1).finJeu);
        DisplayObject* dialog = d.app().chrome().confirmQuit;
        QVERIFY(dialog);
        QVERIFY(d.app().chrome().confirmQuitEstAffiche);
        const QPointF quitAt = dialog->find(QStringLiteral("btQuitter"))->stageBounds().center();
        d.h->wait(1.2);
        QVERIFY(!d.app().chrome().confirmQuit && !d.app().chrome().fondTrans);
        QCOMPARE(d.app().chrome().confirmQuitEstAffiche, false);
        QVERIFY(d.seat(0).bilan && d.seat(1).bilan);
        d.h->tapAt(quitAt.x(), quitAt.y());
        d.h->wait(1);
        QCOMPARE(d.h->screen(), 8);
        QVERIFY(d.seat(0).bilan);
    }

    // Quitting while one player already waits leaves nothing of either half, no check and no
    // timer; the next duel ends only when both of its players have finished.
    void quittingMidDuelLeavesNothingBehind()
    {
        DuelGame d;
        QVERIFY(d.start(1));
        QVERIFY(d.finish(0, 2));
        QVERIFY(d.untilReady(1) && d.choose(1, 2));
        QVERIFY(d.h->tap(QStringLiteral("infos.btQuitter")));
        d.h->wait(0.4);
        QVERIFY(d.app().chrome().confirmQuitEstAffiche);
        QVERIFY(d.h->tap(QStringLiteral("confirmQuit.btQuitter")));
        d.h->wait(1);
        QCOMPARE(d.h->screen(), 2);
        for (int j = 0; j < 2; ++j) {
            const Duel::Seat& seat = d.seat(j);
            QVERIFY(!seat.btValider && !seat.correction && !seat.zone && !seat.attente && !seat.countdown);
            QVERIFY(!d.view(j).clipPhrase && d.view(j).arrayBlocs.isEmpty());
            QVERIFY(!d.player(j).countdown.running);
            QCOMPARE(seat.myInterval, 0);
        }
        QVERIFY(!d.app().chrome().infos && !d.app().chrome().confirmQuit);
        d.h->wait(1);
        QVERIFY(d.h->platform().clock->idle());
        QCOMPARE(d.h->obj(QStringLiteral("fond"))->alpha(), 1.0);

        QVERIFY(d.start(1));
        QVERIFY(d.finish(0, 2));
        d.h->wait(2);
        QVERIFY(!d.seat(0).bilan);
        QVERIFY(d.seat(0).attente);
        QVERIFY(d.finish(1, 2));
        d.h->wait(1);
        QVERIFY(d.seat(0).bilan && d.seat(1).bilan);
    }

    // Either player's panel leads back: to the menu, or to the game's options with one player.
    void eitherPanelLeavesForBoth_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("player");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("screen");
        QTest::newRow("verbs, J1 replays") << 1 << 1 << QStringLiteral("btRejouer") << 5;
        QTest::newRow("verbs, J2 leaves") << 1 << 2 << QStringLiteral("btQuitter") << 2;
        QTest::newRow("classes, J2 replays") << 4 << 2 << QStringLiteral("btRejouer") << 20;
        QTest::newRow("classes, J1 leaves") << 4 << 1 << QStringLiteral("btQuitter") << 2;
    }
    void eitherPanelLeavesForBoth()
    {
        QFETCH(int, game);
        QFETCH(int, player);
        QFETCH(QString, button);
        QFETCH(int, screen);
        DuelGame d;
        QVERIFY(d.start(game));
        QVERIFY(d.finish(0, 2) && d.finish(1, 0));
        for (int frame = 0; frame < 90 && !d.seat(0).bilan; ++frame)
            d.h->wait(1.0 / 60);
        const QString path = QStringLiteral("bilan%1.%2").arg(player).arg(button);
        // The buttons answer once the panels have held a moment.
        QVERIFY(d.h->obj(path));
        QVERIFY(!d.h->obj(path)->hasListener(PointerEventType::Tap));
        d.h->wait(0.35);
        d.h->sounds();
        QVERIFY(d.h->tap(path));
        QCOMPARE(d.h->sounds(), QStringList{button == QLatin1String("btRejouer") ? QStringLiteral("Click") : QStringLiteral("Close")});
        for (int j = 1; j <= 2; ++j)
            for (const char* bt : {"btQuitter", "btRejouer"})
                QVERIFY(!d.h->obj(QStringLiteral("bilan%1.%2").arg(j).arg(QLatin1String(bt)))->hasListener(PointerEventType::Tap));
        d.h->wait(1);
        QCOMPARE(d.h->screen(), screen);
        QVERIFY(!d.seat(0).bilan && !d.seat(1).bilan);
        if (screen != 2) {
            QCOMPARE(d.app().options().nbJoueurs, 1);
            QCOMPARE(d.h->obj(QStringLiteral("options.boxJoueurs"))->property("num").toInt(), 1);
        }
        QCOMPARE(d.h->obj(QStringLiteral("fond"))->alpha(), 1.0);
    }

    // The class duel: one class chosen, J1 takes its bank in file order and J2 from the end, the
    // class named on each side of the bar; the underline, its correction by colour alone.
    void classDuelMeetsTheListInOppositeOrders()
    {
        DuelGame d;
        QVERIFY(d.start(4));
        QCOMPARE(d.app().chrome().infos->assetClass(), QStringLiteral("BarreInfos42"));
        QVERIFY(d.bothReady());
        QCOMPARE(d.duel().array4Duo.size(), 6);
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(d.duel().array4Duo[i].texte, adjectiveSentences[i - 1]);
        QCOMPARE(d.player(0).texte, adjectiveSentences[0]);
        QCOMPARE(d.player(1).texte, adjectiveSentences[4]);
        QCOMPARE(d.h->text(QStringLiteral("infos.val1")), QStringLiteral("un adjectif."));
        QCOMPARE(d.h->text(QStringLiteral("infos.val2")), QStringLiteral("un adjectif."));
        // Underlining a second word moves the underline.
        QVERIFY(d.choose(0, 0) && d.choose(0, 2));
        QCOMPARE(d.view(0).blocsEncadres.size(), 1);
        QVERIFY(d.validate(0));
        d.h->wait(0.35);
        QCOMPARE(d.player(0).verbes_identifies, 1);
        QCOMPARE(tintOf(d.view(0).arrayBlocs[2]), green);
        QVERIFY(!d.view(0).arrayBlocs[2]->graphics().isEmpty());
        QVERIFY(d.seat(0).timeTenths > 0);
        // J2's wrong word in red, the word of the class in green.
        QVERIFY(d.choose(1, 0) && d.validate(1));
        d.h->wait(0.4);
        QCOMPARE(d.player(1).verbes_erreurs, 1);
        QCOMPARE(tintOf(d.view(1).arrayBlocs[0]), red);
        QCOMPARE(tintOf(d.view(1).arrayBlocs[2]), green);
        QCOMPARE(d.seat(1).correction->assetClass(), QStringLiteral("Correction4"));
        QCOMPARE(d.seat(1).timeTenths, 0);
        // The middle question is the same sentence for both.
        QVERIFY(d.next(0) && d.next(1) && d.answer(0, 2) && d.answer(1, 2) && d.bothReady());
        QCOMPARE(d.player(0).numQuestion, 3);
        QCOMPARE(d.player(0).texte, d.player(1).texte);
        QVERIFY(d.finish(0, 2) && d.finish(1, 2));
        d.h->wait(1.5);
        QCOMPARE(d.seat(0).bilan->assetClass(), QStringLiteral("BilanMulti4"));
        QCOMPARE(d.h->text(QStringLiteral("bilan1.t02")), QStringLiteral("5"));
        QCOMPARE(d.h->text(QStringLiteral("bilan2.t03")), QStringLiteral("1"));
    }

    // Whatever class a player is asked for, its phrase fits that player's field of either bar.
    void everyClassPhraseFitsTheBar()
    {
        for (bool pc : {false, true}) {
            DuelGame d(pc);
            QVERIFY(d.start(4));
            for (int j = 0; j < 2; ++j) {
                auto* val = qobject_cast<TextField*>(d.h->obj(QStringLiteral("infos.val%1").arg(j + 1)));
                QVERIFY(val);
                for (int c = 1; c <= classCount; ++c) {
                    val->setText(classDuelInstruction(c));
                    QVERIFY2(val->textWidth() <= val->contentBounds().width() - 2 * TextField::gutter,
                             qPrintable(val->text()));
                }
            }
        }
    }
};

QTEST_MAIN(TestDuel)
#include "tst_duel.moc"
