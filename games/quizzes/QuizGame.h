#pragma once
// Games 2 and 5, the function quiz and the clause quiz: one game over two category tables.
#include "app/CategoryGameController.h"

class AppTimeline;

class QuizGame : public CategoryGameController {
public:
    QuizGame(AppTimeline& app, int game) : app_(app), game_(game) {}
    int game() const override { return game_; }

    // Screens 10 and 25. The category checkboxes come with the questions; the shared boxes
    // work now.
    void setOptions() override;
    void startSeries(bool duel) override;

private:
    AppTimeline& app_;
    int game_;
};
