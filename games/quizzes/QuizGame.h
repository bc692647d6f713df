#pragma once
// Games 2 and 5, the function quiz and the clause quiz: one game over two category tables.
class AppTimeline;

class QuizGame {
public:
    QuizGame(AppTimeline& app, int game) : app_(app), game_(game) {}
    int game() const { return game_; }

    // Screens 10 and 25: setOptions2 / setOptions5. The category checkboxes come with the
    // questions; the shared boxes work now.
    void setOptions();

private:
    AppTimeline& app_;
    int game_;
};
