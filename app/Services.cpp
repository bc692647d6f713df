// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Services.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QUrl>

#include "app/DataFolder.h"
#include "kit/Look.h"
#include "app/assets/Assets.h"
#include "platform/TextField.h"

// Builds the services in order of dependence: the tweens need the clock, the keyboard focus needs
// the stage and the clock, and accessibility needs the stage and the focus. Each is passed by
// dereferencing its pointer, so moving one above what it needs would dereference an empty pointer.
void buildPlatform(Platform& platform, ServiceOptions options)
{
    Fonts::ensureLoaded();
    platform.clock = std::make_unique<Clock>(options.manualClock ? Clock::Mode::Manual : Clock::Mode::RealTime);
    platform.tweens = std::make_unique<Tweens>(*platform.clock);
    platform.stage = std::make_unique<Stage>(options.stage.width(), options.stage.height());
    platform.assets = std::make_unique<AssetLibrary>(options.assetsDir);
    registerAllAssets(*platform.assets);
    platform.sounds = std::make_unique<SoundPlayer>(options.assetsDir + QStringLiteral("/sounds"),
                                                    options.recordSoundsOnly);
    platform.voice = std::make_unique<Voice>(options.voiceLibrary);
    platform.voice->setSilenced(options.recordSoundsOnly);
    // A loader given in the options is moved into the platform, which then owns it; dataDir is not
    // used in that case.
    platform.files = options.files ? std::move(options.files) : std::make_unique<DataFolderLoader>(options.dataDir);
    platform.random = std::make_unique<Random>(options.seed);
    platform.focus = std::make_unique<KeyboardFocus>(*platform.stage, *platform.clock);
    platform.focus->setRingColour(Palette::yellow);
    platform.accessibility = std::make_unique<StageAccessibility>(*platform.stage, *platform.focus);
    if (options.openLinksInSystem)
        platform.openUrl = [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); };
    else
        platform.openUrl = [](const QString&) {};
    // Functions that do nothing, so both can be called before a window's owner replaces them.
    platform.closeWindow = [] {};
    platform.toggleFullScreen = [] {};
}

void waitForVoice(Platform& platform)
{
    const QDeadlineTimer deadline(1000);
    // Events are processed in slices of at most 20 ms, so that the voice's answer can arrive, and
    // the answer and the deadline are checked between slices. On timeout the loop simply ends with
    // known() still false; without a voice it ends at once.
    while (platform.voice && !platform.voice->known() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}
