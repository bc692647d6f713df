// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the games word an answer for the carnet: the verb hunt's levels as a pupil names them, and
// the outcome of an answer that may earn part of its point.
#include "carnet/logic/CarnetRecords.h"

// "Verbe conjugué" (one verb to frame), "Verbes conjugués" (every verb of the sentence).
QString verbLevelCategory(int niveau);
// Right when judged right; Partial when it earned something without being right; Wrong otherwise.
Outcome answerOutcome(bool right, double points);
