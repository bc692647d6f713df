// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "carnet/logic/SqlDialect.h"

namespace {
constexpr int sqliteConstraint = 19;
// Any number: the key of the server's lock held while a migration runs.
constexpr int migrationLockKey = 28'1707;
} // namespace

QString SqlDialect::driver() const
{
    return engine == SqlEngine::Postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
}

QStringList SqlDialect::sessionSetup() const
{
    if (engine == SqlEngine::Postgres)
        return {QStringLiteral("SET client_min_messages = warning")};
    // One copy of the program holds the file: a second one finds it locked instead of writing beside it.
    // In WAL mode a committed answer survives the process being killed; NORMAL spares an fsync per answer,
    // and a power cut loses at most the last answers, never the file.
    return {QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"), QStringLiteral("PRAGMA journal_mode = WAL"),
            QStringLiteral("PRAGMA synchronous = NORMAL"), QStringLiteral("PRAGMA foreign_keys = ON")};
}

QStringList SqlDialect::versionSetup() const
{
    // Under the migrations' lock: two tablets starting together would make the table twice.
    if (engine == SqlEngine::Postgres)
        return {migrationLock(), QStringLiteral("CREATE TABLE IF NOT EXISTS carnet_version (version INTEGER NOT NULL)")};
    return {};
}

QString SqlDialect::readVersion() const
{
    return engine == SqlEngine::Postgres ? QStringLiteral("SELECT COALESCE(MAX(version), 0) FROM carnet_version")
                                         : QStringLiteral("PRAGMA user_version");
}

QString SqlDialect::writeVersion(int version) const
{
    // Written again at each start to find a missing right at once: the server keeps one row per version.
    if (engine == SqlEngine::Postgres)
        return QStringLiteral("INSERT INTO carnet_version (version) SELECT %1"
                              " WHERE NOT EXISTS (SELECT 1 FROM carnet_version WHERE version >= %1)").arg(version);
    return QStringLiteral("PRAGMA user_version = %1").arg(version);
}

QString SqlDialect::integrityCheck() const
{
    return engine == SqlEngine::Postgres ? QString() : QStringLiteral("PRAGMA quick_check");
}

QString SqlDialect::migrationLock() const
{
    return engine == SqlEngine::Postgres ? QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(migrationLockKey)
                                         : QString();
}

QString SqlDialect::withTypes(const QString& statement) const
{
    const bool postgres = engine == SqlEngine::Postgres;
    QString out = statement;
    out.replace(QStringLiteral("${DOUBLE}"), postgres ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("REAL"));
    out.replace(QStringLiteral("${BLOB}"), postgres ? QStringLiteral("BYTEA") : QStringLiteral("BLOB"));
    return out;
}

bool SqlDialect::isRowRefused(const QString& nativeCode) const
{
    // PostgreSQL's SQLSTATE class 23 is integrity constraint violation.
    if (engine == SqlEngine::Postgres)
        return nativeCode.size() == 5 && nativeCode.startsWith(QLatin1String("23"));
    bool isNumber = false;
    const int code = nativeCode.toInt(&isNumber);
    return isNumber && (code & 0xff) == sqliteConstraint;
}

CarnetProblem SqlDialect::problemOf(const QString& nativeCode) const
{
    if (engine == SqlEngine::Postgres)
        return problemOfSqlState(nativeCode);
    bool isNumber = false;
    const int code = nativeCode.toInt(&isNumber);
    return isNumber ? problemOfSqliteCode(code) : CarnetProblem::Unreadable;
}

SqlDialect sqliteDialect()
{
    return {SqlEngine::Sqlite};
}

SqlDialect postgresDialect()
{
    return {SqlEngine::Postgres};
}
