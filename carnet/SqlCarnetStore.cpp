// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "carnet/SqlCarnetStore.h"

#include "carnet/SqlRows.h"
#include "carnet/logic/Schema.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

namespace {
// Keeps pupils, their series and their answers in an SQL database, over one named Qt connection
// that is looked up again for each query. Construction opens the database, checks its version and
// integrity, then migrates it step by step; what goes wrong is kept in m_problem instead of
// thrown. From then on run(), prepare() and exec() do nothing once a problem is recorded. Writes
// go through inTransaction(), so a row and its queue() call succeed or are undone together. Reads
// for a pupil, a class or everyone are built by scoped().
QString newConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("carnet-%1").arg(counter.fetchAndAddRelaxed(1));
}

// The two spellings of an in-memory carnet. The constructor turns both into ":memory:", so the
// later methods compare with that one alone.
bool inMemory(const QString& path)
{
    return path.isEmpty() || path == QLatin1String(":memory:");
}

// A missing carnet is made by us, readable by its owner only, before SQLite writes a byte of it.
// An existing one must open for writing (which changes nothing in it): SQLite would fall back to
// reading it and fail later, on a lock, with less to say.
CarnetProblem prepareFile(const QString& path)
{
    // A plain open decides here: read and write is fine, read alone is ReadOnly, neither is
    // Unreadable. Nothing is truncated, since ReadWrite keeps the content.
    if (QFileInfo::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::ReadWrite))
            return CarnetProblem::None;
        return file.open(QIODevice::ReadOnly) ? CarnetProblem::ReadOnly : CarnetProblem::Unreadable;
    }
    // The folder comes first, because opening a file does not create its parents. mkpath() also
    // succeeds when the folder is already there.
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return CarnetProblem::ReadOnly;
    QFile file(path);
    // NewOnly refuses a file that appeared since the exists() test, so another program's new
    // carnet is not emptied by this open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return CarnetProblem::ReadOnly;
    // SQLite takes the empty file left here for a new, empty database, so the permissions can be
    // set before there is any content.
    file.close();
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ? CarnetProblem::None
                                                                                 : CarnetProblem::ReadOnly;
}

} // namespace

// Gives the path only; prepareFile() makes the folder when the carnet is opened.
// GenericDataLocation is shared by applications, hence the folder of our own in the path.
QString SqlCarnetStore::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("phrasello/carnet.sqlite"));
}

// The everyday way in: migrates up to the newest schema this program knows.
SqlCarnetStore::SqlCarnetStore(const QString& path) : SqlCarnetStore(path, carnetSchemaVersion) {}

// The path is normalised before open() runs, and the connection name is fresh, so two stores in
// one process never share a connection. A failed opening still leaves a constructed object: the
// caller has to look at problem().
SqlCarnetStore::SqlCarnetStore(const QString& path, int targetVersion)
    : m_path(inMemory(path) ? QStringLiteral(":memory:") : path), m_connection(newConnectionName())
{
    open(targetVersion);
}

SqlCarnetStore::~SqlCarnetStore()
{
    {
        // The handle lives in its own block because removeDatabase() must not run while a
        // QSqlDatabase still refers to the connection. The false argument keeps database() from
        // opening a closed connection just to close it.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

// Here m_path holds the server's display text, not a file path. The dialect is set before open(),
// which picks openServer() or openFile() by it.
SqlCarnetStore::SqlCarnetStore(const ServerAddress& server, int targetVersion)
    : m_path(server.display()), m_connection(newConnectionName()), m_dialect(postgresDialect()), m_server(server)
{
    open(targetVersion);
}

bool SqlCarnetStore::openFile()
{
    if (m_path != QLatin1String(":memory:")) {
        if (const CarnetProblem problem = prepareFile(m_path); problem != CarnetProblem::None)
            return fail(problem);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(m_dialect.driver(), m_connection);
    // Name and options have to be set before db.open(), as Qt does not apply them to a connection
    // already open.
    db.setDatabaseName(m_path);
    // A carnet held by another copy is reported at once rather than waited for.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    // Both fail() overloads return false, so "worked or fail(...)" records the problem and gives
    // the caller its false in one expression. The same form serves in run() and exec().
    return db.open() || fail(CarnetProblem::Unreadable);
}

bool SqlCarnetStore::openServer()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(m_dialect.driver(), m_connection);
    // An invalid handle means Qt could not load the driver, so there is no connection to set up
    // and no server message to read.
    if (!db.isValid())
        return fail(CarnetProblem::Unreadable);
    db.setHostName(m_server.host);
    db.setPort(m_server.port);
    db.setDatabaseName(m_server.database);
    db.setUserName(m_server.user);
    db.setConnectOptions(m_server.connectOptions());
    if (db.open())
        return true;
    // The driver gives no state for a refused connection, only the server's words; whatever they
    // do not name is taken for a server out of reach, and tried again.
    const QString why = db.lastError().databaseText();
    // The tests go from first to last and the first match wins. "password authentication failed"
    // gives ServerRefused, while a message that a database "does not exist" gives Unreadable.
    if (why.contains(QLatin1String("permission denied")))
        return fail(CarnetProblem::NoRights);
    if (why.contains(QLatin1String("password")) || why.contains(QLatin1String("authentication")))
        return fail(CarnetProblem::ServerRefused);
    if (why.contains(QLatin1String("does not exist")))
        return fail(CarnetProblem::Unreadable);
    return fail(CarnetProblem::ServerUnreachable);
}

// The order matters: first session statement, version setup, version, integrity check, remaining
// session statements, then migration. Each step returns at the first failure, with m_problem
// already set by the step that failed, so nothing later touches the database.
void SqlCarnetStore::open(int targetVersion)
{
    if (!(m_dialect.engine == SqlEngine::Postgres ? openServer() : openFile()))
        return;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // The version and the check are read before anything is written, so a newer or damaged file
    // is left exactly as it was found.
    if (!exec(m_dialect.sessionSetup().first()))
        return;
    // Only some dialects need statements before a version can be read. They run in one
    // transaction, so a failure halfway leaves none of them behind.
    if (const QStringList setup = m_dialect.versionSetup(); !setup.isEmpty()) {
        const bool ready = inTransaction([&] {
            for (const QString& statement : setup)
                if (!exec(statement))
                    return false;
            return true;
        });
        if (!ready)
            return;
    }
    QSqlQuery version(db);
    if (!version.exec(m_dialect.readVersion()) || !version.next()) {
        fail(version);
        return;
    }
    const int found = version.value(0).toInt();
    // Ends the read, so that no open result is held while the statements below change settings or
    // write.
    version.finish();
    // Compared with the newest version the program knows, not with targetVersion: a test may open
    // a database newer than its own target, and then no migration step runs.
    if (found > carnetSchemaVersion) {
        fail(CarnetProblem::NewerSchema);
        return;
    }
    if (const QString integrity = m_dialect.integrityCheck(); !integrity.isEmpty()) {
        QSqlQuery check(db);
        if (!check.exec(integrity) || !check.next()) {
            fail(check);
            return;
        }
        if (check.value(0).toString() != QLatin1String("ok")) {
            // The result is released before fail(), because Corrupt closes the connection and
            // renames the file.
            check.finish();
            fail(CarnetProblem::Corrupt);
            return;
        }
    }
    // The first statement has already run above; mid(1) takes the rest, held back until the
    // version and the content have been accepted.
    for (const QString& statement : m_dialect.sessionSetup().mid(1))
        if (!exec(statement))
            return;
    // Writing the version back takes the write lock now: a read-only or held file shows at start.
    if (found >= targetVersion && !exec(m_dialect.writeVersion(found)))
        return;
    // When found is at or above targetVersion, the loop in migrate() has no steps and returns at
    // once.
    migrate(found, targetVersion);
}

// Each version is a transaction of its own, holding both its statements and the new version
// number. Going from 2 to 4 runs steps 3 and 4; if 4 fails, 3 stays committed and the next opening
// resumes from there.
bool SqlCarnetStore::migrate(int from, int to)
{
    for (int version = from + 1; version <= to; ++version) {
        const bool done = inTransaction([&] {
            // Another tablet may have taken this step while this one waited for the lock.
            if (const QString lock = m_dialect.migrationLock(); !lock.isEmpty()) {
                if (!exec(lock))
                    return false;
                // Read again after the lock is held, since the version found in open() may be out
                // of date by now. Returning true commits an empty step and the loop goes on to the
                // next version.
                if (schemaVersion() >= version)
                    return true;
            }
            for (const QString& statement : migrationStep(version))
                if (!exec(m_dialect.withTypes(statement)))
                    return false;
            // The number is written last, in the same transaction, so a stored version means that
            // its statements went through.
            return exec(m_dialect.writeVersion(version));
        });
        if (!done)
            return false;
    }
    return true;
}

// Asks the database each time instead of keeping a copy, which migrate() relies on after taking
// its lock. Gives -1 when the version cannot be read, which is below any real step and so never
// skips one.
int SqlCarnetStore::schemaVersion()
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    return q.exec(m_dialect.readVersion()) && q.next() ? q.value(0).toInt() : -1;
}

QString SqlCarnetStore::problemText() const
{
    return problemLine(m_problem, m_asideName);
}

// Sorts a failed statement by the driver's own code: either the row alone was refused and
// m_problem stays as it was, or the whole carnet is given a problem. Callers get false in both
// cases and tell them apart through problem().
bool SqlCarnetStore::fail(const QSqlQuery& query)
{
    const QString code = query.lastError().nativeErrorCode();
    // A row refused by the schema (an answer written twice, a series of no known pupil) is refused
    // alone: the carnet itself is fine and goes on keeping.
    if (m_dialect.isRowRefused(code))
        return false;
    return fail(m_dialect.problemOf(code));
}

bool SqlCarnetStore::fail(CarnetProblem problem)
{
    // The first problem is the one kept. Later failures are often only its consequences and would
    // hide the cause.
    if (m_problem != CarnetProblem::None)
        return false;
    // Set before the file is moved, so usable() is already false while the connection is being
    // closed.
    m_problem = problem;
    if (problem == CarnetProblem::Corrupt)
        putCorruptFileAside();
    return false;
}

void SqlCarnetStore::putCorruptFileAside()
{
    if (m_path == QLatin1String(":memory:"))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        // Closed before the rename, so that SQLite no longer works on a file whose name is
        // changing.
        db.close();
    }
    const QFileInfo info(m_path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    // For carnet.sqlite the new name is carnet-abime-, the stamp, then .sqlite, in the same
    // folder. completeBaseName() cuts at the last dot only, so a name with several dots keeps
    // them.
    const QString aside = info.dir().filePath(QStringLiteral("%1-abime-%2.%3")
                                                  .arg(info.completeBaseName(), stamp, info.suffix()));
    // QFile::rename() does not overwrite: if the new name is taken it fails, and the damaged file
    // stays where it was.
    if (QFile::rename(m_path, aside)) {
        m_asideName = QFileInfo(aside).fileName();
        // SQLite finds these companions by the database's name. They have to follow the file: left
        // behind, they would sit beside whatever database is next made at the old path.
        for (const QString& companion : {QStringLiteral("-wal"), QStringLiteral("-shm")})
            if (QFileInfo::exists(m_path + companion))
                QFile::rename(m_path + companion, aside + companion);
    } else {
        // The file did not move, so the message built by problemText() gets the name it still has.
        m_asideName = info.fileName();
    }
}

// Runs a query already prepared and bound. A false may mean a refused row, a new problem or an
// older one.
bool SqlCarnetStore::run(QSqlQuery& query)
{
    if (!usable())
        return false;
    return query.exec() || fail(query);
}

// Leaves the query unprepared when the carnet has failed; the run() that follows then returns
// false before executing it. A statement that does not prepare is likewise reported by run(), not
// here.
void SqlCarnetStore::prepare(QSqlQuery& query, const QString& statement) const
{
    if (usable())
        query.prepare(statement);
}

bool SqlCarnetStore::exec(const QString& statement)
{
    if (!usable())
        return false;
    // Not prepared: PostgreSQL prepares no schema statement.
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    return q.exec(statement) || fail(q);
}

// Commits only if work returns true; a false from it or from COMMIT leads to ROLLBACK. The work
// must not call inTransaction() itself, since SQLite refuses a BEGIN inside a transaction and
// exec() would treat that as a failure.
bool SqlCarnetStore::inTransaction(const std::function<bool()>& work)
{
    if (!exec(QStringLiteral("BEGIN")))
        return false;
    if (work() && exec(QStringLiteral("COMMIT")))
        return true;
    // Run directly and not through exec(), which does nothing once a problem is recorded, the very
    // case where an open transaction may need undoing. Its own result changes nothing for the
    // caller.
    QSqlQuery rollback(QSqlDatabase::database(m_connection, false));
    rollback.exec(QStringLiteral("ROLLBACK"));
    return false;
}

QSqlQuery SqlCarnetStore::scoped(const QString& statement, const Scope& scope, const QString& profileColumn)
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    QString sql = statement;
    // The class reads the answers alone: every answer belongs to a pupil's series. A pupil's, or a
    // class's on a server, are reached through their series (CROSS JOIN keeps SQLite from starting
    // at a category index).
    const bool everyone = scope.profileId.isEmpty() && scope.className.isEmpty();
    // A statement without %ANSWERS% does its own joins, as series() and exportRows() do, and gets
    // the pupil or class condition alone.
    const QString joined = statement.contains(QLatin1String("%ANSWERS%")) ? QStringLiteral("a.series_id = s.id AND ")
                                                                          : QString();
    const QString whose = !scope.profileId.isEmpty()
        ? QStringLiteral(" = ?") : QStringLiteral(" IN (SELECT c.id FROM profiles c WHERE c.class_name = ?)");
    sql.replace(QStringLiteral("%ANSWERS%"), everyone
                    ? QStringLiteral("answers a") : QStringLiteral("series s CROSS JOIN answers a"));
    sql.replace(QStringLiteral("%SCOPE%"), everyone ? QStringLiteral("1 = 1") : joined + profileColumn + whose);
    prepare(q, sql);
    // A pupil wins over a class when both are given. This value is bound first, so a caller's own
    // placeholders must come after %SCOPE% in the statement and be bound after this call.
    if (!everyone)
        q.addBindValue(scope.profileId.isEmpty() ? scope.className : scope.profileId);
    return q;
}

// An empty list means no pupils or a failed read; problem() tells which. Pupils with the same
// first name come in order of creation.
QList<Profile> SqlCarnetStore::profiles()
{
    QList<Profile> out;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    prepare(q, QStringLiteral("SELECT ") + profileColumns + QStringLiteral(" FROM profiles p ORDER BY p.first_name, p.created_ms"));
    if (!run(q))
        return out;
    while (q.next())
        out.append(profileFrom(q, 0));
    return out;
}

bool SqlCarnetStore::addProfile(const Profile& profile)
{
    return inTransaction([&] {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        prepare(q, QStringLiteral("INSERT INTO profiles (id, first_name, face, created_ms, class_name)"
                                 " VALUES (?, ?, ?, ?, ?)"));
        q.addBindValue(profile.id);
        q.addBindValue(text(profile.firstName));
        q.addBindValue(profile.face);
        q.addBindValue(profile.createdMs);
        q.addBindValue(text(profile.className));
        // queue() runs only once the row is accepted, and a false from it undoes the row too.
        return run(q) && queue(OutboxEntity::Profile, profile.id);
    });
}

// An id that matches no row is no SQL error: the update changes nothing, and the call still queues
// the id and succeeds.
bool SqlCarnetStore::renameProfile(const QString& profileId, const QString& firstName)
{
    return inTransaction([&] {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        prepare(q, QStringLiteral("UPDATE profiles SET first_name = ? WHERE id = ?"));
        q.addBindValue(text(firstName));
        q.addBindValue(profileId);
        return run(q) && queue(OutboxEntity::Profile, profileId);
    });
}

bool SqlCarnetStore::deleteProfile(const QString& profileId)
{
    return inTransaction([&] {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        prepare(q, QStringLiteral("DELETE FROM profiles WHERE id = ?"));
        q.addBindValue(profileId);
        // Only the id is handed to queue(), which is all that is left to name the pupil once the
        // row is gone.
        return run(q) && queue(OutboxEntity::Profile, profileId);
    });
}

bool SqlCarnetStore::addSeries(const SeriesRecord& s)
{
    return inTransaction([&] {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        prepare(q, QStringLiteral("INSERT INTO series (id, profile_id, game, level, options, start_ms, end_ms,"
                                 " questions_asked, score, ending) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // Values are bound by position, so this list must keep the order of the columns above. The
        // texts go through text() to stay non-NULL, and the ending is stored as its number, which
        // seriesFrom() turns back.
        for (const QVariant& v : {text(s.id), text(s.profileId), QVariant(s.game), QVariant(s.level),
                                  text(s.options), QVariant(s.startMs), QVariant(s.endMs),
                                  QVariant(s.questionsAsked), QVariant(s.score), QVariant(int(s.end))})
            q.addBindValue(v);
        return run(q) && queue(OutboxEntity::Series, s.id);
    });
}

// Stores the answer and brings its series up to date in one transaction, so the running totals
// cannot drift from the rows.
bool SqlCarnetStore::addAnswer(const AnswerRecord& a)
{
    return inTransaction([&] {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        QSqlQuery q(db);
        prepare(q, QStringLiteral("INSERT INTO answers (id, series_id, bank_file, entry_index, sentence, category_kind,"
                                 " category_asked, category_answered, answer, outcome, points, time_taken_ms,"
                                 " timed_out, answered_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (const QVariant& v : {text(a.id), text(a.seriesId), text(a.bankFile), QVariant(a.entryIndex),
                                  text(a.sentence), QVariant(int(a.kind)), text(a.categoryAsked),
                                  text(a.categoryAnswered), text(a.answer), QVariant(int(a.outcome)),
                                  QVariant(a.points), QVariant(a.timeTakenMs), QVariant(a.timedOut ? 1 : 0),
                                  QVariant(a.answeredMs)})
            q.addBindValue(v);
        // Leaving here on a refused row, such as the same answer sent twice, keeps it from being
        // counted again in the series.
        if (!run(q))
            return false;
        QSqlQuery tally(db);
        // A series at 4 questions and 3.5 points that gets an answer worth 1 goes to 5 and 4.5.
        // last_answer_ms lets pupilSummaries() time a series that was never closed.
        prepare(tally, QStringLiteral("UPDATE series SET questions_asked = questions_asked + 1, score = score + ?,"
                                      " last_answer_ms = ? WHERE id = ?"));
        tally.addBindValue(a.points);
        tally.addBindValue(a.answeredMs);
        tally.addBindValue(a.seriesId);
        return run(tally) && queue(OutboxEntity::Answer, a.id) && queue(OutboxEntity::Series, a.seriesId);
    });
}

// The score given here replaces the running total kept by addAnswer(); it is not added to it. The
// question count is left alone.
bool SqlCarnetStore::closeSeries(const QString& seriesId, SeriesEnd end, qint64 endMs, double score)
{
    return inTransaction([&] {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        prepare(q, QStringLiteral("UPDATE series SET ending = ?, end_ms = ?, score = ? WHERE id = ?"));
        q.addBindValue(int(end));
        q.addBindValue(endMs);
        q.addBindValue(score);
        q.addBindValue(seriesId);
        return run(q) && queue(OutboxEntity::Series, seriesId);
    });
}

// One row per pupil, even with no series: the LEFT JOIN keeps the pupil and COALESCE turns the
// empty sums into 0. A series started at 1000 with no end and a last answer at 61000 counts 60000
// ms; with no answer it counts 0. Points come from a subquery because joining the answers here
// would repeat each series once per answer and inflate the other sums.
QList<PupilSummary> SqlCarnetStore::pupilSummaries()
{
    QList<PupilSummary> out;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // An unfinished series counts up to its last answer.
    prepare(q, QStringLiteral(
        "SELECT p.id, p.first_name, p.face, p.created_ms, p.class_name,"
        " COUNT(s.id), COALESCE(SUM(CASE WHEN s.ending = 1 THEN 1 ELSE 0 END), 0),"
        " COALESCE(SUM(CASE WHEN s.end_ms > 0 THEN s.end_ms WHEN s.last_answer_ms > s.start_ms THEN s.last_answer_ms"
        "   ELSE s.start_ms END - s.start_ms), 0),"
        " COALESCE(SUM(s.questions_asked), 0),"
        // Points from the answers themselves: a duel's series score counts its time bonus too.
        " (SELECT COALESCE(SUM(a.points), 0) FROM answers a JOIN series s2 ON s2.id = a.series_id"
        "   WHERE s2.profile_id = p.id)"
        " FROM profiles p LEFT JOIN series s ON s.profile_id = p.id"
        " GROUP BY p.id, p.first_name, p.face, p.created_ms, p.class_name ORDER BY p.first_name, p.created_ms"));
    if (!run(q))
        return out;
    while (q.next()) {
        PupilSummary row;
        // The query lists the pupil's five columns first, in the order of profileColumns, so the
        // totals start at index 5.
        row.profile = profileFrom(q, 0);
        row.seriesPlayed = q.value(5).toInt();
        row.seriesFinished = q.value(6).toInt();
        row.timeSpentMs = q.value(7).toLongLong();
        row.answers = q.value(8).toInt();
        row.points = q.value(9).toDouble();
        out.append(row);
    }
    return out;
}

// Dividing by 86400000, the milliseconds in a day, gives a day number: 90000000 falls in day 1.
// The rows come in no set order, and a day without answers has no row.
QList<CategoryDay> SqlCarnetStore::successByDay(const Scope& scope)
{
    QList<CategoryDay> out;
    QSqlQuery q = scoped(QStringLiteral(
        "SELECT a.category_kind, a.category_asked, a.answered_ms / 86400000 AS day, COUNT(*), SUM(a.points)"
        " FROM %ANSWERS% WHERE %SCOPE%"
        " GROUP BY a.category_kind, a.category_asked, a.answered_ms / 86400000"), scope, QStringLiteral("s.profile_id"));
    if (!run(q))
        return out;
    while (q.next())
        out.append({CategoryKind(q.value(0).toInt()), q.value(1).toString(), q.value(2).toLongLong(),
                    q.value(3).toInt(), q.value(4).toDouble()});
    return out;
}

// An outcome of 1 is a success and anything else a miss; sentences never missed are left out. Of
// two sentences missed equally often, the one asked more comes first, then file and index settle
// the order so that it stays the same between calls.
QList<MissedSentence> SqlCarnetStore::mostMissed(const Scope& scope, int limit)
{
    QList<MissedSentence> out;
    // Grouped on the sentence index alone; the text is read for the few rows kept.
    QSqlQuery q = scoped(QStringLiteral(
        "SELECT g.bank_file, g.entry_index, (SELECT x.sentence FROM answers x WHERE x.bank_file = g.bank_file"
        "   AND x.entry_index = g.entry_index LIMIT 1), g.asked, g.missed"
        " FROM (SELECT a.bank_file, a.entry_index, COUNT(*) AS asked,"
        "   SUM(CASE WHEN a.outcome = 1 THEN 0 ELSE 1 END) AS missed"
        "   FROM %ANSWERS% WHERE %SCOPE% GROUP BY a.bank_file, a.entry_index) g"
        " WHERE g.missed > 0 ORDER BY g.missed DESC, g.asked DESC, g.bank_file, g.entry_index LIMIT ?"),
                         scope, QStringLiteral("s.profile_id"));
    // Bound after scoped() has bound the pupil or class, matching the LIMIT at the end of the
    // statement.
    q.addBindValue(limit);
    if (!run(q))
        return out;
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toInt(),
                    q.value(4).toInt()});
    return out;
}

// Counts each pair of category asked and category answered, right answers included, where both are
// the same. Answers with no category given are left out.
QList<ConfusionCell> SqlCarnetStore::confusions(const Scope& scope, CategoryKind kind)
{
    QList<ConfusionCell> out;
    QSqlQuery q = scoped(QStringLiteral(
        "SELECT a.category_asked, a.category_answered, COUNT(*)"
        " FROM %ANSWERS%"
        " WHERE %SCOPE% AND a.category_kind = ? AND a.category_answered <> ''"
        " GROUP BY a.category_asked, a.category_answered ORDER BY a.category_asked, a.category_answered"),
                         scope, QStringLiteral("s.profile_id"));
    q.addBindValue(int(kind));
    if (!run(q))
        return out;
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toInt()});
    return out;
}

// The inner query takes the newest series, the outer one puts them back oldest first. A series
// without answers uses up a place but yields no list: asking for 3 when one is empty gives 2.
QList<QList<AnswerRecord>> SqlCarnetStore::lastSeriesAnswers(const QString& profileId, int count)
{
    QList<QList<AnswerRecord>> out;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    prepare(q, QStringLiteral("SELECT ") + answerColumns + QStringLiteral(
        " FROM (SELECT id, start_ms FROM series WHERE profile_id = ? ORDER BY start_ms DESC LIMIT ?) s"
        " JOIN answers a ON a.series_id = s.id ORDER BY s.start_ms, s.id, a.answered_ms, a.id"));
    q.addBindValue(profileId);
    q.addBindValue(count);
    if (!run(q))
        return out;
    QString current;
    while (q.next()) {
        AnswerRecord a = answerFrom(q, 0);
        // A new list starts when the series id changes. This needs each series' rows side by side,
        // which ordering by s.id after the start time ensures even for two series begun at the
        // same moment.
        if (out.isEmpty() || a.seriesId != current) {
            out.append(QList<AnswerRecord>());
            current = a.seriesId;
        }
        out.last().append(a);
    }
    return out;
}

QList<SeriesRecord> SqlCarnetStore::series(const Scope& scope)
{
    QList<SeriesRecord> out;
    QSqlQuery q = scoped(QStringLiteral("SELECT ") + seriesColumns
                             + QStringLiteral(" FROM series s WHERE %SCOPE% ORDER BY s.start_ms, s.id"),
                         scope, QStringLiteral("s.profile_id"));
    if (!run(q))
        return out;
    while (q.next())
        out.append(seriesFrom(q, 0));
    return out;
}

// One row per answer, with its series and the pupil's first name repeated on each. A series
// without answers does not appear.
QList<AnswerExportRow> SqlCarnetStore::exportRows(const Scope& scope)
{
    QList<AnswerExportRow> out;
    QSqlQuery q = scoped(QStringLiteral("SELECT p.first_name, ") + seriesColumns + QStringLiteral(", ") + answerColumns
                             + QStringLiteral(" FROM answers a JOIN series s ON s.id = a.series_id"
                                              " JOIN profiles p ON p.id = s.profile_id WHERE %SCOPE%"
                                              " ORDER BY p.first_name, s.start_ms, s.id, a.answered_ms, a.id"),
                         scope, QStringLiteral("s.profile_id"));
    if (!run(q))
        return out;
    // Column 0 is the first name, the ten series columns are 1 to 10, and the answer starts at 11.
    while (q.next())
        out.append({q.value(0).toString(), seriesFrom(q, 1), answerFrom(q, 1 + seriesColumnCount)});
    return out;
}

// No value means that no code is stored or that the read failed.
std::optional<int> SqlCarnetStore::storedCodeIterations()
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    prepare(q, QStringLiteral("SELECT iterations FROM teacher_code WHERE only_row = 1"));
    if (!run(q) || !q.next())
        return std::nullopt;
    return q.value(0).toInt();
}

QByteArray SqlCarnetStore::storedCodeHash()
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    prepare(q, QStringLiteral("SELECT hash FROM teacher_code WHERE only_row = 1"));
    return run(q) && q.next() ? q.value(0).toByteArray() : QByteArray();
}

// The table holds a single row, keyed by only_row = 1: the first call inserts it, later ones
// replace hash and iterations together, so the two always match.
bool SqlCarnetStore::saveCodeHash(const QByteArray& hash, int iterations)
{
    return inTransaction([&] {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        prepare(q, QStringLiteral("INSERT INTO teacher_code (only_row, hash, iterations) VALUES (1, ?, ?)"
                                 " ON CONFLICT (only_row) DO UPDATE SET hash = excluded.hash,"
                                 " iterations = excluded.iterations"));
        q.addBindValue(hash);
        q.addBindValue(iterations);
        return run(q);
    });
}

bool SqlCarnetStore::exportCarnet(const QString& file)
{
    if (!usable())
        return false;
    // VACUUM INTO refuses a file that already has content, so the old one is removed first.
    if (QFileInfo::exists(file) && !QFile::remove(file))
        return false;
    // SQLite does not allow VACUUM inside a transaction, so this must stay outside
    // inTransaction().
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    prepare(q, QStringLiteral("VACUUM INTO ?"));
    q.addBindValue(file);
    // A failed export says nothing about this carnet, which stays in use.
    return q.exec();
}
