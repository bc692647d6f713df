#pragma once
// The automation mode: commands read one a line, run against the real application on the
// manual clock, one answer line each. The protocol is described in docs/automation.md.
#include <QString>

class AppTimeline;
class DisplayObject;
struct Platform;
class QTextStream;

class Automation {
public:
    Automation(AppTimeline& app, Platform& platform);
    // Runs commands from `in` until "quit" or the end of input; returns the exit status.
    int run(QTextStream& in, QTextStream& out);
    // One command, one answer line (without the line feed).
    QString execute(const QString& line);
    // The object at a path: a field name, then child names or list indexes ("options.boxQuestions.bt03").
    DisplayObject* resolve(const QString& path) const;
    QString dump();
    void wait(double seconds);

private:
    QString pathOf(DisplayObject* obj) const;
    AppTimeline& app_;
    Platform& platform_;
    bool quit_ = false;
};
