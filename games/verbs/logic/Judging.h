// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a verb-hunt answer is judged: texts are compared, not positions.
#include <QStringList>

struct VerbJudgement {
    bool right = false;
    int ok = 0;                 // answer texts matched with a solution, each solution once
    int bad = 0;                // the other answer texts
    double points = 0;          // added to the score
    int found = 0;              // added to verbes_identifies
    int errors = 0;             // added to verbes_erreurs
};

// answer: the texts of the framed blocks in the order framed; solutions: sorted by code units.
VerbJudgement judgeVerbAnswer(const QStringList& answer, const QStringList& solutions, int niveau);
