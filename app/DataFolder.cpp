// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// Beside the program in a build folder; once installed, share/phrasello/<name> under its
// prefix or in the XDG data folders (/usr/share, /usr/local/share...).
QString findBesideApplication(const QString& name)
{
    // The first of the three places that is a folder wins; a plain file of that name does not
    // count.
    const QDir program(QCoreApplication::applicationDirPath());
    const QString beside = program.filePath(name);
    if (QFileInfo(beside).isDir())
        return beside;
    // For a program in /opt/phrasello/bin, "assets" gives /opt/phrasello/share/phrasello/assets.
    const QString underPrefix = QDir::cleanPath(program.filePath(QStringLiteral("../share/phrasello/") + name));
    if (QFileInfo(underPrefix).isDir())
        return underPrefix;
    const QString installed = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                     QStringLiteral("phrasello/") + name, QStandardPaths::LocateDirectory);
    // With no folder found, the path beside the program is returned all the same, so the result is
    // not proof that the folder exists.
    return installed.isEmpty() ? beside : installed;
}

// Only builds the path: the folder is neither created nor checked.
QString userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/phrasello/dataPhrasello");
}

QStringList bankFolders(const QString& dataDirOption)
{
    // A list of one, which also makes ownFileServing answer with an empty path.
    if (!dataDirOption.isEmpty())
        return {dataDirOption};
    return {userDataFolder(), findBesideApplication(QStringLiteral("dataPhrasello"))};
}

DataFolderLoader::DataFolderLoader(const QString& dataDir) : DataFolderLoader(QStringList{dataDir}) {}

// Both members get the same list in the same order, because ownFileServing works out from folders_
// what disk_ would serve.
DataFolderLoader::DataFolderLoader(const QStringList& folders) : disk_(folders), folders_(folders) {}

// Turns "/dataPhrasello/1/a.txt" into "/1/a.txt", keeping the slash. The slash is part of the
// test, so "/dataPhrasello2/a.txt" passes through unchanged.
static QString insideDataFolder(const QString& relativePath)
{
    static const QString prefix = QStringLiteral("/dataPhrasello");
    if (relativePath.startsWith(prefix + QLatin1Char('/')))
        return relativePath.mid(prefix.size());
    return relativePath;
}

void DataFolderLoader::load(const QString& relativePath, Success onSuccess, Failure onFailure)
{
    disk_.load(insideDataFolder(relativePath), std::move(onSuccess), std::move(onFailure));
}

void DataFolderLoader::loadPrepared(const QString& relativePath, Prepare prepare, PreparedSuccess onSuccess, Failure onFailure)
{
    disk_.loadPrepared(insideDataFolder(relativePath), std::move(prepare), std::move(onSuccess), std::move(onFailure));
}

QString DataFolderLoader::ownFileServing(const QString& relativePath) const
{
    QString inside = insideDataFolder(relativePath);
    // Qt's absoluteFilePath returns a path with a leading slash as it stands, which would lose the
    // folder.
    while (inside.startsWith(QLatin1Char('/')))
        inside.remove(0, 1);
    // Index 0 is the teacher's folder, and it counts as such only when another folder stands
    // behind it.
    if (folders_.size() < 2 || folderHolding(folders_, inside) != 0)
        return {};
    return QDir::cleanPath(QDir(folders_.first()).absoluteFilePath(inside));
}

void DataFolderLoader::finishPending()
{
    disk_.finishPending();
}
