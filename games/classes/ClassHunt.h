#pragma once
// Game 4, the word-class hunt, alone or as a duel.
class AppTimeline;

class ClassHunt {
public:
    explicit ClassHunt(AppTimeline& app) : app_(app) {}

    // Screen 20: questions, delay and players; the class choice comes with the questions.
    void setOptions4();
    void valideOptions4();

private:
    AppTimeline& app_;
};
