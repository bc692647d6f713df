// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileLoader.h"

#include <QDir>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {
// Both separators count, so a path written for another system cannot climb out either.
bool climbsOut(QString relativePath)
{
    // Whole segments are compared, so "a/../b" and "a\..\b" are caught while a name such as "a..b"
    // passes.
    return relativePath.replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

// What a reading thread hands back; the thread may outlive the loader, so it shares this alone.
struct Outcome {
    std::mutex mutex;
    std::condition_variable ended;
    bool read = false;        // the file is read: the time bound no longer applies
    bool done = false;        // read and prepared
    FileRead file;
    std::shared_ptr<void> prepared;
};

constexpr std::chrono::milliseconds pollInterval{10};
}

struct DiskFileLoader::Request {
    QString asked;        // as the caller wrote it
    QString refusal;      // set when the path itself is refused
    Success ok;
    Prepare prepare;             // with preparedOk, in the place of ok
    PreparedSuccess preparedOk;
    Failure ko;
    std::chrono::steady_clock::time_point deadline;
    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();

    // Past the deadline an unread file counts as ended; once it is read only done ends the
    // request, so a slow preparation does not expire it.
    bool ended(std::chrono::steady_clock::time_point now) const
    {
        const std::lock_guard<std::mutex> lock(outcome->mutex);
        return outcome->done || (!outcome->read && now >= deadline);
    }
};

DiskFileLoader::DiskFileLoader(const QStringList& folders, std::chrono::milliseconds bound, ReadFile read)
    : bound_(bound), read_(std::move(read))
{
    for (const QString& folder : folders)
        folders_.append(QDir::cleanPath(QDir(folder).absolutePath()));
    poll_.setInterval(pollInterval);
    QObject::connect(&poll_, &QTimer::timeout, [this] { deliverEnded(); });
}

// Reading threads are detached and hold copies, so nothing waits for them here; the callbacks of
// requests still pending are dropped unrun.
DiskFileLoader::~DiskFileLoader() = default;

void DiskFileLoader::load(const QString& relativePath, Success onSuccess, Failure onFailure)
{
    auto request = std::make_shared<Request>();
    request->ok = std::move(onSuccess);
    request->ko = std::move(onFailure);
    start(std::move(request), relativePath);
}

void DiskFileLoader::loadPrepared(const QString& relativePath, Prepare prepare, PreparedSuccess onSuccess, Failure onFailure)
{
    auto request = std::make_shared<Request>();
    request->prepare = std::move(prepare);
    request->preparedOk = std::move(onSuccess);
    request->ko = std::move(onFailure);
    start(std::move(request), relativePath);
}

void DiskFileLoader::start(std::shared_ptr<Request> request, const QString& relativePath)
{
    request->asked = relativePath;
    request->deadline = std::chrono::steady_clock::now() + bound_;
    QString inside = relativePath;
    // "/a.txt" and "//a.txt" both become "a.txt"; a bare "/" becomes empty and is refused below.
    while (inside.startsWith(QLatin1Char('/')))
        inside.remove(0, 1);
    if (climbsOut(inside))
        request->refusal = QStringLiteral("refused, a data path may not go up with \"..\": ") + relativePath;
    else if (inside.isEmpty())
        request->refusal = QStringLiteral("refused, not a file: ") + relativePath;

    if (request->refusal.isEmpty()) {
        // Captures copies and the shared outcome, not this or the request, since the loader may be
        // gone before the read returns.
        std::thread([outcome = request->outcome, folders = folders_, inside, readFile = read_, prepare = request->prepare] {
            const int holder = folderHolding(folders, inside);
            // A negative index is turned into the first folder, so the read runs in any case and
            // its FileRead settles the answer.
            FileRead read = readFile(folders.value(std::max(holder, 0)) + QLatin1Char('/') + inside, folders);
            const bool toPrepare = prepare && read.fault == FileFault::None;
            std::unique_lock<std::mutex> lock(outcome->mutex);
            outcome->read = true;
            outcome->file = std::move(read);
            // The notification moves finishPending from its timed wait to its untimed one. The
            // lock is let go so that polls are not held up while prepare runs; nothing writes file
            // after this point, so prepare reads it unlocked.
            if (toPrepare) {
                outcome->ended.notify_all();
                lock.unlock();
                std::shared_ptr<void> prepared = prepare(outcome->file.data);
                lock.lock();
                outcome->prepared = std::move(prepared);
            }
            outcome->done = true;
            outcome->ended.notify_all();
        }).detach();
    } else {
        // No thread is started: the next poll finds the request ended and hands out the refusal.
        request->outcome->done = true;
    }
    // Never answer before the caller has returned: it may still be issuing its other requests.
    pending_.append(request);
    poll_.start();
}

void DiskFileLoader::finishPending()
{
    // Answers may issue further loads, which land in pending_ and are waited for too, so this
    // returns only once the list is empty.
    while (!pending_.isEmpty()) {
        for (const auto& request : std::as_const(pending_)) {
            std::unique_lock<std::mutex> lock(request->outcome->mutex);
            Outcome& outcome = *request->outcome;
            // On time-out read is still false and deliverEnded gives the request up. If the read
            // ends in between, the request may stay pending and the next round waits for its
            // preparation.
            outcome.ended.wait_until(lock, request->deadline, [&outcome] { return outcome.read; });
            if (outcome.read)
                outcome.ended.wait(lock, [&outcome] { return outcome.done; });
        }
        deliverEnded();
    }
}

// In the order asked; an answer may issue new loads, which wait for a later round.
void DiskFileLoader::deliverEnded()
{
    const auto now = std::chrono::steady_clock::now();
    // Ended requests leave pending_ before any callback runs, because a callback that calls load
    // appends to that list and would upset the iteration.
    QList<std::shared_ptr<Request>> ended;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if ((*it)->ended(now)) {
            ended.append(*it);
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Stopped before the answers go out, so that a load issued by one of them can start the timer
    // again.
    if (pending_.isEmpty())
        poll_.stop();
    for (const auto& request : ended) {
        if (!request->refusal.isEmpty()) {
            request->ko(request->refusal);
            continue;
        }
        std::unique_lock<std::mutex> lock(request->outcome->mutex);
        // Ended without done means the deadline passed. Results are copied under the lock, which
        // is released before the callbacks so that they do not hold up a late thread.
        const FileRead read = request->outcome->done ? request->outcome->file : givenUp(request->asked, bound_);
        const std::shared_ptr<void> prepared = request->outcome->prepared;
        lock.unlock();
        if (read.fault == FileFault::None && request->prepare)
            request->preparedOk(prepared);
        else if (read.fault == FileFault::None)
            request->ok(read.data);
        else if (read.fault == FileFault::Missing)
            request->ko(QStringLiteral("not found: ") + request->asked);
        else
            request->ko(QStringLiteral("cannot read ") + request->asked + QStringLiteral(": ") + describeFileFault(read));
    }
}
