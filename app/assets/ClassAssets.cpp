// The pieces of the word-class hunt.
#include "app/assets/Assets.h"

#include "app/assets/AssetParts.h"
#include "platform/AssetLibrary.h"
#include "platform/DisplayObject.h"

void registerClassAssets(AssetLibrary& lib)
{
    Q_UNUSED(lib)
}
