// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the program's arguments, split at zero bytes: they parse into options or one
// error, and what parses stays inside the bounds the game is built for.
#include <cstddef>
#include <cstdint>

#include "app/logic/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    QStringList arguments{QStringLiteral("phrasello")};
    for (const QByteArray& argument : QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\0'))
        arguments.append(QString::fromLocal8Bit(argument));
    const RunOptions options = parseRunOptions(arguments, data[0] & 1, data[0] & 2, QStringLiteral("auto"));
    if (!options.error.isEmpty())
        return 0;
    if (options.window && (options.window->width() < 320 || options.window->height() < 240
                           || options.window->width() > 7680 || options.window->height() > 4320))
        __builtin_trap();
    if (options.dataDir.isEmpty() && arguments.contains(QStringLiteral("--data")) && !arguments.contains(QStringLiteral("--")))
        __builtin_trap();   // --data is never taken without its folder
    // Only looked at, never opened: the answer is a sentence or nothing.
    if (!options.dataDir.isEmpty())
        dataFolderProblem(options.dataDir);
    return 0;
}
