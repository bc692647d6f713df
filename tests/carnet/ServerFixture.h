// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PostgreSQL server tools/with-postgres.sh starts beside the tests: its addresses, a way to stop
// and start it, and its tables read as the school's role sees them.
#include "carnet/logic/ServerAddress.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

struct TestServer {
    ServerAddress school;
    ServerAddress bare;
    QString control;

    static TestServer fromEnvironment()
    {
        TestServer server;
        server.school = parseServerAddress(qEnvironmentVariable("PHRASELLO_TEST_POSTGRES")).address;
        server.bare = parseServerAddress(qEnvironmentVariable("PHRASELLO_TEST_POSTGRES_BARE")).address;
        server.control = qEnvironmentVariable("PHRASELLO_TEST_POSTGRES_CTL");
        return server;
    }
    bool isThere() const { return !school.host.isEmpty(); }

    bool stop() const { return QProcess::execute(control, {QStringLiteral("stop")}) == 0; }
    bool start() const { return QProcess::execute(control, {QStringLiteral("start")}) == 0; }

    // Runs `sql` as the school's role (owner of its base) and returns the first value, if any.
    QVariant value(const QString& sql) const
    {
        QVariant out;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("test-raw"));
            db.setHostName(school.host);
            db.setPort(school.port);
            db.setDatabaseName(school.database);
            db.setUserName(school.user);
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(sql) && q.next())
                    out = q.value(0);
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("test-raw"));
        return out;
    }

    // Each test starts on an empty base: the role owns its schema and may drop it.
    void empty() const
    {
        value(QStringLiteral("SET client_min_messages = warning; DROP SCHEMA public CASCADE; CREATE SCHEMA public"));
    }
};

#define SKIP_WITHOUT_SERVER(server)                                                                  \
    if (!(server).isThere())                                                                         \
        QSKIP("no PostgreSQL server: run the tests through tools/with-postgres.sh (./setup.sh test does)")
