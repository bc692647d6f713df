#include "app/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString findBesideApplication(const QString& name)
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (QFileInfo(beside).isDir())
        return beside;
    return QDir(QStringLiteral(PHRASELLO_SOURCE_DIR)).filePath(name);
}

DataFolderLoader::DataFolderLoader(const QString& dataDir) : disk_(dataDir) {}

void DataFolderLoader::load(const QString& relativePath, Success onSuccess, Failure onFailure)
{
    static const QString prefix = QStringLiteral("/dataPhrasello");
    QString path = relativePath;
    if (path.startsWith(prefix + QLatin1Char('/')))
        path = path.mid(prefix.size());
    disk_.load(path, std::move(onSuccess), std::move(onFailure));
}
