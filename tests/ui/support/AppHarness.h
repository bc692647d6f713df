// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real application on the manual clock, offscreen, for end-to-end tests: taps go through
// the real hit tests, time passes only through wait(), banks come from a folder or are
// delivered by hand in any order.
#include <QHash>
#include <QSize>
#include <QStringList>
#include <memory>

#include "app/AppTimeline.h"
#include "app/Automation.h"
#include "platform/Platform.h"
#include "settings/logic/SettingsStore.h"

// Records requests and delivers them only when the test says so.
class HeldFileLoader : public FileLoader {
public:
    void load(const QString& path, Success onSuccess, Failure onFailure) override;
    QStringList pending() const;
    bool arrive(const QString& path, const QByteArray& data);
    bool fail(const QString& path);
private:
    struct Request { Success ok; Failure ko; };
    QList<QPair<QString, Request>> requests_;
};

struct HarnessOptions {
    QSize stage{1024, 768};
    bool pc = true;
    bool test = false;
    bool modeTestData = false;
    QString dataDir;          // empty: the shipped banks
    bool holdLoads = false;   // deliver bank loads by hand
    bool dyslexiaFont = false;   // the sentences in OpenDyslexic
    bool keptSettings = false;   // the options kept in the user's settings file, as a real run keeps them
    quint64 seed = 1;
    bool kiosk = false;
    std::optional<LaunchTarget> launch;
    QString voiceLibrary;     // empty: the system's voice
};

class AppHarness {
public:
    explicit AppHarness(const HarnessOptions& options = {});
    ~AppHarness();
    AppTimeline& app() { return *app_; }
    Platform& platform() { return platform_; }
    Automation& driver() { return *driver_; }
    HeldFileLoader* held() { return held_; }

    void wait(double seconds) { driver_->wait(seconds); }
    DisplayObject* obj(const QString& path) const { return driver_->resolve(path); }
    bool tap(const QString& path);                   // false when the path does not resolve
    bool press(const QString& path);                 // a press alone at its centre; false likewise
    void tapAt(double x, double y) { platform_.stage->tap(QPointF(x, y)); }
    QStringList sounds() { return platform_.sounds->takePlayed(); }
    int screen() const { return app_->currentScreen(); }
    // The text shown by the text field at that path; empty when there is none.
    QString text(const QString& path) const;
    // From the menu into a game's options screen, animations finished; false when the game's
    // button is missing or the options screen was not reached.
    bool enterGame(int n);

private:
    Platform platform_;
    HeldFileLoader* held_ = nullptr;
    std::unique_ptr<SettingsStore> kept_;   // written to its file when the harness goes, as at a run's end
    std::unique_ptr<AppTimeline> app_;
    std::unique_ptr<Automation> driver_;
};

// The rows of a data table over the stage shapes the screens are laid out for, in a "stage"
// column: 4:3, 16:9 and wider than 1.8:1.
void addStageSizeRows();

// Writes a bank file (root and entries given as XML text) under dir/relativePath; false when
// it could not be written whole.
bool writeFile(const QString& dir, const QString& relativePath, const QByteArray& content);
QByteArray bankXml(const QStringList& entries, const QString& entryName = QStringLiteral("phrase"));
