// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loads a text file by a path relative to a folder (a leading "/" stands for that folder).
// Completion and failure are delivered later on the event loop, one at a time.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

#include "platform/logic/DataFileRead.h"

class FileLoader {
public:
    using Success = std::function<void(const QByteArray&)>;
    using Failure = std::function<void(const QString& error)>;
    virtual ~FileLoader() = default;
    virtual void load(const QString& relativePath, Success onSuccess, Failure onFailure) = 0;
    // Loads a file and turns its bytes into what the caller keeps before answering: a loader that
    // reads on a thread of its own prepares there too (checking a large bank takes a second),
    // others as the bytes arrive. `prepare` must touch nothing but its argument and its captures.
    template <typename Prepared>
    void loadAs(const QString& relativePath, std::function<Prepared(const QByteArray&)> prepare,
                std::function<void(const Prepared&)> onSuccess, Failure onFailure)
    {
        loadPrepared(relativePath,
            [prepare = std::move(prepare)](const QByteArray& data) -> std::shared_ptr<void> {
                return std::make_shared<Prepared>(prepare(data));
            },
            [onSuccess = std::move(onSuccess)](const std::shared_ptr<void>& prepared) {
                onSuccess(*std::static_pointer_cast<Prepared>(prepared));
            },
            std::move(onFailure));
    }
    // Waits until every load issued so far has ended, read or given up, and delivers the answers:
    // for a caller on a clock of its own (the automation mode), to whom a load takes no time.
    virtual void finishPending() {}
    // The full path of the teacher's own file that serves a name, empty when a shipped file
    // (or none) does: a panel then tells the teacher which of their files to mend.
    virtual QString ownFileServing(const QString&) const { return {}; }

    // The untyped form of loadAs, for loaders to override.
    using Prepare = std::function<std::shared_ptr<void>(const QByteArray&)>;
    using PreparedSuccess = std::function<void(const std::shared_ptr<void>&)>;
    virtual void loadPrepared(const QString& relativePath, Prepare prepare, PreparedSuccess onSuccess, Failure onFailure)
    {
        load(relativePath, [prepare = std::move(prepare), onSuccess = std::move(onSuccess)](const QByteArray& data) {
            onSuccess(prepare(data));
        }, std::move(onFailure));
    }
};

// Reads from folders on disk, off the interface's thread. The first folder that holds a name
// serves it, and the file must lie inside one of the folders once its links are followed: a
// path that goes up ("..") fails with a reason, and so do pipes, devices, huge files and reads
// that take longer than `bound` (a file's preparation, once read, is not bounded: it ends).
class DiskFileLoader : public FileLoader {
public:
    // How a file is read once found; the tests stand a read that never ends in for it.
    using ReadFile = std::function<FileRead(const QString& path, const QStringList& roots)>;
    explicit DiskFileLoader(const QStringList& folders, std::chrono::milliseconds bound = longestRead,
                            ReadFile read = [](const QString& path, const QStringList& roots) {
                                return readDataFile(path, roots);
                            });
    ~DiskFileLoader() override;
    void load(const QString& relativePath, Success onSuccess, Failure onFailure) override;
    void finishPending() override;
    void loadPrepared(const QString& relativePath, Prepare prepare, PreparedSuccess onSuccess, Failure onFailure) override;

private:
    struct Request;
    void start(std::shared_ptr<Request> request, const QString& relativePath);
    void deliverEnded();
    QStringList folders_;
    std::chrono::milliseconds bound_;
    ReadFile read_;
    QList<std::shared_ptr<Request>> pending_;
    QTimer poll_;   // looks for ended reads while any is pending
};
