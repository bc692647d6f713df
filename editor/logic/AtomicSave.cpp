// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/logic/AtomicSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads errno as it is when called, so nothing that may change errno can stand between the failed
// call and this one.
SaveResult failure(const QString& what, const QString& path)
{
    // One arg() call fills the three places in a single pass, so a "%3" in a file name is not
    // taken for a place marker.
    return {false, QStringLiteral("%1 %2 : %3.").arg(what, QDir::toNativeSeparators(path),
                                                      QString::fromLocal8Bit(std::strerror(errno)))};
}

// write() may take fewer bytes than it is given, so the loop goes on from `done` until all are
// written. Empty data makes no call and succeeds.
bool writeAll(int fd, const QByteArray& data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        // A signal came before anything was written: the same stretch is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        // Zero counts as a failure too, or the loop could turn forever without advancing.
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// The folder's own entry is flushed too, so that the rename itself survives a power cut.
void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    // A folder that can't be opened is passed over: the rename is already made, and the save still
    // counts as done.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}

QString backupPathOf(const QString& path)
{
    return path + QStringLiteral(".bak");
}

SaveResult saveAtomically(const QString& path, const QByteArray& data, const std::function<void()>& beforeRename)
{
    const QFileInfo target(path);
    const QString folder = target.absolutePath();
    if (!QDir().mkpath(folder))
        return failure(QStringLiteral("Impossible de créer le dossier"), folder);
    // mkstemp writes the real ending over the X's in this buffer: "2.xml" gives a name such as
    // ".2.xml.a1B2c3". It doesn't end in ".xml", so the catalogue's "*.xml" filter never lists one
    // left behind.
    QByteArray temporary = QFile::encodeName(folder + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return failure(QStringLiteral("Impossible d'écrire dans le dossier"), folder);
    const QString temporaryPath = QFile::decodeName(temporary);
    // The data must be on the disk before the rename, or a power cut could leave the bank's name
    // on an empty or partial file.
    const bool written = writeAll(fd, data) && ::fsync(fd) == 0;
    // Kept because fchmod, close and remove may each change errno before the message is made.
    const int writeError = errno;
    ::fchmod(fd, 0644);
    ::close(fd);
    if (!written) {
        QFile::remove(temporaryPath);
        errno = writeError;
        return failure(QStringLiteral("Impossible d'écrire"), path);
    }
    if (beforeRename)
        beforeRename();
    if (target.exists()) {
        // The old version stays as the backup: a hard link, so the bank's own name never goes missing.
        const QByteArray backup = QFile::encodeName(backupPathOf(path));
        ::unlink(backup.constData());
        // Some file systems have no hard links, so a copy stands in. QFile::copy never overwrites,
        // hence the removal first.
        if (::link(QFile::encodeName(path).constData(), backup.constData()) != 0) {
            QFile::remove(backupPathOf(path));
            QFile::copy(path, backupPathOf(path));
        }
    }
    if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        // The message is made before the temporary file is removed, while errno still tells why
        // the rename failed.
        const SaveResult result = failure(QStringLiteral("Impossible de remplacer"), path);
        QFile::remove(temporaryPath);
        return result;
    }
    syncFolder(folder);
    return {true, QString()};
}
