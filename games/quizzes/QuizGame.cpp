// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The series of both quizzes: the question, the answer, the correction, going on, quitting.
#include "games/quizzes/QuizGame.h"

#include <algorithm>

#include "kit/GameHost.h"
#include "kit/Parts.h"
#include "kit/QuestionBanner.h"
#include "kit/QuestionHelp.h"
#include "kit/RecapButton.h"
#include "kit/logic/CategoryDraw.h"
#include "games/quizzes/logic/QuizTable.h"
#include "sentence/Sentence.h"
#include "sentence/logic/QuizTokeniser.h"

namespace {
// Names of the two answer buttons inside the box. setRepExo tells the answer from them, so they
// must match the asset.
const QString btVrai = QStringLiteral("btVrai");
const QString btFaux = QStringLiteral("btFaux");
}

QuizGame::QuizGame(GameHost& app, int game) : app_(app), game_(game), table_(quizTable(game)), correctionWait_(app) {}

// ---- the series --------------------------------------------------------------------------------

void QuizGame::startSeries(bool)
{
    Player& player = app_.solo();
    player.resetCounters();
    addBarreInfos();
    addConsigne();
    // setQuestionsExo draws for numQuestion + 1, so the first question reads entry 1 of a bank.
    // The banner is added before this call because sentenceBox reads its height.
    player.numQuestion = 0;
    setQuestionsExo();
}

void QuizGame::addBarreInfos()
{
    app_.addBarreInfos(game_);
}

void QuizGame::addConsigne()
{
    addQuestionBanner(app_, consigne, QStringLiteral("Consigne%1").arg(game_), QuestionLayout::flatBanner);
}

// Prepares a question and brings it in. Nothing is armed until the answer box has finished
// sliding, so no answer or time-out can arrive before then.
void QuizGame::setQuestionsExo()
{
    Player& player = app_.solo();
    const QMap<int, QStringList>& banks = app_.loading().arrayExerciceParCategorie;
    // The same index serves whichever bank is drawn: question 3 reads entry 3 of its category's
    // bank. As the index rises with each question, no entry of a bank comes up twice in a series.
    const int drawn = drawCategory(*app_.platform().random, app_.category(game_).inPlay,
                                   [&banks](int c) { return int(banks.value(c).size()); }, player.numQuestion + 1);
    if (drawn < 0) {
        // No bank in play has a sentence at this index: the series ends on the questions asked.
        app_.shortenSeries(player.numQuestion);
        endSeries();
        return;
    }
    // Raised only after the draw succeeds, so the early end above still sees the number of
    // questions already asked.
    player.numQuestion += 1;
    app_.majInfos();
    majInfos();
    numF = drawn;
    player.texte = banks.value(numF).value(player.numQuestion);
    player.arraySol = sortedSolutions(player.texte);
    // The expected answer is Vrai exactly when the sentence text yields at least one solution.
    bonneRep = !player.arraySol.isEmpty();
    const TokenisedSentence sentence = decoupePhraseEx2(player.texte);
    player.arrayPhrase = sentence.tokens;
    player.indicesRemplacables = sentence.marked;
    const LayoutBox room = sentenceBox();
    layOutSentence(app_, player.view, player.arrayPhrase, room);
    DisplayObject* clip = player.view.clipPhrase;
    clip->setAlpha(0);
    // Read after layOutSentence has filled the clip, as both the sentence's place and the box's
    // scale depend on it. When the sentence is taller than its room, the upper bound below is
    // raised to minTop, since std::clamp needs its bounds in order.
    const double sentenceH = clip->height();
    // Centred on the scene, unless that would lay it over the banner.
    const double sentenceY = std::clamp((app_.H() - sentenceH) / 2, room.minTop, std::max(room.minTop, room.maxBottom - sentenceH));

    app_.remove(boxChoix);
    boxChoix = app_.make(QStringLiteral("BoxChoixEx2"));
    DisplayObject* box = boxChoix;
    // Share of the scene's width the box may take. It is one of three limits, and the smallest
    // resulting scale wins.
    const double widthShare = app_.settings().ecranLarge ? 0.78 : 0.98;
    // In place, the box reaches 1.1 of its height above the bottom edge: never over the sentence.
    const double below = app_.H() - (sentenceY + sentenceH) - margin();
    box->setScale(std::min({widthShare * app_.W() / box->width(), 0.42 * (app_.H() - sentenceH) / box->height(),
                            below / (1.1 * box->height())}));
    // The height is read again after scaling. With a scene 1000 high and a box 200 high, it starts
    // at 1200 and comes to rest at 880. Placed by its middle, it then reaches up to 780, which is
    // 1.1 of its height above the bottom.
    box->setXY(app_.W() / 2, app_.H() + box->height());
    box->setAlpha(0);
    for (const QString& name : {btVrai, btFaux})
        if (DisplayObject* bt = part(box, name))
            bt->setMouseChildren(false);
    // Needs the new boxChoix, because the statement is written into its "val" child.
    setConsigne(numF);
    app_.platform().stage->root()->addChild(box);

    app_.tween(clip, Motion::menu).alpha(1).y(sentenceY);
    app_.tween(box, Motion::menu).y(app_.H() - 0.6 * box->height()).alpha(1).onComplete([this] {
        app_.armQuit([this] { quitterEnCoursExo(); });
        app_.help(0).showSpeaker(app_.solo().view, app_.solo().texte);
        // A time-out leaves this flag set, so it is cleared before the new timer starts. Otherwise
        // the next answer would be judged as late.
        app_.solo().delaiDepasse = false;
        app_.setTimer([this] { valideAutoExo(); });
        for (const QString& name : {btVrai, btFaux})
            app_.arm(part(boxChoix, name), PointerEventType::Tap, [this](DisplayObject* bt) { setRepExo(bt); });
    });
}

// 1.5% of the scene's height, 12 for a height of 800. It separates the banner from the sentence
// and the sentence from the answer box.
double QuizGame::margin() const
{
    return 0.015 * app_.H();
}

// The one-player box, below the instruction banner (where it ends once in place, even while it
// still slides in), leaving the lower part of the scene to the answer box.
LayoutBox QuizGame::sentenceBox() const
{
    LayoutBox box = LayoutBox::fullScreen(app_.W(), app_.H());
    // Without a banner only the resting offset and the margin are kept free at the top.
    const double bannerH = consigne ? consigne->height() : 0.0;
    box.minTop = QuestionLayout::flatBanner.restBands * app_.bandHeight() + bannerH + margin();
    box.maxBottom = 0.7 * app_.H();
    return box;
}

void QuizGame::majInfos()
{
    DisplayObject* bar = app_.chrome().infos;
    // The count of categories is written on the first question only; the later questions leave
    // that text alone.
    if (app_.solo().numQuestion == 1)
        if (TextField* count = textPart(bar, QStringLiteral("text02")))
            count->setText(quizCountText(table_, app_.category(game_).count));
    // Set together with the arming: deleteRecap reads it to decide whether the button may open the
    // recap again.
    recapOpens_ = true;
    armRecapOpening(app_, barRecapButton(), [this] { afficheRecap(); });
}

// A text of one line or of several stays centred where its panel holds it.
static void setTextKeepingMiddle(TextField* field, const QString& text)
{
    // Taken before the text changes the height. A field at 100 that is 40 high has its middle at
    // 120; if it grows to 60 it moves to 90.
    const double middle = field->y() + field->height() / 2;
    field->setText(text);
    field->setY(middle - field->height() / 2);
}

void QuizGame::setConsigne(int category)
{
    if (TextField* val = textPart(boxChoix, QStringLiteral("val")))
        setTextKeepingMiddle(val, quizStatement(table_, category));
}

void QuizGame::setRepExo(DisplayObject* bt)
{
    // Stopped before the correction so that the delay can't run out and correct the same question
    // a second time.
    app_.stopTimer();
    repEleve = bt->name() != btFaux;
    valideRep();
}

void QuizGame::valideAutoExo()
{
    app_.fermeFenQuitteSiBesoin();
    // Must be set before valideRep, which passes it to quizOutcome. repEleve is not reset between
    // questions, so after a time-out it still holds an earlier answer.
    app_.solo().delaiDepasse = true;
    valideRep();
}

// Both the buttons and the timer end here. Input is shut off first, then the outcome is counted
// and recorded, and the correction is shown last. Without an answer box it does nothing.
void QuizGame::valideRep()
{
    if (!boxChoix)
        return;
    // Corrected once: neither answer button, nor the quit button, answers any more.
    for (const QString& name : {btVrai, btFaux})
        app_.disarm(part(boxChoix, name));
    // Cleared before a recap that is still open gets closed: deleteRecap then disarms the button
    // instead of arming it again.
    recapOpens_ = false;
    if (DisplayObject* bt = barRecapButton()) {
        // A recap open under the pointer still closes when it leaves.
        app_.disarm(bt, PointerEventType::Over);
        app_.disarm(bt, PointerEventType::Press);
    }
    app_.disarmQuit();

    Player& player = app_.solo();
    // Anything but Right counts as an error, a time-out included.
    const QuizOutcome outcome = quizOutcome(player.delaiDepasse, repEleve, bonneRep);
    if (outcome == QuizOutcome::Right) {
        player.verbes_identifies += 1;
        player.score += 1;
    } else {
        player.verbes_erreurs += 1;
    }
    const QString asked = categoryGame(game_).names.value(numF);
    const bool right = outcome == QuizOutcome::Right;
    // The record keeps two things apart: the category credited to the pupil, empty unless the
    // answer is right, and the button pressed, empty on a time-out.
    app_.record.answerCorrected(0, {.entry = player.texte, .kind = game_ == 5 ? CategoryKind::Clause : CategoryKind::Function,
                                    .asked = asked, .answered = right ? asked : QString(),
                                    .answer = outcome == QuizOutcome::TimeOut ? QString() : (repEleve ? QStringLiteral("Vrai") : QStringLiteral("Faux")),
                                    .outcome = right ? Outcome::Right : Outcome::Wrong, .points = right ? 1.0 : 0.0,
                                    .timedOut = outcome == QuizOutcome::TimeOut});
    showCorrection(outcome);
}

// The panel takes the size and place of the answer box, which then fades out to uncover it.
void QuizGame::showCorrection(QuizOutcome outcome)
{
    DisplayObject* box = boxChoix;
    app_.remove(correction);
    correction = app_.make(QStringLiteral("Correction2"));
    DisplayObject* panel = correction;
    panel->setWidth(box->width());
    panel->setHeight(box->height());
    panel->setXY(app_.W() / 2, box->y());
    panel->setAlpha(0);
    const bool right = outcome == QuizOutcome::Right;
    // The panel has a frame for each outcome: 1 right, 2 wrong, 3 time-out. The sound only tells
    // right from the rest.
    panel->gotoFrame(right ? 1 : outcome == QuizOutcome::Wrong ? 2 : 3);
    app_.playSound(right ? QStringLiteral("Juste") : QStringLiteral("Faux"));
    if (TextField* str = textPart(panel, QStringLiteral("str")))
        setTextKeepingMiddle(str, frenchSpacing(quizCorrectionMessage(table_, numF, outcome,
                                                                      int(app_.solo().arraySol.size()))));
    DisplayObject* root = app_.platform().stage->root();
    // Inserted at the box's own index, the panel lies just under it. indexOf gives -1 when the box
    // is not on the root, hence the lower bound of 0.
    root->addChildAt(panel, std::max(0, int(root->children().indexOf(box))));
    // With no marked group in the sentence there is nothing to colour, even after a right answer.
    if (bonneRep)
        colorieEx2(right ? Palette::green : Palette::orange);

    // The steps are chained: the box fades and is removed, the score is updated, then the panel
    // fades in. The table decides whether the pupil may go on during that last fade or only after
    // it.
    app_.tween(box, Motion::panel).alpha(0).onComplete([this] {
        app_.remove(boxChoix);
        app_.majScore();
        Tween& fadeIn = app_.tween(correction, Motion::panel).alpha(1);
        if (table_.goOnDuringFadeIn)
            armGoOn();
        else
            fadeIn.onComplete([this] { armGoOn(); });
    });
}

void QuizGame::armGoOn()
{
    // Worked out again from the same three fields as in valideRep, so none of them may change
    // before this runs.
    const bool right = quizOutcome(app_.solo().delaiDepasse, repEleve, bonneRep) == QuizOutcome::Right;
    correctionWait_.arm(correction, right, rappelCode(game_, numF), Palette::orange, [this](const PointerEvent&) { suiteExo(); });
}

// The group's words take the colour, and a line under them says the same in another way: solid
// after a right answer, dashed after a wrong one or a time-out.
void QuizGame::colorieEx2(const QColor& couleur)
{
    const SentenceView& view = app_.solo().view;
    // The colour alone selects the line, so callers must pass Palette::green for a right answer
    // and another colour otherwise.
    const bool right = couleur == Palette::green;
    // A position outside the view or without a text field is skipped. A field with an empty text
    // takes the colour but gets no line.
    for (int p : std::as_const(app_.solo().indicesRemplacables)) {
        if (p < 0 || p >= view.arrayTextes.size() || !view.arrayTextes[p])
            continue;
        view.arrayTextes[p]->setTextColour(couleur);
        DisplayObject* bloc = view.arrayBlocs.value(p);
        if (!bloc || view.arrayTextes[p]->text().isEmpty())
            continue;
        const QRectF bounds = bloc->contentBounds();
        drawUnderline(bloc->graphics(), QRectF(0, 0, bounds.right(), bounds.bottom()), right, couleur);
        bloc->graphicsChanged();
    }
}

void QuizGame::suiteExo()
{
    correctionWait_.leave(correction);
    // Runs once the sentence has faded, or at once when there is none. With 10 questions in the
    // series, question 10 leads to endSeries and question 9 to another draw.
    auto next = [this] {
        app_.remove(correction);
        app_.removePhrase();
        if (app_.solo().numQuestion < app_.chrome().nbQuestions)
            setQuestionsExo();
        else
            endSeries();
    };
    if (Obj& clip = app_.solo().view.clipPhrase)
        app_.tween(clip, Motion::panel).alpha(0).onComplete(next);
    else
        next();
}

void QuizGame::endSeries()
{
    // Cleared before the button is disarmed, so that closing a recap can't arm it again on the way
    // to the results.
    recapOpens_ = false;
    disarmRecapButton(app_, barRecapButton());
    app_.remove(recap);
    app_.closeSeriesChrome(consigne, [this] { openBilan(); });
}

// Only asks. The question goes on unless the pupil confirms, and stopExo then does the leaving.
void QuizGame::quitterEnCoursExo()
{
    app_.askToQuit([this] { stopExo(); });
}

void QuizGame::stopExo()
{
    app_.confirmStop();
    recapOpens_ = false;
    disarmRecapButton(app_, barRecapButton());
    // The answer buttons are disarmed before the box slides away, so a tap during the exit is not
    // taken as an answer.
    for (const QString& name : {btVrai, btFaux})
        app_.disarm(part(boxChoix, name));
    if (Obj& clip = app_.solo().view.clipPhrase)
        app_.tween(clip, Motion::panel).y(0.75 * app_.H());
    if (boxChoix)
        app_.tween(boxChoix, Motion::panel).y(app_.H());
    // Moving it up by its own height takes the bar just past the top edge.
    if (DisplayObject* bar = app_.chrome().infos)
        app_.tween(bar, Motion::panel).y(-bar->height());
    app_.leaveQuestionForMenu({&consigne, &app_.solo().view.clipPhrase, &boxChoix, &recap});
}

// ---- what the automation mode shows -----------------------------------------------------------

bool QuizGame::playing() const
{
    // True on the options and loading screens of this game. Elsewhere addNamedObjects and
    // addFields add nothing, so one quiz doesn't overwrite the other's values under the same keys.
    const int screen = app_.currentScreen();
    return screen == int(optionsScreen(game_)) || screen == int(loadingScreen(game_));
}

// Both quizzes hold objects under the same names: only the one on screen shows its own.
void QuizGame::addNamedObjects(NamedObjects& objects) const
{
    if (!playing())
        return;
    objects.append({QStringLiteral("consigne"), consigne});
    objects.append({QStringLiteral("boxChoix"), boxChoix});
    objects.append({QStringLiteral("correction"), correction});
    objects.append({QStringLiteral("recap"), recap});
}

void QuizGame::addFields(QVariantMap& fields) const
{
    if (!playing())
        return;
    fields[QStringLiteral("numF")] = numF;
    fields[QStringLiteral("bonneRep")] = bonneRep;
    fields[QStringLiteral("repEleve")] = repEleve;
}
