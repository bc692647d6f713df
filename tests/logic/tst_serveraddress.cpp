// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A school server's address as a technician writes it, and what its errors tell the carnet.
#include <QtTest>

#include "carnet/logic/CarnetProblem.h"
#include "carnet/logic/ServerAddress.h"
#include "carnet/logic/SqlDialect.h"

class TestServerAddress : public QObject {
    Q_OBJECT
private slots:
    void addressReadsItsParts_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("sslMode");
        QTest::newRow("default port, TLS if offered") << "postgresql://ecole@serveur.lan/phrasello"
            << "postgresql://ecole@serveur.lan:5432/phrasello" << "sslmode=prefer;";
        QTest::newRow("port and TLS required") << "postgresql://ecole@10.0.0.2:6543/carnet?sslmode=require"
            << "postgresql://ecole@10.0.0.2:6543/carnet" << "sslmode=require;";
        QTest::newRow("the short scheme") << "postgres://ecole@serveur/phrasello?sslmode=verify-full"
            << "postgresql://ecole@serveur:5432/phrasello" << "sslmode=verify-full;";
    }
    void addressReadsItsParts()
    {
        QFETCH(QString, location);
        QFETCH(QString, shown);
        QFETCH(QString, sslMode);
        QVERIFY(isServerLocation(location));
        const ServerAddressParse parsed = parseServerAddress(location);
        QVERIFY2(parsed.ok, qPrintable(parsed.error));
        QCOMPARE(parsed.address.display(), shown);
        QVERIFY(parsed.address.connectOptions().startsWith(sslMode));
        QVERIFY(parsed.address.connectOptions().contains(QLatin1String("connect_timeout=3")));
    }

    void addressRefusedWithItsReason_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("said");
        QTest::newRow("a password in it") << "postgresql://ecole:secret@serveur/phrasello" << "~/.pgpass";
        QTest::newRow("no role") << "postgresql://serveur/phrasello" << "incomplète";
        QTest::newRow("no base") << "postgresql://ecole@serveur/" << "incomplète";
        QTest::newRow("TLS turned off") << "postgresql://ecole@serveur/phrasello?sslmode=disable" << "disable";
        QTest::newRow("an unknown setting") << "postgresql://ecole@serveur/phrasello?password=x" << "password";
    }
    void addressRefusedWithItsReason()
    {
        QFETCH(QString, location);
        QFETCH(QString, said);
        const ServerAddressParse parsed = parseServerAddress(location);
        QVERIFY(!parsed.ok);
        QVERIFY2(parsed.error.contains(said), qPrintable(parsed.error));
        // The refusal never repeats a password it was given.
        QVERIFY(!parsed.error.contains(QLatin1String("secret")));
    }

    void aFileIsNoServer()
    {
        for (const QString& file : {QStringLiteral("carnet.sqlite"), QStringLiteral("/tmp/postgresql/carnet.sqlite"),
                                    QString()})
            QVERIFY(!isServerLocation(file));
    }

    void serverErrorsTellWhetherToTryAgain_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<CarnetProblem>("problem");
        QTest::addColumn<bool>("lasting");
        QTest::newRow("connection lost") << "08006" << CarnetProblem::ServerUnreachable << false;
        QTest::newRow("server shutting down") << "57P01" << CarnetProblem::ServerUnreachable << false;
        QTest::newRow("no state: the link broke") << QString() << CarnetProblem::ServerUnreachable << false;
        QTest::newRow("no right on a table") << "42501" << CarnetProblem::NoRights << true;
        QTest::newRow("no schema it may use") << "3F000" << CarnetProblem::NoRights << true;
        QTest::newRow("wrong password") << "28P01" << CarnetProblem::ServerRefused << true;
        QTest::newRow("server's disk full") << "53100" << CarnetProblem::DiskFull << false;
        QTest::newRow("a statement it refuses") << "42601" << CarnetProblem::Unreadable << true;
    }
    void serverErrorsTellWhetherToTryAgain()
    {
        QFETCH(QString, state);
        QFETCH(CarnetProblem, problem);
        QFETCH(bool, lasting);
        QCOMPARE(postgresDialect().problemOf(state), problem);
        QCOMPARE(isServerRefusal(problem), lasting);
        QVERIFY(!postgresDialect().isRowRefused(state));
    }

    void aRowRefusedLeavesEitherEngineUsable()
    {
        QVERIFY(postgresDialect().isRowRefused(QStringLiteral("23505")));
        QVERIFY(postgresDialect().isRowRefused(QStringLiteral("23503")));
        QVERIFY(sqliteDialect().isRowRefused(QStringLiteral("1555")));  // SQLITE_CONSTRAINT_PRIMARYKEY
        QVERIFY(!sqliteDialect().isRowRefused(QStringLiteral("23505")));
        QCOMPARE(sqliteDialect().problemOf(QStringLiteral("13")), CarnetProblem::DiskFull);
    }
};

QTEST_GUILESS_MAIN(TestServerAddress)
#include "tst_serveraddress.moc"
