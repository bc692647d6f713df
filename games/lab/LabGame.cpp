#include "games/lab/LabGame.h"

#include "app/AppTimeline.h"

void LabGame::setOptions()
{
    app_.setUpCategoryOptions(3);
}

void LabGame::startSeries(bool)
{
    app_.showQuestionsComingSoon();
}
