// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The two results panels: each player's counts, points and score, the cups that name the
// winner, and the way out or back to the options from either panel.
#include "duel/Duel.h"

#include <algorithm>

#include "kit/GameHost.h"
#include "kit/Parts.h"
#include "duel/DuelLook.h"

// Builds, shows and closes one results panel per player. afficheBilan() fills each panel from the
// player's counts and the seat's time total, stores the score and reports the series as finished,
// then holds before listenerBilan() arms the buttons and fades the cups in. The buttons, or Escape
// through leaveResultsOnEscape(), lead to quitterMulti() or rejouerMulti(); both hand
// leaveResults() the step to run once the panels are gone. The steps share the panels through
// seats[j].bilan.
void Duel::afficheBilan()
{
    app_.playSound(QStringLiteral("Fin"));
    const double w = app_.W(), h = app_.H();
    const bool verbs = game == 1;
    const QString asset = verbs ? QStringLiteral("BilanMulti") : QStringLiteral("BilanMulti4");
    int scores[2] = {0, 0};
    for (int j = 0; j < 2; ++j) {
        Seat& seat = seats[j];
        Player& player = app_.players[j];
        // Take away the panel the seat still holds before the next line overwrites its pointer.
        app_.remove(seat.bilan);
        seat.bilan = app_.make(tablet() ? asset : asset + QStringLiteral("PC"));
        DisplayObject* panel = seat.bilan;
        // On a tablet the panel is turned a quarter, so its width is measured against the screen's
        // height and its height against half the screen's width. On a desktop it stays upright and
        // the pairs swap back.
        if (tablet()) {
            // Along the player's edge, flush with it, and within the player's half (an upright tablet).
            panel->setScale(std::min(h / panel->width(), 0.5 * w / panel->height()));
            panel->setRotationDeg(j == 0 ? 90 : -90);
            // Read after the turn, as it serves as the panel's extent across the screen: its
            // centre goes half of it in from the edge.
            const double across = panel->width();
            panel->setXY(j == 0 ? across / 2 : w - across / 2, h / 2);
        } else {
            panel->setScale(std::min(h / panel->height(), 0.5 * w / panel->width()));
            panel->setXY(j == 0 ? panel->width() / 2 : w - panel->width() / 2, h / 2);
        }
        const DuelResultTexts texts = duelResultTexts(player.verbes_identifies, player.verbes_erreurs, seat.timeTenths,
                                                      app_.chrome().countTime);
        const QList<QPair<QString, QString>> fields = {
            {QStringLiteral("t02"), QString::number(player.verbes_identifies)},
            {QStringLiteral("t03"), QString::number(player.verbes_erreurs)},
            {QStringLiteral("t04"), texts.t04},
            {QStringLiteral("p01"), texts.p01},
            {QStringLiteral("p02"), texts.p02},
            {QStringLiteral("p03"), texts.p03},
            {QStringLiteral("coupe.score"), texts.score},
        };
        if (verbs)
            if (TextField* t = textPart(panel, QStringLiteral("t01")))
                t->setText(QString::number(player.verbes_total));
        for (const auto& [path, text] : fields)
            if (TextField* t = textPart(panel, path))
                t->setText(text);
        // The same counts and time as the texts above, so the stored score equals the one printed:
        // 3 found, no error and 43 tenths at 10 s give 3645 in both.
        player.score = duelScore(player.verbes_identifies, player.verbes_erreurs,
                                 timePoints(seat.timeTenths, app_.chrome().countTime));
        scores[j] = int(player.score);
        app_.record.seriesEnded(j, SeriesEnd::Finished, player.score);
        for (const char* name : {"btQuitter", "btRejouer"})
            if (DisplayObject* bt = part(panel, QString::fromLatin1(name)))
                bt->setMouseChildren(false);
        // Hidden until listenerBilan() fades it in; its frame is not known until both scores are.
        if (DisplayObject* coupe = part(panel, QStringLiteral("coupe")))
            coupe->setAlpha(0);
        app_.setShadow(panel, Palette::panelShadow, 45);
        show(panel);
    }
    const auto [cup1, cup2] = cupFrames(scores[0], scores[1]);
    for (int j = 0; j < 2; ++j)
        if (DisplayObject* coupe = part(seats[j].bilan, QStringLiteral("coupe")))
            coupe->gotoFrame(j == 0 ? cup1 : cup2);
    // The panels hold a moment before they answer.
    app_.tween(seats[0].bilan, DuelLook::resultsHold).alpha(1).onComplete([this] { listenerBilan(); });
}

// Runs at the end of the hold. Until then the buttons have no tap listener, which
// leaveResultsOnEscape() relies on.
void Duel::listenerBilan()
{
    for (const Seat& seat : seats) {
        app_.arm(part(seat.bilan, QStringLiteral("btQuitter")), PointerEventType::Tap, [this](DisplayObject*) { quitterMulti(); });
        app_.arm(part(seat.bilan, QStringLiteral("btRejouer")), PointerEventType::Tap, [this](DisplayObject*) { rejouerMulti(); });
        if (DisplayObject* coupe = part(seat.bilan, QStringLiteral("coupe")))
            app_.tween(coupe, Motion::panel).alpha(1);
    }
}

namespace {
// Either player's button acts for both: all four stop answering, both panels fade out.
void leaveResults(GameHost& app, std::array<Duel::Seat, 2>& seats, std::function<void()> then)
{
    // Disarmed before the fade starts, so a second tap during it cannot start another departure.
    for (const Duel::Seat& seat : seats)
        for (const char* name : {"btQuitter", "btRejouer"})
            app.disarm(part(seat.bilan, QString::fromLatin1(name)));
    // Holds app and seats by reference and runs after this function has returned, so both must
    // outlive the fade.
    auto done = [&app, &seats, then = std::move(then)] {
        for (Duel::Seat& seat : seats)
            app.remove(seat.bilan);
        then();
    };
    // Without a first panel there is no fade to carry the callback, so the next step runs at once.
    if (!seats[0].bilan) {
        done();
        return;
    }
    if (seats[1].bilan)
        app.tween(seats[1].bilan, Motion::panel).alpha(0);
    // Only this fade carries the callback, so the next screen is asked for once, not once per
    // panel.
    app.tween(seats[0].bilan, Motion::panel).alpha(0).onComplete(std::move(done));
}
}

bool Duel::leaveResultsOnEscape()
{
    // A tap listener on the button means that the hold is over and no departure has begun;
    // otherwise Escape is reported as unused.
    const DisplayObject* quit = part(seats[0].bilan, QStringLiteral("btQuitter"));
    if (!quit || !quit->hasListener(PointerEventType::Tap))
        return false;
    quitterMulti();
    return true;
}

void Duel::quitterMulti()
{
    app_.playSound(QStringLiteral("Close"));
    leaveResults(app_, seats, [this] {
        splitFocusInHalves(false);
        app_.removeBackdrop();
        app_.gotoScreen(Screen::Menu);
    });
}

void Duel::rejouerMulti()
{
    app_.playSound(QStringLiteral("Click"));
    leaveResults(app_, seats, [this] {
        splitFocusInHalves(false);
        // Game 4 goes back to the class options, the other games to the verb options. Unlike
        // quitterMulti(), the backdrop stays.
        app_.gotoScreen(game == 4 ? Screen::ClassOptions : Screen::VerbOptions);
    });
}
