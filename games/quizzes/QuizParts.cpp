// The named children this game's screens reach for in its assets.
#include "app/Parts.h"

QList<ScreenParts> quizScreenParts()
{
    return {};
}
