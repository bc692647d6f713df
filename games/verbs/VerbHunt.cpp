// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/verbs/VerbHunt.h"

#include "kit/GameHost.h"
#include "kit/Parts.h"
#include "kit/QuestionHelp.h"
#include "kit/ResultsPanel.h"
#include "games/verbs/logic/Judging.h"
#include "kit/logic/RecordedAnswer.h"
#include "sentence/Sentence.h"
#include "sentence/logic/Tokeniser.h"

// ---- screen 5: questions, delay, level, players -----------------------------------------------

void VerbHunt::setOptions1()
{
    // The level and player boxes are set to 1 here, which makes a one-player, level 1 game the
    // starting choice.
    app_.offerLevels(2);
    app_.putDelayBox(false);
    app_.setUpSharedBoxes([this] { quitteOptions1(); }, [this] { valideOptions1(); });
    app_.setBoxNiveau(part(app_.options().options, QStringLiteral("boxNiveau")), 1);
    app_.setBoxJoueurs(part(app_.options().options, QStringLiteral("boxJoueurs")), 1);
}

void VerbHunt::quitteOptions1()
{
    app_.quitteOptions();
}

void VerbHunt::valideOptions1()
{
    // The number of players decides both the loading screen and the flag passed with it, so the
    // two cannot disagree.
    const bool duel = app_.options().nbJoueurs == 2;
    app_.valideOptions(duel ? Screen::VerbDuelLoading : Screen::VerbLoading, duel);
}

// ---- the series -------------------------------------------------------------------------------

void VerbHunt::startSeries(bool duel)
{
    if (duel) {
        for (Player& p : app_.players) {
            p.resetCounters();
            // Set after resetCounters so that the reset cannot undo it. Level 1 has one verb to
            // find per question, so the total is known now: 10 questions, 10 verbs. At level 2 it
            // starts from 0.
            p.verbes_total = app_.chrome().niveau == 1 ? app_.chrome().nbQuestions : 0;
        }
        app_.gotoScreen(Screen::VerbDuel);
        return;
    }
    Player& player = app_.solo();
    player.resetCounters();
    player.verbes_total = app_.chrome().niveau == 1 ? app_.chrome().nbQuestions : 0;
    app_.addBarreInfos(1);
    addConsigne1();
    // setQuestionsExo1 adds 1 before it reads the bank, so the first question is number 1.
    player.numQuestion = 0;
    setQuestionsExo1();
}

void VerbHunt::addConsigne1()
{
    question.addBanner(QStringLiteral("Consigne11"), app_.chrome().niveau == 2 ? 2 : 1);
}

// Puts the next question on screen. It runs once from startSeries, then from suiteExo1 after each
// correction while questions remain. The sentence is laid out at once, but the pupil can act on it
// only when the addValidate callback has armed the controls.
void VerbHunt::setQuestionsExo1()
{
    Player& player = app_.solo();
    player.numQuestion += 1;
    app_.majInfos();
    // Cleared before the new sentence comes in, so that frames from the previous one are not
    // carried into its answer.
    player.view.blocsEncadres.clear();
    player.texte = app_.loading().arrayExercice.value(player.numQuestion);
    // Sorted because judgeVerbAnswer sorts the answer and compares it with this list as it stands;
    // unsorted solutions would make a right answer look wrong.
    player.arraySol = sortedSolutions(player.texte);
    // At level 2 the total grows with each sentence: one with 2 verbs, then one with 3, bring it
    // to 5.
    if (app_.chrome().niveau == 2)
        player.verbes_total += int(player.arraySol.size());
    player.tokeniseSentence();
    layOutSentence(app_, player.view, player.arrayPhrase, app_.questionSentenceBox(question.consigne));
    player.view.clipPhrase->setAlpha(0);
    app_.tween(player.view.clipPhrase, Motion::sentenceFadeIn).alpha(1);

    question.addValidate([this] {
        Player& p = app_.solo();
        armFraming(app_, p.view, app_.chrome().niveau == 1 ? Gesture::FrameOne : Gesture::FrameSeveral);
        app_.help(0).showSpeaker(p.view, p.texte);
        app_.arm(question.btValider, PointerEventType::Tap, [this](DisplayObject*) { valideExo1(); });
        app_.armQuit([this] { quitterEnCoursExo1(); });
        // Cleared before the timer starts. valideAutoExo1 sets it, and a value left over would
        // mark the next answer as timed out.
        p.delaiDepasse = false;
        app_.setTimer([this] { valideAutoExo1(); });
    });
}

void VerbHunt::valideExo1()
{
    // The countdown stops before the judging, so that it cannot validate the same question a
    // second time.
    app_.stopTimer();
    valideRep1();
}

// The time-out's way into valideRep1. The quit window may be open at that moment, so it is dealt
// with first, and the flag is set before valideRep1 because takeAnswer is given the player and the
// recorded answer reads it.
void VerbHunt::valideAutoExo1()
{
    app_.fermeFenQuitteSiBesoin();
    app_.solo().delaiDepasse = true;
    valideRep1();
}

// Common end of a tap and a time-out: takes the framed texts, judges them, adds the result to the
// player's counters, records it, then marks the sentence and shows the correction. A tap on from
// there leads to suiteExo1.
void VerbHunt::valideRep1()
{
    Player& player = app_.solo();
    SentenceView& view = player.view;
    // Nothing framed and time left: the question stays open (without a countdown now).
    if (!question.takeAnswer(player))
        return;

    // Read before markVerbCorrection works on the same view.
    const QStringList answer = view.textesEncadres();
    const VerbJudgement j = judgeVerbAnswer(answer, player.arraySol, app_.chrome().niveau);
    player.score += j.points;
    player.verbes_identifies += j.found;
    player.verbes_erreurs += j.errors;

    const double share = player.arraySol.isEmpty() ? (j.right ? 1.0 : 0.0) : j.points / player.arraySol.size();
    app_.record.answerCorrected(0, {.entry = player.texte, .kind = CategoryKind::VerbLevel,
                                    .asked = verbLevelCategory(app_.chrome().niveau), .answered = {}, .answer = answer.join(QStringLiteral(" / ")),
                                    .outcome = answerOutcome(j.right, share), .points = share, .timedOut = player.delaiDepasse});
    markVerbCorrection(app_, view, answer, player.arraySol, j.right);
    app_.majScore();
    question.showCorrection(QStringLiteral("Correction1"), j.right, [this](const PointerEvent&) { suiteExo1(); },
                            rappelCode(1, app_.chrome().niveau), app_.settings().couleurSelect);
}

void VerbHunt::suiteExo1()
{
    question.correctionOut();
    Obj& clip = app_.solo().view.clipPhrase;
    // Without a sentence there is nothing to fade, and the step to the next question, which hangs
    // on the end of the fade, does not take place either.
    if (!clip)
        return;
    app_.tween(clip, Motion::panel).alpha(0).onComplete([this] {
        // The old button, sentence and correction are removed before setQuestionsExo1 builds the
        // new ones in the same members.
        app_.remove(question.btValider);
        app_.removePhrase();
        app_.remove(question.correction);
        // numQuestion is still the question just answered: of 10, number 9 leads to the tenth and
        // number 10 to the results.
        if (app_.solo().numQuestion < app_.chrome().nbQuestions) {
            setQuestionsExo1();
            return;
        }
        app_.closeSeriesChrome(question.consigne, [this] { openBilan1(); });
    });
}

// Only asks; the series is stopped by stopExo1, from the callback.
void VerbHunt::quitterEnCoursExo1()
{
    app_.askToQuit([this] { stopExo1(); });
}

void VerbHunt::stopExo1()
{
    app_.confirmStop();
    // The validate button and the framing gesture are put away first, so that no answer comes in
    // while the question leaves the screen.
    question.validateAway();
    removeGesture(app_, app_.solo().view);
    if (DisplayObject* bar = app_.chrome().infos)
        app_.tween(bar, Motion::panel).y(-bar->height()).alpha(0);
    // The members are passed by address, so the host works on them and not on copies.
    app_.leaveQuestionForMenu({&question.consigne, &app_.solo().view.clipPhrase, &question.btValider});
}

// ---- the results -------------------------------------------------------------------------------

void VerbHunt::openBilan1()
{
    const Player& player = app_.solo();
    // The order of the counts is that of the panel: verbs to find, verbs found, errors.
    app_.results->openBilan(QStringLiteral("FinExo1"), {player.verbes_total, player.verbes_identifies, player.verbes_erreurs},
                            [this] { closeBilan1(); }, [this] { rejouerExo1(); });
}

void VerbHunt::closeBilan1() { app_.results->closeBilan(Screen::Menu); }
void VerbHunt::rejouerExo1() { app_.results->closeBilan(Screen::VerbOptions); }

// ---- what the automation mode shows ----------------------------------------------------------------

// Named only while they exist: the word-class hunt's go by the same names.
void VerbHunt::addNamedObjects(NamedObjects& objects) const
{
    const QList<QPair<QString, Obj>> own = {
        {QStringLiteral("consigne"), question.consigne},
        {QStringLiteral("btValider"), question.btValider},
        {QStringLiteral("correction"), question.correction},
    };
    for (const auto& [name, object] : own)
        if (object)
            objects.append({name, object.data()});
}
