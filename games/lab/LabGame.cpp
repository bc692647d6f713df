// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The lab's series: each question shows its sentence over the tool bar (the manipulation step),
// then the box of three functions (the choice step), one time limit covering both; then the
// correction, and the next question or the results.
#include "games/lab/LabGame.h"

#include <algorithm>

#include "kit/Cues.h"
#include "kit/GameHost.h"
#include "kit/Parts.h"
#include "kit/QuestionBanner.h"
#include "kit/logic/CategoryDraw.h"
#include "games/lab/LabLook.h"
#include "games/lab/logic/LabChoice.h"
#include "sentence/logic/Remplacements.h"
#include "sentence/Sentence.h"
#include "sentence/logic/Tokeniser.h"

// Runs the lab's series question by question, with etape3 telling which step is on: 1 for the tool
// bar, 2 for the box of functions, 3 for the correction shown when time ran out. choiceArriving_
// marks the passage from 1 to 2, when the tools are already disarmed but the box cannot yet be
// validated. A tap on validate and the end of the time both lead to valideRep3(), which records
// and shows the result. suiteExo3() then clears the question and starts the next or ends the
// series.
QString LabGame::nameOf(int category) const
{
    return categoryGame(game()).names.value(category);
}

// ---- the start of the run -------------------------------------------------------------------

void LabGame::startSeries(bool)
{
    Player& player = app_.solo();
    player.resetCounters();
    player.score = 0;
    setLabCountTime(app_.chrome().delai);
    addBarreInfos3();
    addConsigne3();
    // Starts at 0 because setQuestionsExo3() adds 1 before it draws.
    player.numQuestion = 0;
    setQuestionsExo3();
}

void LabGame::addBarreInfos3()
{
    app_.addBarreInfos(2);
}

void LabGame::addConsigne3()
{
    // The lab shows no instruction: the banner only anchors the recap.
    DisplayObject* banner = addQuestionBanner(app_, consigne, QStringLiteral("Consigne3"), QuestionLayout::flatBanner, 1, false);
    banner->setMouseEnabled(false);
    banner->setMouseChildren(false);
}

void LabGame::majInfos3()
{
    // The number of functions and the recap button are set once, on the first question, and stand
    // for the whole series.
    if (app_.solo().numQuestion != 1)
        return;
    const int n = app_.category(game()).count;
    if (TextField* t = textPart(app_.chrome().infos, QStringLiteral("text02")))
        t->setText(n == 1 ? QStringLiteral("1 fonction") : QStringLiteral("%1 fonctions").arg(n));
    armRecapButton(part(app_.chrome().infos, QStringLiteral("btClasses")), false);
}

// ---- a question -------------------------------------------------------------------------------

void LabGame::setQuestionsExo3()
{
    Player& player = app_.solo();
    etape3 = 1;
    choiceArriving_ = false;
    // Raised before the draw, which takes the question's number; when no bank can serve it, the
    // step is undone below.
    player.numQuestion += 1;
    const QMap<int, QList<LabEntry>>& banks = app_.loading().arrayExerciceLab;
    numF = drawCategory(*app_.platform().random, app_.category(game()).inPlay,
                        [&banks](int category) { return int(banks.value(category).size()); }, player.numQuestion);
    if (numF < 0) {
        // Every bank in play is used up: the series ends on the questions asked.
        player.numQuestion -= 1;
        app_.shortenSeries(player.numQuestion);
        endSeries();
        return;
    }
    app_.majInfos();
    majInfos3();
    // The question's number is also the index in the bank drawn: question 4 reads entry 4 of
    // whichever function comes up, so a bank's entries are not read one after the other.
    const LabEntry entry = banks.value(numF).value(player.numQuestion);
    player.texte = entry.sentence;
    player.arraySol = sortedSolutions(player.texte);
    const TokenisedSentence cut = decoupePhrase(player.texte);
    const QStringList firstGroup = extraireEntre(player.texte, QStringLiteral("+"), QStringLiteral("+"));
    workbench.start(cut.tokens, cut.marked, firstGroup.value(0));
    workbench.affichePhrase3();
    // The sentence is hidden until the bar is ready, then both fade in together.
    DisplayObject* clip = player.view.clipPhrase;
    if (clip)
        clip->setAlpha(0);

    app_.remove(workbench.menu);
    workbench.menu = app_.make(QStringLiteral("BoxExo3"));
    DisplayObject* bar = workbench.menu;
    const double sentenceH = clip ? clip->height() : 0;
    // The size is read at scale 1, as the factor below is worked out from the natural width and
    // height.
    bar->setScale(1);
    const double w = bar->width(), h = bar->height();
    // The bar keeps its proportions and takes the tighter of two limits. On a large screen of 1000
    // by 700, with a sentence 100 high and a bar of 780 by 300, the width allows 1.0 and the
    // height 0.42 * 600 / 300 = 0.84, so 0.84 is used.
    bar->setScale(std::min((app_.settings().ecranLarge ? 0.78 : 0.98) * app_.W() / w, 0.42 * (app_.H() - sentenceH) / h));
    bar->setXY(app_.W() / 2, app_.H() + bar->height());
    bar->setAlpha(0);
    workbench.initBoutonsE3();
    app_.platform().stage->root()->addChild(bar);
    // Kept for the whole question: the box of functions and the correction come to rest at this
    // same height.
    toolBarY_ = app_.H() - 0.6 * bar->height();
    if (clip)
        app_.tween(clip, Motion::menu).alpha(1);
    const int code = entry.code.trimmed().toInt();
    // The quit button, the timer and the way on are armed when the bar has arrived, so the slide
    // takes nothing from the pupil's time.
    app_.tween(bar, Motion::menu).y(toolBarY_).alpha(1).onComplete([this, code] {
        Player& p = app_.solo();
        app_.armQuit([this] { quitterEnCoursExo3(); });
        p.delaiDepasse = false;
        app_.setTimer([this] { valideAutoExo3(); });
        DisplayObject* goOn = part(workbench.menu, QStringLiteral("btContinuer"));
        if (goOn)
            goOn->setMouseChildren(false);
        app_.arm(goOn, PointerEventType::Tap, [this](DisplayObject*) { gotoChoixRepE3(); });
        workbench.memory = ReplaceMemory{false, p.arraySol.value(0).toLower()};
        workbench.sentence.arrayHistoriqueEncadre[0] = false;
        workbench.array_remplace = genererOptionsRemplacement(code, app_.category(game()).inPlay, *app_.platform().random);
    });
}

// Ends the first step's input, whether the pupil goes on, the time runs out or the series is
// stopped. The bar itself stays on stage for the caller to move away.
void LabGame::endManipulation()
{
    app_.disarm(part(workbench.menu, QStringLiteral("btContinuer")));
    workbench.desactiverTousModes();
    workbench.removeToolHandlers();
}

// ---- the function choice -------------------------------------------------------------------------

void LabGame::placeOnToolBarSpot(DisplayObject* panel)
{
    // Takes the bar's width and height, so the bar must still exist when this is called. The
    // vertical place is left to the caller.
    DisplayObject* bar = workbench.menu;
    if (bar) {
        panel->setWidth(bar->width());
        panel->setHeight(bar->height());
    }
    panel->setX(app_.W() / 2);
}

void LabGame::gotoChoixRepE3()
{
    // Refuses a second call while the box is coming in, when etape3 is still 1.
    if (etape3 != 1 || choiceArriving_)
        return;
    endManipulation();
    // Tells valideAutoExo3() and stopExo3() that the tools are already disarmed, until the box is
    // in place.
    choiceArriving_ = true;

    app_.remove(exercice);
    exercice = app_.make(QStringLiteral("BoxChoix3"));
    DisplayObject* box = exercice;
    placeOnToolBarSpot(box);
    box->setAlpha(0);
    // The order of this list is the order of the rows: row k shows candidats[k - 1], and the
    // correction relies on the same link.
    candidats = candidatsChoix(app_.category(game()).inPlay, numF, *app_.platform().random);
    // A row tapped while the box comes in is the pupil's choice: it stands once the box is in place.
    arrayRep = {0};
    for (int k = 1; k <= 3; ++k) {
        DisplayObject* row = part(box, QStringLiteral("f%1").arg(k));
        if (!row)
            continue;
        // With two functions left in play the third row stays empty and inert.
        if (k > candidats.size()) {
            row->setVisible(false);
            continue;
        }
        if (TextField* val = textPart(row, QStringLiteral("val")))
            val->setText(nameOf(candidats[k - 1]));
        row->setMouseChildren(false);
        app_.arm(row, PointerEventType::Tap, [this](DisplayObject* r) { selectRepE3(r); });
    }
    DisplayObject* validate = part(box, QStringLiteral("btValider"));
    if (validate)
        validate->setMouseChildren(false);
    const double barH = workbench.menu ? workbench.menu->height() : box->height();
    // The box starts half a bar's height above its place and comes down as the bar sinks by the
    // same distance, so the two cross while one fades into the other.
    box->setY(toolBarY_ - barH / 2);
    app_.platform().stage->root()->addChild(box);
    if (DisplayObject* bar = workbench.menu)
        app_.tween(bar, Motion::panel).y(toolBarY_ + barH / 2).alpha(0);
    app_.tween(box, Motion::panel).y(toolBarY_).alpha(1).onComplete([this] {
        choiceArriving_ = false;
        app_.remove(workbench.menu);
        // Set before valideRep3() can run, since that method reads the chosen row at step 2 alone.
        etape3 = 2;
        // The time ran out while the box was arriving: the question ends unanswered.
        if (app_.solo().delaiDepasse) {
            disarmChoice();
            valideRep3();
            return;
        }
        app_.arm(part(exercice, QStringLiteral("btValider")), PointerEventType::Tap,
                 [this](DisplayObject*) { valideReponse3(); });
    });
}

void LabGame::selectRepE3(DisplayObject* row)
{
    // The row's number is read from its name, "f2" giving 2, so the rows must keep these names.
    const int k = row->name().mid(1).toInt();
    if (k < 1 || k > candidats.size())
        return;
    // Replaces the earlier choice, as a single row can be chosen; the loop below returns the other
    // rows to their normal tint.
    arrayRep = {k};
    for (int i = 1; i <= 3; ++i)
        colorieRep3(part(exercice, QStringLiteral("f%1").arg(i)), i == k ? LabPalette::bleu : LabPalette::normal);
}

// Tints a row's background and label together. The function given as done hangs on the label's
// tween, so it runs only for a row that has a "val" part; valideRep3() counts on it to refresh the
// score and let the pupil go on.
void LabGame::colorieRep3(DisplayObject* row, const LabPalette::RowTint& colour, std::function<void()> done)
{
    if (!row)
        return;
    if (DisplayObject* fond = part(row, QStringLiteral("fond")))
        app_.tween(fond, Motion::panel).tint(colour.fond);
    if (DisplayObject* val = part(row, QStringLiteral("val"))) {
        Tween& t = app_.tween(val, Motion::panel).tint(colour.val);
        if (done)
            t.onComplete(std::move(done));
    }
}

// Besides its colour, the corrected row bears the hunts' mark: a solid frame for the right
// choice, a dashed one for the right row not chosen, a cross for the wrong choice.
void LabGame::markRow(DisplayObject* row, Cue cue, const QColor& colour)
{
    const DisplayObject* fond = part(row, QStringLiteral("fond"));
    if (!row || !fond)
        return;
    auto* mark = new DisplayObject(QStringLiteral("mark"));
    mark->setMouseEnabled(false);
    // The background's bounds are brought into the row's coordinates, as the mark is a child of
    // the row, then drawn in by 3 on each side.
    const QRectF inside = fond->mapRectToParent(fond->contentBounds()).adjusted(3, 3, -3, -3);
    drawCue(mark->graphics(), inside, cue, colour);
    mark->graphicsChanged();
    row->addChild(mark);
}

// Button mode is removed too, so that the corrected rows no longer look as if they could be
// tapped. With no box on stage the rows are simply not found.
void LabGame::disarmChoice()
{
    DisplayObject* box = exercice;
    app_.disarm(part(box, QStringLiteral("btValider")));
    for (int k = 1; k <= 3; ++k)
        if (DisplayObject* row = part(box, QStringLiteral("f%1").arg(k))) {
            app_.disarm(row);
            row->setButtonMode(false);
        }
}

void LabGame::valideReponse3()
{
    // With no row chosen the tap is ignored and the time keeps running.
    if (arrayRep.value(0) == 0)
        return;
    // Stopped before the correction, so that the time cannot run out on a question already
    // answered.
    app_.stopTimer();
    disarmChoice();
    valideRep3();
}

void LabGame::valideAutoExo3()
{
    app_.fermeFenQuitteSiBesoin();
    // Set before the branches, because the box's arrival reads it to learn that the time ran out
    // on the way.
    app_.solo().delaiDepasse = true;
    if (choiceArriving_) {
        // Between the two steps: the box's arrival ends the question.
        app_.disarmQuit();
        return;
    }
    if (etape3 == 2)
        disarmChoice();
    else
        endManipulation();
    valideRep3();
}

// ---- the correction -------------------------------------------------------------------------------

void LabGame::valideRep3()
{
    app_.disarmQuit();
    Player& player = app_.solo();
    const int chosen = arrayRep.value(0);
    const QString asked = nameOf(numF);
    // The step is tested as well as the row: arrayRep is reset when the next box is made, so
    // during the tool bar step it can still hold the previous question's choice. Left empty, the
    // answer is recorded as wrong with 0 points.
    const QString answered = etape3 == 2 && chosen > 0 ? nameOf(candidats.value(chosen - 1)) : QString();
    app_.record.answerCorrected(0, {.entry = player.texte, .kind = CategoryKind::Function, .asked = asked,
                                    .answered = answered, .answer = answered,
                                    .outcome = answered == asked ? Outcome::Right : Outcome::Wrong,
                                    .points = answered == asked ? 1.0 : 0.0, .timedOut = player.delaiDepasse});
    if (etape3 == 2 && chosen > 0) {
        // Turns a list position into a row number: with candidats {7, 2, 5} and numF 2, indexOf
        // gives 1 and the right row is 2.
        const int rightRow = int(candidats.indexOf(numF)) + 1;
        DisplayObject* box = exercice;
        // Given to the chosen row's tint alone, even when two rows are coloured, so the score is
        // refreshed and the way on armed once per correction.
        auto refreshed = [this] {
            app_.majScore();
            armGoOn(choseRight());
        };
        if (nameOf(candidats.value(chosen - 1)) == nameOf(numF)) {
            player.verbes_identifies += 1;
            player.score += 1;
            box->gotoFrame(2);
            app_.playSound(QStringLiteral("Juste"));
            colorieRep3(part(box, QStringLiteral("f%1").arg(chosen)), LabPalette::vert, refreshed);
            markRow(part(box, QStringLiteral("f%1").arg(chosen)), Cue::Found, LabPalette::vert.val);
            return;
        }
        player.verbes_erreurs += 1;
        box->gotoFrame(3);
        app_.playSound(QStringLiteral("Faux"));
        if (TextField* str = textPart(box, QStringLiteral("str")))
            str->setText(texteMauvaiseReponse(numF));
        colorieRep3(part(box, QStringLiteral("f%1").arg(rightRow)), LabPalette::vert);
        colorieRep3(part(box, QStringLiteral("f%1").arg(chosen)), LabPalette::rouge, refreshed);
        markRow(part(box, QStringLiteral("f%1").arg(rightRow)), Cue::Missed, LabPalette::vert.val);
        markRow(part(box, QStringLiteral("f%1").arg(chosen)), Cue::Wrong, LabPalette::rouge.val);
        return;
    }
    player.verbes_erreurs += 1;
    app_.playSound(QStringLiteral("Faux"));
    // At step 2 the tool bar has been removed, so the box leaves; otherwise the tool bar does.
    showTimeOutCorrection(etape3 == 2 ? exercice : workbench.menu);
}

// The box or the tool bar sinks away and the correction takes its place, saying what the blue
// group is in the sentence as the pupil left it.
void LabGame::showTimeOutCorrection(Obj& leaving)
{
    // With nothing on stage to move away, the correction panel is skipped and the pupil can go on
    // at once.
    DisplayObject* gone = leaving;
    if (!gone) {
        armGoOn(false);
        return;
    }
    const QSizeF size(gone->width(), gone->height());
    // The holder is captured by reference and used when the tween ends, so the caller must pass a
    // member that lives on, as valideRep3() does, and not a local. The size is copied because the
    // panel is removed before the tween of the correction.
    app_.tween(gone, Motion::panel).y(toolBarY_ + size.height() / 2).alpha(0).onComplete([this, &leaving, size] {
        app_.remove(correction);
        correction = app_.make(QStringLiteral("Correction3"));
        DisplayObject* panel = correction;
        panel->setWidth(size.width());
        panel->setHeight(size.height());
        panel->setXY(app_.W() / 2, toolBarY_);
        panel->setAlpha(0);
        app_.remove(leaving);
        if (TextField* str = textPart(panel, QStringLiteral("str")))
            str->setText(texteGroupe(workbench.nombreMotsEncadres(), numF));
        // From here armGoOn() and suiteExo3() work on the correction panel instead of the box.
        etape3 = 3;
        app_.platform().stage->root()->addChild(panel);
        app_.tween(panel, Motion::panel).alpha(1).onComplete([this] {
            app_.majScore();
            armGoOn(false);
        });
    });
}

bool LabGame::choseRight() const
{
    // The step test keeps a row left over from an earlier question from counting as a right
    // answer.
    const int chosen = arrayRep.value(0);
    return etape3 == 2 && chosen > 0 && nameOf(candidats.value(chosen - 1)) == nameOf(numF);
}

void LabGame::armGoOn(bool right)
{
    const DisplayObject* shown = etape3 == 3 ? correction : exercice;
    correctionWait_.arm(shown, right, rappelCode(3, numF), Palette::blue, [this](const PointerEvent&) { suiteExo3(); });
}

void LabGame::suiteExo3()
{
    correctionWait_.leave(etape3 == 3 ? correction : exercice);
    // Clears the question's objects before the next one builds its own. In a series of 10,
    // question 9 leads to question 10, and question 10 to the results.
    auto next = [this] {
        app_.removePhrase();
        app_.remove(correction);
        app_.remove(exercice);
        if (app_.solo().numQuestion < app_.chrome().nbQuestions)
            setQuestionsExo3();
        else
            endSeries();
    };
    Obj& clip = app_.solo().view.clipPhrase;
    // With no sentence to fade there is no tween to wait for, so the series moves on directly.
    if (!clip) {
        next();
        return;
    }
    app_.tween(clip, Motion::panel).alpha(0).onComplete(next);
}

void LabGame::endSeries()
{
    // The recap is removed once the chrome has closed, just before the results open.
    app_.closeSeriesChrome(consigne, [this] {
        deleteRecapFonctions3();
        openBilan3();
    });
}

// ---- quitting -----------------------------------------------------------------------------------

void LabGame::quitterEnCoursExo3()
{
    app_.askToQuit([this] { stopExo3(); });
}

void LabGame::stopExo3()
{
    app_.confirmStop();
    deleteRecapFonctions3();
    if (DisplayObject* clip = app_.solo().view.clipPhrase)
        app_.tween(clip, Motion::panel).y(0.75 * app_.H());
    // While the box comes in, etape3 is still 1 but the tools are disarmed and the rows already
    // armed, so that passage is handled like the choice step.
    if (etape3 == 1 && !choiceArriving_)
        endManipulation();
    else
        disarmChoice();
    // Both are tried because the bar and the box are on stage together while one replaces the
    // other.
    for (DisplayObject* panel : {workbench.menu.data(), exercice.data()})
        if (panel)
            app_.tween(panel, Motion::panel).y(app_.H());
    if (DisplayObject* bar = app_.chrome().infos)
        app_.tween(bar, Motion::panel).y(-bar->height()).alpha(0);
    app_.leaveQuestionForMenu({&consigne, &app_.solo().view.clipPhrase, &workbench.menu, &exercice});
}
