// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Moves that every screen makes the same way: the quit button armed and disarmed, the
// backdrop between the menu and the title band, panels entering and leaving, the way back to
// the menu.
#include "kit/GameHost.h"

#include <algorithm>

#include "kit/Parts.h"
#include "kit/QuestionHelp.h"

// Moves the shared pieces held in chrome_ and menu_ with tweens, and does the removal or the
// hand-off when a tween completes. Panels rise through enterPanel and sink back through exitPanel,
// which leaves their removal to its callback. To quit, askToQuit opens the dialog and ties its
// button to a stop handler, confirmStop ends the record, the timer and the dialog, and
// leaveForMenu clears the screen and goes to the menu. The size calculations read the title band,
// so it must be up before they are asked.
void GameHost::armQuit(std::function<void()> handler)
{
    arm(part(chrome_.clipQuitte, QStringLiteral("btQuitte")), PointerEventType::Tap,
        [handler = std::move(handler)](DisplayObject*) { handler(); });
}

void GameHost::disarmQuit()
{
    disarm(part(chrome_.clipQuitte, QStringLiteral("btQuitte")));
}

void GameHost::backdropToStrip(double seconds)
{
    if (menu_.fond)
        tween(menu_.fond, seconds).y(-backdropStripRise * menu_.fond->height()).alpha(1);
}

void GameHost::backdropHome(double seconds)
{
    if (menu_.fond)
        tween(menu_.fond, seconds).y(0).alpha(1);
}

// Takes the addresses of the handles and reads them again when the fade ends, so they must be
// members or otherwise outlive the call. Null handles are allowed.
void GameHost::leaveForMenu(const QList<Obj*>& owned)
{
    for (const auto& h : helps_)
        h->clear();
    // The band, the quit button and the backdrop are skipped because they get their own moves
    // below; a second alpha tween would compete with those.
    for (Obj* obj : owned)
        if (*obj && obj != &chrome_.bandeau && obj != &chrome_.clipQuitte && obj != &menu_.fond)
            tween(*obj, Motion::panel).alpha(0);
    if (chrome_.bandeau)
        tween(chrome_.bandeau, Motion::panel).y(-chrome_.bandeau->height()).alpha(0);
    backdropHome();
    auto done = [this, owned] {
        for (Obj* obj : owned)
            remove(*obj);
        remove(chrome_.bandeau);
        remove(chrome_.clipQuitte);
        remove(menu_.fond);
        gotoScreen(Screen::Menu);
    };
    // The quit button's tween carries the end for all the pieces. Without that button the removal
    // and the change of screen happen at once.
    if (chrome_.clipQuitte)
        tween(chrome_.clipQuitte, Motion::panel).y(-chrome_.clipQuitte->height()).alpha(0).onComplete(done);
    else
        done();
}

void GameHost::leaveQuestionForMenu(QList<Obj*> owned)
{
    owned.append(&chrome_.infos);
    leaveForMenu(owned);
}

void GameHost::removeTitleBand()
{
    remove(chrome_.bandeau);
    // The quit button only faded at the end of the series.
    remove(chrome_.clipQuitte);
}

void GameHost::removeBackdrop()
{
    remove(menu_.fond);
}

// The largest height, up to share of the stage, that keeps a panel centred on centreY clear of the
// band and the edges. With a stage of 1600 by 1000, a band of 175, centreY 500 and share 0.75, the
// margin is 10: the share gives 750, but the room above the centre is 315, so the result is 630.
double GameHost::fittingPanelHeight(double share, double centreY, double widthPerHeight) const
{
    const double margin = 0.01 * std::min(W(), H());
    // Twice the smaller half, since the panel reaches equally far above and below its centre.
    const double tall = 2 * std::min(centreY - bandHeight() - margin, H() - margin - centreY);
    const double wide = (W() - 2 * margin) / widthPerHeight;
    // Too little room gives a negative height, which is raised to 0.
    return std::max(0.0, std::min({share * H(), tall, wide}));
}

LayoutBox GameHost::questionSentenceBox(const DisplayObject* banner) const
{
    LayoutBox box = LayoutBox::fullScreen(W(), H());
    const double margin = 0.015 * H();
    if (banner)
        box.minTop = QuestionLayout::huntBanner.restBands * bandHeight() + banner->height() / 2 + margin;
    // The validate button rests one of its heights above the foot, its centre there.
    const double bannerH = banner ? banner->height() : QuestionLayout::bannerShareOfStage * H();
    // One height up to the centre and half a height more to the top edge: a button 40 high has its
    // top 60 above the foot.
    const double validateTop = H() - 1.5 * QuestionLayout::validatePerBanner * bannerH;
    const double bandW = chrome_.bandeau ? chrome_.bandeau->width() : W();
    const double correctionTop = H() - QuestionLayout::correction.heightFor(1.05 * bandW);
    // The sentence must clear both the validate button and the correction, so the higher of their
    // two tops is the limit.
    box.maxBottom = std::min(validateTop, correctionTop) - margin;
    return box;
}

// Both the start of the entry and the end of the exit: on a stage 900 high, a panel 300 high
// starts at 550 and rises to its target.
double GameHost::panelStartY(const DisplayObject* panel) const
{
    return H() / 2 + panel->height() / 3;
}

void GameHost::enterPanel(DisplayObject* panel, double targetY, std::function<void()> onInPlace)
{
    setShadow(panel, Palette::panelShadow, 45);
    panel->setXY(W() / 2, panelStartY(panel));
    panel->setAlpha(0);
    platform_.stage->root()->addChild(panel);
    platform_.stage->prepare(panel);
    Tween& t = tween(panel, Motion::panel).alpha(1).y(targetY);
    if (onInPlace)
        t.onComplete(std::move(onInPlace));
}

void GameHost::exitPanel(DisplayObject* panel, std::function<void()> onGone)
{
    // With no panel the callback still runs, at once, so what the caller chained to the exit is
    // not lost.
    if (!panel) {
        if (onGone)
            onGone();
        return;
    }
    Tween& t = tween(panel, Motion::panel).alpha(0).y(panelStartY(panel));
    if (onGone)
        t.onComplete(std::move(onGone));
}

// consigne is captured by reference and removed after the fade, so it must be a handle that
// outlives this call.
void GameHost::closeSeriesChrome(Obj& consigne, std::function<void()> openResults)
{
    if (consigne)
        tween(consigne, Motion::panel).alpha(0);
    if (chrome_.clipQuitte)
        tween(chrome_.clipQuitte, Motion::panel).alpha(0);
    auto finish = [this, &consigne, openResults = std::move(openResults)] {
        remove(consigne);
        remove(chrome_.infos);
        openResults();
    };
    // The results wait for the information bar's fade; without a bar they open immediately.
    if (!chrome_.infos) {
        finish();
        return;
    }
    tween(chrome_.infos, Motion::panel).alpha(0).onComplete(std::move(finish));
}

void GameHost::askToQuit(std::function<void()> stop)
{
    playSound(QStringLiteral("Close"));
    // The dialog must exist before its quit button can be armed; openConfirmQuit itself arms only
    // the button for going on.
    openConfirmQuit();
    arm(part(chrome_.confirmQuit, QStringLiteral("btQuitter")), PointerEventType::Tap,
        [stop = std::move(stop)](DisplayObject*) { stop(); });
}

void GameHost::confirmStop()
{
    record.seriesEnded(0, SeriesEnd::Quit, solo().score);
    playSound(QStringLiteral("Close"));
    stopTimer();
    disarm(part(chrome_.confirmQuit, QStringLiteral("btQuitter")));
    setCloseConfirmQuit();
    disarmQuit();
}
