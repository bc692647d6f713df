// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/support/AppHarness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "app/Services.h"

// Nothing is called back here: the request waits until arrive() or fail() names its path. Asking
// twice for one path queues two requests, each answered separately.
void HeldFileLoader::load(const QString& path, Success onSuccess, Failure onFailure)
{
    requests_.append({path, Request{std::move(onSuccess), std::move(onFailure)}});
}

QStringList HeldFileLoader::pending() const
{
    QStringList out;
    for (const auto& r : requests_)
        out.append(r.first);
    return out;
}

// Answers the oldest request for the path and leaves later ones for the same path waiting; false
// when none waits.
bool HeldFileLoader::arrive(const QString& path, const QByteArray& data)
{
    for (int i = 0; i < requests_.size(); ++i)
        if (requests_[i].first == path) {
            // The request leaves the list before its callback runs, because the callback may call
            // load() and change requests_. Returning straight after also means the index is not
            // used again.
            const Request r = requests_.takeAt(i).second;
            r.ok(data);
            return true;
        }
    return false;
}

bool HeldFileLoader::fail(const QString& path)
{
    for (int i = 0; i < requests_.size(); ++i)
        if (requests_[i].first == path) {
            const Request r = requests_.takeAt(i).second;
            r.ko(QStringLiteral("not found"));
            return true;
        }
    return false;
}

AppHarness::AppHarness(const HarnessOptions& options)
{
    std::unique_ptr<HeldFileLoader> held;
    if (options.holdLoads) {
        held = std::make_unique<HeldFileLoader>();
        // The raw pointer is taken before ownership moves into the platform options below; without
        // holdLoads it stays null.
        held_ = held.get();
    }
    const QString source = QStringLiteral(PHRASELLO_SOURCE_DIR);
    buildPlatform(platform_, {
        .stage = options.stage,
        .manualClock = true,
        .assetsDir = source + QStringLiteral("/assets"),
        .dataDir = options.dataDir.isEmpty() ? source + QStringLiteral("/dataPhrasello") : options.dataDir,
        .recordSoundsOnly = true,
        .voiceLibrary = options.voiceLibrary.isEmpty() ? QString::fromLatin1(SpeechEngine::defaultLibrary)
                                                       : options.voiceLibrary,
        .openLinksInSystem = false,
        .seed = options.seed,
        .files = std::move(held),
    });

    AppTimeline::StartSettings start;
    start.pc = options.pc;
    start.test = options.test;
    start.modeTestData = options.modeTestData;
    start.dyslexiaFont = options.dyslexiaFont;
    start.stageWidth = options.stage.width();
    start.stageHeight = options.stage.height();
    start.kiosk = options.kiosk;
    start.launch = options.launch;
    QStringList cardFolders{source + QStringLiteral("/dataPhrasello")};
    if (!options.dataDir.isEmpty())
        cardFolders.prepend(options.dataDir);
    start.rappels = loadRappels(cardFolders);
    waitForVoice(platform_);
    app_ = std::make_unique<AppTimeline>(platform_, start);
    // The app gets a bare pointer to the store. kept_ is declared before app_, so it is destroyed
    // after it and the pointer stays good for the app's whole life.
    if (options.keptSettings) {
        kept_ = std::make_unique<SettingsStore>();
        app_->keepOptionsIn(kept_.get());
    }
    // wait() goes through the driver, so it must exist before the opening half second is played.
    driver_ = std::make_unique<Automation>(*app_, platform_);
    app_->start();
    wait(0.5);
}

AppHarness::~AppHarness()
{
    // This runs before the members are destroyed, so no tween is left running while the app's
    // objects go.
    platform_.tweens->killAll();
}

// True means only that the path resolved: the tap goes to a point on the stage, so an object
// covering that centre may receive it instead.
bool AppHarness::tap(const QString& path)
{
    DisplayObject* target = obj(path);
    if (!target)
        return false;
    platform_.stage->tap(target->stageBounds().center());
    return true;
}

bool AppHarness::press(const QString& path)
{
    DisplayObject* target = obj(path);
    if (!target)
        return false;
    platform_.stage->press(target->stageBounds().center());
    return true;
}

// A missing path, an object that is not a text field and an empty field all give an empty string.
QString AppHarness::text(const QString& path) const
{
    const auto* field = qobject_cast<TextField*>(obj(path));
    return field ? field->text() : QString();
}

// Game 2, for example, taps menu.bt02 and must land on screen 10.
bool AppHarness::enterGame(int n)
{
    if (!tap(QStringLiteral("menu.bt0%1").arg(n)))
        return false;
    wait(1.0);
    return screen() == 5 * n;
}

void addStageSizeRows()
{
    QTest::addColumn<QSize>("stage");
    for (const QSize& size : {QSize(1024, 768), QSize(1920, 1080), QSize(2560, 1080)})
        QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()))) << size;
}

// A folder that cannot be created shows up as a failed open.
bool writeFile(const QString& dir, const QString& relativePath, const QByteArray& content)
{
    const QString path = QDir(dir).filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// Entries are escaped, so "a < b" is written as "a &lt; b"; entryName goes in as it is and must be
// a valid element name.
QByteArray bankXml(const QStringList& entries, const QString& entryName)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<phrases>\n";
    for (const QString& e : entries)
        xml += "  <" + entryName.toUtf8() + ">" + e.toHtmlEscaped().toUtf8() + "</" + entryName.toUtf8() + ">\n";
    xml += "</phrases>\n";
    return xml;
}
