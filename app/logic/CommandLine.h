// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's options. Each build setting also has a build-time default.
#include "carnet/logic/ServerAddress.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

// The game whose options open at start: 1 to 5, or the duel of game 1 or 4.
struct LaunchTarget {
    int game = 0;
    bool duel = false;
    bool operator==(const LaunchTarget&) const = default;
};
// "1" to "5", "duel1" or "duel4"; nothing for any other text.
std::optional<LaunchTarget> parseLaunchTarget(const QString& text);

struct RunOptions {
    bool test = false;             // scene fixed at 1024 x 768
    bool modeTestData = false;     // the menu shows the test-data checkbox
    std::optional<bool> dyslexiaFont;  // sentences in OpenDyslexic; unset: as the last run left it
    bool mute = false;             // no sound for this run
    std::optional<LaunchTarget> launch;  // that game's options open once the menu is in
    bool kiosk = false;            // the classroom lock: no way out but the teacher's
    std::optional<bool> pc;        // unset: decided from the machine
    std::optional<QSize> window;   // a window of that size instead of full screen
    QString dataDir;               // another banks folder (holds dataPhrasello's content)
    std::optional<QString> carnetFile; // unset: the user's carnet, or one in memory when driven
    std::optional<ServerAddress> carnetServer;  // --carnet postgresql://...: the device's carnet sends there
    std::optional<quint64> seed;
    bool drive = false;            // automation mode
    bool editor = false;           // start in the sentence editor
    bool help = false;
    bool version = false;
    std::optional<QString> checkBanks;  // bank checker over that folder ("" = the shipped one)
    QString error;                 // not empty when the arguments are wrong
};

RunOptions parseRunOptions(const QStringList& arguments, bool defaultTest, bool defaultTestDataMode,
                           const QString& defaultPc);
// Why `folder`, given with --data, cannot serve the banks, or an empty string: it must be a
// folder the program may read that holds at least one bank, whatever state that bank is in.
QString dataFolderProblem(const QString& folder);

// The usage line names the program as it was started once the application object exists.
QString runOptionsHelp();
