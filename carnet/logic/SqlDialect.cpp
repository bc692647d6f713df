// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "carnet/logic/SqlDialect.h"

QStringList SqlDialect::sessionSetup() const
{
    if (engine == SqlEngine::Postgres)
        return {QStringLiteral("CREATE TABLE IF NOT EXISTS carnet_version (version INTEGER NOT NULL)")};
    // One copy of the program holds the file: a second one finds it locked instead of writing beside it.
    // In WAL mode a committed answer survives the process being killed; NORMAL spares an fsync per answer,
    // and a power cut loses at most the last answers, never the file.
    return {QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"), QStringLiteral("PRAGMA journal_mode = WAL"),
            QStringLiteral("PRAGMA synchronous = NORMAL"), QStringLiteral("PRAGMA foreign_keys = ON")};
}

QString SqlDialect::readVersion() const
{
    return engine == SqlEngine::Postgres ? QStringLiteral("SELECT COALESCE(MAX(version), 0) FROM carnet_version")
                                         : QStringLiteral("PRAGMA user_version");
}

QString SqlDialect::writeVersion(int version) const
{
    if (engine == SqlEngine::Postgres)
        return QStringLiteral("INSERT INTO carnet_version (version) VALUES (%1)").arg(version);
    return QStringLiteral("PRAGMA user_version = %1").arg(version);
}

QString SqlDialect::withTypes(const QString& statement) const
{
    const bool postgres = engine == SqlEngine::Postgres;
    QString out = statement;
    out.replace(QStringLiteral("${DOUBLE}"), postgres ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("REAL"));
    out.replace(QStringLiteral("${BLOB}"), postgres ? QStringLiteral("BYTEA") : QStringLiteral("BLOB"));
    return out;
}

SqlDialect sqliteDialect()
{
    return {SqlEngine::Sqlite};
}

SqlDialect postgresDialect()
{
    return {SqlEngine::Postgres};
}
