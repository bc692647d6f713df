// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Phrasello: French-grammar games for pupils. Starts the application full screen (or in a
// window), in the automation mode, or runs the bank checker.
#include <QApplication>
#include <QDateTime>
#include <QIcon>
#include <QInputDevice>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <cstdio>

#include "app/AppTimeline.h"
#include "app/Automation.h"
#include "app/DataFolder.h"
#include "app/Services.h"
#include "app/logic/CommandLine.h"
#include "editor/SentenceEditor.h"
#include "carnet/Carnet.h"
#include "carnet/SqlCarnetStore.h"
#include "pupils/PupilScreens.h"
#include "pupils/TeacherScreens.h"
#include "platform/StageView.h"
#include "sentence/logic/BankChecker.h"
#include "settings/logic/SettingsStore.h"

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

// Argument errors, the help, the version and the bank checker answer on the terminal, no window.
bool answersOnTerminal(const RunOptions& options)
{
    return !options.error.isEmpty() || options.help || options.version || options.checkBanks;
}

int answerOnTerminal(int argc, char** argv, const RunOptions& options)
{
    QCoreApplication app(argc, argv);   // the help's usage line names the program as it was started
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n%s", qPrintable(options.error), qPrintable(runOptionsHelp()));
        return 2;
    }
    if (options.help) {
        std::printf("%s", qPrintable(runOptionsHelp()));
        return 0;
    }
    if (options.version) {
        std::printf("phrasello %s\n", PHRASELLO_VERSION);
        return 0;
    }
    // The folder named to the checker, or the one the game would read alone, or the shipped
    // banks with the user's over them.
    QTextStream out(stdout);
    if (!options.checkBanks->isEmpty())
        return runBankCheck(*options.checkBanks, out);
    if (!options.dataDir.isEmpty())
        return runBankCheck(options.dataDir, out);
    return runBankCheck(findBesideApplication(QStringLiteral("dataPhrasello")), out, userDataFolder());
}

// Qt ends the program when it reaches no display; that is said in a line, and the exit is 1.
QtMessageHandler qtMessages = nullptr;
void leaveWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        qtMessages(type, context, message);
        return;
    }
    std::fprintf(stderr, "Phrasello : aucun écran n'est joignable (DISPLAY ou WAYLAND_DISPLAY), le jeu ne peut pas "
                         "s'ouvrir.\nPhrasello: no display can be reached (DISPLAY or WAYLAND_DISPLAY), the game cannot "
                         "open.\n");
    std::_Exit(1);
}
}

int main(int argc, char** argv)
{
    RunOptions options = parseRunOptions(rawArguments(argc, argv), PHRASELLO_DEFAULT_TEST,
                                         PHRASELLO_DEFAULT_TEST_DATA_MODE, QStringLiteral(PHRASELLO_DEFAULT_PC));
    if (options.error.isEmpty() && !options.dataDir.isEmpty() && !answersOnTerminal(options))
        options.error = dataFolderProblem(options.dataDir);
    if (answersOnTerminal(options))
        return answerOnTerminal(argc, argv, options);
    if (options.drive && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    qtMessages = qInstallMessageHandler(leaveWithoutDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtMessages);
    app.setApplicationName(QStringLiteral("Phrasello"));
    // Launchers match the window to its desktop entry, and show its icon.
    app.setDesktopFileName(QStringLiteral("org.phrasello.phrasello"));
    app.setWindowIcon(QIcon(findBesideApplication(QStringLiteral("assets")) + QStringLiteral("/pictures/phrasello-icon.svg")));
    // The settings kept between runs; the automation mode starts from the defaults, always the same.
    std::optional<SettingsStore> kept;
    if (!options.drive)
        kept.emplace();
    if (kept && kept->wasDamaged())
        qWarning("%s", qPrintable(kept->damageMessage()));

    QSize stageSize(1024, 768);
    if (options.window)
        stageSize = *options.window;
    else if (!options.drive && app.primaryScreen())
        stageSize = app.primaryScreen()->size();

    AppTimeline::StartSettings start;
    start.test = options.test;
    start.modeTestData = options.modeTestData;
    start.dyslexiaFont = options.dyslexiaFont.value_or(kept && kept->sentenceFont() == SentenceFont::OpenDyslexic);
    start.pc = options.pc.value_or(!machineHasTouchScreen());
    start.stageWidth = stageSize.width();
    start.stageHeight = stageSize.height();
    start.launch = options.launch;
    start.kiosk = options.kiosk;
    // A folder of banks given with --data seldom holds cards of its own: the shipped ones stand.
    start.rappels = loadRappels(bankFolders(options.dataDir) << findBesideApplication(QStringLiteral("dataPhrasello")));

    Platform platform;
    buildPlatform(platform, {
        .stage = stageSize,
        .manualClock = options.drive,
        .assetsDir = findBesideApplication(QStringLiteral("assets")),
        .dataDir = {},   // the banks come through `files`, from every folder they may be in
        .recordSoundsOnly = options.drive,
        .openLinksInSystem = true,
        .seed = options.seed.value_or(quint64(QDateTime::currentMSecsSinceEpoch())),
        .files = std::make_unique<DataFolderLoader>(bankFolders(options.dataDir)),
    });

    platform.sounds->setSilenced(options.mute || (kept && !kept->soundOn()));
    const bool silencedAtStart = platform.sounds->silenced();
    AppTimeline timeline(platform, start);
    timeline.keepOptionsIn(kept ? &*kept : nullptr);
    // With --data the game reads that folder alone: the editor edits its banks there.
    if (!options.dataDir.isEmpty())
        timeline.editor = std::make_unique<SentenceEditor>(timeline, options.dataDir, options.dataDir);
    const int fontAtStart = timeline.settings().id_police;
    Carnet carnet;
    timeline.record.attach(&carnet);
    QObject::connect(&carnet, &Carnet::problemOccurred, &timeline,
                     [&timeline](const QString& line) { timeline.pupils->showProblem(line); });
    QObject::connect(&carnet, &Carnet::waitingChanged, &timeline,
                     [&timeline](int answers) { timeline.pupils->showWaiting(answers); });
    // A server that refuses (wrong rights, wrong address) says so where the carnet's problems are said.
    QObject::connect(&carnet, &Carnet::serverStateChanged, &timeline, [&timeline](ServerState state, const QString& line) {
        if (state == ServerState::Refused)
            timeline.pupils->showProblem(line);
    });

    if (options.drive) {
        waitForVoice(platform);
        // Never the user's own carnet: one in memory, unless a file is named. Opened before the first
        // command, so that a script finds its pupils there.
        if (options.carnetServer)
            carnet.openWithServer({}, *options.carnetServer, {});
        else
            carnet.open(options.carnetFile.value_or(QString()));
        carnet.waitForWrites();
        // No settings file here: the server setting is checked as on a tablet, and kept for this run.
        timeline.pupils->teacher->setSchoolServer({{}, {}, [](const QString& address, const QString&) {
            return address.isEmpty() ? QString() : parseServerAddress(address).error;
        }});
        timeline.start();
        if (options.editor)
            timeline.openEditor();
        Automation automation(timeline, platform);
        QTextStream in(stdin), out(stdout);
        return automation.run(in, out);
    }

    StageView view(*platform.stage, start.pc, platform.clock.get());
    platform.closeWindow = [&view] { view.close(); };
    view.setCloseGuard([&timeline] { return timeline.mayCloseWindow(); });
    std::optional<bool> fullScreenChosen;   // by F11 during the run
    platform.toggleFullScreen = [&view, &fullScreenChosen] {
        view.toggleFullScreen();
        fullScreenChosen = view.isFullScreen();
    };
    view.setWindowTitle(QStringLiteral("Phrasello"));
    timeline.start();
    if (options.editor)
        timeline.openEditor();
    if (options.window) {
        view.resize(*options.window);
        view.show();
    } else {
        // The stage has the screen's size: give the window that size too, even where no window
        // manager honours the full-screen request.
        if (kept && !kept->fullScreen() && !options.kiosk) {
            view.showInWindow();
        } else {
            if (app.primaryScreen())
                view.setGeometry(app.primaryScreen()->geometry());
            view.showFullScreen();
        }
    }
    // Once the window is up: the carnet opens on its own thread, and no frame waits for the disk.
    // --carnet goes before the server set on the teacher's screen.
    const QString carnetFile = options.carnetFile.value_or(SqlCarnetStore::defaultPath());
    std::optional<ServerAddress> server = options.carnetServer;
    if (!server && !options.carnetFile && !kept->carnetServer().isEmpty()) {
        const ServerAddressParse saved = parseServerAddress(kept->carnetServer());
        if (saved.ok)
            server = saved.address;
    }
    const QString className = kept->carnetClass();
    timeline.pupils->teacher->setSchoolServer({kept->carnetServer(), className, [&kept](const QString& address, const QString& name) {
        if (!kept->setCarnetServer(address))
            return parseServerAddress(address).error;
        kept->setCarnetClass(name);
        return kept->save() ? QString() : QStringLiteral("Le réglage n'a pas pu être enregistré.");
    }});
    QTimer::singleShot(0, &carnet, [&carnet, carnetFile, server, className] {
        if (server)
            carnet.openWithServer(carnetFile, *server, className);
        else
            carnet.open(carnetFile);
    });
    const int status = app.exec();
    // What the pupil or the teacher changed during the run is kept for the next one.
    if (kept) {
        if (timeline.settings().id_police != fontAtStart)
            kept->setSentenceFont(timeline.settings().id_police == 2 ? SentenceFont::OpenDyslexic : SentenceFont::Andika);
        if (platform.sounds->silenced() != silencedAtStart)
            kept->setSoundOn(!platform.sounds->silenced());
        if (fullScreenChosen && !options.window)
            kept->setFullScreen(*fullScreenChosen);
        if (!kept->save())
            qWarning("Les réglages n'ont pas pu être enregistrés dans %s.", qPrintable(SettingsStore::defaultPath()));
    }
    return status;
}
