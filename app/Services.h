// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds the services the application runs on, the same way for the program and the tests:
// what differs between them (the clock, the folders, the sounds, the file loader) is an option.
#include <QSize>
#include <QString>
#include <memory>

#include "platform/Platform.h"

struct ServiceOptions {
    QSize stage{1024, 768};
    bool manualClock = false;                      // time passes only when told (automation, tests)
    QString assetsDir;                             // the SVG files, with the sounds in its sounds/ folder
    QString dataDir;                               // the bank folders 1 to 5
    bool recordSoundsOnly = false;                 // sounds and the voice's texts are remembered, not played
    QString voiceLibrary = QString::fromLatin1(SpeechEngine::defaultLibrary);
    bool openLinksInSystem = false;                // off: links go nowhere
    quint64 seed = 0;
    std::unique_ptr<FileLoader> files = nullptr;   // when set, serves the banks instead of dataDir
};

// Fills every service of `platform`; closeWindow does nothing until the owner of a window sets it.
void buildPlatform(Platform& platform, ServiceOptions options);
// Waits, a second at most, until the voice knows whether it can speak: on the manual clock the
// same commands then always find the speaker buttons shown, or always hidden.
void waitForVoice(Platform& platform);
