// The results panel of a one-player series: three counts, a percentage counting up from 0,
// up to five stars popping in one after the other, quit and replay.
#include "app/AppTimeline.h"

#include "app/logic/Counters.h"
#include "games/verbs/logic/Stars.h"

// Shows the results panel of a series, animates its score and stars, and leaves for the menu or
// the options. openBilan1 fills the counts through setCount and slides the panel in; when it is in
// place the buttons are armed and afficheEtoileEtScore starts the count-up. A tick then has
// affichePoints write the running value held in results.arrayPoints, until stopAffichage ends it
// and writes the final score. A non-zero results.tickId means that the count-up is running, which
// closeBilan checks before it slides the panel out.
static void setCount(DisplayObject* panel, const char* name, int value)
{
    if (auto* t = qobject_cast<TextField*>(panel->child(QString::fromLatin1(name))))
        t->setText(QString::number(value) + QLatin1Char('.'));
}

void AppTimeline::openBilan1()
{
    // A panel left from an earlier series goes first, since the next line overwrites the pointer
    // to it.
    remove(results.bilan);
    results.bilan = make(QStringLiteral("FinExo1"));
    DisplayObject* panel = results.bilan;
    playSound(QStringLiteral("Fin"));
    const double h = (settings.ecranXLarge ? 0.85 : 0.6) * H();
    panel->setHeight(h);
    // Keeps the panel at 863:452. With H() at 1000 and the smaller setting, h is 600 and the width
    // about 1146.
    panel->setWidth(h * 863.0 / 452.0);
    // The panel starts a third of its height below the middle and slides up from there; closeBilan
    // sends it back to the same offset.
    panel->setXY(W() / 2, H() / 2 + h / 3);
    setShadow(panel, QColor(0x16, 0x17, 0x28), 45);
    panel->setAlpha(0);
    setCount(panel, "t01", counters.verbes_total);
    setCount(panel, "t02", counters.verbes_identifies);
    setCount(panel, "t03", counters.verbes_erreurs);
    for (const char* name : {"btQuitter", "btRejouer"})
        if (DisplayObject* bt = panel->child(QString::fromLatin1(name)))
            bt->setMouseChildren(false);
    platform_.stage->root()->addChild(panel);
    // The buttons are armed once the panel is in, so a tap during the slide does not close it.
    tween(panel, 0.3).alpha(1).y((H() + bandHeight()) / 2).onComplete([this] {
        arm(results.bilan->child(QStringLiteral("btQuitter")), PointerEventType::Tap, [this](DisplayObject*) { closeBilan1(); });
        arm(results.bilan->child(QStringLiteral("btRejouer")), PointerEventType::Tap, [this](DisplayObject*) { rejouerExo1(); });
        afficheEtoileEtScore();
    });
}

void AppTimeline::afficheEtoileEtScore()
{
    // Replaces the raw points with the percentage in the same field, so this must run once per
    // series: a second run would take the percentage for points.
    chrome.score = percentHalfUp(chrome.score, chrome.nbQuestions);
    DisplayObject* stars = results.bilan ? results.bilan->child(QStringLiteral("fiveStars")) : nullptr;
    for (int k = 1; k <= 5 && stars; ++k)
        if (DisplayObject* star = stars->child(QStringLiteral("s%1").arg(k))) {
            star->setAlpha(0);
            star->setScale(0);
        }
    const int n = starsForPercent(int(chrome.score));
    for (int k = 1; k <= n && stars; ++k) {
        DisplayObject* star = stars->child(QStringLiteral("s%1").arg(k));
        if (!star)
            continue;
        // The star is measured at scale 1, then shrunk again. The target scale makes it 47 wide
        // and high whatever its own size: one that is 94 wide ends at 0.5.
        star->setScale(1);
        const double w = star->width(), h = star->height();
        star->setScale(0);
        if (w > 0 && h > 0)
            tween(star, 0.3).delay(0.3 * k).alpha(1).scaleX(47.0 / w).scaleY(47.0 / h);
    }
    results.arrayPoints = {0.0};
    // Without a star the count-up would last 0.3 * 0, so the final score is written at once and no
    // tick is added.
    if (n == 0) {
        stopAffichage();
        return;
    }
    results.tickId = platform_.clock->addTick([this](double) { affichePoints(); });
    // The count-up lasts as long as the stars take to start: with 3 stars it runs for 0.9, the
    // delay of the third.
    platform_.tweens->toArray(&results.arrayPoints, {chrome.score}, 0.3 * n).ease(Ease::Linear).onComplete([this] {
        stopAffichage();
    });
}

void AppTimeline::affichePoints()
{
    if (results.bilan)
        if (auto* t = qobject_cast<TextField*>(results.bilan->child(QStringLiteral("scoreT"))))
            t->setText(QString::number(qRound(results.arrayPoints.value(0))) + QStringLiteral(" %"));
}

// Ends the count-up, whether it ran to its end or was cut short. The tick goes first and its id
// returns to 0, so a further call does not remove it twice.
void AppTimeline::stopAffichage()
{
    if (results.tickId) {
        platform_.clock->removeTick(results.tickId);
        results.tickId = 0;
    }
    platform_.tweens->kill(&results.arrayPoints);
    // Written from chrome.score, not from the animated value, so an interrupted count-up still
    // shows the final percentage.
    if (results.bilan)
        if (auto* t = qobject_cast<TextField*>(results.bilan->child(QStringLiteral("scoreT"))))
            t->setText(QString::number(int(chrome.score)) + QStringLiteral(" %"));
}

void AppTimeline::closeBilan1() { closeBilan(5, false); }
void AppTimeline::rejouerExo1() { closeBilan(5, true); }

// Shared by every one-player game: back to the menu, or to the game's options for a replay.
void AppTimeline::closeBilan(int optionsScreenForReplay, bool replay)
{
    playSound(replay ? QStringLiteral("Click") : QStringLiteral("Close"));
    DisplayObject* panel = results.bilan;
    if (!panel)
        return;
    // Disarmed before the slide out, so a second tap cannot start another closing.
    disarm(panel->child(QStringLiteral("btQuitter")));
    disarm(panel->child(QStringLiteral("btRejouer")));
    // The count-up may still run when the pupil leaves.
    if (results.tickId)
        stopAffichage();
    if (chrome.bandeau)
        tween(chrome.bandeau, 0.3).y(-chrome.bandeau->height()).alpha(0);
    // For a replay the background moves up and stays for the options screen; otherwise it returns
    // to 0 and is removed once the panel is out.
    if (menu.fond) {
        if (replay)
            tween(menu.fond, 0.5).y(-0.65 * menu.fond->height());
        else
            tween(menu.fond, 0.3).y(0).alpha(1);
    }
    tween(panel, 0.3).alpha(0).y(H() / 2 + panel->height() / 3).onComplete([this, replay, optionsScreenForReplay] {
        remove(results.bilan);
        remove(chrome.bandeau);
        // The quit button only faded at the end of the series.
        remove(chrome.clipQuitte);
        if (!replay)
            remove(menu.fond);
        // The screen changes last, after the objects of this one are removed. Screen 2 is the
        // menu.
        gotoScreen(replay ? optionsScreenForReplay : 2);
    });
}
