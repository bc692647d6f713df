// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The word-class hunt played alone: the bar and the banner, each question's class and sentence,
// the underline, validating or the time running out, the correction, the results.
#include "games/classes/ClassHunt.h"

#include "kit/GameHost.h"
#include "kit/Parts.h"
#include "kit/QuestionHelp.h"
#include "kit/logic/CategoryDraw.h"
#include "games/classes/logic/ClassTable.h"
#include "kit/ResultsPanel.h"
#include "sentence/Sentence.h"
#include "sentence/logic/Tokeniser.h"

// Plays a series of word-class questions for one player, or passes to the duel's screen.
// setQuestionsExo4 draws a class and its sentence, then arms the underline, the validate button
// and the timer. A tap and the end of the time both lead to valideRep4, which scores the answer
// and shows the correction; suiteExo4 then clears the question and asks the next one, or ends the
// series and opens the results. The steps share the solo player, with its counters and sentence
// view, and classe, the class being asked.
void ClassHunt::startSeries(bool duel)
{
    if (duel) {
        app_.gotoScreen(Screen::ClassDuel);
        return;
    }
    Player& player = app_.solo();
    player.resetCounters();
    addBarreInfos4();
    addConsigne4();
    // Set before the first draw, which looks for a bank reaching numQuestion + 1 and only then
    // raises the number.
    player.numQuestion = 0;
    setQuestionsExo4();
}

void ClassHunt::addBarreInfos4()
{
    app_.addBarreInfos(4);
    // Without a time limit the bar shows its no-limit sign from the start.
    if (app_.chrome().delai == 1)
        if (DisplayObject* clip = part(app_.chrome().infos, QStringLiteral("clipTime")))
            clip->gotoFrame(2);
}

void ClassHunt::addConsigne4()
{
    question.addBanner(QStringLiteral("Consigne4"));
}

// All classes share one question number: the third question reads position 3 of whichever class is
// drawn. As the number only rises, no position of a bank is read twice in a series.
void ClassHunt::setQuestionsExo4()
{
    Player& player = app_.solo();
    const QMap<int, QStringList>& banks = app_.loading().arrayExerciceParCategorie;
    // Question n reads entry n of its class's bank: only classes whose bank reaches that far
    // are drawn, and when none does the series ends with the questions asked.
    const int drawn = drawCategory(*app_.platform().random, app_.category(4).inPlay,
                                   [&banks](int c) { return int(banks.value(c).size()); }, player.numQuestion + 1);
    if (drawn < 0) {
        app_.shortenSeries(player.numQuestion);
        endSeries();
        return;
    }
    player.numQuestion += 1;
    app_.majInfos();
    majInfos4();
    // The same view serves every question, so the blocks picked in the previous sentence are
    // dropped before the new one is laid out.
    player.view.blocsEncadres.clear();
    classe = drawn;
    setConsigne4(classe);
    player.texte = banks.value(classe).value(player.numQuestion);
    player.arraySol = sortedSolutions(player.texte);
    player.tokeniseSentence();
    layOutSentence(app_, player.view, player.arrayPhrase, app_.questionSentenceBox(question.consigne));
    player.view.clipPhrase->setAlpha(0);
    app_.tween(player.view.clipPhrase, Motion::sentenceFadeIn).alpha(1);

    // All that lets the player act on the question is armed in here. delaiDepasse is cleared
    // before the timer starts, since running out of time is what sets it.
    question.addValidate([this] {
        addManipSoulignerBloc4();
        app_.help(0).showSpeaker(app_.solo().view, app_.solo().texte);
        app_.arm(question.btValider, PointerEventType::Tap, [this](DisplayObject*) { valideExo4(); });
        app_.armQuit([this] { quitterEnCoursExo4(); });
        app_.solo().delaiDepasse = false;
        app_.setTimer([this] { valideAutoExo4(); });
    });
}

// The bar stays up for the whole series, so its class count and recap button are set up on
// question 1 only. This relies on numQuestion having been raised before the call.
void ClassHunt::majInfos4()
{
    if (app_.solo().numQuestion != 1)
        return;
    if (TextField* count = textPart(app_.chrome().infos, QStringLiteral("text02")))
        count->setText(classCountText(app_.category(4).count));
    armRecap(part(app_.chrome().infos, QStringLiteral("btClasses")), &ClassHunt::afficheRecapClasses);
}

void ClassHunt::setConsigne4(int c)
{
    if (TextField* val = textPart(question.consigne, QStringLiteral("val")))
        val->setText(classInstructionName(c));
}

void ClassHunt::addManipSoulignerBloc4()
{
    armUnderline(app_, app_.solo().view);
}

void ClassHunt::valideExo4()
{
    // Stopped first, so that the time cannot run out behind the correction and validate the same
    // question again.
    app_.stopTimer();
    valideRep4();
}

// The time may run out while the player is being asked about quitting, so that window is closed
// first. delaiDepasse must be set before valideRep4, where it lets a question with nothing
// underlined end.
void ClassHunt::valideAutoExo4()
{
    app_.fermeFenQuitteSiBesoin();
    app_.solo().delaiDepasse = true;
    valideRep4();
}

void ClassHunt::valideRep4()
{
    Player& player = app_.solo();
    SentenceView& view = player.view;
    // Nothing underlined and time left: the question stays open (without a countdown now).
    if (!question.takeAnswer(player))
        return;

    const bool right = classAnswerIsRight(view.textesEncadres(), player.arraySol);
    const QString asked = categoryGame(4).names.value(classe);
    // The player underlines words and never names a class, so a wrong answer leaves answered
    // empty. The words picked go into answer, as in "chat / mur".
    app_.record.answerCorrected(0, {.entry = player.texte, .kind = CategoryKind::WordClass, .asked = asked,
                                    .answered = right ? asked : QString(), .answer = view.textesEncadres().join(QStringLiteral(" / ")),
                                    .outcome = right ? Outcome::Right : Outcome::Wrong, .points = right ? 1.0 : 0.0,
                                    .timedOut = player.delaiDepasse});
    markClassCorrection(app_, view, player.arraySol, right);
    // Whatever the names say, these two counters hold questions answered right and wrong: each
    // question adds 1 to one of them, however many words it asked for. The results show both.
    if (right) {
        player.score += 1;
        player.verbes_identifies += 1;
    } else {
        player.verbes_erreurs += 1;
    }
    app_.majScore();
    question.showCorrection(QStringLiteral("Correction4"), right, [this](const PointerEvent& event) {
        // Holding the recap button open to look at the classes does not end the correction.
        if (event.target && event.target == part(app_.chrome().infos, QStringLiteral("btClasses")))
            return;
        suiteExo4();
    }, rappelCode(4, classe), Palette::green);
}

void ClassHunt::suiteExo4()
{
    question.correctionOut();
    Obj& clip = app_.solo().view.clipPhrase;
    if (!clip)
        return;
    // The objects go only once the fade is over, and the old sentence before the next is laid out.
    // The banner is left in place, as the next question writes its class into it.
    app_.tween(clip, Motion::panel).alpha(0).onComplete([this] {
        app_.remove(question.btValider);
        app_.removePhrase();
        app_.remove(question.correction);
        // numQuestion counts from 1 and already includes the question just corrected: in a series
        // of 10, the tenth gives 10 < 10, which is false, and the series ends.
        if (app_.solo().numQuestion < app_.chrome().nbQuestions)
            setQuestionsExo4();
        else
            endSeries();
    });
}

// Reached after the last question, or from setQuestionsExo4 when no class has a sentence left. The
// recap button is disarmed while the bar that holds it is still there, and the results open from
// the callback.
void ClassHunt::endSeries()
{
    disarmRecap(part(app_.chrome().infos, QStringLiteral("btClasses")));
    app_.remove(recapClasses);
    app_.closeSeriesChrome(question.consigne, [this] { openBilan4(); });
}

void ClassHunt::quitterEnCoursExo4()
{
    app_.askToQuit([this] { stopExo4(); });
}

// Runs from the callback given to askToQuit. The validate button, the recap and the underline
// gesture are dealt with before the screen is left, so that no answer is taken on the way to the
// menu.
void ClassHunt::stopExo4()
{
    app_.confirmStop();
    question.validateAway();
    disarmRecap(part(app_.chrome().infos, QStringLiteral("btClasses")));
    removeGesture(app_, app_.solo().view);
    // The bar leaves by the top, by its own height: one 60 high slides to y = -60 as it fades.
    if (DisplayObject* bar = app_.chrome().infos)
        app_.tween(bar, Motion::panel).y(-bar->height()).alpha(0);
    app_.leaveQuestionForMenu({&question.consigne, &app_.solo().view.clipPhrase, &question.btValider, &recapClasses});
}

// ---- the results ----------------------------------------------------------------------------------

void ClassHunt::openBilan4()
{
    const Player& player = app_.solo();
    // The three numbers are the classes in play, the right answers and the wrong ones, in that
    // order. The recap button below belongs to the panel opened here, so it can only be armed
    // afterwards.
    app_.results->openBilan(QStringLiteral("FinExo4"),
                            {app_.category(4).count, player.verbes_identifies, player.verbes_erreurs},
                            [this] { closeBilan4(); }, [this] { rejouerExo4(); });
    armRecap(part(app_.results->bilan, QStringLiteral("btClasses")), &ClassHunt::afficheRecapClasses2);
}

void ClassHunt::closeBilan4()
{
    // Disarmed before closeBilan, while the panel can still be searched for its button.
    disarmRecap(part(app_.results->bilan, QStringLiteral("btClasses")));
    app_.remove(recapClasses);
    app_.results->closeBilan(Screen::Menu);
}

// Playing again goes back to the options screen and does not start a series itself; otherwise it
// cleans up as closeBilan4 does.
void ClassHunt::rejouerExo4()
{
    disarmRecap(part(app_.results->bilan, QStringLiteral("btClasses")));
    app_.remove(recapClasses);
    app_.results->closeBilan(Screen::ClassOptions);
}

// ---- what the automation mode shows ----------------------------------------------------------------

// Named only while they exist: the verb hunt's banner, validate button and correction go by the
// same names, and a path names what is on screen.
void ClassHunt::addNamedObjects(NamedObjects& objects) const
{
    const QList<QPair<QString, Obj>> own = {
        {QStringLiteral("clipClasses"), clipClasses}, {QStringLiteral("consigne"), question.consigne},
        {QStringLiteral("btValider"), question.btValider}, {QStringLiteral("correction"), question.correction},
        {QStringLiteral("recapClasses"), recapClasses},
    };
    for (const auto& [name, object] : own)
        if (object)
            objects.append({name, object.data()});
}

void ClassHunt::addFields(QVariantMap& fields) const
{
    // This is the last class drawn. Nothing resets it when a series ends, so it keeps its value
    // until the next draw.
    fields[QStringLiteral("classe")] = classe;
}
