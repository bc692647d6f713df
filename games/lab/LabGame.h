#pragma once
// Game 3, the gestures lab.
#include "app/CategoryGameController.h"

class AppTimeline;

class LabGame : public CategoryGameController {
public:
    explicit LabGame(AppTimeline& app) : app_(app) {}
    int game() const override { return 3; }

    // Screen 15: the options; the lab needs three functions in play.
    void setOptions() override;
    void startSeries(bool duel) override;

private:
    AppTimeline& app_;
};
