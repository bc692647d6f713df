// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a data file that anyone may have put in a shared folder: only a regular file, lying
// inside the folders it may come from once every link is followed, no larger than a limit, and
// never waited on for ever (a stalled network share, a file swapped for a pipe).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>

enum class FileFault {
    None,
    Missing,      // nothing of that name
    BrokenLink,   // a link to nothing, or to itself
    Outside,      // leads out of every allowed folder
    Directory,
    Special,      // a named pipe, a device, a socket
    TooLarge,
    Unreadable,   // open or read refused (rights, input/output error)
    TimedOut,
};

struct FileRead {
    FileFault fault = FileFault::None;
    QByteArray data;    // the whole file when there is no fault
    QString path;       // as asked for
    QString detail;     // where a link leads (Outside), the kind of special file, the system's reason
    qint64 size = 0;    // the size found (TooLarge)
};

// Banks weigh a few kilobytes; a file many times larger than any is refused unread.
constexpr qint64 largestDataFile = 4 * 1024 * 1024;
// How long a read may take before it is given up.
constexpr std::chrono::milliseconds longestRead{5000};

// How the file is opened from its folder's descriptor once its real path is known: by the
// kernel's own walk beneath the folder, falling back to one component at a time where the
// kernel lacks it, or one component at a time from the start. Both refuse any link on the way,
// so a folder swapped for a link after the check leads nowhere.
enum class BeneathWalk { Kernel, Components };

// Reads `path`, which must resolve, links followed, inside one of `roots`.
FileRead readDataFile(const QString& path, const QStringList& roots, qint64 limit = largestDataFile,
                      BeneathWalk walk = BeneathWalk::Kernel);

// Runs `read` on a thread of its own and waits for it `bound` at most: a read that never ends
// is left to itself, its answer dropped, and nothing comes back.
std::optional<FileRead> readOnItsOwnThread(std::function<FileRead()> read, std::chrono::milliseconds bound);

// What a read given up after `bound` answers.
FileRead givenUp(const QString& path, std::chrono::milliseconds bound);

// readDataFile on a thread of its own, given up after `bound`.
FileRead readDataFileWithin(const QString& path, const QStringList& roots, std::chrono::milliseconds bound = longestRead,
                            qint64 limit = largestDataFile);

// The index of the first folder holding an entry of that name, a link to nothing included (what
// is there is what the user put there), or -1.
int folderHolding(const QStringList& folders, const QString& relativePath);

// What is wrong with the file, in French, for whoever put it there ("c'est un tube nommé...").
QString describeFileFault(const FileRead& read);
