// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the carnet's SQL says differently on SQLite and on a school's PostgreSQL server, named
// here once; the schema and every query elsewhere are written for both.
#include "carnet/logic/CarnetProblem.h"

#include <QString>
#include <QStringList>

enum class SqlEngine { Sqlite, Postgres };

struct SqlDialect {
    SqlEngine engine = SqlEngine::Sqlite;

    // Qt SQL's driver for the engine.
    QString driver() const;
    // Statements run on every new connection, before anything else.
    QStringList sessionSetup() const;
    // Run in one transaction before the version is first read: where the version is kept.
    QStringList versionSetup() const;
    // Reading and writing the schema's version.
    QString readVersion() const;
    QString writeVersion(int version) const;
    // A check of the file's pages before anything is written; empty where the engine keeps it itself.
    QString integrityCheck() const;
    // Taken at the start of a migration's transaction: two tablets starting together migrate once.
    QString migrationLock() const;
    // The schema's own words for a type: ${DOUBLE} and ${BLOB} in a statement become these.
    QString withTypes(const QString& statement) const;
    // The driver's native error code of a failed statement: a row the schema refused (written twice,
    // of no known parent), which leaves the database usable; or why the database cannot be used.
    bool isRowRefused(const QString& nativeCode) const;
    CarnetProblem problemOf(const QString& nativeCode) const;
};

SqlDialect sqliteDialect();
SqlDialect postgresDialect();
