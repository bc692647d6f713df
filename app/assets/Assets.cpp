// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/assets/Assets.h"

// Fills the caller's library by handing the same reference to one registration function per screen
// family, so a new family's assets need a call here too.
void registerAllAssets(AssetLibrary& lib)
{
    registerMenuAssets(lib);
    registerChromeAssets(lib);
    registerOptionsAssets(lib);
    registerLoadingAssets(lib);
    registerVerbHuntAssets(lib);
    registerAboutAssets(lib);
    registerQuizAssets(lib);
    registerClassAssets(lib);
    registerLabAssets(lib);
    registerDuelAssets(lib);
    registerHelpAssets(lib);
    registerHowToPlayAssets(lib);
}
