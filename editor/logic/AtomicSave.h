// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a bank so that a crash or a power cut leaves either the old file or the new one,
// never half of either: a temporary file in the same folder, flushed to the disk, then renamed
// over the old one, which is kept beside it as "<name>.bak".
#include <QByteArray>
#include <QString>
#include <functional>

struct SaveResult {
    bool ok = false;
    QString error;   // in French, for the teacher
};

// beforeRename runs once the temporary file is on the disk, just before it takes the bank's place.
SaveResult saveAtomically(const QString& path, const QByteArray& data,
                          const std::function<void()>& beforeRename = {});
QString backupPathOf(const QString& path);
