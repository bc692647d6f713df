// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/logic/BankCatalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "kit/logic/CategoryGames.h"

// The first group of the pattern gives the number: the level for the verb hunt, the category for
// the other games. The category table is consulted only for those others.
std::optional<BankKind> kindOfBankFile(BankGame game, const QString& fileName)
{
    static const QRegularExpression levelFile(QStringLiteral("^niv([12])\\.xml$"));
    // One or two digits with no leading zero, then at most one dash and plain letters or digits:
    // "0.xml", "03.xml" and "3-cycle-4.xml" are refused.
    static const QRegularExpression categoryFile(QStringLiteral("^([1-9][0-9]?)(-[A-Za-z0-9]+)?\\.xml$"));
    const QRegularExpression& pattern = game == BankGame::VerbHunt ? levelFile : categoryFile;
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    const int number = match.captured(1).toInt();
    // The number is an index into the names, so it must stay below their count: with 6 names, 5
    // passes and 6 doesn't.
    if (game != BankGame::VerbHunt && number >= categoryGame(int(game)).names.size())
        return std::nullopt;
    return BankKind{game, number};
}

QList<BankRef> banksOfGame(BankGame game, const QString& userFolder, const QString& shippedFolder)
{
    QList<BankRef> banks;
    const QString gameFolder = QString::number(int(game));
    // The two folders are merged by relative path: a "3/2.xml" present in both gives one bank,
    // with teachersOwn set.
    for (const QString& folder : {shippedFolder, userFolder}) {
        // An empty folder name would make the path "/3", at the root of the disk.
        if (folder.isEmpty())
            continue;
        const QDir dir(folder + QLatin1Char('/') + gameFolder);
        for (const QString& name : dir.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
            const auto kind = kindOfBankFile(game, name);
            if (!kind)
                continue;
            const QString relative = gameFolder + QLatin1Char('/') + name;
            const auto known = std::find_if(banks.begin(), banks.end(),
                                            [&](const BankRef& b) { return b.relativePath == relative; });
            const bool own = folder == userFolder;
            if (known != banks.end())
                known->teachersOwn = known->teachersOwn || own;
            else
                banks.append({*kind, relative, own});
        }
    }
    std::sort(banks.begin(), banks.end(), [](const BankRef& a, const BankRef& b) {
        if (a.kind.number != b.kind.number)
            return a.kind.number < b.kind.number;
        // The shorter path goes first, so "3/3.xml" comes before "3/3-cycle4.xml". Comparing the
        // text alone would reverse them, as "-" sorts before ".".
        return a.relativePath.size() != b.relativePath.size() ? a.relativePath.size() < b.relativePath.size()
                                                              : a.relativePath < b.relativePath;
    });
    return banks;
}

QString categoryTitle(BankGame game, int category)
{
    QString name = categoryGame(int(game)).names.value(category);
    if (name.startsWith(QStringLiteral("Epi")))
        name.replace(0, 1, QStringLiteral("É"));
    return name;
}

QString bankTitle(const BankRef& bank)
{
    if (bank.kind.game == BankGame::VerbHunt)
        return QStringLiteral("Niveau %1").arg(bank.kind.number);
    QString title = QStringLiteral("Banque %1 : %2").arg(bank.kind.number).arg(categoryTitle(bank.kind.game, bank.kind.number));
    // Takes off both the game's folder and ".xml": "3/3-cycle4.xml" gives "3-cycle4".
    const QString base = QFileInfo(bank.relativePath).completeBaseName();
    const qsizetype dash = base.indexOf(QLatin1Char('-'));
    if (dash > 0) {
        // "cycle4" is read "cycle 4".
        static const QRegularExpression letterThenDigit(QStringLiteral("(?<=[A-Za-z])(?=[0-9])"));
        // The pattern matches a place between two characters, not a character, so replacing it
        // only inserts the space: "cycle4" becomes " (cycle 4)" in the title.
        title += QStringLiteral(" (%1)").arg(base.mid(dash + 1).replace(letterThenDigit, QStringLiteral(" ")));
    }
    return title;
}

QString readPathOf(const BankRef& bank, const QString& userFolder, const QString& shippedFolder)
{
    // Looks at the disk on each call instead of trusting teachersOwn, so a copy saved since the
    // list was made is found. With no copy, the shipped path is returned without checking that it
    // exists.
    const QString own = writePathOf(bank, userFolder);
    if (QFileInfo(own).isFile())
        return own;
    return shippedFolder + QLatin1Char('/') + bank.relativePath;
}

QString writePathOf(const BankRef& bank, const QString& userFolder)
{
    return userFolder + QLatin1Char('/') + bank.relativePath;
}
