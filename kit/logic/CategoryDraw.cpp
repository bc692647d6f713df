// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/logic/CategoryDraw.h"

#include "sentence/logic/Tokeniser.h"

int drawCategory(Random& random, const QList<int>& inPlay, const std::function<int(int category)>& entriesOf,
                 int numQuestion)
{
    QList<int> candidates;
    for (int category : inPlay)
        if (entriesOf(category) > numQuestion)
            candidates.append(category);
    if (candidates.isEmpty())
        return -1;
    // 20 never occurs as a position: nothing is excluded.
    const int r = int(alea(random, 0, double(candidates.size() - 1), 1, 20));
    return candidates.value(r, candidates.last());
}
