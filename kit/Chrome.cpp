// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What every game screen wears: title band, quit button, information bar and countdown,
// the confirmation dialog, the dimming overlay, shadows and sounds.
#include "kit/GameHost.h"

#include <algorithm>

#include "kit/HelpPage.h"
#include "kit/Parts.h"
#include "kit/logic/Counters.h"

// Builds the pieces worn around a question and keeps their handles in chrome_. The band, the quit
// button and the bar each replace their predecessor, start transparent and slide into place. The
// title band comes first, because the quit button and the information bar are sized from
// bandHeight, which is 0 without a band. The bar's texts and countdown follow the counters of
// solo(). The quit dialog opens over a dimming overlay, and on closing the overlay is detached
// from chrome_ so that the two can fade independently.
double GameHost::bandHeight() const
{
    return chrome_.bandeau ? chrome_.bandeau->height() : 0.0;
}

void GameHost::addTitreExo(int n)
{
    remove(chrome_.bandeau);
    chrome_.bandeau = make(QStringLiteral("BandeauSup%1").arg(n));
    DisplayObject* band = chrome_.bandeau;
    // The smaller scale wins, so the band passes neither limit: for a drawing 1400 by 100 on a
    // stage 1400 by 1000, the height allows 1.75 but the width only 1.
    band->setScale(std::min(0.175 * H() / band->height(), W() / band->width()));
    band->setXY(0, -band->height());
    band->setAlpha(0);
    platform_.stage->root()->addChild(band);
    tween(band, Motion::panel).y(0).alpha(1);
}

void GameHost::addBtQuitteExo()
{
    remove(chrome_.clipQuitte);
    chrome_.clipQuitte = make(QStringLiteral("ClipQuitte"));
    DisplayObject* quit = chrome_.clipQuitte;
    // Without a band the button takes the share of the stage height that a band may have at most.
    const double side = bandHeight() > 0 ? bandHeight() : 0.175 * H();
    quit->setWidth(side);
    quit->setHeight(side);
    quit->setXY(W() - side, -side);
    quit->setAlpha(0);
    if (DisplayObject* bt = part(quit, QStringLiteral("btQuitte")))
        bt->setMouseChildren(false);
    helpPage->addButton(quit);
    platform_.stage->root()->addChild(quit);
    tween(quit, Motion::panel).y(0).alpha(1);
}

void GameHost::addBarreInfos(int n)
{
    DisplayObject* bar = replaceInfoBar(QStringLiteral("BarreInfos%1").arg(n));
    const double bandW = chrome_.bandeau ? chrome_.bandeau->width() : W();
    bar->setWidth(QuestionLayout::barPerBand * bandW);
    // The width falls back on the stage when there is no band, but the height does not, so
    // addTitreExo must come before this.
    bar->setHeight(QuestionLayout::barPerBand * bandHeight());
    bar->setXY((W() - bar->width()) / 2, 0);
    bar->setAlpha(0);
    platform_.stage->root()->addChild(bar);
    // Bar 1 also gets its counter and score reset; on the others only the level is set.
    if (n == 1)
        initInfos();
    else if (DisplayObject* level = part(bar, QStringLiteral("level")))
        level->gotoFrame(chrome_.niveau);
    tween(bar, Motion::panel).y(bandHeight()).alpha(1);
}

DisplayObject* GameHost::replaceInfoBar(const QString& assetClass)
{
    remove(chrome_.infos);
    chrome_.infos = make(assetClass);
    return chrome_.infos;
}

void GameHost::removeInfoBar()
{
    remove(chrome_.infos);
}

void GameHost::initInfos()
{
    // The count of questions asked restarts at 0 while the text already reads 01, the question
    // about to come; majInfos writes the real count later.
    solo().numQuestion = 0;
    if (TextField* t = textPart(chrome_.infos, QStringLiteral("text01")))
        t->setText(QStringLiteral("01/") + QString::number(chrome_.nbQuestions));
    if (TextField* s = textPart(chrome_.infos, QStringLiteral("score")))
        s->setText(QStringLiteral("0%"));
    if (DisplayObject* level = part(chrome_.infos, QStringLiteral("level")))
        level->gotoFrame(chrome_.niveau);
    if (chrome_.delai == 1)
        if (DisplayObject* clip = part(chrome_.infos, QStringLiteral("clipTime")))
            clip->gotoFrame(2);
}

void GameHost::majInfos()
{
    if (TextField* t = textPart(chrome_.infos, QStringLiteral("text01")))
        t->setText(questionCounterText(solo().numQuestion, chrome_.nbQuestions));
}

// Changes only the total: the counter on screen keeps the old one until majInfos runs.
void GameHost::shortenSeries(int questions)
{
    chrome_.nbQuestions = questions;
}

void GameHost::majScore()
{
    // The rate is over the questions asked so far, not the whole series: a score of 3 after 4
    // questions out of 10 shows 75%.
    if (TextField* s = textPart(chrome_.infos, QStringLiteral("score")))
        s->setText(QString::number(percentHalfUp(solo().score, solo().numQuestion)) + QLatin1Char('%'));
}

void GameHost::setTimer(std::function<void()> onTimeOut)
{
    // Noted before the early returns, so questions without a countdown are recorded too.
    record.questionShown(0);
    DisplayObject* clip = part(chrome_.infos, QStringLiteral("clipTime"));
    if (!clip)
        return;
    // With delai at 1 the clock stays on its second frame and onTimeOut is dropped without being
    // called.
    if (chrome_.delai == 1) {
        clip->gotoFrame(2);
        return;
    }
    startCountdown(*platform_.tweens, solo().countdown, clip, chrome_.countTime, std::move(onTimeOut));
}

void GameHost::stopTimer()
{
    stopCountdown(*platform_.tweens, solo().countdown);
}

void GameHost::openConfirmQuit()
{
    // A dialog still closing goes at once; its overlay removes itself when it has faded.
    remove(chrome_.confirmQuit);
    chrome_.confirmQuit = make(QStringLiteral("ConfirmQuit"));
    DisplayObject* dialog = chrome_.confirmQuit;
    dialog->setScale(0.34 * H() / dialog->height());
    dialog->setXY(W() / 2, 0);
    dialog->setAlpha(0);
    if (DisplayObject* robot = part(dialog, QStringLiteral("robot")))
        robot->setY(-150);
    // Laid before the dialog joins the stage, so that it dims the game and not the dialog.
    addFondTrans();
    setShadow(dialog, Palette::panelShadow, 45);
    platform_.stage->root()->addChild(dialog);
    // Stays true until the closing animation has ended, not just until a button is tapped.
    chrome_.confirmQuitEstAffiche = true;
    for (const char* name : {"btContinuer", "btQuitter"})
        if (DisplayObject* bt = part(dialog, QString::fromLatin1(name)))
            bt->setMouseChildren(false);
    arm(part(dialog, QStringLiteral("btContinuer")), PointerEventType::Tap, [this](DisplayObject*) { closeConfirmQuit(); });
    tween(dialog, Motion::panel).y(H() / 2).alpha(1);
}

void GameHost::closeConfirmQuit()
{
    // Going on playing also takes back a Ctrl+Q that opened the dialog.
    closeWhenBackOnMenu_ = false;
    setCloseConfirmQuit(true);
}

// Closes with a fade and may be called again meanwhile: the first call marks the dialog, later
// ones return early.
void GameHost::setCloseConfirmQuit(bool withSound)
{
    DisplayObject* dialog = chrome_.confirmQuit;
    // Already closing (a time-out during the go-on animation): nothing more to do.
    if (!dialog || dialog->property("closing").toBool())
        return;
    // The mark sits on the dialog itself, so a dialog opened afterwards starts without it.
    dialog->setProperty("closing", true);
    // Both buttons stop answering now, as the dialog stays on stage during its fade.
    disarm(part(dialog, QStringLiteral("btContinuer")));
    disarm(part(dialog, QStringLiteral("btQuitter")));
    if (withSound)
        playSound(QStringLiteral("Click"));
    // A new overlay may be laid while this one fades: it goes by itself once faded, even when
    // the dialog is reopened before its own exit has ended.
    Obj overlay = takeOverlay();
    if (overlay)
        tween(overlay, Motion::panel).alpha(0).onComplete([this, overlay]() mutable { remove(overlay); });
    tween(dialog, Motion::dialogClose).y(0).alpha(0).onComplete([this] {
        chrome_.confirmQuitEstAffiche = false;
        remove(chrome_.confirmQuit);
    });
}

// Does nothing to the screen when no dialog is up; otherwise closes it without the click sound.
void GameHost::fermeFenQuitteSiBesoin()
{
    closeWhenBackOnMenu_ = false;
    if (chrome_.confirmQuitEstAffiche)
        setCloseConfirmQuit(false);
}

// Takes the dialog and its overlay away with no animation. The flag is cleared here because this
// way does not go through the closing tween that normally clears it.
void GameHost::dropConfirmQuit()
{
    if (!chrome_.confirmQuit)
        return;
    disarm(part(chrome_.confirmQuit, QStringLiteral("btContinuer")));
    disarm(part(chrome_.confirmQuit, QStringLiteral("btQuitter")));
    remove(chrome_.confirmQuit);
    remove(chrome_.fondTrans);
    chrome_.confirmQuitEstAffiche = false;
}

void GameHost::addFondTrans()
{
    addFondTransSpecial(Palette::night, 0.4);
}

// Only one overlay is held at a time. It is drawn to the stage's size at this moment, and whatever
// must stay bright has to be added after it.
void GameHost::addFondTransSpecial(const QColor& colour, double opacity)
{
    remove(chrome_.fondTrans);
    auto* overlay = new DisplayObject(QStringLiteral("fondTrans"));
    overlay->graphics().beginFill(colour, opacity);
    overlay->graphics().drawRect(0, 0, W(), H());
    overlay->graphics().endFill();
    overlay->graphicsChanged();
    platform_.stage->root()->addChild(overlay);
    chrome_.fondTrans = overlay;
}

// Hands the overlay to the caller, who must remove it. With the handle emptied,
// addFondTransSpecial can lay a new one without cutting short the fade of the old.
Obj GameHost::takeOverlay()
{
    Obj overlay = chrome_.fondTrans;
    chrome_.fondTrans = nullptr;
    return overlay;
}

void GameHost::setShadow(DisplayObject* obj, const QColor& colour, double angle)
{
    if (obj)
        obj->setShadow(Shadows::drop(colour, angle));
}

void GameHost::playSound(const QString& name)
{
    platform_.sounds->play(name);
}
