#pragma once
// Game 4, the word-class hunt, alone or as a duel.
#include "app/CategoryGameController.h"

class AppTimeline;

class ClassHunt : public CategoryGameController {
public:
    explicit ClassHunt(AppTimeline& app) : app_(app) {}
    int game() const override { return 4; }

    // Screen 20: questions, delay and players; the class choice comes with the questions.
    void setOptions() override { setOptions4(); }
    void setOptions4();
    void valideOptions4();
    void startSeries(bool duel) override;

private:
    AppTimeline& app_;
};
