// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the carnet's SQL says differently on SQLite and on a school's PostgreSQL server, named
// here once; the schema and every query elsewhere are written for both.
#include <QString>
#include <QStringList>

enum class SqlEngine { Sqlite, Postgres };

struct SqlDialect {
    SqlEngine engine = SqlEngine::Sqlite;

    // Statements run on every new connection, before anything else.
    QStringList sessionSetup() const;
    // Reading and writing the schema's version.
    QString readVersion() const;
    QString writeVersion(int version) const;
    // The schema's own words for a type: ${DOUBLE} and ${BLOB} in a statement become these.
    QString withTypes(const QString& statement) const;
};

SqlDialect sqliteDialect();
SqlDialect postgresDialect();
