// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// "03/10": the question number and the number of questions, two digits at least.
QString questionCounterText(int numQuestion, int nbQuestions);
// 100 x points / count rounded to a whole number, halves going up (2 of 3 gives 67).
int percentHalfUp(double points, int count);
// Rounded to one decimal, halves going up (level-2 part points).
double roundTenthHalfUp(double value);
