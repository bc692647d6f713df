#pragma once
// What the application asks of a game whose questions are drawn from chosen categories: its
// options panel set up, and its series started once the banks are in. A new category game is
// one of these and one row of the category table.
class CategoryGameController {
public:
    virtual ~CategoryGameController() = default;
    virtual int game() const = 0;
    virtual void setOptions() = 0;              // setOptions2 .. setOptions5
    virtual void startSeries(bool duel) = 0;    // the hand-off once the banks are in
};
