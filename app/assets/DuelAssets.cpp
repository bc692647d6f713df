// The pieces of the duel.
#include "app/assets/Assets.h"

#include "app/assets/AssetParts.h"
#include "platform/AssetLibrary.h"
#include "platform/DisplayObject.h"

void registerDuelAssets(AssetLibrary& lib)
{
    Q_UNUSED(lib)
}
