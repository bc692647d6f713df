// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A carnet that cannot be kept: held by another copy, read-only, damaged, newer, on a full disk, or
// lost to a killed process. Each gives its French line, plays on as Invité and leaves the file whole.
#include <QtTest>

#include "CarnetFixtures.h"
#include "carnet/Carnet.h"
#include "carnet/logic/Schema.h"

#include <csignal>
#include <unistd.h>

namespace {
// Lines the writer printed, read until `enough` says so or the writer stops.
QStringList readWriter(QProcess& writer, const std::function<bool(const QStringList&)>& enough, int timeoutMs)
{
    // The timeout, `enough` and the writer stopping all end this loop, and the returned list does
    // not say which it was. Callers look at the process state or count the lines themselves.
    QStringList lines;
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired() && !enough(lines)) {
        // Each turn waits at most 100 ms, so that the deadline and `enough` are asked again soon.
        // Leaving early takes all three conditions, so whole lines still buffered from a writer
        // that has stopped are read first.
        if (!writer.canReadLine() && !writer.waitForReadyRead(100) && writer.state() == QProcess::NotRunning)
            break;
        // Drains every whole line before `enough` is asked again, so the result can hold more than
        // the caller wanted. A last piece without its newline stays in the process's buffer.
        while (writer.canReadLine())
            lines << QString::fromUtf8(writer.readLine()).trimmed();
    }
    return lines;
}

QStringList keptIds(const QStringList& lines)
{
    // "kept abc" gives "abc": the prefix with its space is five characters. Other lines, such as
    // the "problem ..." one, are passed over.
    QStringList ids;
    for (const QString& line : lines)
        if (line.startsWith(QLatin1String("kept ")))
            ids << line.mid(5);
    return ids;
}

QSet<QString> storedIds(SqlCarnetStore& store)
{
    // A set, since the tests look up each printed id in it. They check one direction only: what
    // was printed must be stored, while the file may hold answers that were not printed yet.
    QSet<QString> ids;
    for (const AnswerExportRow& row : store.exportRows(Scope::classWide()))
        ids.insert(row.answer.id);
    return ids;
}
} // namespace

// Each test works in a temporary directory of its own. A store holds its file for as long as it
// lives, so the tests close one store, often with a bare block, before they read the file's bytes
// or open it again.
class TestCarnetFailures : public QObject {
    Q_OBJECT
private slots:
    void secondCopyFindsTheCarnetLocked()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("carnet.sqlite"));
        SqlCarnetStore first(file);
        QVERIFY(first.addProfile(pupil(QStringLiteral("Léa"))));
        // Both stores live in one process, so the lock has to hold between two stores and not only
        // between two programs.
        SqlCarnetStore second(file);
        QCOMPARE(second.problem(), CarnetProblem::Locked);
        QCOMPARE(second.problemText(),
                 QStringLiteral("Le carnet est déjà ouvert dans un autre Phrasello : on joue en Invité, rien n'est gardé."));
        QVERIFY(!second.addProfile(pupil(QStringLiteral("Tom"))));
        QVERIFY(first.addProfile(pupil(QStringLiteral("Zoé"))));
        // Léa and Zoé: the refused Tom is not counted, and the first store still writes after the
        // second one failed.
        QCOMPARE(first.profiles().size(), 2);
    }

    void readOnlyCarnetIsLeftAsItIs()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("carnet.sqlite"));
        { SqlCarnetStore(file).addProfile(pupil(QStringLiteral("Léa"))); }
        // The block above has already closed the store that made the file, so the next one to open
        // it meets the missing write permission.
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner));
        // Permissions do not stop root: the file is made immutable then, where the system allows it.
        const bool root = geteuid() == 0;
        // `execute` returns -2 when the command cannot be started and -1 when it crashes, so a
        // system without `chattr` is skipped as well.
        if (root && QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), file}) != 0)
            QSKIP("running as root where files cannot be made immutable");
        const QByteArray before = fileBytes(file);
        // Carried out of the block so that it is compared after the immutable flag is lifted. A
        // failed comparison returns from the test at once, and QTemporaryDir cannot delete a file
        // that is still immutable.
        CarnetProblem problem;
        {
            SqlCarnetStore store(file);
            problem = store.problem();
            QVERIFY(!store.addProfile(pupil(QStringLiteral("Tom"))));
        }
        if (root)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), file});
        QCOMPARE(problem, CarnetProblem::ReadOnly);
        QCOMPARE(fileBytes(file), before);
    }

    void damagedCarnetIsPutAsideWithTheDate_data()
    {
        QTest::addColumn<bool>("wasACarnet");
        QTest::newRow("not a database at all") << false;
        QTest::newRow("a carnet with a damaged page") << true;
    }
    void damagedCarnetIsPutAsideWithTheDate()
    {
        QFETCH(bool, wasACarnet);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("carnet.sqlite"));
        if (wasACarnet) {
            {
                SqlCarnetStore store(file);
                const Profile lea = pupil(QStringLiteral("Léa"));
                store.addProfile(lea);
                const SeriesRecord s = seriesOf(lea, 2, 1000);
                store.addSeries(s);
                // Enough rows to take the file past eight blocks of 4096 bytes, which is checked
                // below before the damage is done.
                for (int i = 0; i < 400; ++i)
                    store.addAnswer(answerIn(s, i, QStringLiteral("COD"), QString(), Outcome::Wrong, 1000 + i));
            }
            // Moves what a write-ahead log may still hold into the main file. Otherwise SQLite
            // could read good copies of the pages from the log and never meet the damaged ones.
            QVERIFY(rawValue(file, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")).isValid());
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.size() > 8 * 4096);
            // The write covers bytes 12288 to 20479. The header at the start of the file is
            // untouched, so the file still looks like a SQLite database and the damage must be
            // found further in.
            f.seek(3 * 4096);   // inside the answers' pages
            f.write(QByteArray(4096 * 2, '\x5a'));
        } else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Text of 26 bytes repeated 300 times, 7800 bytes without a SQLite header. `f` closes
            // at the end of this branch, so everything is on the file before it is read back.
            f.write(QByteArray("Ceci n'est pas un carnet.\n").repeated(300));
        }
        // Read before the store opens, because opening moves the file to another name. The copy
        // put aside must match these bytes exactly.
        const QByteArray damaged = fileBytes(file);
        SqlCarnetStore store(file);
        QCOMPARE(store.problem(), CarnetProblem::Corrupt);
        // Nothing takes the old name either: no fresh carnet is started in place of the damaged
        // one.
        QVERIFY(!QFileInfo::exists(file));
        const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("carnet-abime-*.sqlite")});
        QCOMPARE(aside.size(), 1);
        QVERIFY(aside[0].startsWith(QStringLiteral("carnet-abime-")
                                    + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
        QCOMPARE(fileBytes(dir.filePath(aside[0])), damaged);
        QVERIFY(store.problemText().contains(aside[0]));
        QVERIFY(!store.addProfile(pupil(QStringLiteral("Tom"))));
    }

    void newerCarnetIsNotTouched()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("carnet.sqlite"));
        { SqlCarnetStore(file).addProfile(pupil(QStringLiteral("Léa"))); }
        rawValue(file, QStringLiteral("PRAGMA user_version = %1").arg(carnetSchemaVersion + 1));
        // `fileBytes` reads the main file only, so the new version number must be there, and not
        // in a log, before the bytes are taken.
        rawValue(file, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        const QByteArray before = fileBytes(file);
        {
            SqlCarnetStore store(file);
            QCOMPARE(store.problem(), CarnetProblem::NewerSchema);
            QVERIFY(!store.addProfile(pupil(QStringLiteral("Tom"))));
        }
        QCOMPARE(fileBytes(file), before);
        QCOMPARE(rawValue(file, QStringLiteral("PRAGMA user_version")).toInt(), carnetSchemaVersion + 1);
    }

    void fullDiskStopsKeepingAndKeepsWhatWasWritten()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("carnet.sqlite"));
        QProcess writer;
        // Writes past 1 MiB are refused by the system, as on a disk with no room left.
        writer.start(QStringLiteral(CARNET_TEST_WRITER), {file, QStringLiteral("1048576")});
        QVERIFY(writer.waitForStarted());
        // `enough` never says yes here: reading goes on until the writer stops by itself or 30
        // seconds have passed.
        const QStringList lines = readWriter(writer, [](const QStringList&) { return false; }, 30000);
        // `waitForFinished` returns false for a process that has already ended, so the state is
        // asked first.
        QVERIFY(writer.state() == QProcess::NotRunning || writer.waitForFinished(5000));
        QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer.exitCode(), 1);
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.last(), QStringLiteral("problem Le disque est plein : le carnet ne garde plus rien, on joue en Invité."));
        const QStringList kept = keptIds(lines);
        // Without a minimum, the loop below would pass on an empty list.
        QVERIFY(kept.size() > 10);
        SqlCarnetStore store(file);
        QCOMPARE(store.problem(), CarnetProblem::None);
        const QSet<QString> stored = storedIds(store);
        for (const QString& id : kept)
            QVERIFY2(stored.contains(id), qPrintable(id));
    }

    void killedMidSeriesKeepsEveryCorrectedAnswer()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("carnet.sqlite"));
        QProcess writer;
        writer.start(QStringLiteral(CARNET_TEST_WRITER), {file});
        QVERIFY(writer.waitForStarted());
        // The writer is still running when this returns. The CrashExit check below confirms that
        // the signal ended it, and not a normal exit.
        QStringList lines = readWriter(writer, [](const QStringList& l) { return keptIds(l).size() >= 60; }, 30000);
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished(5000));
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
        // Ids printed between the last read and the kill were announced too, so they are added to
        // those the file must hold.
        lines += QString::fromUtf8(writer.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QStringList kept = keptIds(lines);
        QVERIFY(kept.size() >= 60);

        SqlCarnetStore store(file);
        QCOMPARE(store.problem(), CarnetProblem::None);
        const QSet<QString> stored = storedIds(store);
        for (const QString& id : kept)
            QVERIFY2(stored.contains(id), qPrintable(id));
        const QList<SeriesRecord> series = store.series(Scope::classWide());
        QCOMPARE(series.size(), 1);
        QCOMPARE(series[0].end, SeriesEnd::Unfinished);
        // Compared with what is stored, not with what was printed: the count kept on the series
        // must agree with its answers even when the writer dies between two of them.
        QCOMPARE(series[0].questionsAsked, int(stored.size()));
    }

    void carnetFacadePlaysOnAsGuestAfterAFailure()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("carnet.sqlite"));
        SqlCarnetStore holder(file);
        QVERIFY(holder.addProfile(pupil(QStringLiteral("Léa"))));
        Carnet carnet;
        // Connected before `open`, so that the signal cannot be missed.
        QSignalSpy problems(&carnet, &Carnet::problemOccurred);
        carnet.open(file);
        QVERIFY(problems.wait(5000));
        QCOMPARE(problems.size(), 1);
        QVERIFY(!carnet.isKeeping());
        QCOMPARE(carnet.problemText(), problemLine(CarnetProblem::Locked));
        // Callers get a usable id even when nothing is kept, so play needs no special case for a
        // guest.
        const QString series = carnet.beginSeries({});
        QVERIFY(!series.isEmpty());
        carnet.recordAnswer({});
        QVERIFY(carnet.profiles().isEmpty());
        QVERIFY(carnet.reworkLine(QStringLiteral("x")).isEmpty());
        // The calls made since the failure were dropped quietly: the problem is announced once.
        QCOMPARE(problems.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestCarnetFailures)
#include "tst_carnetfailures.moc"
