// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The carnet on a real PostgreSQL server on the loopback address (tools/with-postgres.sh): the schema
// and its migrations there, devices sending their answers through a server that comes and goes, a
// pupil made offline, and a role the server lets in without rights.
#include <QtTest>

#include "CarnetFixtures.h"
#include "ServerFixture.h"
#include "carnet/Carnet.h"
#include "carnet/logic/Schema.h"

#include <QElapsedTimer>

namespace {
// An upper limit, not a delay: the QTRY macros go on as soon as the comparison holds. It leaves
// room for a server restart and the device's next tries.
constexpr int arrivalMs = 15'000;

// A device: its own carnet file, sending to the school's server, trying again quickly.
struct Device {
    Carnet carnet;
    Device(const QString& file, const ServerAddress& server, const QString& className)
    {
        carnet.openWithServer(file, server, className);
        // A low limit on the retry wait lets a device find a restarted server well within
        // `arrivalMs`.
        carnet.setServerRetryLimitMs(200);
    }
};

QList<AnswerRecord> answersOf(const SeriesRecord& s, int count, qint64 from)
{
    // Every third answer, starting with the first, is wrong (COI for COD) and the others are
    // right. Nine answers thus give 3 wrong and 6 right, for 6 points; six give 4 points, and
    // twenty give 13. The scores passed to `endSeries` and the totals in the tests rest on this
    // pattern.
    QList<AnswerRecord> out;
    for (int i = 0; i < count; ++i)
        out << answerIn(s, i, QStringLiteral("COD"), i % 3 ? QStringLiteral("COD") : QStringLiteral("COI"),
                        i % 3 ? Outcome::Right : Outcome::Wrong, from + i);
    return out;
}
} // namespace

class TestCarnetServer : public QObject {
    Q_OBJECT
    TestServer server = TestServer::fromEnvironment();

    // A query that fails, or finds no table yet, gives an invalid value that reads as 0. The QTRY
    // checks can therefore poll before a device has made the schema, and they wait for counts
    // other than 0 so as not to pass too early.
    int onServer(const QString& sql) { return server.value(sql).toInt(); }

private slots:
    void init()
    {
        // A skip in `init` also skips the test it prepares.
        SKIP_WITHOUT_SERVER(server);
        // A test that failed with the server stopped leaves it so.
        if (!server.value(QStringLiteral("SELECT 1")).isValid())
            QVERIFY(server.start());
        // Comes after the restart above, since dropping the schema needs a server that answers.
        // The next store to open then builds its tables from nothing.
        server.empty();
    }

    void schemaMigratesOnTheServerKeepingItsRows()
    {
        const Profile lea = pupil(QStringLiteral("Léa"));
        {
            // The second argument stops the schema at version 2, to give a base that the current
            // version has to migrate. The block closes this connection before the newer store
            // opens.
            SqlCarnetStore v2(server.school, 2);
            QCOMPARE(v2.problem(), CarnetProblem::None);
            QCOMPARE(v2.schemaVersion(), 2);
        }
        // Four values given by position: the version 2 table has four columns and no class name.
        // The row goes in behind the store's back, and after the migration it must come out with
        // an empty class.
        server.value(QStringLiteral("INSERT INTO profiles VALUES ('%1', 'Léa', 1, 5)").arg(lea.id));
        SqlCarnetStore store(server.school);
        QCOMPARE(store.problem(), CarnetProblem::None);
        QCOMPARE(store.schemaVersion(), carnetSchemaVersion);
        QCOMPARE(store.profiles().size(), 1);
        QCOMPARE(store.profiles()[0].className, QString());
        // The same queries as on a device's file, on the server's types.
        const SeriesRecord s = seriesOf(lea, 2, 1'780'000'000'000);
        QVERIFY(store.addSeries(s));
        for (const AnswerRecord& a : answersOf(s, 6, 1'780'000'000'000))
            QVERIFY(store.addAnswer(a));
        // An answer already stored is refused with false, yet the store reports no problem: a
        // duplicate is not a failure of the server.
        QVERIFY(!store.addAnswer(store.lastSeriesAnswers(lea.id, 1)[0][0]));
        QCOMPARE(store.problem(), CarnetProblem::None);
        const QList<PupilSummary> summary = store.pupilSummaries();
        QCOMPARE(summary.size(), 1);
        QCOMPARE(summary[0].answers, 6);
        // Of six answers, those at 0 and 3 are wrong, which leaves 4 right at one point each.
        QCOMPARE(summary[0].points, 4.0);
        // Two cells, COD answered COI and COD answered COD.
        QCOMPARE(store.confusions(Scope::pupil(lea.id), CategoryKind::Function).size(), 2);
        // Only two sentences were missed, fewer than the three asked for.
        QCOMPARE(store.mostMissed(Scope::classWide(), 3).size(), 2);
        // Opened again, nothing is migrated twice.
        SqlCarnetStore again(server.school);
        QCOMPARE(again.problem(), CarnetProblem::None);
        // The table holds one row for each version reached, so a migration run twice would show as
        // a row too many.
        QCOMPARE(onServer(QStringLiteral("SELECT COUNT(*) FROM carnet_version")), carnetSchemaVersion);
    }

    // The test server offers TLS, as Debian's does: taken by default, and insisted on when asked.
    void tlsTakenWhenTheServerOffersIt_data()
    {
        QTest::addColumn<QString>("sslMode");
        QTest::newRow("prefer, the default") << QStringLiteral("prefer");
        QTest::newRow("require") << QStringLiteral("require");
    }
    void tlsTakenWhenTheServerOffersIt()
    {
        QFETCH(QString, sslMode);
        // A copy, so that the changed mode does not reach the tests that follow.
        ServerAddress address = server.school;
        address.sslMode = sslMode;
        SqlCarnetStore store(address);
        QCOMPARE(store.problem(), CarnetProblem::None);
        QVERIFY(store.usesTls());
    }

    void twoDevicesMergeOnTheServerEachAnswerOnce()
    {
        QTemporaryDir dir;
        Device first(dir.filePath(QStringLiteral("a.sqlite")), server.school, QStringLiteral("CM2 A"));
        Device second(dir.filePath(QStringLiteral("b.sqlite")), server.school, QStringLiteral("CM2 A"));
        const Profile lea = first.carnet.createProfile(QStringLiteral("Léa"), 2);
        const Profile tom = second.carnet.createProfile(QStringLiteral("Tom"), 5);
        int points = 0;
        // The pairs hold pointers because a Device contains a QObject, which cannot be copied.
        for (auto [device, who] : {std::pair{&first, lea}, std::pair{&second, tom}}) {
            SeriesRecord s;
            s.profileId = who.id;
            s.game = 2;
            s.id = device->carnet.beginSeries(s);
            for (const AnswerRecord& a : answersOf(s, 9, 1'780'000'000'000)) {
                device->carnet.recordAnswer(a);
                // The total is an int, which loses nothing here: `answersOf` makes only answers
                // worth 0 or 1, never a half.
                points += a.points;
            }
            device->carnet.endSeries(s.id, SeriesEnd::Finished, 6);
        }
        // A pupil of another class, whom the class's screens leave out.
        Device otherClass(dir.filePath(QStringLiteral("c.sqlite")), server.school, QStringLiteral("CM1"));
        SeriesRecord elsewhere;
        elsewhere.profileId = otherClass.carnet.createProfile(QStringLiteral("Ali"), 3).id;
        elsewhere.id = otherClass.carnet.beginSeries(elsewhere);
        for (const AnswerRecord& a : answersOf(elsewhere, 4, 1'780'000'000'000))
            otherClass.carnet.recordAnswer(a);
        otherClass.carnet.endSeries(elsewhere.id, SeriesEnd::Finished, 2);
        // The ended series are awaited first, then the empty queues. A queue can also read 0
        // before the device has taken in its writes, so that check alone would prove little.
        QTRY_COMPARE_WITH_TIMEOUT(onServer(QStringLiteral("SELECT COUNT(*) FROM series WHERE ending = 1")), 3, arrivalMs);
        QTRY_COMPARE_WITH_TIMEOUT(first.carnet.answersWaiting() + second.carnet.answersWaiting(), 0, arrivalMs);
        QTRY_COMPARE_WITH_TIMEOUT(first.carnet.serverState(), ServerState::Online, arrivalMs);
        // Nine answers from each of the two CM2 A devices and four from the CM1 one.
        QCOMPARE(onServer(QStringLiteral("SELECT COUNT(*) FROM answers")), 22);
        QCOMPARE(onServer(QStringLiteral("SELECT COUNT(*) FROM series WHERE questions_asked = 9")), 2);

        // A batch sent again (the device stopped before it forgot it) adds nothing.
        SqlCarnetStore direct(server.school);
        SqlCarnetStore copyOfFirst(dir.filePath(QStringLiteral("copy.sqlite")));
        OutboxBatch resent;
        // The batch is rebuilt from what the server itself holds, so its pupil, series and answers
        // are all there already. `mergeBatch` must still return true, because a device that was
        // told of a failure would keep sending.
        resent.parentProfiles = {lea};
        resent.series = direct.series(Scope::pupil(lea.id));
        for (const QList<AnswerRecord>& series : direct.lastSeriesAnswers(lea.id, 1))
            resent.answers << series;
        QCOMPARE(resent.answers.size(), 9);
        QVERIFY(direct.mergeBatch(resent));
        QCOMPARE(onServer(QStringLiteral("SELECT COUNT(*) FROM answers")), 22);
        // Six points for each series. Merging a series again must not add to its score or to its
        // count of questions.
        QCOMPARE(onServer(QStringLiteral("SELECT SUM(score) FROM series WHERE questions_asked = 9")), 12);

        // The teacher's screen, on a third machine, reads both devices' pupils from the server.
        Device teacher(dir.filePath(QStringLiteral("t.sqlite")), server.school, QStringLiteral("CM2 A"));
        QTRY_COMPARE_WITH_TIMEOUT(teacher.carnet.serverState(), ServerState::Online, arrivalMs);
        const QList<PupilSummary> pupils = teacher.carnet.pupilSummaries();
        QCOMPARE(pupils.size(), 2);
        QCOMPARE(pupils[0].profile.firstName, QStringLiteral("Léa"));
        // The 18 answers of Léa and Tom: the CM1 pupil's four are left out, although the list of
        // class names below does include that class.
        QCOMPARE(pupils[0].answers + pupils[1].answers, 18);
        QCOMPARE(pupils[0].points + pupils[1].points, double(points));
        QCOMPARE(teacher.carnet.serverClassNames(), (QStringList{QStringLiteral("CM1"), QStringLiteral("CM2 A")}));
        const ReportData printed = teacher.carnet.reportData(Scope::classWide());
        QCOMPARE(printed.pupils.size(), 2);
        // The printed report and the screen get their table by different calls, so both are
        // checked. Right answers are cells too: 12 times COD for COD and 6 times COI for COD make
        // 18.
        for (const QList<ConfusionCell>& table : {printed.functionConfusions,
                                                  teacher.carnet.confusions(Scope::classWide(), CategoryKind::Function)}) {
            int confused = 0;
            for (const ConfusionCell& cell : table)
                confused += cell.count;
            QCOMPARE(confused, 18);
        }
        // And each tablet now lists the whole class, kept on the device.
        QTRY_COMPARE_WITH_TIMEOUT(teacher.carnet.profiles().size(), 2, arrivalMs);
    }

    void serverStoppedMidSeriesLosesNothingAndNeverHoldsTheCaller()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("tablette.sqlite"));
        Device tablet(file, server.school, QStringLiteral("6e B"));
        // Connected before the first exchange, to count the changes of state over the whole test.
        QSignalSpy states(&tablet.carnet, &Carnet::serverStateChanged);
        const Profile lea = tablet.carnet.createProfile(QStringLiteral("Léa"), 1);
        SeriesRecord s;
        s.profileId = lea.id;
        s.id = tablet.carnet.beginSeries(s);
        const QList<AnswerRecord> answers = answersOf(s, 20, 1'780'000'000'000);
        qint64 longestCallNs = 0;
        auto answer = [&](int i) {
            QElapsedTimer call;
            call.start();
            tablet.carnet.recordAnswer(answers[i]);
            // The clock is read before `qWait`, so only `recordAnswer` is measured. The short wait
            // lets the event loop run between answers, as it does in play.
            longestCallNs = std::max(longestCallNs, call.nsecsElapsed());
            QTest::qWait(5);
        };
        for (int i = 0; i < 5; ++i)
            answer(i);
        // The first five must have arrived before the server stops, or the number left waiting
        // below would not be exactly ten.
        QTRY_COMPARE_WITH_TIMEOUT(onServer(QStringLiteral("SELECT COUNT(*) FROM answers")), 5, arrivalMs);

        QVERIFY(server.stop());
        for (int i = 5; i < 15; ++i)
            answer(i);
        QTRY_COMPARE_WITH_TIMEOUT(tablet.carnet.serverState(), ServerState::Offline, arrivalMs);
        QVERIFY(!tablet.carnet.serverLine().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(tablet.carnet.answersWaiting(), 10, arrivalMs);
        // Every answer is on the device meanwhile.
        QCOMPARE(tablet.carnet.read<int>([](CarnetStore* store) {
            // Five answers sent before the stop and ten made after it: the device's own series
            // counts them whether or not the server has them.
            return store->series(Scope::classWide())[0].questionsAsked;
        }), 15);

        QVERIFY(server.start());
        // These five are recorded without waiting for the device to be back online, so new answers
        // come in while the ten older ones may still be going out.
        for (int i = 15; i < 20; ++i)
            answer(i);
        tablet.carnet.endSeries(s.id, SeriesEnd::Finished, 13);
        QTRY_COMPARE_WITH_TIMEOUT(tablet.carnet.answersWaiting(), 0, arrivalMs);
        QTRY_COMPARE_WITH_TIMEOUT(onServer(QStringLiteral("SELECT COUNT(*) FROM series WHERE ending = 1")), 1, arrivalMs);
        QTRY_COMPARE_WITH_TIMEOUT(tablet.carnet.serverState(), ServerState::Online, arrivalMs);
        // The two counts together show that no answer was lost and none was stored twice.
        QCOMPARE(onServer(QStringLiteral("SELECT COUNT(DISTINCT id) FROM answers")), 20);
        QCOMPARE(onServer(QStringLiteral("SELECT COUNT(*) FROM answers")), 20);
        QCOMPARE(onServer(QStringLiteral("SELECT questions_asked FROM series")), 20);
        // Offline and then Online were both seen above, which makes at least two changes.
        QVERIFY(states.size() >= 2);
        // Writes are handed to the carnet's thread: a call costs microseconds, never a round trip.
        qInfo("longest recordAnswer on the calling thread: %.3f ms", longestCallNs / 1e6);
        // The limit is 20 ms in nanoseconds, and dividing by 1e6 gives the milliseconds shown. It
        // covers the calls made while the server was down as well.
        QVERIFY2(longestCallNs < 20'000'000, qPrintable(QString::number(longestCallNs / 1e6) + " ms"));
    }

    void pupilMadeOfflineIsMergedAndListedOnTheClassTablets()
    {
        QTemporaryDir dir;
        const QString other = dir.filePath(QStringLiteral("autre.sqlite"));
        // Stopped before the tablet exists, so the pupil, her series and her answers are all made
        // without the device ever reaching a server.
        QVERIFY(server.stop());
        {
            Device tablet(dir.filePath(QStringLiteral("tablette.sqlite")), server.school, QStringLiteral("CM1"));
            const Profile zoe = tablet.carnet.createProfile(QStringLiteral("Zoé"), 7);
            // The caller gave no class: the carnet puts its own on the profiles it creates.
            QCOMPARE(zoe.className, QStringLiteral("CM1"));
            SeriesRecord s;
            s.profileId = zoe.id;
            s.id = tablet.carnet.beginSeries(s);
            for (const AnswerRecord& a : answersOf(s, 3, 1'780'000'000'000))
                tablet.carnet.recordAnswer(a);
            QTRY_COMPARE_WITH_TIMEOUT(tablet.carnet.answersWaiting(), 3, arrivalMs);
            QVERIFY(server.start());
            // The rows on the server are awaited before the tablet's queue, so the 0 that follows
            // means sent and not merely unread.
            QTRY_COMPARE_WITH_TIMEOUT(onServer(QStringLiteral("SELECT COUNT(*) FROM answers")), 3, arrivalMs);
            QTRY_COMPARE_WITH_TIMEOUT(tablet.carnet.answersWaiting(), 0, arrivalMs);
            QCOMPARE(server.value(QStringLiteral("SELECT first_name FROM profiles WHERE class_name = 'CM1'")).toString(),
                     QStringLiteral("Zoé"));
            // Another tablet of the class lists her, and keeps her for a start without the server.
            Device neighbour(other, server.school, QStringLiteral("CM1"));
            // Waits until the pupil is listed here. Leaving the block then closes both devices,
            // which frees this file for the one opened below.
            QTRY_COMPARE_WITH_TIMEOUT(neighbour.carnet.profiles().size(), 1, arrivalMs);
        }
        QVERIFY(server.stop());
        Device offline(other, server.school, QStringLiteral("CM1"));
        // With the server down, the list can only come from the neighbour's file.
        const QList<Profile> kept = offline.carnet.profiles();
        // Started again before the comparisons, because a failed one returns from the test at
        // once.
        QVERIFY(server.start());
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept[0].firstName, QStringLiteral("Zoé"));
        QCOMPARE(kept[0].face, 7);
    }

    // A school that sets its server up after weeks of play: what each tablet kept goes, once.
    void whatADeviceKeptBeforeGoesToItsFirstServer()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("tablette.sqlite"));
        const Profile lea = pupil(QStringLiteral("Léa"));
        const SeriesRecord s = seriesOf(lea, 2, 1'780'000'000'000);
        {
            // A plain store on the device's file, with no server in play, as in a school that has
            // not set one up.
            SqlCarnetStore alone(file);
            QVERIFY(alone.addProfile(lea));
            QVERIFY(alone.addSeries(s));
            for (const AnswerRecord& a : answersOf(s, 7, 1'780'000'000'000))
                QVERIFY(alone.addAnswer(a));
        }
        // The second turn opens the same file again, after the first device has been destroyed and
        // has let go of it. Seven answers wait the first time and none the second, and the server
        // must still hold 7, not 14.
        for (int start = 0; start < 2; ++start) {
            Device tablet(file, server.school, QString());
            // Counted as the carnet opens, before the server is reached; started again, nothing waits.
            tablet.carnet.waitForWrites();
            QCOMPARE(tablet.carnet.answersWaiting(), start == 0 ? 7 : 0);
            QTRY_COMPARE_WITH_TIMEOUT(onServer(QStringLiteral("SELECT COUNT(*) FROM answers")), 7, arrivalMs);
            QTRY_COMPARE_WITH_TIMEOUT(tablet.carnet.answersWaiting(), 0, arrivalMs);
            QCOMPARE(onServer(QStringLiteral("SELECT questions_asked FROM series")), 7);
        }
    }

    void roleWithoutRightsIsRefusedInFrench_data()
    {
        QTest::addColumn<QString>("grant");
        QTest::newRow("no schema of its own") << QString();
        // The role may then enter the schema but not read its tables, a refusal that comes at a
        // later step than in the first row. `%1` becomes that role's name.
        QTest::newRow("the schema, not its tables") << QStringLiteral("GRANT USAGE ON SCHEMA public TO %1");
    }

    void roleWithoutRightsIsRefusedInFrench()
    {
        QFETCH(QString, grant);
        { SqlCarnetStore made(server.school); }
        // The grant is given by the school's role, which owns the schema. It has to follow the
        // store made above, so that the tables exist and are what the second role is denied.
        if (!grant.isEmpty())
            server.value(grant.arg(server.bare.user));
        SqlCarnetStore bare(server.bare);
        QCOMPARE(bare.problem(), CarnetProblem::NoRights);
        QVERIFY(bare.problemText().contains(QStringLiteral("droits du carnet")));

        QTemporaryDir dir;
        Device tablet(dir.filePath(QStringLiteral("tablette.sqlite")), server.bare, QStringLiteral("CM1"));
        // Refused and not Offline: the server answers, but does not let this role use the carnet.
        QTRY_COMPARE_WITH_TIMEOUT(tablet.carnet.serverState(), ServerState::Refused, arrivalMs);
        QCOMPARE(tablet.carnet.serverLine(), problemLine(CarnetProblem::NoRights));
        // The device keeps on its own.
        const Profile lea = tablet.carnet.createProfile(QStringLiteral("Léa"), 1);
        // The refusal concerns the server alone, so a pupil created afterwards is still kept in
        // the tablet's own file.
        QCOMPARE(tablet.carnet.profiles().size(), 1);
        QCOMPARE(tablet.carnet.profiles()[0].id, lea.id);
        QVERIFY(tablet.carnet.isKeeping());
    }
};

QTEST_GUILESS_MAIN(TestCarnetServer)
#include "tst_carnetserver.moc"
