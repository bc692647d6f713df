// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The services the application runs on, bundled. The games reach the clock, tweens, stage,
// assets, sounds, files and random numbers only through this.
#include <functional>
#include <memory>

#include "platform/AssetLibrary.h"
#include "platform/Clock.h"
#include "platform/FileLoader.h"
#include "platform/KeyboardFocus.h"
#include "platform/SoundPlayer.h"
#include "platform/Stage.h"
#include "platform/StageAccessibility.h"
#include "platform/Tweens.h"
#include "platform/Voice.h"
#include "platform/logic/Random.h"

struct Platform {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Tweens> tweens;
    std::unique_ptr<Stage> stage;
    std::unique_ptr<AssetLibrary> assets;
    std::unique_ptr<SoundPlayer> sounds;
    std::unique_ptr<Voice> voice;                     // reads aloud; available() false on a machine without it
    std::unique_ptr<FileLoader> files;
    std::unique_ptr<Random> random;
    std::unique_ptr<KeyboardFocus> focus;             // the keyboard's focus ring over the stage
    std::unique_ptr<StageAccessibility> accessibility;  // what a screen reader is told of the stage
    std::function<void(const QString& url)> openUrl;    // web or mail-to, in the system's programs
    std::function<void()> closeWindow;
    std::function<void()> toggleFullScreen;             // F11; nothing where there is no window
};
