#include "games/lab/LabGame.h"

#include "app/AppTimeline.h"

void LabGame::setOptions3()
{
    app_.setUpCategoryOptions(3);
}
