#include "platform/FileLoader.h"

#include <QDir>
#include <QFile>
#include <QTimer>

namespace {
// Both separators count, so a path written for another system cannot climb out either.
bool climbsOut(QString relativePath)
{
    return relativePath.replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/')).contains(QStringLiteral(".."));
}
}

DiskFileLoader::DiskFileLoader(const QString& baseDir) : base_(QDir::cleanPath(QDir(baseDir).absolutePath())) {}

void DiskFileLoader::load(const QString& relativePath, Success onSuccess, Failure onFailure)
{
    QString inside = relativePath;
    while (inside.startsWith(QLatin1Char('/')))
        inside.remove(0, 1);
    QString reason;
    if (climbsOut(inside))
        reason = QStringLiteral("refused, a data path may not go up with \"..\": ") + relativePath;
    else if (inside.isEmpty())
        reason = QStringLiteral("refused, not a file: ") + relativePath;
    const QString fullPath = base_ + QLatin1Char('/') + inside;
    // Never answer before the caller has returned: it may still be issuing its other requests.
    QTimer::singleShot(0, [reason, fullPath, relativePath, ok = std::move(onSuccess), ko = std::move(onFailure)] {
        if (!reason.isEmpty()) {
            ko(reason);
            return;
        }
        QFile file(fullPath);
        if (!file.exists()) {
            ko(QStringLiteral("not found: ") + relativePath);
            return;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            ko(QStringLiteral("cannot read ") + relativePath + QStringLiteral(": ") + file.errorString());
            return;
        }
        ok(file.readAll());
    });
}
