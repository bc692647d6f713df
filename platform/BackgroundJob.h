// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A piece of plain image work run on Qt's global thread pool while the interface's thread goes
// on, and joined where its result is needed. A job the pool has not started by then runs on the
// joining thread at once rather than waiting for its turn.
#include <QRunnable>
#include <QSemaphore>
#include <functional>

class BackgroundJob : private QRunnable {
public:
    explicit BackgroundJob(std::function<void()> work);
    ~BackgroundJob() override;              // joins
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;
    void join();                            // returns once the work is done
private:
    void run() override;
    std::function<void()> work_;
    QSemaphore done_;
    bool joined_ = false;
};
