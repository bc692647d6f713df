// The pieces of the function quiz and the clause quiz.
#include "app/assets/Assets.h"

#include "app/assets/AssetParts.h"
#include "platform/AssetLibrary.h"
#include "platform/DisplayObject.h"

void registerQuizAssets(AssetLibrary& lib)
{
    Q_UNUSED(lib)
}
