// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/verbs/VerbHunt.h"

#include "kit/GameHost.h"
#include "kit/Parts.h"
#include "kit/ResultsPanel.h"
#include "games/verbs/logic/Judging.h"
#include "sentence/Sentence.h"
#include "sentence/logic/Tokeniser.h"

// ---- screen 5: questions, delay, level, players -----------------------------------------------

void VerbHunt::setOptions1()
{
    app_.options.nbNiveaux = 2;
    app_.putDelayBox(false);
    app_.setUpSharedBoxes([this] { quitteOptions1(); }, [this] { valideOptions1(); });
    app_.setBoxNiveau(part(app_.options.options, QStringLiteral("boxNiveau")), 1);
    app_.setBoxJoueurs(part(app_.options.options, QStringLiteral("boxJoueurs")), 1);
}

void VerbHunt::quitteOptions1()
{
    app_.quitteOptions();
}

void VerbHunt::valideOptions1()
{
    const bool duel = app_.options.nbJoueurs == 2;
    app_.valideOptions(duel ? Screen::VerbDuelLoading : Screen::VerbLoading, duel);
}

// ---- the series -------------------------------------------------------------------------------

void VerbHunt::startSeries()
{
    Player& player = app_.solo();
    player.resetCounters();
    player.verbes_total = app_.chrome.niveau == 1 ? app_.chrome.nbQuestions : 0;
    app_.addBarreInfos(1);
    addConsigne1();
    player.numQuestion = 0;
    setQuestionsExo1();
}

void VerbHunt::addConsigne1()
{
    app_.remove(consigne);
    consigne = app_.make(QStringLiteral("Consigne11"));
    DisplayObject* banner = consigne;
    const double barW = app_.chrome.infos ? app_.chrome.infos->width() : 0.75 * app_.W();
    banner->setWidth(0.9 * barW);
    banner->setHeight(0.9 * barW * 122.0 / 771.0);
    if (app_.chrome.niveau == 2)
        banner->gotoFrame(2);
    banner->setXY(app_.W() / 2, 3 * app_.bandHeight());
    banner->setAlpha(0);
    app_.platform().stage->root()->addChild(banner);
    app_.tween(banner, Motion::panel).y(1.85 * app_.bandHeight()).alpha(1);
}

void VerbHunt::setQuestionsExo1()
{
    Player& player = app_.solo();
    player.numQuestion += 1;
    app_.majInfos();
    player.view.blocsEncadres.clear();
    player.texte = app_.loading.arrayExercice.value(player.numQuestion);
    player.arraySol = sortedSolutions(player.texte);
    if (app_.chrome.niveau == 2)
        player.verbes_total += int(player.arraySol.size());
    player.arrayPhrase = app_.decoupePhrase(player.texte);
    layOutSentence(app_, player.view, player.arrayPhrase, app_.questionSentenceBox(consigne));
    player.view.clipPhrase->setAlpha(0);
    app_.tween(player.view.clipPhrase, Motion::sentenceFadeIn).alpha(1);

    app_.remove(btValider);
    btValider = app_.make(QStringLiteral("BtValider"));
    DisplayObject* bt = btValider;
    const double bannerH = consigne ? consigne->height() : 0.1 * app_.H();
    bt->setScale(0.8 * bannerH / bt->height());
    bt->setXY(app_.W() / 2, app_.H() + bt->height());
    bt->setAlpha(0);
    bt->setMouseChildren(false);
    app_.setShadow(bt, Palette::validateShadow, 45);
    app_.platform().stage->root()->addChild(bt);
    app_.tween(bt, Motion::menu).y(app_.H() - bt->height()).alpha(1).onComplete([this] {
        Player& p = app_.solo();
        armFraming(app_, p.view, app_.chrome.niveau == 1 ? Gesture::FrameOne : Gesture::FrameSeveral);
        app_.arm(btValider, PointerEventType::Tap, [this](DisplayObject*) { valideExo1(); });
        app_.armQuit([this] { quitterEnCoursExo1(); });
        p.delaiDepasse = false;
        app_.setTimer([this] { valideAutoExo1(); });
    });
}

void VerbHunt::valideExo1()
{
    app_.stopTimer();
    valideRep1();
}

void VerbHunt::valideAutoExo1()
{
    app_.fermeFenQuitteSiBesoin();
    app_.solo().delaiDepasse = true;
    valideRep1();
}

void VerbHunt::valideRep1()
{
    Player& player = app_.solo();
    SentenceView& view = player.view;
    // Nothing framed and time left: the question stays open (without a countdown now).
    if (view.blocsEncadres.isEmpty() && !player.delaiDepasse)
        return;
    app_.disarmQuit();
    removeGesture(app_, view);
    if (btValider) {
        app_.disarm(btValider);
        app_.tween(btValider, Motion::panel).y(app_.H() + btValider->height()).alpha(0);
    }

    const QStringList answer = view.textesEncadres();
    const VerbJudgement j = judgeVerbAnswer(answer, player.arraySol, app_.chrome.niveau);
    player.score += j.points;
    player.verbes_identifies += j.found;
    player.verbes_erreurs += j.errors;

    if (j.right) {
        for (const Obj& bloc : view.blocsEncadres)
            showCorrected(app_, bloc, Cue::Found, Palette::green);
    } else {
        for (const Obj& bloc : view.blocsEncadres)
            if (bloc && !player.arraySol.contains(view.texteDuBloc(bloc)))
                showCorrected(app_, bloc, Cue::Wrong, Palette::red);
        // Every block showing a solution is framed: green when found, in the selection colour
        // and dashed when missed.
        for (const Obj& bloc : view.arrayBlocs) {
            const QString text = view.texteDuBloc(bloc);
            if (!player.arraySol.contains(text))
                continue;
            if (answer.contains(text))
                showCorrected(app_, bloc, Cue::Found, Palette::green);
            else
                showCorrected(app_, bloc, Cue::Missed, app_.settings.couleurSelect);
        }
    }
    app_.majScore();
    showCorrection(j.right);
}

void VerbHunt::showCorrection(bool right)
{
    app_.remove(correction);
    correction = app_.make(QStringLiteral("Correction1"));
    DisplayObject* panel = correction;
    const double bandW = app_.chrome.bandeau ? app_.chrome.bandeau->width() : app_.W();
    panel->setWidth(bandW);
    panel->setHeight(bandW * 140.0 / 1024.0);
    panel->setXY(app_.W() / 2, app_.H() + 0.55 * panel->height());
    panel->setAlpha(0);
    if (right) {
        panel->gotoFrame(1);
        app_.playSound(QStringLiteral("Juste"));
    } else {
        app_.playSound(QStringLiteral("Faux"));
        panel->gotoFrame(2);
        if (DisplayObject* invite = part(panel, QStringLiteral("toucheEcran")))
            invite->setY(-100);
    }
    app_.platform().stage->root()->addChild(panel);
    app_.tween(panel, Motion::panel).y(app_.H() - 0.55 * panel->height()).alpha(1).onComplete([this] {
        stageTapId_ = app_.platform().stage->onStage(PointerEventType::Tap, [this](const PointerEvent&) { suiteExo1(); });
    });
}

void VerbHunt::suiteExo1()
{
    app_.platform().stage->offStage(stageTapId_);
    stageTapId_ = 0;
    if (correction)
        app_.tween(correction, Motion::panel).y(app_.H() + 0.55 * correction->height()).alpha(0);
    Obj& clip = app_.solo().view.clipPhrase;
    if (!clip)
        return;
    app_.tween(clip, Motion::panel).alpha(0).onComplete([this] {
        app_.remove(btValider);
        app_.removePhrase();
        app_.remove(correction);
        if (app_.solo().numQuestion < app_.chrome.nbQuestions) {
            setQuestionsExo1();
            return;
        }
        app_.closeSeriesChrome(consigne, [this] { openBilan1(); });
    });
}

void VerbHunt::quitterEnCoursExo1()
{
    app_.askToQuit([this] { stopExo1(); });
}

void VerbHunt::stopExo1()
{
    app_.confirmStop();
    if (btValider) {
        app_.disarm(btValider);
        app_.tween(btValider, Motion::panel).y(app_.H() + btValider->height() / 2).alpha(0);
    }
    removeGesture(app_, app_.solo().view);
    if (DisplayObject* bar = app_.chrome.infos)
        app_.tween(bar, Motion::panel).y(-bar->height()).alpha(0);
    app_.leaveForMenu({&consigne, &app_.solo().view.clipPhrase, &btValider, &app_.chrome.infos});
}

// ---- the results -------------------------------------------------------------------------------

void VerbHunt::openBilan1()
{
    const Player& player = app_.solo();
    app_.results->openBilan(QStringLiteral("FinExo1"), {player.verbes_total, player.verbes_identifies, player.verbes_erreurs},
                            [this] { closeBilan1(); }, [this] { rejouerExo1(); });
}

void VerbHunt::closeBilan1() { app_.results->closeBilan(Screen::Menu); }
void VerbHunt::rejouerExo1() { app_.results->closeBilan(Screen::VerbOptions); }
