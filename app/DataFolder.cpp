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
    const QDir program(QCoreApplication::applicationDirPath());
    const QString beside = program.filePath(name);
    if (QFileInfo(beside).isDir())
        return beside;
    const QString underPrefix = QDir::cleanPath(program.filePath(QStringLiteral("../share/phrasello/") + name));
    if (QFileInfo(underPrefix).isDir())
        return underPrefix;
    const QString installed = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                     QStringLiteral("phrasello/") + name, QStandardPaths::LocateDirectory);
    return installed.isEmpty() ? beside : installed;
}

QString userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/phrasello/dataPhrasello");
}

QStringList bankFolders(const QString& dataDirOption)
{
    if (!dataDirOption.isEmpty())
        return {dataDirOption};
    return {userDataFolder(), findBesideApplication(QStringLiteral("dataPhrasello"))};
}

DataFolderLoader::DataFolderLoader(const QString& dataDir) : disk_(QStringList{dataDir}) {}

DataFolderLoader::DataFolderLoader(const QStringList& folders) : disk_(folders) {}

void DataFolderLoader::load(const QString& relativePath, Success onSuccess, Failure onFailure)
{
    static const QString prefix = QStringLiteral("/dataPhrasello");
    QString path = relativePath;
    if (path.startsWith(prefix + QLatin1Char('/')))
        path = path.mid(prefix.size());
    disk_.load(path, std::move(onSuccess), std::move(onFailure));
}

void DataFolderLoader::finishPending()
{
    disk_.finishPending();
}
