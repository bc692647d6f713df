// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The automation mode: commands read one a line, run against the real application on the
// manual clock, one answer line each. The protocol is described in docs/automation.md.
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <memory>

class AppTimeline;
class DisplayObject;
struct Platform;
class QTextStream;
class StageView;

class Automation {
public:
    Automation(AppTimeline& app, Platform& platform);
    ~Automation();
    // Runs commands from `in` until "quit" or the end of input; returns the exit status.
    int run(QTextStream& in, QTextStream& out);
    // One command, one answer line (without the line feed).
    QString execute(const QString& line);
    // The object at a path: a field name, then child names or list indexes ("options.boxQuestions.bt03");
    // "stage." starts from the top of the scene and "#3" is a child by its place among its siblings.
    DisplayObject* resolve(const QString& path) const;
    QString dump();
    // A wait longer than this is refused: it would stand for a stuck script, not a pupil.
    static constexpr double longestWait = 3600;
    void wait(double seconds);
    // Lets what the last step set going come to an end: file loads arrive, deferred deletions run.
    void settle();

private:
    // Every object held in a field or a list, under the name its path starts with.
    QHash<const DisplayObject*, QString> fieldNames() const;
    QString pathOf(const DisplayObject* obj, const QHash<const DisplayObject*, QString>& names) const;
    QJsonObject describe(DisplayObject* obj, const QString& path) const;
    AppTimeline& app_;
    Platform& platform_;
    bool quit_ = false;
    // The window, made by the first `resize`: `shot` then shows what it shows.
    std::unique_ptr<StageView> window_;
};
