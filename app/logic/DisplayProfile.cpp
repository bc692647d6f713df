// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/logic/DisplayProfile.h"

DisplayProfile displayProfile(double largeurScene, double hauteurScene)
{
    DisplayProfile profile;
    if (hauteurScene <= 0)
        return profile;
    const double ratio = largeurScene / hauteurScene;
    // Compared with a little tolerance so that 1920 x 1280 (exactly 1.5) stays wide.
    constexpr double epsilon = 1e-9;
    profile.ecranLarge = ratio >= 1.5 - epsilon;
    profile.ecranXLarge = ratio > 1.8 + epsilon;
    return profile;
}
