#include "app/assets/Assets.h"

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
}
