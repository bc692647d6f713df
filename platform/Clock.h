// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one clock. Every tween, countdown, per-frame tick and repeating timer runs on it.
// Real time: frames come on the screen's beat only while something needs them (idle = no
// frames); every step of a run is a whole number of the screen's periods, so motion is even.
// Manual: time passes only through advance(), in fixed frames, so runs repeat to the pixel.
#include <QElapsedTimer>
#include <QSet>
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>

class Clock : public QObject {
    Q_OBJECT
public:
    enum class Mode { RealTime, Manual };
    static constexpr int framesPerSecond = 60;   // manual mode's frames; real time follows the screen

    explicit Clock(Mode mode, QObject* parent = nullptr);
    Mode mode() const { return mode_; }
    double now() const;                       // seconds since the clock started

    // Manual mode only: lets `seconds` pass, frame by frame (rounded to whole frames).
    void advance(double seconds);

    // Per-frame tick; returns an id for removeTick.
    int addTick(std::function<void(double dt)> tick);
    void removeTick(int id);
    // Repeating timer on the clock (the duel's 500 ms check); returns an id for cancelTimer.
    int addRepeating(double intervalSeconds, std::function<void()> callback);
    void cancelTimer(int id);

    // Keeps the frames coming for something that is neither a tick nor a timer (a running
    // animation outside the tween engine, a recording); the clock idles once no one is busy.
    void setBusy(const void* who, bool busy);
    bool idle() const;
    bool framesRunning() const { return running_; }   // real time: frames are on their way
    // Real time: frames at the rate of the screen that shows them (60 Hz until told).
    void setFrameRate(double hz);

signals:
    void frameRendered();                     // after every frame's work (the view repaints then)

private:
    void runFrame(double dt);
    void runRealFrame();
    void updateTimer();
    Mode mode_;
    qint64 frameCount_ = 0;                    // manual mode time, in frames
    QElapsedTimer elapsed_;                    // monotonic
    QTimer frameTimer_;                        // single shot, set for the next frame's deadline
    qint64 periodNs_;
    bool running_ = false;
    qint64 runStartNs_ = 0;                    // frame k of the current run is due k periods after this
    qint64 runFrame_ = 0;                      // the last frame run in it
    qint64 lastDeadlineNs_ = -(qint64(1) << 40);   // when the last frame was due: a new run keeps the beat
    int nextId_ = 1;
    std::map<int, std::function<void(double)>> ticks_;
    struct Repeating { double interval; double nextAt; std::function<void()> callback; };
    std::map<int, Repeating> timers_;
    QSet<const void*> busy_;
};
