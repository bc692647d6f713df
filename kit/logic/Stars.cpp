// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/logic/Stars.h"

// The ends are settled first, so 1 to 99 gives 1 to 4 stars: 25 gives 2, 99 gives 4.
int starsForPercent(int percent)
{
    if (percent <= 0)
        return 0;
    if (percent >= 100)
        return 5;
    if (percent < 25)
        return 1;
    if (percent < 50)
        return 2;
    if (percent < 75)
        return 3;
    return 4;
}
