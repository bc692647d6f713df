// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's options.
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

#include "app/logic/CommandLine.h"

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void optionsAreRead()
    {
        const RunOptions o = parseRunOptions({"phrasello", "--test", "--test-data-mode", "--pc", "--window", "1920x1080",
                                              "--data", "/tmp/banks", "--carnet", "/tmp/c.sqlite", "--seed", "42", "--drive",
                                              "--editeur"},
                                             false, false, "auto");
        QVERIFY(o.error.isEmpty());
        QVERIFY(o.test);
        QVERIFY(o.modeTestData);
        QCOMPARE(o.pc, std::optional<bool>(true));
        QCOMPARE(*o.window, QSize(1920, 1080));
        QCOMPARE(o.dataDir, QString("/tmp/banks"));
        QCOMPARE(o.carnetFile, std::optional<QString>("/tmp/c.sqlite"));
        QCOMPARE(*o.seed, quint64(42));
        QVERIFY(o.drive);
        QVERIFY(o.editor);
        QVERIFY(!parseRunOptions({"phrasello"}, false, false, "auto").editor);
        QVERIFY(!parseRunOptions({"phrasello"}, false, false, "auto").carnetFile.has_value());
    }

    // --carnet names a file or a school's server; an address is read whole, never kept as a file name.
    void carnetTakesAFileOrAServer_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("server");  // ServerAddress::display(), and its sslmode after a space
        QTest::newRow("a file") << "/tmp/c.sqlite" << "/tmp/c.sqlite" << "";
        QTest::newRow("a file named like a host") << "ecole@serveur" << "ecole@serveur" << "";
        QTest::newRow("a server, default port") << "postgresql://ecole@serveur/phrasello" << ""
                                                << "postgresql://ecole@serveur:5432/phrasello prefer";
        QTest::newRow("a server, its port and TLS required")
            << "postgresql://ecole@10.0.0.2:5433/carnet?sslmode=require" << ""
            << "postgresql://ecole@10.0.0.2:5433/carnet require";
        QTest::newRow("the short scheme") << "postgres://ecole@serveur/phrasello" << ""
                                          << "postgresql://ecole@serveur:5432/phrasello prefer";
    }
    void carnetTakesAFileOrAServer()
    {
        QFETCH(QString, value);
        QFETCH(QString, file);
        QFETCH(QString, server);
        const RunOptions o = parseRunOptions({"phrasello", "--carnet", value}, false, false, "auto");
        QVERIFY2(o.error.isEmpty(), qPrintable(o.error));
        QCOMPARE(o.carnetFile.value_or(QString()), file);
        QCOMPARE(o.carnetServer ? o.carnetServer->display() + ' ' + o.carnetServer->sslMode : QString(), server);
    }

    // A server's address that cannot serve is refused at start with the carnet's own French reason.
    void carnetServerRefusedSaysWhy_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a password in it") << "postgresql://ecole:secret@serveur/phrasello" << "~/.pgpass";
        QTest::newRow("no role") << "postgresql://serveur/phrasello" << "incomplète";
        QTest::newRow("no base") << "postgresql://ecole@serveur" << "incomplète";
        QTest::newRow("an unknown setting") << "postgresql://ecole@serveur/phrasello?timeout=3" << "« timeout »";
        QTest::newRow("a wrong sslmode") << "postgresql://ecole@serveur/phrasello?sslmode=never" << "« never »";
    }
    void carnetServerRefusedSaysWhy()
    {
        QFETCH(QString, value);
        QFETCH(QString, reason);
        const RunOptions o = parseRunOptions({"phrasello", "--carnet=" + value}, false, false, "auto");
        QVERIFY2(o.error.startsWith("--carnet: ") && o.error.contains(reason), qPrintable(o.error));
        QVERIFY2(!o.error.contains("secret"), qPrintable(o.error));
        QVERIFY(!o.carnetServer);
    }

    // The sentences' font: unset unless named (the kept setting then decides); any other name is refused.
    void fontIsChosenByName()
    {
        QCOMPARE(parseRunOptions({"phrasello"}, false, false, "auto").dyslexiaFont, std::optional<bool>());
        QCOMPARE(parseRunOptions({"phrasello", "--font", "opendyslexic"}, false, false, "auto").dyslexiaFont, std::optional(true));
        QCOMPARE(parseRunOptions({"phrasello", "--font=OpenDyslexic"}, false, false, "auto").dyslexiaFont, std::optional(true));
        QCOMPARE(parseRunOptions({"phrasello", "--font", "andika"}, false, false, "auto").dyslexiaFont, std::optional(false));
        QVERIFY(!parseRunOptions({"phrasello", "--font", "comic"}, false, false, "auto").error.isEmpty());
    }

    void muteOnlyWhenAsked()
    {
        QVERIFY(!parseRunOptions({"phrasello"}, false, false, "auto").mute);
        QVERIFY(parseRunOptions({"phrasello", "--mute"}, false, false, "auto").mute);
        QVERIFY(!parseRunOptions({"phrasello", "--mute=yes"}, false, false, "auto").error.isEmpty());
    }

    // The games a teacher may open at start: the five by number, the two duels by name.
    void launchNamesAGameOrADuel_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("game");     // 0: refused
        QTest::addColumn<bool>("duel");
        for (int n = 1; n <= 5; ++n)
            QTest::addRow("game %d", n) << QString::number(n) << n << false;
        QTest::newRow("duel of the verbs") << "duel1" << 1 << true;
        QTest::newRow("duel of the classes") << "duel4" << 4 << true;
        QTest::newRow("no game 0") << "0" << 0 << false;
        QTest::newRow("no game 6") << "6" << 0 << false;
        QTest::newRow("the function quiz has no duel") << "duel2" << 0 << false;
        QTest::newRow("duel without a game") << "duel" << 0 << false;
        QTest::newRow("a name") << "verbes" << 0 << false;
        QTest::newRow("a space before") << " 1" << 0 << false;
        QTest::newRow("two digits") << "11" << 0 << false;
        QTest::newRow("empty") << "" << 0 << false;
    }
    void launchNamesAGameOrADuel()
    {
        QFETCH(QString, value);
        QFETCH(int, game);
        QFETCH(bool, duel);
        const RunOptions o = parseRunOptions({"phrasello", "--launch", value}, false, false, "auto");
        if (game == 0) {
            QCOMPARE(o.error, QString("--launch expects a game from 1 to 5, duel1 or duel4"));
            return;
        }
        QVERIFY2(o.error.isEmpty(), qPrintable(o.error));
        QCOMPARE(o.launch, std::optional(LaunchTarget{game, duel}));
    }

    void kioskOnlyWhenAsked()
    {
        QVERIFY(!parseRunOptions({"phrasello"}, false, false, "auto").kiosk);
        QVERIFY(!parseRunOptions({"phrasello"}, false, false, "auto").launch);
        QVERIFY(parseRunOptions({"phrasello", "--kiosque", "--launch=duel4"}, false, false, "auto").kiosk);
        QVERIFY(!parseRunOptions({"phrasello", "--kiosque=1"}, false, false, "auto").error.isEmpty());
    }

    void buildTimeDefaultsApplyUnlessOverridden()
    {
        const RunOptions defaults = parseRunOptions({"phrasello"}, true, true, "tablet");
        QVERIFY(defaults.test);
        QVERIFY(defaults.modeTestData);
        QCOMPARE(defaults.pc, std::optional<bool>(false));
        QVERIFY(!parseRunOptions({"phrasello"}, false, false, "auto").pc.has_value());
        QCOMPARE(parseRunOptions({"phrasello", "--pc"}, false, false, "tablet").pc, std::optional<bool>(true));
    }

    void badArgumentsAreReported_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("unknown") << QStringList{"phrasello", "--fly"};
        QTest::newRow("window without size") << QStringList{"phrasello", "--window"};
        QTest::newRow("window malformed") << QStringList{"phrasello", "--window", "big"};
        QTest::newRow("seed not a number") << QStringList{"phrasello", "--seed", "abc"};
        QTest::newRow("data without folder") << QStringList{"phrasello", "--data"};
        QTest::newRow("data with an empty folder") << QStringList{"phrasello", "--data="};
        QTest::newRow("carnet without file") << QStringList{"phrasello", "--carnet"};
        QTest::newRow("carnet with an empty file") << QStringList{"phrasello", "--carnet="};
        QTest::newRow("window malformed after =") << QStringList{"phrasello", "--window=big"};
        QTest::newRow("seed not a number after =") << QStringList{"phrasello", "--seed=7x"};
        QTest::newRow("a flag given a value") << QStringList{"phrasello", "--test=1"};
        QTest::newRow("folder without check-banks") << QStringList{"phrasello", "my/banks"};
        QTest::newRow("two folders to check") << QStringList{"phrasello", "--check-banks", "a", "b"};
        QTest::newRow("two folders, one after =") << QStringList{"phrasello", "--check-banks=a", "b"};
    }
    void badArgumentsAreReported()
    {
        QFETCH(QStringList, args);
        QVERIFY(!parseRunOptions(args, false, false, "auto").error.isEmpty());
    }

    // What --data may name: a readable folder holding a bank, even a broken one (the game says so).
    void dataFolderMustHoldBanks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("a folder with one bank") << "bank" << "";
        QTest::newRow("a folder with a Cycle 4 part alone") << "cycle 4 part" << "";
        QTest::newRow("a verb bank named as a Cycle 4 part") << "verb cycle 4 part" << "holds none";
        QTest::newRow("a folder whose only bank is a link to nothing") << "dangling bank" << "";
        QTest::newRow("nothing there") << "nothing" << "does not exist";
        QTest::newRow("a file") << "file" << "is not a folder";
        QTest::newRow("a named pipe") << "fifo" << "is not a folder";
        QTest::newRow("a folder without banks") << "empty" << "holds none (1/niv1.xml, 2/1.xml...)";
        QTest::newRow("game folders without their banks") << "game folders" << "holds none";
        QTest::newRow("the system's processes") << "/proc" << "holds none";
        QTest::newRow("the system's accounts") << "/etc/passwd" << "is not a folder";
    }
    void dataFolderMustHoldBanks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        QTemporaryDir tmp;
        QString folder = tmp.filePath(QStringLiteral("data"));
        if (kind.startsWith(QLatin1Char('/'))) {
            folder = kind;
        } else if (kind == QLatin1String("bank")) {
            QVERIFY(QDir().mkpath(folder + QStringLiteral("/4")));
            QFile bank(folder + QStringLiteral("/4/3.xml"));
            QVERIFY(bank.open(QIODevice::WriteOnly));
        } else if (kind == QLatin1String("cycle 4 part") || kind == QLatin1String("verb cycle 4 part")) {
            const QString part = kind.startsWith(QLatin1String("verb")) ? QStringLiteral("1/niv1-cycle4.xml") : QStringLiteral("5/2-cycle4.xml");
            QVERIFY(QDir().mkpath(folder + QLatin1Char('/') + part.section(QLatin1Char('/'), 0, 0)));
            QFile bank(folder + QLatin1Char('/') + part);
            QVERIFY(bank.open(QIODevice::WriteOnly));
        } else if (kind == QLatin1String("dangling bank")) {
            QVERIFY(QDir().mkpath(folder + QStringLiteral("/1")));
            QVERIFY(QFile::link(folder + QStringLiteral("/nowhere"), folder + QStringLiteral("/1/niv2.xml")));
        } else if (kind == QLatin1String("file")) {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(folder).constData(), 0644), 0);
        } else if (kind == QLatin1String("empty")) {
            QVERIFY(QDir().mkpath(folder));
        } else if (kind == QLatin1String("game folders")) {
            for (const char* game : {"1", "2", "3", "4", "5"})
                QVERIFY(QDir().mkpath(folder + QLatin1Char('/') + QLatin1String(game)));
        }
        const QString problem = dataFolderProblem(folder);
        QCOMPARE(problem.isEmpty(), said.isEmpty());
        QVERIFY2(problem.contains(said), qPrintable(problem));
        if (!said.isEmpty())
            QVERIFY2(problem.startsWith(QStringLiteral("--data expects a folder of banks: ") + folder), qPrintable(problem));
    }

    void unreadableDataFolderIsRefused()
    {
        QTemporaryDir tmp;
        QVERIFY(QDir().mkpath(tmp.filePath(QStringLiteral("1"))));
        QFile(tmp.filePath(QStringLiteral("1/niv1.xml"))).open(QIODevice::WriteOnly);
        QVERIFY(QFile::setPermissions(tmp.path(), QFileDevice::WriteOwner));
        if (::access(QFile::encodeName(tmp.path()).constData(), R_OK) == 0)
            QSKIP("root reads whatever the rights say");
        const QString problem = dataFolderProblem(tmp.path());
        QFile::setPermissions(tmp.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY2(problem.contains(QStringLiteral("cannot be read")), qPrintable(problem));
    }

    // Only sizes a screen has: nothing too small for a panel, nothing that is a huge image.
    void windowIsBoundedToScreenSizes_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("zeros") << "00x00" << false;
        QTest::newRow("a stamp") << "10x10" << false;
        QTest::newRow("narrower than the smallest") << "319x480" << false;
        QTest::newRow("lower than the smallest") << "640x239" << false;
        QTest::newRow("the smallest") << "320x240" << true;
        QTest::newRow("a tablet") << "1024x768" << true;
        QTest::newRow("the largest") << "7680x4320" << true;
        QTest::newRow("wider than the largest") << "7681x4320" << false;
        QTest::newRow("far past any screen") << "99999x99999" << false;
    }
    void windowIsBoundedToScreenSizes()
    {
        QFETCH(QString, size);
        QFETCH(bool, accepted);
        const RunOptions o = parseRunOptions({"phrasello", "--window", size}, false, false, "auto");
        QCOMPARE(o.error.isEmpty(), accepted);
        if (accepted) {
            QCOMPARE(o.window->width(), size.section('x', 0, 0).toInt());
            QCOMPARE(o.window->height(), size.section('x', 1, 1).toInt());
        } else {
            QVERIFY2(o.error.contains(QStringLiteral("from 320x240 to 7680x4320")), qPrintable(o.error));
        }
    }

    void checkBanksTakesAnOptionalFolder_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("folder");
        QTest::newRow("no folder: the shipped banks") << QStringList{"phrasello", "--check-banks"} << QString();
        QTest::newRow("folder after the flag") << QStringList{"phrasello", "--check-banks", "d"} << QString("d");
        QTest::newRow("folder after =") << QStringList{"phrasello", "--check-banks=my/banks"} << QString("my/banks");
        QTest::newRow("folder before the flag") << QStringList{"phrasello", "d", "--check-banks"} << QString("d");
        QTest::newRow("other options between")
            << QStringList{"phrasello", "--check-banks", "--seed", "3", "d"} << QString("d");
    }
    void checkBanksTakesAnOptionalFolder()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, folder);
        const RunOptions o = parseRunOptions(args, false, false, "auto");
        QVERIFY2(o.error.isEmpty(), qPrintable(o.error));
        QVERIFY(o.checkBanks.has_value());
        QCOMPARE(*o.checkBanks, folder);
    }

    void noCheckBanksWithoutTheFlag()
    {
        QVERIFY(!parseRunOptions({"phrasello", "--seed", "3"}, false, false, "auto").checkBanks.has_value());
    }

    void valuesMayFollowAnEqualsSign()
    {
        const RunOptions o =
            parseRunOptions({"phrasello", "--window=1920x1080", "--seed=7", "--data=/tmp/banks"}, false, false, "auto");
        QVERIFY2(o.error.isEmpty(), qPrintable(o.error));
        QCOMPARE(o.window, std::optional<QSize>(QSize(1920, 1080)));
        QCOMPARE(o.seed, std::optional<quint64>(7));
        QCOMPARE(o.dataDir, QString("/tmp/banks"));
    }

    void laterProfileWins_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("pc");
        QTest::newRow("pc then tablet") << QStringList{"phrasello", "--pc", "--tablet"} << false;
        QTest::newRow("tablet then pc") << QStringList{"phrasello", "--tablet", "--seed", "1", "--pc"} << true;
    }
    void laterProfileWins()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, pc);
        QCOMPARE(parseRunOptions(args, false, false, "auto").pc, std::optional<bool>(pc));
    }

    void helpAndVersionAreAsked_data()
    {
        QTest::addColumn<QString>("arg");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("version");
        QTest::newRow("-h") << "-h" << true << false;
        QTest::newRow("--help") << "--help" << true << false;
        QTest::newRow("-v") << "-v" << false << true;
        QTest::newRow("--version") << "--version" << false << true;
        QTest::newRow("neither") << "--test" << false << false;
    }
    void helpAndVersionAreAsked()
    {
        QFETCH(QString, arg);
        QFETCH(bool, help);
        QFETCH(bool, version);
        const RunOptions o = parseRunOptions({"phrasello", arg}, false, false, "auto");
        QVERIFY(o.error.isEmpty());
        QCOMPARE(o.help, help);
        QCOMPARE(o.version, version);
    }

    void helpNamesTheProgramAndEveryOption()
    {
        const QString help = runOptionsHelp();
        QVERIFY2(help.contains("Phrasello: French-grammar games for pupils."), qPrintable(help));
        QVERIFY2(help.contains("[options] [folder]"), qPrintable(help));
        for (const char* option : {"--test ", "--test-data-mode", "--pc", "--tablet", "--window <WxH>", "--data <DIR>",
                                   "--carnet <FILE|ADDRESS>", "postgresql://", "--seed <N>", "--launch <N>", "--kiosque", "--drive", "--check-banks",
                                   "--editeur", "-h, --help", "-v, --version"})
            QVERIFY2(help.contains(option), option);
    }
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
