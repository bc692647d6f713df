// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The class duel's questions: the (class, sentence) list drawn once at the start and met by both
// players in opposite orders; each underlines one word of the class the bar names for them.
#include "duel/Duel.h"

#include "kit/GameHost.h"
#include "kit/HuntQuestion.h"
#include "kit/Parts.h"
#include "games/classes/logic/ClassTable.h"
#include "sentence/Sentence.h"

void Duel::creationQuestionMulti4()
{
    const CategoryState& classes = app_.category(4);
    array4Duo = drawClassDuelQuestions(*app_.platform().random, classes.inPlay, app_.loading().arrayExerciceParCategorie,
                                       app_.chrome().nbQuestions);
    // Banks too short for the series shorten it, for both players alike.
    app_.shortenSeries(int(array4Duo.size()) - 1);
}

void Duel::setQuestions4J(int j)
{
    const int n = app_.players[j].numQuestion + 1;
    const ClassDuelQuestion question = array4Duo.value(duelEntryIndex(j, n, app_.chrome().nbQuestions));
    seats[j].classe = question.classe;
    openQuestion(j, question.texte, [this, j] {
        armUnderline(app_, app_.players[j].view);
        armValidate(j);
    });
    setConsigne4J(j, question.classe);
}

void Duel::setConsigne4J(int j, int classe)
{
    if (TextField* val = textPart(bar(), QStringLiteral("val%1").arg(j + 1)))
        val->setText(classDuelInstruction(classe));
}

void Duel::validation4J(int j)
{
    Player& player = app_.players[j];
    SentenceView& view = player.view;
    if (view.blocsEncadres.isEmpty() && !player.delaiDepasse)
        return;
    removeManipJ(j);
    const bool right = classAnswerIsRight(view.textesEncadres(), player.arraySol);
    // The marks of the one-player hunt, so that the correction reads without its colours too.
    markClassCorrection(app_, view, player.arraySol, right);
    const QString asked = categoryGame(4).names.value(seats[j].classe);
    app_.record.answerCorrected(j, {.entry = player.texte, .kind = CategoryKind::WordClass, .asked = asked,
                                    .answered = right ? asked : QString(), .answer = view.textesEncadres().join(QStringLiteral(" / ")),
                                    .outcome = right ? Outcome::Right : Outcome::Wrong, .points = right ? 1.0 : 0.0,
                                    .timedOut = player.delaiDepasse});
    if (right)
        player.verbes_identifies += 1;
    else
        player.verbes_erreurs += 1;
    closeQuestion(j, right);
}
