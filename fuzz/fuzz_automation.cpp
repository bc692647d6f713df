// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an automation session, one command a line, sent to the real program on its
// manual clock over the shipped banks: every line is answered "ok", "error ..." or a dump, and
// nothing crashes. A picture is never written and a wait is kept short, so an input stays fast.
#include <QApplication>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "app/AppTimeline.h"
#include "app/Automation.h"
#include "app/DataFolder.h"
#include "app/Services.h"

namespace {
constexpr int mostLines = 64;
constexpr double longestFuzzedWait = 5;

// What the session may not do here: write files, or spend minutes of clock on one input.
bool keptOut(const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.value(0) == QLatin1String("shot"))
        return true;
    bool number = false;
    const double seconds = words.value(1).toDouble(&number);
    return words.value(0) == QLatin1String("wait") && number && std::isfinite(seconds) && seconds > longestFuzzedWait
        && seconds <= Automation::longestWait;
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString root = QStringLiteral(PHRASELLO_ROOT_DIR);
    Platform platform;
    buildPlatform(platform, {
        .stage = {1024, 768},
        .manualClock = true,
        .assetsDir = root + QStringLiteral("/assets"),
        .dataDir = {},
        .recordSoundsOnly = true,
        .openLinksInSystem = false,
        .seed = size,
        .files = std::make_unique<DataFolderLoader>(root + QStringLiteral("/dataPhrasello")),
    });
    {
        AppTimeline app(platform, AppTimeline::StartSettings{});
        Automation driver(app, platform);
        app.start();
        const QStringList lines = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(QLatin1Char('\n'));
        for (const QString& line : lines.mid(0, mostLines)) {
            if (keptOut(line))
                continue;
            const QString answer = driver.execute(line);
            if (answer != QLatin1String("ok") && !answer.startsWith(QLatin1String("error ")) && !answer.startsWith(QLatin1Char('{')))
                __builtin_trap();
        }
    }
    platform.tweens->killAll();
    return 0;
}
