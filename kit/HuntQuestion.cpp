// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/HuntQuestion.h"

#include "kit/GameHost.h"
#include "kit/Look.h"
#include "kit/Parts.h"
#include "kit/Player.h"
#include "kit/QuestionBanner.h"
#include "sentence/Sentence.h"

using namespace QuestionLayout;

void HuntQuestion::addBanner(const QString& assetClass, int frame)
{
    addQuestionBanner(host_, consigne, assetClass, huntBanner, frame);
}

// Any earlier button is removed first, so calling this again leaves a single one. The new button
// starts one height below the foot of the stage, transparent, and rises to one height above it.
// `onInPlace` runs only when that tween completes.
void HuntQuestion::addValidate(std::function<void()> onInPlace)
{
    host_.remove(btValider);
    btValider = host_.make(QStringLiteral("BtValider"));
    DisplayObject* bt = btValider;
    // Without a banner the height falls back to a tenth of the stage: on a 768-high stage that is
    // 76.8, which makes the button about 61 high.
    const double bannerH = consigne ? consigne->height() : bannerShareOfStage * host_.H();
    bt->setScale(validatePerBanner * bannerH / bt->height());
    bt->setXY(host_.W() / 2, host_.H() + bt->height());
    bt->setAlpha(0);
    bt->setMouseChildren(false);
    host_.setShadow(bt, Palette::validateShadow, 45);
    host_.platform().stage->root()->addChild(bt);
    // Nothing answers until the button is in place.
    host_.tween(bt, Motion::menu).y(host_.H() - bt->height()).alpha(1).onComplete(std::move(onInPlace));
}

bool HuntQuestion::takeAnswer(Player& player)
{
    // Running out of time counts as an answer even with nothing marked. In the refused case
    // nothing has been touched yet, so the pupil can go on marking.
    if (player.view.blocsEncadres.isEmpty() && !player.delaiDepasse)
        return false;
    host_.disarmQuit();
    removeGesture(host_, player.view);
    validateOut();
    return true;
}

void HuntQuestion::validateOut()
{
    if (!btValider)
        return;
    // Disarmed before the tween starts, so a tap on the departing button cannot validate again.
    host_.disarm(btValider);
    host_.tween(btValider, Motion::panel).y(host_.H() + btValider->height()).alpha(0);
}

void HuntQuestion::validateAway()
{
    if (!btValider)
        return;
    host_.disarm(btValider);
    // Ends half a height below the foot, where `validateOut` ends a full height below it.
    host_.tween(btValider, Motion::panel).y(host_.H() + btValider->height() / 2).alpha(0);
}

void HuntQuestion::showCorrection(const QString& assetClass, bool right, std::function<void(const PointerEvent&)> onTap,
                                  const QString& rappelCode, const QColor& groupColour)
{
    host_.remove(correction);
    correction = host_.make(assetClass);
    DisplayObject* panel = correction;
    const double bandW = host_.chrome().bandeau ? host_.chrome().bandeau->width() : host_.W();
    panel->setWidth(bandW);
    // The qualifier is needed: inside this class plain `correction` is the panel member, which
    // hides the layout constant. A 1024-wide band gives a height of 140.
    panel->setHeight(QuestionLayout::correction.heightFor(bandW));
    // With a height of 140 the centre starts 77 below the foot and comes to rest 77 above it.
    panel->setXY(host_.W() / 2, host_.H() + correctionRestShare * panel->height());
    panel->setAlpha(0);
    if (right) {
        panel->gotoFrame(1);
        host_.playSound(QStringLiteral("Juste"));
    } else {
        host_.playSound(QStringLiteral("Faux"));
        panel->gotoFrame(2);
        if (DisplayObject* invite = part(panel, QStringLiteral("toucheEcran")))
            invite->setY(-100);
    }
    host_.platform().stage->root()->addChild(panel);
    host_.tween(panel, Motion::panel)
        .y(host_.H() - correctionRestShare * panel->height())
        .alpha(1)
        .onComplete([this, right, rappelCode, groupColour, onTap = std::move(onTap)] {
            // The tween completes after this method has returned, so the lambda holds its own
            // copies of the code, the colour and the callback instead of the caller's references.
            correctionWait_.arm(correction, right, rappelCode, groupColour, onTap);
        });
}

void HuntQuestion::correctionOut()
{
    correctionWait_.leave(correction);
}

void markVerbCorrection(GameHost& host, const SentenceView& view, const QStringList& answer,
                        const QStringList& solutions, bool right)
{
    if (right) {
        for (const Obj& bloc : view.blocsEncadres)
            showCorrected(host, bloc, Cue::Found, Palette::green);
        return;
    }
    // Blocks are judged by their text, not their position. With solutions "mange" and "boit" and
    // framed blocks "mange" and "chat", "chat" is crossed here, then the loop below marks "mange"
    // found and "boit" missed.
    for (const Obj& bloc : view.blocsEncadres)
        if (bloc && !solutions.contains(view.texteDuBloc(bloc)))
            showCorrected(host, bloc, Cue::Wrong, Palette::red);
    for (const Obj& bloc : view.arrayBlocs) {
        const QString text = view.texteDuBloc(bloc);
        if (!solutions.contains(text))
            continue;
        if (answer.contains(text))
            showCorrected(host, bloc, Cue::Found, Palette::green);
        else
            showCorrected(host, bloc, Cue::Missed, host.settings().couleurSelect);
    }
}

void markClassCorrection(GameHost& host, const SentenceView& view, const QStringList& solutions, bool right)
{
    // One verdict covers all the underlined blocks: unlike the verb marks, they are not compared
    // one by one with the solutions.
    for (const Obj& bloc : view.blocsEncadres)
        showCorrected(host, bloc, right ? Cue::Found : Cue::Wrong, right ? Palette::green : Palette::red);
    if (right)
        return;
    for (const Obj& bloc : view.arrayBlocs)
        if (bloc && solutions.contains(view.texteDuBloc(bloc)))
            showCorrected(host, bloc, Cue::Missed, Palette::green);
}
