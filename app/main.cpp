// Phrasello: French-grammar games for pupils. Starts the application full screen (or in a
// window), in the automation mode, or runs the bank checker.
#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QInputDevice>
#include <QScreen>
#include <QTextStream>
#include <QUrl>
#include <cstdio>

#include "app/AppTimeline.h"
#include "app/Automation.h"
#include "app/DataFolder.h"
#include "app/assets/Assets.h"
#include "app/logic/CommandLine.h"
#include "platform/StageView.h"
#include "sentence/logic/BankChecker.h"

namespace {
QStringList rawArguments(int argc, char** argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    return args;
}

bool machineHasTouchScreen()
{
    for (const QInputDevice* device : QInputDevice::devices())
        if (device->type() == QInputDevice::DeviceType::TouchScreen)
            return true;
    return false;
}

int checkBanks(int argc, char** argv, const QString& dir)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QString folder = dir.isEmpty() ? findBesideApplication(QStringLiteral("dataPhrasello")) : dir;
    return runBankCheck(folder, out);
}
}

int main(int argc, char** argv)
{
    const RunOptions options = parseRunOptions(rawArguments(argc, argv), PHRASELLO_DEFAULT_TEST,
                                               PHRASELLO_DEFAULT_TEST_DATA_MODE, QStringLiteral(PHRASELLO_DEFAULT_PC));
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n%s", qPrintable(options.error), qPrintable(runOptionsHelp()));
        return 2;
    }
    if (options.help) {
        std::printf("%s", qPrintable(runOptionsHelp()));
        return 0;
    }
    if (options.checkBanks)
        return checkBanks(argc, argv, *options.checkBanks);
    if (options.drive && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Phrasello"));
    Fonts::ensureLoaded();

    QSize stageSize(1024, 768);
    if (options.window)
        stageSize = *options.window;
    else if (!options.drive && app.primaryScreen())
        stageSize = app.primaryScreen()->size();

    AppTimeline::StartSettings start;
    start.test = options.test;
    start.modeTestData = options.modeTestData;
    start.pc = options.pc.value_or(!machineHasTouchScreen());
    start.stageWidth = stageSize.width();
    start.stageHeight = stageSize.height();

    Platform platform;
    platform.clock = std::make_unique<Clock>(options.drive ? Clock::Mode::Manual : Clock::Mode::RealTime);
    platform.tweens = std::make_unique<Tweens>(*platform.clock);
    platform.stage = std::make_unique<Stage>(stageSize.width(), stageSize.height());
    const QString assetsDir = findBesideApplication(QStringLiteral("assets"));
    platform.assets = std::make_unique<AssetLibrary>(assetsDir);
    registerAllAssets(*platform.assets);
    platform.sounds = std::make_unique<SoundPlayer>(assetsDir + QStringLiteral("/sounds"), options.drive);
    platform.files = std::make_unique<DataFolderLoader>(
        options.dataDir.isEmpty() ? findBesideApplication(QStringLiteral("dataPhrasello")) : options.dataDir);
    platform.random = std::make_unique<Random>(options.seed.value_or(quint64(QDateTime::currentMSecsSinceEpoch())));
    platform.openUrl = [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); };

    AppTimeline timeline(platform, start);

    if (options.drive) {
        platform.closeWindow = [] {};
        timeline.start();
        Automation automation(timeline, platform);
        QTextStream in(stdin), out(stdout);
        return automation.run(in, out);
    }

    StageView view(*platform.stage, start.pc);
    platform.closeWindow = [&view] { view.close(); };
    view.setWindowTitle(QStringLiteral("Phrasello"));
    timeline.start();
    if (options.window) {
        view.setFixedSize(*options.window);
        view.show();
    } else {
        // The stage has the screen's size: give the window that size too, even where no window
        // manager honours the full-screen request.
        if (app.primaryScreen())
            view.setGeometry(app.primaryScreen()->geometry());
        view.showFullScreen();
    }
    return app.exec();
}
