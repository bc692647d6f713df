// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/logic/DataFileRead.h"

#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/openat2.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

QString canonical(const QString& path, int* error = nullptr)
{
    // With a null buffer realpath allocates the result, which has to be freed here. `error` is
    // written only on failure.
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

// The allowed folder, as a real path, that holds `real`, or an empty string.
QString rootHolding(const QString& real, const QStringList& roots)
{
    for (const QString& root : roots) {
        // Roots are resolved as well, so a data folder that is itself a link still matches. One
        // that does not resolve is skipped.
        const QString base = canonical(root);
        if (base.isEmpty())
            continue;
        // The added slash keeps "/data" from holding "/database/x"; a root of "/" already ends
        // with one.
        if (real.startsWith(base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/')))
            return base;
    }
    return {};
}

// A descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        // Swapping hands the old descriptor to the temporary, which closes it when it dies. The
        // walk below relies on this to release each parent once its child is open.
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// O_NONBLOCK keeps the open from waiting for a writer if the file has become a pipe since it was
// checked; O_NOFOLLOW refuses a link as the last component.
constexpr int fileFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW;

// Opens `inside` (no link in it, as realpath gave it) one component at a time from the folder's
// descriptor, refusing a link at any of them.
int openByComponents(int folder, const QByteArray& inside)
{
    const QList<QByteArray> parts = inside.split('/');
    // A duplicate, since `current` closes what it holds and the caller still owns `folder`.
    Descriptor current(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
    // For "a/b/c.xml" this opens "a", then "b" from it, and leaves "c.xml" for the final open,
    // which uses the file flags.
    for (qsizetype i = 0; i + 1 < parts.size() && current.get() >= 0; ++i)
        current = Descriptor(::openat(current.get(), parts[i].constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW));
    if (current.get() < 0)
        return -1;
    return ::openat(current.get(), parts.last().constData(), fileFlags);
}

// The kernel's walk where it has one; an older kernel, or a sandbox that forbids the call, gets
// the walk by components.
int openBeneath(int folder, const QByteArray& inside, BeneathWalk walk)
{
    if (walk == BeneathWalk::Components)
        return openByComponents(folder, inside);
    // Zeroed because openat2 rejects a non-zero mode when no file is being created.
    open_how how {};
    how.flags = fileFlags;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    const long fd = ::syscall(SYS_openat2, folder, inside.constData(), &how, sizeof how);
    // These three errors mean the call itself is unavailable, forbidden or given a structure the
    // kernel does not accept. Others, such as ELOOP for a link, are the answer and must not be
    // retried.
    if (fd >= 0 || (errno != ENOSYS && errno != EPERM && errno != E2BIG))
        return int(fd);
    return openByComponents(folder, inside);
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
    // Works on a copy that keeps the path and size; the data is emptied so that a failed read
    // never hands over a part of the file.
    read.fault = kind;
    read.detail = detail;
    read.data.clear();
    return read;
}

// A file over the limit is shown rounded up, so that its figure never reads as the limit's.
QString inFrenchUnits(qint64 bytes, bool roundedUp = false)
{
    const QLocale french(QLocale::French);
    if (bytes >= 1024 * 1024) {
        // Rounding up works on tenths: 4 MiB plus one byte gives just over 40 tenths, hence 41 and
        // "4,1 Mo", beside a limit shown as "4,0 Mo".
        const double tenths = double(bytes) * 10 / (1024 * 1024);
        return french.toString((roundedUp ? std::ceil(tenths) : std::round(tenths)) / 10, 'f', 1) + QStringLiteral(" Mo");
    }
    if (bytes >= 1024)
        return french.toString(qint64(roundedUp ? (bytes + 1023) / 1024 : bytes / 1024)) + QStringLiteral(" ko");
    return french.toString(bytes) + (bytes > 1 ? QStringLiteral(" octets") : QStringLiteral(" octet"));
}

// Reads at most limit + 1 bytes, so a file that grows past the limit is caught too.
FileRead readOpened(FileRead read, int fd, qint64 limit)
{
    struct stat opened {};
    // Checks the descriptor, not the path, because the file may have been replaced between the
    // caller's stat and the open.
    if (::fstat(fd, &opened) != 0)
        return fault(read, FileFault::Unreadable, systemReason(errno));
    if (S_ISDIR(opened.st_mode))
        return fault(read, FileFault::Directory);
    if (!S_ISREG(opened.st_mode))
        return fault(read, FileFault::Special, specialKind(opened.st_mode));
    read.size = opened.st_size;
    if (opened.st_size > limit)
        return fault(read, FileFault::TooLarge);
    // At least 4096 bytes, as the reported size may be zero or out of date, and never more than
    // limit + 1.
    read.data.resize(qsizetype(std::min<qint64>(limit + 1, std::max<qint64>(opened.st_size, 4096))));
    qint64 total = 0;
    while (total <= limit) {
        // A full buffer doubles up to limit + 1, so there is always room left and a read of 0 can
        // only mean the end. A 10000-byte file filled in one read grows to 20000, then the next
        // read returns 0.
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
        // Reading stops at limit + 1 bytes, so for a file that grew this is the amount read, not
        // its full size.
        read.size = total;
        return fault(read, FileFault::TooLarge);
    }
    read.data.resize(qsizetype(total));
    read.size = total;
    return read;
}

}

FileRead readDataFile(const QString& path, const QStringList& roots, qint64 limit, BeneathWalk walk)
{
    FileRead read;
    read.path = path;
    const QByteArray encoded = QFile::encodeName(path);
    struct stat own {};
    // lstat looks at the link itself, so a dangling link passes here and is reported below as
    // BrokenLink, not Missing.
    if (::lstat(encoded.constData(), &own) != 0)
        return fault(read, errno == ENOENT || errno == ENOTDIR ? FileFault::Missing : FileFault::Unreadable,
                     systemReason(errno));
    int error = 0;
    const QString real = canonical(path, &error);
    if (real.isEmpty())
        return fault(read, error == ENOENT || error == ELOOP ? FileFault::BrokenLink : FileFault::Unreadable,
                     systemReason(error));
    const QString root = rootHolding(real, roots);
    if (root.isEmpty())
        return fault(read, FileFault::Outside, real);
    // Looked at before opening: opening a pipe or a device can block or act on the device.
    struct stat target {};
    if (::stat(QFile::encodeName(real).constData(), &target) != 0)
        return fault(read, FileFault::Unreadable, systemReason(errno));
    if (S_ISDIR(target.st_mode))
        return fault(read, FileFault::Directory);
    if (!S_ISREG(target.st_mode))
        return fault(read, FileFault::Special, specialKind(target.st_mode));
    const Descriptor folder(::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        return fault(read, FileFault::Unreadable, systemReason(errno));
    // Skips the root and its slash: with "/data", "/data/a/b.xml" is cut at 6 and leaves the
    // relative "a/b.xml" that the walk needs.
    const qsizetype rootLength = root.endsWith(QLatin1Char('/')) ? root.size() : root.size() + 1;
    const Descriptor file(openBeneath(folder.get(), QFile::encodeName(real.mid(rootLength)), walk));
    if (file.get() < 0)
        return fault(read, FileFault::Unreadable,
                     errno == ELOOP || errno == EXDEV || errno == ENOTDIR
                         ? QStringLiteral("un dossier du chemin a été remplacé par un lien pendant la lecture")
                         : systemReason(errno));
    return readOpened(read, file.get(), limit);
}

std::optional<FileRead> readOnItsOwnThread(std::function<FileRead()> read, std::chrono::milliseconds bound)
{
    // Shared with the thread, which may outlive this call.
    struct Outcome {
        std::mutex mutex;
        std::condition_variable ended;
        // Tested by the wait, so a spurious wake-up is ignored and an answer given before the wait
        // begins is not missed.
        bool done = false;
        FileRead read;
    };
    auto outcome = std::make_shared<Outcome>();
    std::thread([outcome, read = std::move(read)] {
        // Runs before the lock is taken: the waiting caller needs the mutex to return from its
        // timeout, and would hang with a stalled read that held it.
        FileRead answer = read();
        const std::lock_guard<std::mutex> lock(outcome->mutex);
        outcome->read = std::move(answer);
        outcome->done = true;
        outcome->ended.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lock(outcome->mutex);
    // The predicate is tested a last time at the deadline, so an answer that has just arrived
    // still counts.
    if (!outcome->ended.wait_for(lock, bound, [&outcome] { return outcome->done; }))
        return std::nullopt;
    return std::move(outcome->read);
}

FileRead readDataFileWithin(const QString& path, const QStringList& roots, std::chrono::milliseconds bound,
                            qint64 limit)
{
    // Captures by value, because the thread may still use the path and roots after this function
    // has returned.
    if (std::optional<FileRead> read = readOnItsOwnThread([=] { return readDataFile(path, roots, limit); }, bound))
        return *read;
    return givenUp(path, bound);
}

FileRead givenUp(const QString& path, std::chrono::milliseconds bound)
{
    FileRead late;
    late.path = path;
    // The detail is the bound in seconds, written the French way: 5000 ms gives "5" and 1500 ms
    // gives "1,5".
    return fault(late, FileFault::TimedOut, QLocale(QLocale::French).toString(double(bound.count()) / 1000.0));
}

int folderHolding(const QStringList& folders, const QString& relativePath)
{
    for (int i = 0; i < folders.size(); ++i) {
        struct stat entry {};
        const QString path = folders[i] + QLatin1Char('/') + relativePath;
        // Earlier folders win. Any failure of lstat, missing rights included, counts as no entry.
        if (::lstat(QFile::encodeName(path).constData(), &entry) == 0)
            return i;
    }
    return -1;
}

QString describeFileFault(const FileRead& read)
{
    // The detail's meaning depends on the fault: a path for Outside, a noun phrase for Special, a
    // reason for Unreadable and a number of seconds for TimedOut.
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
            .arg(inFrenchUnits(read.size, true), inFrenchUnits(largestDataFile));
    case FileFault::Unreadable: return QStringLiteral("le fichier ne peut pas être lu (%1)").arg(read.detail);
    case FileFault::TimedOut:
        return QStringLiteral("le fichier n'a pas pu être lu en %1 s (dossier réseau bloqué ?)").arg(read.detail);
    }
    return {};
}
