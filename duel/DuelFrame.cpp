// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What both duels share around the questions: the bar with the faces, counters and timers, the
// start countdown, the end of each player's series and its check for the other, the end
// sequence, and quitting during play.
#include "duel/Duel.h"

#include <algorithm>

#include "kit/GameHost.h"
#include "kit/QuestionHelp.h"
#include "kit/Parts.h"
#include "platform/KeyboardFocus.h"
#include "duel/DuelLook.h"
#include "sentence/Sentence.h"

// Carries a duel from its bar to its results, or back to the menu. initMulti clears both seats and
// builds the bar, and must run before initWait, which sizes the dials from the half the bar
// leaves. Each countdown then opens its own player's first question, and from there the two
// players advance separately until finSerie. A finished player polls the other's finJeu, and the
// first check to find it set leads through effaceAvantBilan to afficheBilan. Quitting takes the
// other way out, through stopExoMulti.
void Duel::initMulti()
{
    for (int j = 0; j < 2; ++j) {
        Player& player = app_.players[j];
        player.resetCounters();
        player.numQuestion = 0;
        player.score = 0;
        player.arraySol.clear();
        player.view.blocsEncadres.clear();
        // This forgets myInterval without cancelling its timer, so cancelChecks must have run
        // before a new duel; both ways out of play call it.
        seats[j] = Seat{};
    }
    const auto [one, two] = drawFaces(*app_.platform().random);
    seats[0].id_face = one;
    seats[1].id_face = two;

    const bool classes = game == 4;
    DisplayObject* infos = app_.replaceInfoBar(tablet() ? (classes ? QStringLiteral("BarreInfos42") : QStringLiteral("BarreInfos12"))
                                                        : (classes ? QStringLiteral("BarreInfoMulti4PC") : QStringLiteral("BarreInfoMultiPC")));
    splitFocusInHalves(true);
    if (tablet()) {
        // Down the middle of the screen, between the two halves.
        infos->setScale(std::min(app_.H() / infos->width(), DuelLook::tabletBarMaxWidth * app_.W() / infos->height()));
        // Turned only once the scale is set, since the width and height used for it are those of
        // the unturned drawing. Afterwards width() measures the bar's thickness, which
        // tabletButtonHeight relies on.
        infos->setRotationDeg(90);
        infos->setXY(app_.W() / 2, app_.H() / 2);
    } else {
        infos->setScale(0.95 * app_.W() / infos->width());
        infos->setXY(app_.W() / 2, 0.15 * infos->height());
    }
    // The one quit button stays invisible and unarmed until J1's countdown in waiting() brings it
    // in.
    if (DisplayObject* quit = barPart(QStringLiteral("btQuitter"))) {
        quit->setAlpha(0);
        quit->setMouseChildren(false);
    }
    // Pads to two digits: a series of 8 reads 00/08.
    const QString total = QStringLiteral("00/%1").arg(app_.chrome().nbQuestions, 2, 10, QLatin1Char('0'));
    for (int j = 0; j < 2; ++j) {
        const QString n = QString::number(j + 1);
        if (DisplayObject* face = barPart(QStringLiteral("face") + n))
            face->gotoFrame(seats[j].id_face);
        if (TextField* counter = textPart(infos, QStringLiteral("q") + n))
            counter->setText(total);
        // Blank until setConsigne4J names the class of the player's first question.
        if (classes)
            if (TextField* val = textPart(infos, QStringLiteral("val") + n))
                val->setText(QString());
    }
    infos->setAlpha(0);
    app_.platform().stage->root()->addChild(infos);
    app_.tween(infos, Motion::panel).alpha(1);
}

void Duel::initWait()
{
    // The height sets the dial's size unless the half is too narrow: at 800 by 1280 with a half
    // 300 wide, 0.27 * 1280 gives 345.6, but 0.9 * 300 gives 270 and wins.
    const double w = app_.W(), h = app_.H();
    // Within a half, so that an upright tablet's dial stays on the screen.
    const double side = std::min((app_.settings().ecranLarge ? 1.0 / 3.0 : 0.27) * h, 0.9 * half(0).width());
    for (int j = 0; j < 2; ++j) {
        Seat& seat = seats[j];
        app_.remove(seat.countdown);
        seat.countdown = app_.make(tablet() ? QStringLiteral("Wait") : QStringLiteral("WaitPC"));
        DisplayObject* cible = seat.countdown;
        cible->setScale(side / cible->width());
        cible->setAlpha(0);
        if (tablet()) {
            // Turned the other way from the rest of the player's side: the picture is drawn so.
            cible->setRotationDeg(j == 0 ? -90 : 90);
            // Moves each dial a quarter of its side from the middle of its half toward the
            // player's edge: with w = 1280 and side = 240, the centres are at 260 and 1020.
            cible->setXY(j == 0 ? 0.25 * w - side / 4 : 0.75 * w + side / 4, h / 2);
        } else {
            cible->setXY(j == 0 ? w / 4 : 3 * w / 4, h / 2);
        }
        show(cible);
        waiting(cible, j);
    }
}

void Duel::waiting(DisplayObject* cible, int j)
{
    // The delays inside count from the end of the fade-in. Part i starts at 0.2 * (i - 1) seconds,
    // so the 18th starts at 3.4 and is lit at 3.6, just before the dial shrinks at 3.7. Changing
    // the number of parts or their pace means checking countdownGone too.
    app_.tween(cible, DuelLook::countdownFadeIn).alpha(1).onComplete([this, cible, j] {
        for (int i = 1; i <= DuelLook::countdownParts; ++i)
            if (DisplayObject* piece = part(cible, QStringLiteral("c%1").arg(i)))
                app_.tween(piece, DuelLook::countdownPartLight)
                    .delay(DuelLook::countdownPartLight * (i - 1))
                    .tint(DuelLook::countdownLit);
        const double shrunk = 0.5 * cible->scaleX();
        app_.tween(cible, Motion::panel).delay(DuelLook::countdownGone).scale(shrunk).alpha(0).onComplete([this, j] {
            app_.remove(seats[j].countdown);
            if (game == 4)
                setQuestions4J(j);
            else
                setQuestionsJ(j);
            // Both countdowns reach this point, but the button is shared, so J1's alone arms it.
            if (j == 0)
                app_.arm(barPart(QStringLiteral("btQuitter")), PointerEventType::Tap,
                         [this](DisplayObject*) { quitterMultiEncours(); });
        });
        // Same delay and duration as the dial's exit, so the button is fully visible when it
        // becomes tappable.
        if (j == 0)
            if (DisplayObject* quit = barPart(QStringLiteral("btQuitter")))
                app_.tween(quit, Motion::panel).delay(DuelLook::countdownGone).alpha(1);
    });
}

void Duel::finSerie(int j)
{
    Seat& seat = seats[j];
    app_.remove(seat.attente);
    seat.attente = app_.make(tablet() ? QStringLiteral("AttenteFinish") : QStringLiteral("AttenteFinishPC"));
    DisplayObject* panel = seat.attente;
    const QRectF room = half(j);
    if (tablet()) {
        // Along the player's edge, as their sentence was.
        panel->setScale(app_.H() / panel->width());
        panel->setRotationDeg(j == 0 ? 90 : -90);
        panel->setXY(j == 0 ? app_.W() / 4 : 3 * app_.W() / 4, app_.H() / 2);
    } else {
        panel->setScale(std::min(0.85 * room.width() / panel->width(), 0.85 * room.height() / panel->height()));
        panel->setXY(room.center().x(), room.center().y());
    }
    panel->setAlpha(0);
    show(panel);
    app_.tween(panel, Motion::panel).alpha(1);
    seat.finJeu = true;
    // The first to finish keeps checking while the other plays; once both have finished, the
    // results follow at the next check, within half a second.
    seat.myInterval = app_.platform().clock->addRepeating(DuelLook::endCheckInterval, [this, j] {
        if (!seats[1 - j].finJeu)
            return;
        // Both players may have a check running by now. Cancelling the two here keeps the second
        // from starting the end sequence again.
        cancelChecks();
        effaceAvantBilan();
    });
}

void Duel::cancelChecks()
{
    for (Seat& seat : seats) {
        if (seat.myInterval)
            app_.platform().clock->cancelTimer(seat.myInterval);
        // Zero means no timer, so a repeated call, as in effaceAvantBilan, does nothing.
        seat.myInterval = 0;
    }
}

void Duel::effaceAvantBilan()
{
    app_.disarm(barPart(QStringLiteral("btQuitter")));
    // A quit confirmation opened in the last moments goes at once, its buttons with it: it can
    // never act on the results.
    app_.dropConfirmQuit();
    for (const Seat& seat : seats)
        if (seat.attente)
            app_.tween(seat.attente, DuelLook::endFade).alpha(0);
    DisplayObject* infos = bar();
    // The order matters: killAll stops the tweens still running before the panels they move are
    // removed, and afficheBilan comes last so that its own animations are not killed.
    auto clear = [this] {
        app_.removeInfoBar();
        app_.platform().tweens->killAll();
        for (Seat& seat : seats)
            app_.remove(seat.attente);
        cancelChecks();
        afficheBilan();
    };
    // Without a bar there is no fade whose end could call clear, and the results would never come.
    if (!infos) {
        clear();
        return;
    }
    app_.tween(infos, DuelLook::endFade).alpha(0).onComplete(clear);
}

void Duel::quitterMultiEncours()
{
    app_.askToQuit([this] { stopExoMulti(); });
}

void Duel::stopExoMulti()
{
    // "Close", J1's countdown stopped (it is the one player's), the dialog closed.
    app_.confirmStop();
    // Left running, J2's countdown would call valideAutoRepJ on a question already taken down.
    stopCountdown(*app_.platform().tweens, app_.players[1].countdown);
    app_.record.seriesEnded(1, SeriesEnd::Quit, app_.players[1].score);
    app_.disarm(barPart(QStringLiteral("btQuitter")));
    // The gestures come off first, while the sentences' blocks are still there for removeManipJ to
    // walk through.
    for (int j = 0; j < 2; ++j)
        removeManipJ(j);
    // A player already waiting has a live check, which would otherwise go on into the next duel
    // and see its finJeu.
    cancelChecks();
    removeHalves();
    DisplayObject* infos = bar();
    auto leave = [this] {
        // Undoes the split made by initMulti before the menu takes over the keyboard.
        splitFocusInHalves(false);
        app_.removeBackdrop();
        app_.removeInfoBar();
        app_.gotoScreen(Screen::Menu);
    };
    if (!infos) {
        leave();
        return;
    }
    app_.tween(infos, Motion::panel).alpha(0).onComplete(leave);
}

void Duel::splitFocusInHalves(bool split)
{
    if (KeyboardFocus* focus = app_.platform().focus.get())
        focus->setHalvesSplit(split);
}

void Duel::removeHalves()
{
    for (int j = 0; j < 2; ++j) {
        Seat& seat = seats[j];
        // Pointers to the seat's own members, so that remove acts on them and not on copies. The
        // results panel is absent from the list because this runs when play is abandoned, before
        // afficheBilan.
        for (Obj* obj : {&seat.countdown, &seat.btValider, &seat.correction, &seat.zone, &seat.attente})
            app_.remove(*obj);
        app_.help(j).clear();
        removeSentence(app_, app_.players[j].view);
    }
}
