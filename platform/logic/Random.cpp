// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/logic/Random.h"

#include <algorithm>

double Random::uniform()
{
    // The top 53 bits fill a double's mantissa exactly, so every value is on an even grid below 1.
    return double(engine_() >> 11) * 0x1.0p-53;
}

int Random::below(int n)
{
    if (n <= 0)
        return 0;
    // Derived from uniform() rather than a std distribution, so a seed replays the same series
    // whichever standard library the program was built with.
    return std::min(n - 1, int(uniform() * n));
}

bool Random::coin()
{
    return (engine_() >> 63) != 0;
}
