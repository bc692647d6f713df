// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/logic/RecordedAnswer.h"

// Turns a level and a judged answer into the carnet's terms; any level but 2 reads as the
// singular.
QString verbLevelCategory(int niveau)
{
    return niveau == 2 ? QStringLiteral("Verbes conjugués") : QStringLiteral("Verbe conjugué");
}

Outcome answerOutcome(bool right, double points)
{
    // Tested first: right with 0 points stays Right.
    if (right)
        return Outcome::Right;
    return points > 0 ? Outcome::Partial : Outcome::Wrong;
}
