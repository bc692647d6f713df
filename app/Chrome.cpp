// What every game screen wears: title band, quit button, information bar and countdown,
// the confirmation dialog, the dimming overlay, shadows and sounds.
#include "app/AppTimeline.h"

#include <algorithm>

#include "app/logic/Counters.h"

// Zero while there is no title band. addBtQuitteExo then falls back on a share of the stage
// height, but addBarreInfos has no such fallback, so the band has to be added before the
// information bar.
double AppTimeline::bandHeight() const
{
    return chrome.bandeau ? chrome.bandeau->height() : 0.0;
}

// Replaces any earlier band with number n's, then slides it down from just above the stage.
void AppTimeline::addTitreExo(int n)
{
    remove(chrome.bandeau);
    chrome.bandeau = make(QStringLiteral("BandeauSup%1").arg(n));
    DisplayObject* band = chrome.bandeau;
    // The smaller ratio wins, so the band fits both limits without being distorted. On an 800 by
    // 600 stage, a 1000 by 200 band gets min(105/200, 800/1000) = 0.525 and ends up 105 high.
    band->setScale(std::min(0.175 * H() / band->height(), W() / band->width()));
    band->setXY(0, -band->height());
    band->setAlpha(0);
    platform_.stage->root()->addChild(band);
    tween(band, 0.3).y(0).alpha(1);
}

void AppTimeline::addBtQuitteExo()
{
    remove(chrome.clipQuitte);
    chrome.clipQuitte = make(QStringLiteral("ClipQuitte"));
    DisplayObject* quit = chrome.clipQuitte;
    // A square as high as the band, or the most a band may take of the height when there is none.
    const double side = bandHeight() > 0 ? bandHeight() : 0.175 * H();
    quit->setWidth(side);
    quit->setHeight(side);
    quit->setXY(W() - side, -side);
    quit->setAlpha(0);
    if (DisplayObject* bt = quit->child(QStringLiteral("btQuitte")))
        bt->setMouseChildren(false);
    platform_.stage->root()->addChild(quit);
    tween(quit, 0.3).y(0).alpha(1);
}

// The bar starts at the top of the stage and slides down to rest against the band's lower edge, at
// three quarters of the band's width and height.
void AppTimeline::addBarreInfos(int n)
{
    remove(chrome.infos);
    chrome.infos = make(QStringLiteral("BarreInfos%1").arg(n));
    DisplayObject* bar = chrome.infos;
    const double bandW = chrome.bandeau ? chrome.bandeau->width() : W();
    bar->setWidth(0.75 * bandW);
    bar->setHeight(0.75 * bandHeight());
    bar->setXY((W() - bar->width()) / 2, 0);
    bar->setAlpha(0);
    platform_.stage->root()->addChild(bar);
    if (n == 1)
        initInfos();
    tween(bar, 0.3).y(bandHeight()).alpha(1);
}

// Null when the parent or the child is missing, or when the child is not a text field; callers
// test the result before writing to it.
static TextField* field(DisplayObject* parent, const char* name)
{
    return parent ? qobject_cast<TextField*>(parent->child(QString::fromLatin1(name))) : nullptr;
}

// Expects chrome.infos to be set, as addBarreInfos has just done. The text already reads "01/10"
// for ten questions although numQuestion is still 0.
void AppTimeline::initInfos()
{
    chrome.numQuestion = 0;
    if (TextField* t = field(chrome.infos, "text01"))
        t->setText(QStringLiteral("01/") + QString::number(chrome.nbQuestions));
    if (TextField* s = field(chrome.infos, "score"))
        s->setText(QStringLiteral("0%"));
    if (DisplayObject* level = chrome.infos->child(QStringLiteral("level")))
        level->gotoFrame(chrome.niveau);
    // With delai at 1 there is no countdown: setTimer shows this same frame and starts nothing.
    if (chrome.delai == 1)
        if (DisplayObject* clip = chrome.infos->child(QStringLiteral("clipTime")))
            clip->gotoFrame(2);
}

void AppTimeline::majInfos()
{
    if (TextField* t = field(chrome.infos, "text01"))
        t->setText(questionCounterText(chrome.numQuestion, chrome.nbQuestions));
}

// The score is set against the questions reached so far, not the length of the series, so
// numQuestion and score must both be up to date before the call.
void AppTimeline::majScore()
{
    if (TextField* s = field(chrome.infos, "score"))
        s->setText(QString::number(percentHalfUp(chrome.score, chrome.numQuestion)) + QLatin1Char('%'));
}

// Shrinks clipTime to nothing over countTime seconds, then calls onTimeOut. Without that clip, or
// with delai at 1, the handler is dropped and no time-out comes.
void AppTimeline::setTimer(std::function<void()> onTimeOut)
{
    DisplayObject* clip = chrome.infos ? chrome.infos->child(QStringLiteral("clipTime")) : nullptr;
    if (!clip)
        return;
    if (chrome.delai == 1) {
        clip->gotoFrame(2);
        return;
    }
    // An earlier countdown would go on changing the same scale and end in a time-out of its own.
    platform_.tweens->kill(clip);
    clip->gotoFrame(1);
    // stopTimer may have left the bar part-way.
    clip->setScaleX(1);
    chrome.timeOutHandler = std::move(onTimeOut);
    tween(clip, chrome.countTime).scaleX(0).ease(Ease::Linear).onComplete([this] {
        // Called through a copy, because the handler may start the next countdown and so replace
        // timeOutHandler while it is still running.
        auto handler = chrome.timeOutHandler;
        if (handler)
            handler();
    });
}

// The bar stays at the length it had.
void AppTimeline::stopTimer()
{
    // The countdown is nothing more than this tween, so killing it also holds back the time-out.
    if (chrome.infos)
        if (DisplayObject* clip = chrome.infos->child(QStringLiteral("clipTime")))
            platform_.tweens->kill(clip);
}

// Arms the go-on button alone; the tap on btQuitter has to be armed by the code that opens the
// dialog.
void AppTimeline::openConfirmQuit()
{
    remove(chrome.confirmQuit);
    chrome.confirmQuit = make(QStringLiteral("ConfirmQuit"));
    DisplayObject* dialog = chrome.confirmQuit;
    dialog->setScale(0.34 * H() / dialog->height());
    dialog->setXY(W() / 2, 0);
    dialog->setAlpha(0);
    if (DisplayObject* robot = dialog->child(QStringLiteral("robot")))
        robot->setY(-150);
    // The overlay joins the stage before the dialog, so that it dims the game and not the dialog.
    addFondTrans();
    setShadow(dialog, QColor(0x16, 0x17, 0x28), 45);
    platform_.stage->root()->addChild(dialog);
    // Stays true until the closing animation has ended, not just until the tap.
    chrome.confirmQuitEstAffiche = true;
    for (const char* name : {"btContinuer", "btQuitter"})
        if (DisplayObject* bt = dialog->child(QString::fromLatin1(name)))
            bt->setMouseChildren(false);
    arm(dialog->child(QStringLiteral("btContinuer")), PointerEventType::Tap, [this](DisplayObject*) { closeConfirmQuit(); });
    tween(dialog, 0.3).y(H() / 2).alpha(1);
}

void AppTimeline::closeConfirmQuit()
{
    setCloseConfirmQuit(true);
}

// The mark is kept on the dialog itself, so the next dialog made starts without it. Both buttons
// are disarmed at once, since the dialog stays on the stage for another half second.
void AppTimeline::setCloseConfirmQuit(bool withSound)
{
    DisplayObject* dialog = chrome.confirmQuit;
    // Already closing (a time-out during the go-on animation): nothing more to do.
    if (!dialog || dialog->property("closing").toBool())
        return;
    dialog->setProperty("closing", true);
    disarm(dialog->child(QStringLiteral("btContinuer")));
    disarm(dialog->child(QStringLiteral("btQuitter")));
    if (withSound)
        playSound(QStringLiteral("Click"));
    Obj overlay = chrome.fondTrans;
    chrome.fondTrans = nullptr;    // a new overlay may be laid while this one fades
    if (overlay)
        tween(overlay, 0.3).alpha(0);
    // The overlay has faded by 0.3 s but is removed here with the dialog; chrome no longer refers
    // to it, so this capture is what lets it be found again.
    tween(dialog, 0.5).y(0).alpha(0).onComplete([this, overlay]() mutable {
        chrome.confirmQuitEstAffiche = false;
        remove(chrome.confirmQuit);
        remove(overlay);
    });
}

// Closes without the click, for a close the pupil did not ask for. Calling it while the dialog is
// already closing changes nothing.
void AppTimeline::fermeFenQuitteSiBesoin()
{
    if (chrome.confirmQuitEstAffiche)
        setCloseConfirmQuit(false);
}

void AppTimeline::addFondTrans()
{
    addFondTransSpecial(QColor(0x27, 0x29, 0x46), 0.4);
}

// One overlay at a time: a new one takes the place of the last. It covers the stage as sized at
// this moment, and whatever must stay bright is added after it.
void AppTimeline::addFondTransSpecial(const QColor& colour, double opacity)
{
    remove(chrome.fondTrans);
    auto* overlay = new DisplayObject(QStringLiteral("fondTrans"));
    overlay->graphics().beginFill(colour, opacity);
    overlay->graphics().drawRect(0, 0, W(), H());
    overlay->graphics().endFill();
    overlay->graphicsChanged();
    platform_.stage->root()->addChild(overlay);
    chrome.fondTrans = overlay;
}

void AppTimeline::setShadow(DisplayObject* obj, const QColor& colour, double angle)
{
    if (!obj)
        return;
    FilterParams f;
    f.enabled = true;
    f.colour = colour;
    f.alpha = 0.8;
    f.blurX = f.blurY = 6;
    f.strength = 1;
    f.angle = angle;
    f.distance = 5;
    obj->setShadow(f);
}

void AppTimeline::playSound(const QString& name)
{
    platform_.sounds->play(name);
}

// Sends the band and the quit button back above the stage and brings up the menu's background.
// Nothing is removed here; the add methods remove the old pieces when they next run.
void AppTimeline::slideChromeAway(std::function<void()> onDone, double seconds)
{
    if (chrome.bandeau)
        tween(chrome.bandeau, seconds).y(-chrome.bandeau->height()).alpha(0);
    if (menu.fond)
        tween(menu.fond, seconds).y(0).alpha(1);
    // onDone waits for the quit button's tween; with no quit button it runs at once, before this
    // method returns and while the band is still moving.
    if (chrome.clipQuitte) {
        Tween& t = tween(chrome.clipQuitte, seconds).y(-chrome.clipQuitte->height()).alpha(0);
        if (onDone)
            t.onComplete(std::move(onDone));
    } else if (onDone) {
        onDone();
    }
}
