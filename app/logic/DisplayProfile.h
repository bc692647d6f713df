// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Wide and extra-wide screens, from the scene's width-to-height ratio.
struct DisplayProfile {
    bool ecranLarge = false;   // ratio at least 1.5
    bool ecranXLarge = false;  // ratio above 1.8
};
DisplayProfile displayProfile(double largeurScene, double hauteurScene);
