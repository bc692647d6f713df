// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/logic/DataFileRead.h"

#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

QString canonical(const QString& path, int* error = nullptr)
{
    char* real = ::realpath(QFile::encodeName(path).constData(), nullptr);
    if (!real) {
        if (error)
            *error = errno;
        return {};
    }
    const QString result = QFile::decodeName(real);
    std::free(real);
    return result;
}

bool isInside(const QString& real, const QStringList& roots)
{
    for (const QString& root : roots) {
        const QString base = canonical(root);
        if (base.isEmpty())
            continue;
        if (real.startsWith(base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/')))
            return true;
    }
    return false;
}

QString specialKind(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QStringLiteral("un tube nommé (FIFO)");
    if (S_ISCHR(mode))
        return QStringLiteral("un périphérique (mode caractère)");
    if (S_ISBLK(mode))
        return QStringLiteral("un périphérique (mode bloc)");
    if (S_ISSOCK(mode))
        return QStringLiteral("une prise réseau (socket)");
    return QStringLiteral("un fichier spécial");
}

QString systemReason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return QStringLiteral("droits insuffisants");
    case EIO: return QStringLiteral("erreur d'entrée-sortie");
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

FileRead fault(FileRead read, FileFault kind, const QString& detail = {})
{
    read.fault = kind;
    read.detail = detail;
    read.data.clear();
    return read;
}

QString inFrenchUnits(qint64 bytes)
{
    const QLocale french(QLocale::French);
    if (bytes >= 1024 * 1024)
        return french.toString(double(bytes) / (1024 * 1024), 'f', 1) + QStringLiteral(" Mo");
    return french.toString(std::max<qint64>(1, bytes / 1024)) + QStringLiteral(" ko");
}

// Reads at most limit + 1 bytes, so a file that grows past the limit is caught too.
FileRead readOpened(FileRead read, int fd, qint64 limit)
{
    struct stat opened {};
    if (::fstat(fd, &opened) != 0)
        return fault(read, FileFault::Unreadable, systemReason(errno));
    if (S_ISDIR(opened.st_mode))
        return fault(read, FileFault::Directory);
    if (!S_ISREG(opened.st_mode))
        return fault(read, FileFault::Special, specialKind(opened.st_mode));
    read.size = opened.st_size;
    if (opened.st_size > limit)
        return fault(read, FileFault::TooLarge);
    read.data.resize(qsizetype(std::min<qint64>(limit + 1, std::max<qint64>(opened.st_size, 4096))));
    qint64 total = 0;
    while (total <= limit) {
        if (total == read.data.size())
            read.data.resize(qsizetype(std::min<qint64>(limit + 1, 2 * total)));
        const ssize_t got = ::read(fd, read.data.data() + total, size_t(read.data.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fault(read, FileFault::Unreadable, systemReason(errno));
        if (got == 0)
            break;
        total += got;
    }
    if (total > limit) {
        read.size = total;
        return fault(read, FileFault::TooLarge);
    }
    read.data.resize(qsizetype(total));
    read.size = total;
    return read;
}

}

FileRead readDataFile(const QString& path, const QStringList& roots, qint64 limit)
{
    FileRead read;
    read.path = path;
    const QByteArray encoded = QFile::encodeName(path);
    struct stat own {};
    if (::lstat(encoded.constData(), &own) != 0)
        return fault(read, errno == ENOENT || errno == ENOTDIR ? FileFault::Missing : FileFault::Unreadable,
                     systemReason(errno));
    int error = 0;
    const QString real = canonical(path, &error);
    if (real.isEmpty())
        return fault(read, error == ENOENT || error == ELOOP ? FileFault::BrokenLink : FileFault::Unreadable,
                     systemReason(error));
    if (!isInside(real, roots))
        return fault(read, FileFault::Outside, real);
    // Looked at before opening: opening a pipe or a device can block or act on the device.
    struct stat target {};
    if (::stat(QFile::encodeName(real).constData(), &target) != 0)
        return fault(read, FileFault::Unreadable, systemReason(errno));
    if (S_ISDIR(target.st_mode))
        return fault(read, FileFault::Directory);
    if (!S_ISREG(target.st_mode))
        return fault(read, FileFault::Special, specialKind(target.st_mode));
    // Non-blocking and not following a link, in case the file was swapped since it was looked at.
    const int fd = ::open(QFile::encodeName(real).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return fault(read, FileFault::Unreadable, systemReason(errno));
    read = readOpened(read, fd, limit);
    ::close(fd);
    return read;
}

std::optional<FileRead> readOnItsOwnThread(std::function<FileRead()> read, std::chrono::milliseconds bound)
{
    // Shared with the thread, which may outlive this call.
    struct Outcome {
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
        FileRead read;
    };
    auto outcome = std::make_shared<Outcome>();
    std::thread([outcome, read = std::move(read)] {
        FileRead answer = read();
        const std::lock_guard<std::mutex> lock(outcome->mutex);
        outcome->read = std::move(answer);
        outcome->done = true;
        outcome->ended.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lock(outcome->mutex);
    if (!outcome->ended.wait_for(lock, bound, [&outcome] { return outcome->done; }))
        return std::nullopt;
    return std::move(outcome->read);
}

FileRead readDataFileWithin(const QString& path, const QStringList& roots, std::chrono::milliseconds bound,
                            qint64 limit)
{
    if (std::optional<FileRead> read = readOnItsOwnThread([=] { return readDataFile(path, roots, limit); }, bound))
        return *read;
    return givenUp(path, bound);
}

FileRead givenUp(const QString& path, std::chrono::milliseconds bound)
{
    FileRead late;
    late.path = path;
    return fault(late, FileFault::TimedOut, QLocale(QLocale::French).toString(double(bound.count()) / 1000.0));
}

int folderHolding(const QStringList& folders, const QString& relativePath)
{
    for (int i = 0; i < folders.size(); ++i) {
        struct stat entry {};
        const QString path = folders[i] + QLatin1Char('/') + relativePath;
        if (::lstat(QFile::encodeName(path).constData(), &entry) == 0)
            return i;
    }
    return -1;
}

QString describeFileFault(const FileRead& read)
{
    switch (read.fault) {
    case FileFault::None: return {};
    case FileFault::Missing: return QStringLiteral("fichier introuvable");
    case FileFault::BrokenLink: return QStringLiteral("c'est un lien qui ne mène à aucun fichier");
    case FileFault::Outside:
        return QStringLiteral("ce fichier mène hors des dossiers de données (vers %1), il n'est pas lu").arg(read.detail);
    case FileFault::Directory: return QStringLiteral("c'est un dossier, pas un fichier");
    case FileFault::Special: return QStringLiteral("c'est %1, pas un fichier ordinaire").arg(read.detail);
    case FileFault::TooLarge:
        return QStringLiteral("le fichier pèse %1, plus que les %2 permis pour une banque de phrases")
            .arg(inFrenchUnits(read.size), inFrenchUnits(largestDataFile));
    case FileFault::Unreadable: return QStringLiteral("le fichier ne peut pas être lu (%1)").arg(read.detail);
    case FileFault::TimedOut:
        return QStringLiteral("le fichier n'a pas pu être lu en %1 s (dossier réseau bloqué ?)").arg(read.detail);
    }
    return {};
}
