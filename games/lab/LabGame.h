#pragma once
// Game 3, the gestures lab.
class AppTimeline;

class LabGame {
public:
    explicit LabGame(AppTimeline& app) : app_(app) {}

    // Screen 15: the options; the lab needs three functions in play.
    void setOptions3();

private:
    AppTimeline& app_;
};
