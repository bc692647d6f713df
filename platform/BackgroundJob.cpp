// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BackgroundJob.h"

#include <QThreadPool>

// Queues itself on construction and lets join() wait on a semaphore that run() releases after the
// work.
BackgroundJob::BackgroundJob(std::function<void()> work) : work_(std::move(work))
{
    setAutoDelete(false);
    QThreadPool::globalInstance()->start(this);
}

BackgroundJob::~BackgroundJob()
{
    join();
}

void BackgroundJob::join()
{
    if (joined_)
        return;
    // Once taken back, the pool will not run it, so acquire() would block forever without this
    // call.
    if (QThreadPool::globalInstance()->tryTake(this))
        run();
    done_.acquire();
    joined_ = true;
}

void BackgroundJob::run()
{
    work_();
    done_.release();
}
