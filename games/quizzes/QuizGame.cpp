#include "games/quizzes/QuizGame.h"

#include "app/AppTimeline.h"

void QuizGame::setOptions()
{
    app_.setUpCategoryOptions(game_);
}

void QuizGame::startSeries(bool)
{
    app_.showQuestionsComingSoon();
}
