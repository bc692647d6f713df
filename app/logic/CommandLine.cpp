// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/logic/CommandLine.h"

#include <QCommandLineParser>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <QRegularExpression>

#include "carnet/logic/ServerAddress.h"
#include "platform/logic/DataFileRead.h"
#include "sentence/logic/BankChecker.h"

namespace {
// One description of the options serves both the parsing and the help text.
struct OptionTable {
    QCommandLineOption test{QStringLiteral("test"), QStringLiteral("fixed 1024 x 768 scene, whatever the screen")};
    QCommandLineOption testDataMode{QStringLiteral("test-data-mode"),
                                    QStringLiteral("the menu offers test-data mode (file order, every sentence)")};
    QCommandLineOption pc{QStringLiteral("pc"),
                          QStringLiteral("desktop: mouse, close button (default: from this machine)")};
    QCommandLineOption tablet{QStringLiteral("tablet"),
                              QStringLiteral("tablet: touch (default: from this machine)")};
    QCommandLineOption window{QStringLiteral("window"), QStringLiteral("a window of that size instead of full screen"),
                              QStringLiteral("WxH")};
    QCommandLineOption data{QStringLiteral("data"),
                            QStringLiteral("read the banks (folders 1 to 5) from DIR, not dataPhrasello"),
                            QStringLiteral("DIR")};
    QCommandLineOption carnet{QStringLiteral("carnet"),
                              QStringLiteral("keep the pupils' carnet in FILE, not the user's own, or send it to a "
                                             "school's server: postgresql://user@host[:port]/base"),
                              QStringLiteral("FILE|ADDRESS")};
    QCommandLineOption seed{QStringLiteral("seed"),
                            QStringLiteral("seed the random generator (same seed, same series)"), QStringLiteral("N")};
    QCommandLineOption font{QStringLiteral("font"), QStringLiteral("the sentences' font: andika or opendyslexic"),
                            QStringLiteral("NAME")};
    QCommandLineOption mute{QStringLiteral("mute"), QStringLiteral("no sound (Ctrl+M switches it back on)")};
    QCommandLineOption launch{QStringLiteral("launch"),
                              QStringLiteral("open the options of game N (1 to 5, duel1, duel4) at start"),
                              QStringLiteral("N")};
    QCommandLineOption kiosk{QStringLiteral("kiosque"),
                             QStringLiteral("classroom lock: no way out but Ctrl+Alt+Q held 3 s, then the teacher's code")};
    QCommandLineOption drive{QStringLiteral("drive"),
                             QStringLiteral("automation: commands on standard input (docs/automation.md)")};
    QCommandLineOption checkBanks{QStringLiteral("check-banks"),
                                  QStringLiteral("check the banks of [folder] (default: shipped) and exit")};
    QCommandLineOption editor{QStringLiteral("editeur"), QStringLiteral("open the teachers' sentence editor")};
    QCommandLineOption help{QStringList{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("this text")};
    QCommandLineOption version{QStringList{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("the version number")};
    QCommandLineParser parser;

    // The member initialisers run before this body, so the parser receives finished options. A new
    // option needs both a member and a place in the list below: parse() refuses a name that was
    // not added.
    OptionTable()
    {
        parser.setApplicationDescription(QStringLiteral("Phrasello: French-grammar games for pupils."));
        parser.addOptions({test, testDataMode, pc, tablet, window, data, carnet, font, mute, launch, kiosk, seed, drive,
                           checkBanks, editor, help, version});
        parser.addPositionalArgument(QStringLiteral("folder"),
                                     QStringLiteral("with --check-banks: the banks folder to check"),
                                     QStringLiteral("[folder]"));
    }
};

// The parser has no options with an optional value: --check-banks is a flag and its folder the
// argument after it, so --check-banks=DIR is the same request written in one word.
QStringList withCheckBanksFolderApart(const QStringList& arguments)
{
    const QString joined = QStringLiteral("--check-banks=");
    QStringList apart;
    for (const QString& arg : arguments) {
        // "--check-banks=/tmp/b" becomes "--check-banks" and "/tmp/b". With nothing after the
        // equals sign the second argument is empty, which parseRunOptions ends up treating like
        // the bare flag.
        if (arg.startsWith(joined))
            apart << QStringLiteral("--check-banks") << arg.mid(joined.size());
        else
            apart << arg;
    }
    return apart;
}

// Sizes a screen has: smaller leaves no room for a panel, larger is no screen but a huge image.
const QSize smallestWindow(320, 240), largestWindow(7680, 4320);

// Takes two numbers around a lower-case x. Five digits at most keep toInt far from overflow. The
// limits are inclusive and each side is checked on its own: 320x240 and 1080x1920 pass, 319x240 is
// too narrow, and 4320x7680 is refused because its height is above 4320.
std::optional<QSize> parseWindowSize(const QString& text)
{
    static const QRegularExpression size(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch match = size.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize window(match.captured(1).toInt(), match.captured(2).toInt());
    if (window.width() < smallestWindow.width() || window.height() < smallestWindow.height()
        || window.width() > largestWindow.width() || window.height() > largestWindow.height())
        return std::nullopt;
    return window;
}
}

std::optional<LaunchTarget> parseLaunchTarget(const QString& text)
{
    static const QRegularExpression target(QStringLiteral("^(duel)?([1-5])$"));
    const QRegularExpressionMatch match = target.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // "duel4" captures "duel" and "4" and gives {4, true}; "4" leaves the first group unmatched
    // and gives {4, false}. "duel2" fits the pattern too, so it is the test below that refuses it.
    const LaunchTarget launch{match.captured(2).toInt(), match.hasCaptured(1)};
    // Only the verb hunt and the word-class hunt are played by two.
    if (launch.duel && launch.game != 1 && launch.game != 4)
        return std::nullopt;
    return launch;
}

// The build defaults go in first and the arguments are laid over them. The first problem ends the
// work: fail() puts its message in options.error and returns what was filled so far, so a caller
// must look at error before it relies on the other fields.
RunOptions parseRunOptions(const QStringList& arguments, bool defaultTest, bool defaultTestDataMode,
                           const QString& defaultPc)
{
    RunOptions options;
    options.test = defaultTest;
    options.modeTestData = defaultTestDataMode;
    // Any other text leaves options.pc unset, and the choice between mouse and touch is then made
    // from the machine in main().
    if (defaultPc == QLatin1String("pc"))
        options.pc = true;
    else if (defaultPc == QLatin1String("tablet"))
        options.pc = false;

    auto fail = [&](const QString& message) { options.error = message; return options; };
    OptionTable table;
    const QCommandLineParser& parser = table.parser;
    // parse() only reports, where process() would print and exit by itself; the caller keeps the
    // choice of output and exit code. It skips the first argument, so the list must begin with the
    // program's name, as argv does.
    if (!table.parser.parse(withCheckBanksFolderApart(arguments)))
        return fail(parser.errorText());

    // The flag can only switch the build default on: a build whose default is true stays in test
    // mode without it. The next line works the same way.
    options.test = options.test || parser.isSet(table.test);
    options.modeTestData = options.modeTestData || parser.isSet(table.testDataMode);
    options.drive = parser.isSet(table.drive);
    options.editor = parser.isSet(table.editor);
    options.mute = parser.isSet(table.mute);
    if (parser.isSet(table.font)) {
        const QString font = parser.value(table.font).toLower();
        if (font != QLatin1String("andika") && font != QLatin1String("opendyslexic"))
            return fail(QStringLiteral("--font expects andika or opendyslexic"));
        // An explicit "andika" stores false, which is not the same as leaving the option out:
        // false overrides the font kept from the last run, while an unset value lets main() use
        // it. The name was lower-cased above, so "Andika" passes too.
        options.dyslexiaFont = font == QLatin1String("opendyslexic");
    }
    if (parser.isSet(table.launch)) {
        options.launch = parseLaunchTarget(parser.value(table.launch));
        if (!options.launch)
            return fail(QStringLiteral("--launch expects a game from 1 to 5, duel1 or duel4"));
    }
    options.kiosk = parser.isSet(table.kiosk);
    options.help = parser.isSet(table.help);
    options.version = parser.isSet(table.version);
    // The later of --pc and --tablet wins, so a wrapper's choice can be overridden after it.
    for (const QString& name : parser.optionNames()) {
        // optionNames() follows the order of the command line, so "--pc --tablet" ends with pc
        // false. When neither is given, no branch runs and the default set above stands.
        if (name == QLatin1String("pc"))
            options.pc = true;
        else if (name == QLatin1String("tablet"))
            options.pc = false;
    }
    if (parser.isSet(table.window)) {
        options.window = parseWindowSize(parser.value(table.window));
        if (!options.window)
            return fail(QStringLiteral("--window expects WIDTHxHEIGHT from %1x%2 to %3x%4, for example 1024x768")
                            .arg(smallestWindow.width())
                            .arg(smallestWindow.height())
                            .arg(largestWindow.width())
                            .arg(largestWindow.height()));
    }
    if (parser.isSet(table.data)) {
        options.dataDir = parser.value(table.data);
        // An empty dataDir is how the rest of the program knows that --data was not given, so an
        // empty value has to fail here or it would be ignored without a word.
        if (options.dataDir.isEmpty())
            return fail(QStringLiteral("--data expects a folder"));
    }
    if (parser.isSet(table.carnet)) {
        options.carnetFile = parser.value(table.carnet);
        if (options.carnetFile->isEmpty())
            return fail(QStringLiteral("--carnet expects a file or a postgresql:// address"));
        if (isServerLocation(*options.carnetFile)) {
            const ServerAddressParse server = parseServerAddress(*options.carnetFile);
            if (!server.ok)
                return fail(QStringLiteral("--carnet: ") + server.error);
            options.carnetServer = server.address;
            // At most one of carnetFile and carnetServer is set on return. If the address stayed
            // in carnetFile, main() would open it as the name of a local file; once reset, the
            // usual file is used beside the server.
            options.carnetFile.reset();
        }
    }
    if (parser.isSet(table.seed)) {
        bool ok = false;
        // toULongLong returns 0 on failure as well, so ok is what separates "--seed 0", a valid
        // seed, from letters, a negative number or one too large for 64 bits.
        options.seed = parser.value(table.seed).toULongLong(&ok);
        if (!ok)
            return fail(QStringLiteral("--seed expects a whole number"));
    }
    const QStringList folders = parser.positionalArguments();
    // The count is tested before the presence of --check-banks, so two stray folders get this
    // message even without that option.
    if (folders.size() > 1)
        return fail(QStringLiteral("--check-banks checks one folder at a time"));
    if (!folders.isEmpty() && !parser.isSet(table.checkBanks))
        return fail(QStringLiteral("a folder is read only with --check-banks: ") + folders.first());
    // value(0) gives an empty string when no folder follows. checkBanks is then set but empty,
    // which asks for the check without naming a folder; unset means that no check was asked for.
    if (parser.isSet(table.checkBanks))
        options.checkBanks = folders.value(0);
    return options;
}

// The tests go from the general to the particular: the path exists, is a folder, can be read,
// holds a bank. Each one relies on those before it, and the first that fails gives the message.
// stat() follows symbolic links, so a link to a folder is accepted.
QString dataFolderProblem(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct stat found {};
    if (::stat(path.constData(), &found) != 0)
        return QStringLiteral("--data expects a folder of banks: %1 does not exist (%2)")
            .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISDIR(found.st_mode))
        return QStringLiteral("--data expects a folder of banks: %1 is not a folder").arg(folder);
    // Both rights are needed on a folder: read to list its names, execute to reach the files
    // inside.
    if (::access(path.constData(), R_OK | X_OK) != 0)
        return QStringLiteral("--data expects a folder of banks: %1 cannot be read (%2)")
            .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    // The banks of games 2 to 5 may be there at Cycle 4 alone.
    QStringList banks = expectedBankPaths();
    // The loop runs over a second list from expectedBankPaths(), so appending to banks does not
    // disturb it. A path such as 2/1.xml adds 2/1-cycle4.xml beside itself, while paths under 1/
    // add nothing. The copy is there because replace() changes the string it is called on.
    for (const QString& bank : expectedBankPaths())
        if (!bank.startsWith(QLatin1String("1/")))
            banks << QString(bank).replace(QStringLiteral(".xml"), QStringLiteral("-cycle4.xml"));
    // Each name is looked up in this folder alone, and an index of 0 or more counts as found. One
    // hit is enough; the other banks may be absent.
    if (std::none_of(banks.cbegin(), banks.cend(), [&](const QString& bank) { return folderHolding({folder}, bank) >= 0; }))
        return QStringLiteral("--data expects a folder of banks: %1 holds none (1/niv1.xml, 2/1.xml...)").arg(folder);
    return {};
}

// Builds a table of its own that has parsed nothing, since the text depends on the declared
// options and not on the arguments received. It can therefore be called after a failed parse.
QString runOptionsHelp()
{
    return OptionTable().parser.helpText();
}
