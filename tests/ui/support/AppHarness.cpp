#include "tests/ui/support/AppHarness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/DataFolder.h"
#include "app/assets/Assets.h"
#include "platform/TextField.h"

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

bool HeldFileLoader::arrive(const QString& path, const QByteArray& data)
{
    for (int i = 0; i < requests_.size(); ++i)
        if (requests_[i].first == path) {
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
    Fonts::ensureLoaded();
    platform_.clock = std::make_unique<Clock>(Clock::Mode::Manual);
    platform_.tweens = std::make_unique<Tweens>(*platform_.clock);
    platform_.stage = std::make_unique<Stage>(options.stage.width(), options.stage.height());
    const QString source = QStringLiteral(PHRASELLO_SOURCE_DIR);
    platform_.assets = std::make_unique<AssetLibrary>(source + QStringLiteral("/assets"));
    registerAllAssets(*platform_.assets);
    platform_.sounds = std::make_unique<SoundPlayer>(source + QStringLiteral("/assets/sounds"), true);
    if (options.holdLoads) {
        auto held = std::make_unique<HeldFileLoader>();
        held_ = held.get();
        platform_.files = std::move(held);
    } else {
        platform_.files = std::make_unique<DataFolderLoader>(
            options.dataDir.isEmpty() ? source + QStringLiteral("/dataPhrasello") : options.dataDir);
    }
    platform_.random = std::make_unique<Random>(options.seed);
    platform_.openUrl = [](const QString&) {};
    platform_.closeWindow = [] {};

    AppTimeline::StartSettings start;
    start.pc = options.pc;
    start.test = options.test;
    start.modeTestData = options.modeTestData;
    start.stageWidth = options.stage.width();
    start.stageHeight = options.stage.height();
    app_ = std::make_unique<AppTimeline>(platform_, start);
    driver_ = std::make_unique<Automation>(*app_, platform_);
    app_->start();
    wait(0.5);
}

AppHarness::~AppHarness()
{
    platform_.tweens->killAll();
}

bool AppHarness::tap(const QString& path)
{
    DisplayObject* target = obj(path);
    if (!target)
        return false;
    platform_.stage->tap(target->stageBounds().center());
    return true;
}

void AppHarness::enterGame(int n)
{
    tap(QStringLiteral("menu.bt0%1").arg(n));
    wait(1.0);
}

void writeFile(const QString& dir, const QString& relativePath, const QByteArray& content)
{
    const QString path = QDir(dir).filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

QByteArray bankXml(const QStringList& entries, const QString& entryName)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<phrases>\n";
    for (const QString& e : entries)
        xml += "  <" + entryName.toUtf8() + ">" + e.toHtmlEscaped().toUtf8() + "</" + entryName.toUtf8() + ">\n";
    xml += "</phrases>\n";
    return xml;
}
