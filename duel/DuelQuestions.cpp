// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// One player's question, from the sentence to the correction, as both duels run it, and the
// verb duel's own: each player frames the verbs of the bank's sentences, J2 from the series' end.
#include "duel/Duel.h"

#include <algorithm>

#include "duel/DuelLook.h"
#include "kit/GameHost.h"
#include "kit/HuntQuestion.h"
#include "kit/Parts.h"
#include "kit/QuestionHelp.h"
#include "kit/logic/Counters.h"
#include "games/verbs/logic/Judging.h"
#include "kit/logic/RecordedAnswer.h"
#include "sentence/Sentence.h"
#include "sentence/logic/Tokeniser.h"

namespace {
// A desktop's validate button, as a share of the scene's height.
constexpr double desktopButtonHeight = 0.1;
}

// On a tablet the sentence lies along the player's edge; on a desktop it stands upright in the
// half, between the bar above and the validate button and correction below.
LayoutBox Duel::sentenceBox(int j) const
{
    LayoutBox box = LayoutBox::duelHalf(j, app_.W(), app_.H(), tablet());
    const QRectF room = half(j);
    const double margin = DuelLook::sentenceMargin * app_.H();
    if (tablet()) {
        // Between the validate button and the bar: where the half is too narrow for the usual
        // strip (an upright tablet), the sentence is centred in what is left and shrinks to it.
        const double edge = tabletButtonInset(j) + tabletButtonHeight(j) / 2 + margin;
        const double outer = j == 0 ? edge : app_.W() - edge;
        const double inner = j == 0 ? room.right() - margin : room.left() + margin;
        const double low = std::min(outer, inner), high = std::max(outer, inner);
        if (box.centreX - box.maxHeight / 2 < low || box.centreX + box.maxHeight / 2 > high) {
            box.centreX = (low + high) / 2;
            box.maxHeight = std::min(box.maxHeight, high - low);
        }
        return box;
    }
    const double thickness = QuestionLayout::correction.heightFor(app_.W() / 2);
    const double buttonTop = app_.H() - thickness - desktopButtonHeight / 2 * app_.H();
    box.minTop = room.top() + margin;
    box.maxBottom = std::min(app_.H() - 1.5 * thickness, buttonTop) - margin;
    box.centreY = (box.minTop + box.maxBottom) / 2;
    return box;
}

// Its height a share of the bar's thickness.
double Duel::tabletButtonHeight(int j) const
{
    const double share = app_.settings().ecranXLarge ? (j == 0 ? 0.37 : 0.36) : 0.33;
    return share * (bar() ? bar()->width() : 0.15 * app_.H());
}

double Duel::tabletButtonInset(int j) const
{
    return (app_.settings().ecranXLarge ? 1.5 : 1.0) * tabletButtonHeight(j);
}

void Duel::openQuestion(int j, const QString& texte, std::function<void()> onReady)
{
    Player& player = app_.players[j];
    const QString n = QString::number(j + 1);
    player.numQuestion += 1;
    if (TextField* counter = textPart(bar(), QStringLiteral("q") + n))
        counter->setText(questionCounterText(player.numQuestion, app_.chrome().nbQuestions));
    if (DisplayObject* clip = barPart(QStringLiteral("clipTime") + n))
        app_.tween(clip, Motion::panel).scaleX(1).ease(Ease::Linear);

    player.view.blocsEncadres.clear();
    player.texte = texte;
    player.arraySol = sortedSolutions(texte);
    player.tokeniseSentence();
    layOutSentence(app_, player.view, player.arrayPhrase, sentenceBox(j));
    DisplayObject* clip = player.view.clipPhrase;
    // Under the quit dialog if it is up, as every piece of a half.
    show(clip);
    clip->setAlpha(0);
    app_.tween(clip, Motion::sentenceFadeIn).alpha(1);

    Seat& seat = seats[j];
    app_.remove(seat.btValider);
    seat.btValider = app_.make(QStringLiteral("BtValider"));
    DisplayObject* bt = seat.btValider;
    const double w = app_.W(), h = app_.H();
    if (tablet()) {
        bt->setScale(tabletButtonHeight(j) / bt->height());
        bt->setXY(j == 0 ? tabletButtonInset(j) : w - tabletButtonInset(j), h / 2);
        bt->setRotationDeg(j == 0 ? 90 : -90);
    } else {
        const double thickness = QuestionLayout::correction.heightFor(w / 2);
        bt->setScale(desktopButtonHeight * h / bt->height());
        bt->setXY(j == 0 ? w / 4 : 3 * w / 4, h - thickness);
    }
    bt->setMouseChildren(false);
    bt->setAlpha(0);
    app_.setShadow(bt, Palette::validateShadow, 45);
    show(bt);
    app_.tween(bt, Motion::menu).alpha(1).onComplete(std::move(onReady));
}

void Duel::armValidate(int j)
{
    app_.arm(seats[j].btValider, PointerEventType::Tap, [this, j](DisplayObject*) { valideRepJ(j); });
    app_.help(j).showSpeaker(app_.players[j].view, app_.players[j].texte, half(j));
    app_.players[j].delaiDepasse = false;
    app_.record.questionShown(j);
    startCountdown(*app_.platform().tweens, app_.players[j].countdown, barPart(QStringLiteral("clipTime%1").arg(j + 1)),
                   app_.chrome().countTime, [this, j] { valideAutoRepJ(j); });
}

void Duel::removeManipJ(int j)
{
    SentenceView& view = app_.players[j].view;
    removeGesture(app_, view);
    // Unlike the one player's framing, the duel's leaves no hand cursor behind.
    for (const Obj& bloc : view.arrayBlocs)
        if (bloc)
            bloc->setButtonMode(false);
}

void Duel::valideRepJ(int j)
{
    // The bar stays where the tap stopped it, even when nothing is chosen yet.
    stopCountdown(*app_.platform().tweens, app_.players[j].countdown);
    if (game == 4)
        validation4J(j);
    else
        validationJ(j);
}

void Duel::valideAutoRepJ(int j)
{
    app_.fermeFenQuitteSiBesoin();
    app_.players[j].delaiDepasse = true;
    if (game == 4)
        validation4J(j);
    else
        validationJ(j);
}

void Duel::closeQuestion(int j, bool right)
{
    Seat& seat = seats[j];
    Player& player = app_.players[j];
    if (DisplayObject* bt = seat.btValider) {
        app_.disarm(bt);
        app_.tween(bt, Motion::panel).scale(0).alpha(0);
    }
    // Only a right answer given in time earns the seconds left on the bar.
    if (right && !player.delaiDepasse)
        if (DisplayObject* clip = barPart(QStringLiteral("clipTime%1").arg(j + 1)))
            seat.timeTenths += timeBonusTenths(app_.chrome().countTime, clip->scaleX());
    showCorrection(j, right);
}

void Duel::showCorrection(int j, bool right)
{
    Seat& seat = seats[j];
    app_.remove(seat.correction);
    seat.correction = app_.make(game == 4 ? QStringLiteral("Correction4") : QStringLiteral("Correction1"));
    DisplayObject* panel = seat.correction;
    panel->gotoFrame(right ? 1 : 2);
    if (!right)
        if (DisplayObject* invite = part(panel, QStringLiteral("toucheEcran")))
            invite->setY(-100);
    panel->setAlpha(0);
    const double w = app_.W(), h = app_.H();
    Tween* slide = nullptr;
    if (tablet()) {
        panel->setScale(h / panel->width());
        panel->setRotationDeg(j == 0 ? 90 : -90);
        panel->setXY(j == 0 ? -100 : w + 100, h / 2);
        const double across = panel->width();
        const double inPlace = j == 0 ? (app_.settings().ecranXLarge ? 1.0 : 0.52) * across : w - 0.52 * across;
        show(panel);
        slide = &app_.tween(panel, Motion::panel).x(inPlace).alpha(1);
    } else {
        panel->setScale(w / 2 / panel->width());
        panel->setXY(j == 0 ? w / 4 : 3 * w / 4, h - panel->height());
        show(panel);
        slide = &app_.tween(panel, Motion::panel).alpha(1);
    }
    slide->onComplete([this, j, right] {
        Seat& s = seats[j];
        app_.remove(s.zone);
        auto* zone = new DisplayObject(QStringLiteral("zone%1").arg(j + 1));
        const QRectF room = half(j);
        zone->graphics().beginFill(Palette::night, 0.0);
        zone->graphics().drawRect(room.x(), room.y(), room.width(), room.height());
        zone->graphics().endFill();
        zone->graphicsChanged();
        s.zone = zone;
        show(zone);
        app_.arm(zone, PointerEventType::Tap, [this, j](DisplayObject*) { suiteJ(j); }, false);
        QuestionHelp& help = app_.help(j);
        help.readCorrection(s.correction);
        if (!right) {
            const int category = game == 4 ? s.classe : app_.chrome().niveau;
            help.showRappel(s.correction, rappelCode(game, category), RappelPlace::duelHalf(j, app_.W(), app_.H(), tablet()),
                            game == 4 ? Palette::green : app_.settings().couleurSelect);
        }
    });
}

void Duel::suiteJ(int j)
{
    app_.help(j).clear();
    Seat& seat = seats[j];
    app_.remove(seat.zone);
    if (DisplayObject* panel = seat.correction) {
        Tween& t = app_.tween(panel, Motion::panel).alpha(0);
        if (tablet())
            t.x(j == 0 ? -100 : app_.W() + 100);
    }
    Obj& clip = app_.players[j].view.clipPhrase;
    if (!clip)
        return;
    app_.tween(clip, Motion::panel).alpha(0).onComplete([this, j] {
        Seat& s = seats[j];
        app_.remove(s.btValider);
        removeSentence(app_, app_.players[j].view);
        app_.remove(s.correction);
        if (app_.players[j].numQuestion < app_.chrome().nbQuestions) {
            if (game == 4)
                setQuestions4J(j);
            else
                setQuestionsJ(j);
            return;
        }
        finSerie(j);
    });
}

// ---- the verb duel -------------------------------------------------------------------------------

void Duel::setQuestionsJ(int j)
{
    const int n = app_.players[j].numQuestion + 1;
    const QString texte = app_.loading().arrayExercice.value(duelEntryIndex(j, n, app_.chrome().nbQuestions));
    openQuestion(j, texte, [this, j] {
        SentenceView& view = app_.players[j].view;
        armFraming(app_, view, app_.chrome().niveau == 1 ? Gesture::FrameOne : Gesture::FrameSeveral);
        for (const Obj& bloc : view.arrayBlocs)
            if (bloc)
                bloc->setProperty("select", false);
        armValidate(j);
    });
    // Every sentence given counts its verbs, at both levels.
    app_.players[j].verbes_total += int(app_.players[j].arraySol.size());
}

void Duel::validationJ(int j)
{
    Player& player = app_.players[j];
    SentenceView& view = player.view;
    if (view.blocsEncadres.isEmpty() && !player.delaiDepasse)
        return;
    removeManipJ(j);

    const QStringList answer = view.textesEncadres();
    const VerbJudgement judged = judgeVerbAnswer(answer, player.arraySol, app_.chrome().niveau);
    player.verbes_identifies += judged.found;
    player.verbes_erreurs += judged.errors;
    // The marks of the one-player hunt, so that the correction reads without its colours too.
    markVerbCorrection(app_, view, answer, player.arraySol, judged.right);
    const double share = player.arraySol.isEmpty() ? (judged.right ? 1.0 : 0.0) : judged.points / player.arraySol.size();
    app_.record.answerCorrected(j, {.entry = player.texte, .kind = CategoryKind::VerbLevel,
                                    .asked = verbLevelCategory(app_.chrome().niveau), .answered = {}, .answer = answer.join(QStringLiteral(" / ")),
                                    .outcome = answerOutcome(judged.right, share), .points = share, .timedOut = player.delaiDepasse});
    closeQuestion(j, judged.right);
}
