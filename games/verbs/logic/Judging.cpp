// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/verbs/logic/Judging.h"

#include <algorithm>

#include "kit/logic/Counters.h"

VerbJudgement judgeVerbAnswer(const QStringList& answer, const QStringList& solutions, int niveau)
{
    VerbJudgement j;
    QStringList sorted = answer;
    std::sort(sorted.begin(), sorted.end());   // QString's operator< compares UTF-16 code units
    j.right = !answer.isEmpty() && sorted == solutions;
    if (j.right) {
        j.points = 1;
        j.found = niveau == 1 ? 1 : int(solutions.size());
        return j;
    }
    // A solution text is matched at most as many times as it occurs among the solutions: the same
    // verb framed twice, where the sentence marks it once, is one find and one error, so a question
    // never earns more than its point.
    QStringList unmatched = solutions;
    for (const QString& text : answer) {
        if (unmatched.removeOne(text))
            ++j.ok;
        else
            ++j.bad;
    }
    if (niveau == 1) {
        j.errors = 1;
    } else {
        j.found = j.ok;
        j.errors = j.bad;
        // A bank entry without a target would divide by zero: such a sentence earns nothing.
        if (!solutions.isEmpty())
            j.points = roundTenthHalfUp(double(std::max(j.ok - j.bad, 0)) / double(solutions.size()));
    }
    return j;
}
