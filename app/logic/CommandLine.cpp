#include "app/logic/CommandLine.h"

#include <QRegularExpression>
#include <QSize>

RunOptions parseRunOptions(const QStringList& arguments, bool defaultTest, bool defaultTestDataMode,
                           const QString& defaultPc)
{
    RunOptions options;
    options.test = defaultTest;
    options.modeTestData = defaultTestDataMode;
    if (defaultPc == QLatin1String("pc"))
        options.pc = true;
    else if (defaultPc == QLatin1String("tablet"))
        options.pc = false;

    auto fail = [&](const QString& message) { options.error = message; return options; };
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments[++i];
        };
        if (arg == QLatin1String("--test")) {
            options.test = true;
        } else if (arg == QLatin1String("--test-data-mode")) {
            options.modeTestData = true;
        } else if (arg == QLatin1String("--pc")) {
            options.pc = true;
        } else if (arg == QLatin1String("--tablet")) {
            options.pc = false;
        } else if (arg == QLatin1String("--drive")) {
            options.drive = true;
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            options.help = true;
        } else if (arg == QLatin1String("--window")) {
            const auto v = value();
            static const QRegularExpression size(QStringLiteral("^(\\d{2,5})x(\\d{2,5})$"));
            const auto match = v ? size.match(*v) : QRegularExpressionMatch();
            if (!match.hasMatch())
                return fail(QStringLiteral("--window expects WIDTHxHEIGHT, for example 1024x768"));
            options.window = QSize(match.captured(1).toInt(), match.captured(2).toInt());
        } else if (arg == QLatin1String("--data")) {
            const auto v = value();
            if (!v || v->isEmpty())
                return fail(QStringLiteral("--data expects a folder"));
            options.dataDir = *v;
        } else if (arg == QLatin1String("--seed")) {
            const auto v = value();
            bool ok = false;
            const quint64 seed = v ? v->toULongLong(&ok) : 0;
            if (!ok)
                return fail(QStringLiteral("--seed expects a whole number"));
            options.seed = seed;
        } else if (arg == QLatin1String("--check-banks")) {
            options.checkBanks = QString();
            if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1String("--")))
                options.checkBanks = arguments[++i];
        } else {
            return fail(QStringLiteral("unknown option: ") + arg);
        }
    }
    return options;
}

QString runOptionsHelp()
{
    return QStringLiteral(
        "Usage: phrasello [options]\n"
        "  --test              fixed 1024 x 768 scene, whatever the screen\n"
        "  --test-data-mode    the menu offers test-data mode (banks in file order, every sentence asked)\n"
        "  --pc | --tablet     desktop (mouse, close button) or tablet (touch); default: what this machine is\n"
        "  --window WxH        a window of that size instead of full screen\n"
        "  --data DIR          read the sentence banks from DIR (folders 1 to 5) instead of dataPhrasello\n"
        "  --seed N            seed the random generator (same seed, same series)\n"
        "  --drive             automation mode: commands on standard input (see docs/automation.md)\n"
        "  --check-banks [DIR] check the sentence banks of DIR (default: the shipped ones) and exit\n"
        "  --help              this text\n");
}
