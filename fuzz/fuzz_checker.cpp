// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as one bank of a data folder, run through the whole bank checker. The first byte
// chooses which of the folder's banks it is, so every game's rules are reached.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstddef>
#include <cstdint>

#include "sentence/logic/BankChecker.h"

namespace {
QString bankPath(uint8_t choice)
{
    const int games[] = {2, 6, 7, 10, 5};   // banks per game folder
    const int game = choice % 5;
    const int number = 1 + (choice / 5) % games[game];
    return game == 0 ? QStringLiteral("1/niv%1.xml").arg(number) : QStringLiteral("%1/%2.xml").arg(game + 1).arg(number);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static QTemporaryDir folder;
    const QString path = folder.filePath(bankPath(data[0]));
    QDir().mkpath(QFileInfo(path).path());
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    }
    QString report;
    QTextStream out(&report);
    const int status = runBankCheck(folder.path(), out);
    if ((status != 0 && status != 1) || !report.contains(QStringLiteral("Bilan : ")))
        __builtin_trap();
    QFile::remove(path);
    return 0;
}
