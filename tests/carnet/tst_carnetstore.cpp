// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The carnet on real SQLite files: schema and migration, what a series writes, the teacher's queries,
// deleting a pupil, merging another device's carnet, and the teacher's code.
#include <QtTest>

#include "CarnetFixtures.h"
#include "carnet/TeacherCodeGuard.h"
#include "carnet/logic/Schema.h"

// Runs the carnet store and the teacher's code against real SQLite files, each test in a temporary
// directory of its own so that no row passes from one test to the next. Records go in from the top
// down, profile, series, then answers, since each refers to the id of the one before. They are
// read back through the store's queries, or straight from the file where the file itself is the
// subject. Where a test must show what outlives a store, an inner block closes that store before
// the file is opened again.
class TestCarnetStore : public QObject {
    Q_OBJECT

    QString fileIn(const QTemporaryDir& dir, const QString& name = QStringLiteral("carnet.sqlite"))
    {
        // Only joins a path and creates nothing. A test that needs several files in one directory
        // must name the extra ones, or they would all be carnet.sqlite.
        return dir.filePath(name);
    }

private slots:
    void freshCarnetIsLatestSchemaInWalModeForItsOwnerOnly()
    {
        QTemporaryDir dir;
        // The phrasello directory does not exist yet, so opening the store has to create it along
        // with the file.
        const QString file = dir.filePath(QStringLiteral("phrasello/carnet.sqlite"));
        {
            SqlCarnetStore store(file);
            QCOMPARE(store.problem(), CarnetProblem::None);
            QCOMPARE(store.schemaVersion(), carnetSchemaVersion);
        }
        // Qt may report the owner's rights a second time as the current user's, so those two flags
        // are masked out. A bit left for the group or for others would still make the comparison
        // fail.
        QCOMPARE(QFileInfo(file).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Both values are kept in the database file itself, so they can be read once the store
        // that set them is gone.
        QCOMPARE(rawValue(file, QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        QCOMPARE(rawValue(file, QStringLiteral("PRAGMA user_version")).toInt(), carnetSchemaVersion);
    }

    void firstVersionMigratesKeepingItsRows()
    {
        QTemporaryDir dir;
        const QString file = fileIn(dir);
        const Profile lea = pupil(QStringLiteral("Léa"));
        const SeriesRecord s = seriesOf(lea, 2, 1'780'000'000'000);
        {
            // The second argument holds the schema at version 1; the store opened further down
            // without it goes to the latest.
            SqlCarnetStore v1(file, 1);
            QCOMPARE(v1.schemaVersion(), 1);
        }
        // Version-1 rows, written as version 1 wrote them (no time-out flag nor class yet).
        {
            // A named connection leaves Qt's default one alone. It has its own block because the
            // database and query objects must be gone before removeDatabase is called.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QSqlQuery q(db);
            // These inserts name no columns, so their values must match the version 1 tables in
            // number and order. They stay as they are when a later schema gains a column.
            QVERIFY(q.exec(QStringLiteral("INSERT INTO profiles VALUES ('%1', 'Léa', 1, 5)").arg(lea.id)));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO series VALUES ('%1', '%2', 2, 1, 'COD', 1, 0, 0, 0, 0)")
                               .arg(s.id, lea.id)));
            QVERIFY(q.exec(QStringLiteral(
                "INSERT INTO answers VALUES ('a1', '%1', 'f.xml', 3, 'Il court.', 0, 'COD', 'COI', 'Faux', 0, 0, 900, 5)")
                               .arg(s.id)));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("v1"));

        // Migration happens while the store opens: the very next lines already expect the latest
        // version and the old rows.
        SqlCarnetStore migrated(file);
        QCOMPARE(migrated.problem(), CarnetProblem::None);
        QCOMPARE(migrated.schemaVersion(), carnetSchemaVersion);
        // Up to five series are asked for and one exists, so the outer list holds one series and
        // the inner one its single answer. The time-out flag, which version 1 did not have, must
        // read as false.
        const QList<QList<AnswerRecord>> answers = migrated.lastSeriesAnswers(lea.id, 5);
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers[0].size(), 1);
        QCOMPARE(answers[0][0].categoryAnswered, QStringLiteral("COI"));
        QCOMPARE(answers[0][0].timedOut, false);
        // The new answer hangs on the series inserted by hand under s.id, which shows that
        // migrated rows can still be added to.
        QVERIFY(migrated.addAnswer(answerIn(s, 4, QStringLiteral("COD"), QStringLiteral("COD"), Outcome::Right, 6)));
    }

    void seriesKeepsItsAnswersTallyAndEnding()
    {
        QTemporaryDir dir;
        SqlCarnetStore store(fileIn(dir));
        const Profile lea = pupil(QStringLiteral("Léa"));
        SeriesRecord s = seriesOf(lea, 2, 1000);
        QVERIFY(store.addProfile(lea));
        QVERIFY(store.addSeries(s));
        // Nothing was answered before the time ran out, hence the empty category.
        AnswerRecord timedOut = answerIn(s, 1, QStringLiteral("COI"), QString(), Outcome::Wrong, 2000);
        timedOut.timedOut = true;
        QVERIFY(store.addAnswer(answerIn(s, 0, QStringLiteral("COD"), QStringLiteral("COD"), Outcome::Right, 1500)));
        QVERIFY(store.addAnswer(timedOut));
        QVERIFY(store.addAnswer(answerIn(s, 2, QStringLiteral("COD"), QString(), Outcome::Partial, 2500)));
        // The same answer again is refused alone: no doubled row, and the carnet goes on keeping.
        QVERIFY(!store.addAnswer(timedOut));
        QCOMPARE(store.problem(), CarnetProblem::None);

        // The tally is already right before the series is closed: 1 for the right answer, 0 for
        // the timed-out one and 0.5 for the partial one make 1.5. The refused repeat counts
        // neither as a question nor as points.
        SeriesRecord read = store.series(Scope::pupil(lea.id)).value(0);
        QCOMPARE(read.questionsAsked, 3);
        QCOMPARE(read.score, 1.5);
        QCOMPARE(read.end, SeriesEnd::Unfinished);
        QVERIFY(store.closeSeries(s.id, SeriesEnd::Quit, 9000, 1.5));
        read = store.series(Scope::pupil(lea.id)).value(0);
        QCOMPARE(read.end, SeriesEnd::Quit);
        QCOMPARE(read.endMs, 9000);
        // The answers come back in the order they were given, so index 1 is the timed-out one and
        // index 2 the partial one.
        const QList<AnswerRecord> answers = store.lastSeriesAnswers(lea.id, 1).value(0);
        QCOMPARE(answers.size(), 3);
        QVERIFY(answers[1].timedOut);
        QCOMPARE(answers[2].outcome, Outcome::Partial);
    }

    void teacherQueriesPerPupilAndPerClass()
    {
        QTemporaryDir dir;
        SqlCarnetStore store(fileIn(dir));
        const Profile lea = pupil(QStringLiteral("Léa")), tom = pupil(QStringLiteral("Tom"));
        QVERIFY(store.addProfile(lea));
        QVERIFY(store.addProfile(tom));
        // One day in milliseconds (24 x 3600 x 1000), so the series start on days 10 and 12
        // counted from the epoch.
        const qint64 day = 86'400'000;
        SeriesRecord s1 = seriesOf(lea, 2, 10 * day), s2 = seriesOf(lea, 2, 12 * day), s3 = seriesOf(tom, 2, 12 * day);
        for (const SeriesRecord& s : {s1, s2, s3})
            QVERIFY(store.addSeries(s));
        // Entry 7 is the one missed in all three series; the counts expected below rest on that.
        QVERIFY(store.addAnswer(answerIn(s1, 7, QStringLiteral("COD"), QStringLiteral("COI"), Outcome::Wrong, 10 * day + 60'000)));
        QVERIFY(store.addAnswer(answerIn(s1, 8, QStringLiteral("COD"), QStringLiteral("COD"), Outcome::Right, 10 * day + 90'000)));
        // A series' own score may count more than its answers' points (a duel's time bonus): the
        // teacher's figures add the answers' points.
        QVERIFY(store.closeSeries(s1.id, SeriesEnd::Finished, 10 * day + 120'000, 5200));
        // Left unfinished: it counts up to its last answer.
        QVERIFY(store.addAnswer(answerIn(s2, 7, QStringLiteral("COD"), QStringLiteral("COI"), Outcome::Wrong, 12 * day + 30'000)));
        QVERIFY(store.addAnswer(answerIn(s3, 7, QStringLiteral("COI"), QStringLiteral("COD"), Outcome::Wrong, 12 * day + 5000)));
        QVERIFY(store.addAnswer(answerIn(s3, 2, QStringLiteral("CC"), QString(), Outcome::Wrong, 12 * day + 9000)));

        const QList<PupilSummary> summaries = store.pupilSummaries();
        QCOMPARE(summaries.size(), 2);
        QCOMPARE(summaries[0].profile.firstName, QStringLiteral("Léa"));
        QCOMPARE(summaries[0].seriesPlayed, 2);
        QCOMPARE(summaries[0].seriesFinished, 1);
        // The finished series lasts 120,000 ms up to its closing and the unfinished one 30,000 ms
        // up to its last answer: 150,000 together.
        QCOMPARE(summaries[0].timeSpentMs, 150'000);
        QCOMPARE(summaries[0].answers, 3);
        QCOMPARE(summaries[0].points, 1.0);

        const QList<MissedSentence> leaMissed = store.mostMissed(Scope::pupil(lea.id), 10);
        QCOMPARE(leaMissed.size(), 1);
        QCOMPARE(leaMissed[0].entryIndex, 7);
        QCOMPARE(leaMissed[0].missed, 2);
        // Léa missed entry 7 twice and Tom once, which makes 3 even though Tom was asked for
        // another category. Tom's entry 2, missed once, comes second: the most missed goes first.
        const QList<MissedSentence> classMissed = store.mostMissed(Scope::classWide(), 10);
        QCOMPARE(classMissed.size(), 2);
        QCOMPARE(classMissed[0].missed, 3);
        QCOMPARE(classMissed[1].entryIndex, 2);
        QCOMPARE(store.mostMissed(Scope::classWide(), 1).size(), 1);

        // The cells are COD answered COD once, COD answered COI twice and COI answered COD once.
        // Tom's CC question got no category in reply, so it makes no fourth cell.
        const QList<ConfusionCell> cells = store.confusions(Scope::classWide(), CategoryKind::Function);
        QCOMPARE(cells.size(), 3);
        QCOMPARE(cells[0].asked, QStringLiteral("COD"));
        QCOMPARE(cells[0].answered, QStringLiteral("COD"));
        QCOMPARE(cells[1].answered, QStringLiteral("COI"));
        QCOMPARE(cells[1].count, 2);
        QVERIFY(store.confusions(Scope::classWide(), CategoryKind::WordClass).isEmpty());

        const QList<CategoryDay> days = store.successByDay(Scope::pupil(lea.id));
        QCOMPARE(days.size(), 2);
        // Days 10 and 12 add up to 22; testing the sum leaves the order of the two rows open.
        QCOMPARE(days[0].day + days[1].day, 22);
        // Each answer is one exported row: two from s1, one from s2 and two from s3.
        QCOMPARE(store.exportRows(Scope::classWide()).size(), 5);
        QCOMPARE(store.exportRows(Scope::pupil(tom.id)).size(), 2);
    }

    void renamingAndDeletingAPupil()
    {
        QTemporaryDir dir;
        SqlCarnetStore store(fileIn(dir));
        const Profile lea = pupil(QStringLiteral("Léa")), tom = pupil(QStringLiteral("Tom"));
        QVERIFY(store.addProfile(lea));
        QVERIFY(store.addProfile(tom));
        const SeriesRecord s = seriesOf(lea, 2, 1000), t = seriesOf(tom, 4, 1000);
        QVERIFY(store.addSeries(s));
        QVERIFY(store.addSeries(t));
        QVERIFY(store.addAnswer(answerIn(s, 0, QStringLiteral("COD"), QString(), Outcome::Wrong, 1100)));
        QVERIFY(store.addAnswer(answerIn(t, 0, QStringLiteral("Nom"), QString(), Outcome::Wrong, 1100)));
        QVERIFY(store.renameProfile(lea.id, QStringLiteral("Léonie")));
        QCOMPARE(store.profiles().value(0).firstName, QStringLiteral("Léonie"));
        // Deleting the profile takes its series and answers with it: of the two answers in the
        // class, only Tom's is left to export.
        QVERIFY(store.deleteProfile(lea.id));
        QCOMPARE(store.profiles().size(), 1);
        QVERIFY(store.series(Scope::pupil(lea.id)).isEmpty());
        QCOMPARE(store.exportRows(Scope::classWide()).size(), 1);
    }

    void importingTwiceAddsOnlyOnce()
    {
        QTemporaryDir dir;
        const Profile lea = pupil(QStringLiteral("Léa")), tom = pupil(QStringLiteral("Tom"));
        const SeriesRecord s = seriesOf(lea, 2, 1000);
        const QString exported = fileIn(dir, QStringLiteral("tablette-1.carnet"));
        {
            SqlCarnetStore tablet(fileIn(dir, QStringLiteral("tablet.sqlite")));
            QVERIFY(tablet.addProfile(lea));
            QVERIFY(tablet.addSeries(s));
            QVERIFY(tablet.addAnswer(answerIn(s, 0, QStringLiteral("COD"), QStringLiteral("COI"), Outcome::Wrong, 1100)));
            QVERIFY(tablet.addAnswer(answerIn(s, 1, QStringLiteral("COD"), QStringLiteral("COD"), Outcome::Right, 1200)));
            QVERIFY(tablet.closeSeries(s.id, SeriesEnd::Finished, 1300, 1));
            QVERIFY(tablet.exportCarnet(exported));
        }
        SqlCarnetStore teacher(fileIn(dir));
        // The teacher's machine already knows Léa from an earlier import, under another spelling,
        // and has a Tom of its own: profiles are matched by id, never by name.
        QVERIFY(teacher.addProfile({lea.id, QStringLiteral("Lea"), lea.face, lea.createdMs, QString()}));
        QVERIFY(teacher.addProfile(tom));
        // This namesake gets an id of its own. Matching by name could hand it the imported series,
        // and the two rows expected under lea.id would be missing.
        QVERIFY(teacher.addProfile(pupil(QStringLiteral("Léa"))));

        const ImportResult first = teacher.importCarnet(exported);
        QVERIFY2(first.ok, qPrintable(first.message));
        QCOMPARE(first.profilesAdded, 0);
        QCOMPARE(first.seriesAdded, 1);
        QCOMPARE(first.answersAdded, 2);
        // French keeps the singular after 0 and 1 and takes the plural from 2 on, so this one line
        // covers both forms.
        QCOMPARE(first.message, QStringLiteral("Importé : 0 nouvel élève, 1 nouvelle série, 2 nouvelles réponses."));
        const ImportResult second = teacher.importCarnet(exported);
        QVERIFY(second.ok);
        // None of the three counts can be negative, so a sum of 0 means that each is 0.
        QCOMPARE(second.seriesAdded + second.answersAdded + second.profilesAdded, 0);
        QCOMPARE(teacher.profiles().size(), 3);
        QCOMPARE(teacher.exportRows(Scope::pupil(lea.id)).size(), 2);
        QCOMPARE(teacher.series(Scope::pupil(lea.id)).value(0).end, SeriesEnd::Finished);
    }

    void importRefusesWhatIsNotACarnet()
    {
        QTemporaryDir dir;
        const QString junk = fileIn(dir, QStringLiteral("notes.txt"));
        QFile f(junk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 26 bytes repeated 200 times make 5,200, well past SQLite's 100-byte header, so the file
        // is refused for what it holds and not for being too short.
        f.write(QByteArray("Ceci n'est pas un carnet.\n").repeated(200));
        f.close();
        SqlCarnetStore teacher(fileIn(dir));
        const ImportResult result = teacher.importCarnet(junk);
        QVERIFY(!result.ok);
        QCOMPARE(result.message, QStringLiteral("Ce fichier n'est pas un carnet lisible : rien n'a été importé."));
        // A refused import is the fault of the other file: the teacher's own carnet reports no
        // problem and still takes a new pupil.
        QCOMPARE(teacher.problem(), CarnetProblem::None);
        QVERIFY(teacher.addProfile(pupil(QStringLiteral("Léa"))));
        QVERIFY(!teacher.importCarnet(fileIn(dir, QStringLiteral("absent.carnet"))).ok);
    }

    void teacherCodeIsSetCheckedChangedAndResetByItsKeyFile()
    {
        QTemporaryDir dir;
        const QString file = fileIn(dir);
        const QString keyFile = TeacherCodeGuard::keyFileFor(file);
        {
            // The block closes the store before the file's bytes are searched, as SQLite normally
            // folds its write-ahead log into the main file when the last connection closes.
            SqlCarnetStore store(file);
            QVERIFY(store.addProfile(pupil(QStringLiteral("Léa"))));
            TeacherCodeGuard guard(store, keyFile);
            // With no code set, no digits pass the check. Setting takes digits only and works
            // once; after that, a change needs the current code.
            QVERIFY(!guard.isSet());
            QVERIFY(!guard.check(QStringLiteral("1234")));
            QVERIFY(!guard.set(QStringLiteral("12a4")));
            QVERIFY(guard.set(QStringLiteral("1234")));
            QVERIFY(!guard.set(QStringLiteral("9999")));
            QVERIFY(guard.check(QStringLiteral("1234")));
            QVERIFY(!guard.change(QStringLiteral("4321"), QStringLiteral("5678")));
            QVERIFY(guard.change(QStringLiteral("1234"), QStringLiteral("5678")));
        }
        // Only a hash is stored: the digits are nowhere in the carnet.
        QVERIFY(!fileBytes(file).contains("5678"));
        {
            SqlCarnetStore store(file);
            TeacherCodeGuard guard(store, keyFile);
            QVERIFY(guard.check(QStringLiteral("5678")));
            QVERIFY(!guard.check(QStringLiteral("1234")));
        }
        // Without its key file the code counts as unset: the old digits fail and a new code can be
        // set without them. The pupil added at the start must still be there afterwards.
        QVERIFY(QFile::remove(keyFile));
        SqlCarnetStore store(file);
        TeacherCodeGuard guard(store, keyFile);
        QVERIFY(!guard.isSet());
        QVERIFY(!guard.check(QStringLiteral("5678")));
        QVERIFY(guard.set(QStringLiteral("0000")));
        QCOMPARE(store.profiles().size(), 1);
    }
};

// Needs no display, as it runs on a QCoreApplication. The moc file is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestCarnetStore)
#include "tst_carnetstore.moc"
