// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/logic/Counters.h"

#include <cmath>

QString questionCounterText(int numQuestion, int nbQuestions)
{
    return QStringLiteral("%1/%2").arg(numQuestion, 2, 10, QLatin1Char('0')).arg(nbQuestions, 2, 10, QLatin1Char('0'));
}

int percentHalfUp(double points, int count)
{
    if (count <= 0)
        return 0;
    // The small bias absorbs binary noise: 2.5 points of 3 must give 83, 0.5 of 2 must give 25.
    return int(std::floor(100.0 * points / count + 0.5 + 1e-9));
}

double roundTenthHalfUp(double value)
{
    return std::floor(value * 10.0 + 0.5 + 1e-9) / 10.0;
}
