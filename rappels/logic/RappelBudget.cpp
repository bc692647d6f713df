// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rappels/logic/RappelBudget.h"

#include <QStringList>

// Counts lines by greedy filling: a word joins the current line if it fits with one space. At 10
// characters, "le chat dort" takes 2 lines; blank text takes 0.
int wrappedLines(const QString& text, int charactersPerLine)
{
    const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int lines = 0;
    qsizetype used = 0;
    for (const QString& word : words) {
        if (lines > 0 && used + 1 + word.size() <= charactersPerLine) {
            used += 1 + word.size();
            continue;
        }
        ++lines;
        used = word.size();
    }
    return lines;
}
