#pragma once
// Loads a text file by a path relative to a folder (a leading "/" stands for that folder).
// Completion and failure are delivered later on the event loop, one at a time.
#include <QByteArray>
#include <QString>
#include <functional>

class FileLoader {
public:
    using Success = std::function<void(const QByteArray&)>;
    using Failure = std::function<void(const QString& error)>;
    virtual ~FileLoader() = default;
    virtual void load(const QString& relativePath, Success onSuccess, Failure onFailure) = 0;
};

// Reads from a folder on disk; a path that leaves the folder ("..") fails with a reason.
class DiskFileLoader : public FileLoader {
public:
    explicit DiskFileLoader(const QString& baseDir);
    void load(const QString& relativePath, Success onSuccess, Failure onFailure) override;
private:
    QString base_;
};
