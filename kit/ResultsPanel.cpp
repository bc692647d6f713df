// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/ResultsPanel.h"

#include "kit/GameHost.h"
#include "kit/Parts.h"
#include "platform/TextField.h"
#include "kit/logic/Counters.h"
#include "kit/logic/Stars.h"

// Lays out the panel, records the series, then brings the panel in; the stars and the percentage
// start once it has arrived. The solo score must still hold raw points when this is called,
// because keepInCarnet stores it as it is and afficheEtoileEtScore later overwrites it with the
// percentage.
void ResultsPanel::openBilan(const QString& assetClass, const QList<int>& counts, std::function<void()> onQuit,
                             std::function<void()> onReplay)
{
    app_.remove(bilan);
    bilan = app_.make(assetClass);
    DisplayObject* panel = bilan;
    app_.playSound(QStringLiteral("Fin"));
    // The middle used here and in enterPanel is that of the space below the title band: with a
    // height of 1000 and a band of 100 it is 550, not 500. The width is derived from the height,
    // so the panel keeps its proportions.
    const double h = app_.fittingPanelHeight(app_.settings().ecranXLarge ? 0.85 : 0.6, (app_.H() + app_.bandHeight()) / 2,
                                             finalPanel.widthPerHeight());
    panel->setHeight(h);
    panel->setWidth(finalPanel.widthFor(h));
    // The counts go into t01, t02 and so on in list order; a count without a matching field is
    // skipped.
    for (int k = 0; k < counts.size(); ++k)
        if (TextField* t = textPart(panel, QStringLiteral("t0%1").arg(k + 1)))
            t->setText(QString::number(counts[k]) + QLatin1Char('.'));
    for (const char* name : {"btQuitter", "btRejouer"})
        if (DisplayObject* bt = part(panel, QString::fromLatin1(name)))
            bt->setMouseChildren(false);
    keepInCarnet(panel);
    // The buttons get their handlers on arrival, so a tap while the panel is still moving does not
    // quit or replay.
    app_.enterPanel(panel, (app_.H() + app_.bandHeight()) / 2, [this, onQuit, onReplay] {
        app_.arm(part(bilan, QStringLiteral("btQuitter")), PointerEventType::Tap, [onQuit](DisplayObject*) { onQuit(); });
        app_.arm(part(bilan, QStringLiteral("btRejouer")), PointerEventType::Tap, [onReplay](DisplayObject*) { onReplay(); });
        afficheEtoileEtScore();
    });
}

// The series goes into the pupil's carnet, and what it showed to work on again is said on a strip
// under the panel, rising with it: nothing for an Invité, nothing when nothing was missed.
void ResultsPanel::keepInCarnet(DisplayObject* panel)
{
    app_.record.seriesEnded(0, SeriesEnd::Finished, app_.solo().score);   // points, as the answers add them
    // Ending the series clears the seat's series but keeps its profile, so the line can still be
    // asked for here.
    const QString rework = app_.record.reworkLine(0);
    if (rework.isEmpty())
        return;
    auto* line = new TextField(QStringLiteral("texte"));
    TextFormat look;
    look.size = ResultsLook::reworkTextSize;
    look.colour = Palette::yellow;
    look.align = Qt::AlignHCenter;
    look.bold = true;
    line->setFormat(look);
    line->setWrapWidth(ResultsLook::reworkWidth - 2 * ResultsLook::reworkPadding);
    line->setText(rework);
    line->setMouseEnabled(false);
    auto* strip = new DisplayObject(QStringLiteral("aRetravailler"));
    strip->setMouseEnabled(false);
    // The height is read after the text is set, since wrapping may add lines; half a padding is
    // left above the text and half below.
    const double h = line->height() + ResultsLook::reworkPadding;
    const double corner = h / 4;
    strip->graphics().lineStyle(2, Palette::yellow);
    strip->graphics().beginFill(Palette::night, 0.9);
    strip->graphics().drawRoundRect(-ResultsLook::reworkWidth / 2, 0, ResultsLook::reworkWidth, h, 2 * corner, 2 * corner);
    strip->graphics().endFill();
    strip->graphicsChanged();
    line->setXY(-line->width() / 2, (h - line->height()) / 2);
    strip->addChild(line);
    // In the panel's design units, its origin its middle; upright whatever the panel's stretch.
    if (panel->scaleX() > 0)
        strip->setScaleX(panel->scaleY() / panel->scaleX());
    // Half the design height down from the panel's middle is its bottom edge; the strip's own
    // origin is the middle of its top edge.
    strip->setXY(0, finalPanel.height / 2 + ResultsLook::reworkGap);
    panel->addChild(strip);
}

// Replaces the solo score's points with a percentage in place, so it must run once per series: a
// second run would take the percentage for points.
void ResultsPanel::afficheEtoileEtScore()
{
    double& score = app_.solo().score;
    score = percentHalfUp(score, app_.chrome().nbQuestions);
    DisplayObject* stars = part(bilan, QStringLiteral("fiveStars"));
    for (int k = 1; k <= 5 && stars; ++k)
        if (DisplayObject* star = part(stars, QStringLiteral("s%1").arg(k))) {
            star->setAlpha(0);
            star->setScale(0);
        }
    const int n = starsForPercent(int(score));
    for (int k = 1; k <= n && stars; ++k) {
        DisplayObject* star = part(stars, QStringLiteral("s%1").arg(k));
        if (!star)
            continue;
        // The star is measured at scale 1, because at scale 0 its size would be nothing to divide
        // by. A star 94 wide thus grows to scale 0.5, and one without a size stays hidden.
        star->setScale(1);
        const double w = star->width(), h = star->height();
        star->setScale(0);
        if (w > 0 && h > 0)
            app_.tween(star, Motion::panel).delay(0.3 * k).alpha(1).scaleX(47.0 / w).scaleY(47.0 / h);
    }
    arrayPoints = {0.0};
    if (n == 0) {
        stopAffichage();
        return;
    }
    // The tween moves the number in arrayPoints and the tick copies it to the text field. With
    // four stars the count lasts 1.2 seconds, ending as the fourth star starts to grow.
    tickId_ = app_.platform().clock->addTick([this](double) { affichePoints(); });
    app_.platform().tweens->toArray(&arrayPoints, {score}, 0.3 * n).ease(Ease::Linear).onComplete([this] {
        stopAffichage();
    });
}

void ResultsPanel::affichePoints()
{
    if (TextField* t = textPart(bilan, QStringLiteral("scoreT")))
        t->setText(QString::number(qRound(arrayPoints.value(0))) + QStringLiteral(" %"));
}

// Ends the count-up, finished or not, and writes the final percentage, so a count cut short does
// not leave a partial figure. It also serves when no tick was started, as with zero stars.
void ResultsPanel::stopAffichage()
{
    if (tickId_) {
        app_.platform().clock->removeTick(tickId_);
        tickId_ = 0;
    }
    app_.platform().tweens->kill(&arrayPoints);
    if (TextField* t = textPart(bilan, QStringLiteral("scoreT")))
        t->setText(QString::number(int(app_.solo().score)) + QStringLiteral(" %"));
}

void ResultsPanel::closeBilan(Screen next)
{
    const bool replay = next != Screen::Menu;
    app_.playSound(replay ? QStringLiteral("Click") : QStringLiteral("Close"));
    DisplayObject* panel = bilan;
    if (!panel)
        return;
    // Disarmed before the panel leaves, so a second tap during the exit does not run a handler
    // again.
    app_.disarm(part(panel, QStringLiteral("btQuitter")));
    app_.disarm(part(panel, QStringLiteral("btRejouer")));
    // The count-up may still run when the pupil leaves.
    if (tickId_)
        stopAffichage();
    if (!replay) {
        app_.exitPanel(panel);
        app_.leaveForMenu({&bilan});
        return;
    }
    DisplayObject* band = app_.chrome().bandeau;
    if (band)
        app_.tween(band, Motion::panel).y(-band->height()).alpha(0);
    app_.backdropToStrip();
    // The next screen waits until the panel has left and has been removed along with the title
    // band.
    app_.exitPanel(panel, [this, next] {
        app_.remove(bilan);
        app_.removeTitleBand();
        app_.gotoScreen(next);
    });
}
