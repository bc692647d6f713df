// The pieces of the gestures lab.
#include "app/assets/Assets.h"

#include "app/assets/AssetParts.h"
#include "platform/AssetLibrary.h"
#include "platform/DisplayObject.h"

void registerLabAssets(AssetLibrary& lib)
{
    Q_UNUSED(lib)
}
