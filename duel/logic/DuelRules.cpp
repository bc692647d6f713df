// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "duel/logic/DuelRules.h"

#include <algorithm>
#include <cmath>

#include "kit/logic/CategoryDraw.h"
#include "games/classes/logic/ClassTable.h"
#include "sentence/logic/Tokeniser.h"

// Computes the duel's draws, scores and result texts from the arguments alone, keeping nothing
// between calls; chance comes from the Random passed in. The time left on a bar becomes tenths,
// tenths become points, and points join the counts in the score, which decides the texts and the
// cups. Tenths and points are whole numbers, so panel and stored score agree.
QPair<int, int> drawFaces(Random& random)
{
    const int one = int(alea(random, 1, faceCount, 1, 0));
    const int two = int(alea(random, 1, faceCount, 1, one));
    return {one, two};
}

int duelEntryIndex(int j, int numQuestion, int nbQuestions)
{
    // With 9 questions, question 2 is entry 2 for J1 and 8 for J2, and question 5 is entry 5 for
    // both.
    return j == 0 ? numQuestion : nbQuestions + 1 - numQuestion;
}

QList<ClassDuelQuestion> drawClassDuelQuestions(Random& random, const QList<int>& inPlay,
                                                const QMap<int, QStringList>& banks, int nbQuestions)
{
    QList<ClassDuelQuestion> list{ClassDuelQuestion{}};
    // The size counts the placeholder at 0, so a bank needs size i + 1 to hold entry i. A class
    // without a bank counts 0.
    const auto entriesOf = [&banks](int classe) { return int(banks.value(classe).size()); };
    for (int i = 1; i <= nbQuestions; ++i) {
        const int classe = drawCategory(random, inPlay, entriesOf, i);
        if (classe < 0)
            break;
        list.append({classe, banks.value(classe).value(i)});
    }
    return list;
}

QString classDuelInstruction(int classe)
{
    return classInstructionName(classe) + QLatin1Char('.');
}

int timeBonusTenths(int countTime, double remainingScale)
{
    // The clamp keeps the bonus between 0 and the full countTime.
    const double tenths = 10.0 * countTime * std::clamp(remainingScale, 0.0, 1.0);
    // The small bias absorbs binary noise: 0.43 of 10 s must give 43 tenths.
    return int(std::floor(tenths + 0.5 + 1e-9));
}

int timeMultiplier(int countTime)
{
    switch (countTime) {
    case 10: return 150;
    case 20: return 75;
    default: return 35;
    }
}

int timePoints(int timeTenths, int countTime)
{
    // Whole numbers throughout: tenths x multiplier is ten times the points.
    return (timeTenths * timeMultiplier(countTime) + 5) / 10;
}

int duelScore(int found, int errors, int timePointsEarned)
{
    // 1 found, 3 errors and 645 time points make -1355, which is raised to 0.
    return std::max(0, (found - errors) * 1000 + timePointsEarned);
}

DuelResultTexts duelResultTexts(int found, int errors, int timeTenths, int countTime)
{
    DuelResultTexts t;
    // 123 tenths read "12.3"; 80 read "8", without a decimal.
    t.t04 = timeTenths % 10 == 0 ? QString::number(timeTenths / 10)
                                 : QStringLiteral("%1.%2").arg(timeTenths / 10).arg(timeTenths % 10);
    t.p01 = found == 0 ? QStringLiteral("0") : QStringLiteral("+%1").arg(found * 1000);
    t.p02 = errors == 0 ? QStringLiteral("0") : QStringLiteral("-%1").arg(errors * 1000);
    const int points = timePoints(timeTenths, countTime);
    t.p03 = timeTenths == 0 ? QStringLiteral("0") : QStringLiteral("+%1").arg(points);
    const int score = duelScore(found, errors, points);
    t.score = score > 0 ? QStringLiteral("Score : %1 points !").arg(score) : QStringLiteral("Score : Aucun point...");
    return t;
}

QPair<int, int> cupFrames(int score1, int score2)
{
    if (score1 > score2)
        return {1, 2};
    if (score2 > score1)
        return {2, 1};
    return {1, 1};
}
