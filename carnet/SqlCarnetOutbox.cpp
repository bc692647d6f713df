// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a device has still to send to its school's server, and the server's side of taking it.
#include "carnet/SqlCarnetStore.h"

#include "carnet/SqlRows.h"

#include <QDateTime>
#include <QSet>
#include <QSqlQuery>

namespace {
// Keeps the outbox, the marks of rows still to reach a server, and handles both ends of the
// transfer. queue() and queueAllFor() add marks, waitingBatch() turns the first ones into a batch
// of full rows, mergeBatch() writes such a batch into the receiving store, and forgetSent()
// removes the marks of a batch that was sent. A mark's version rises when its row is queued again,
// so a change made during sending is not forgotten. The value helpers bind by position and must
// keep the column order of the insert statements.
SeriesRecord seriesWithLastAnswerFrom(const QSqlQuery& q)
{
    SeriesRecord s = seriesFrom(q, 0);
    s.lastAnswerMs = q.value(seriesColumnCount).toLongLong();
    return s;
}

QList<QVariant> profileValues(const Profile& p)
{
    return {text(p.id), text(p.firstName), p.face, p.createdMs, text(p.className)};
}

QList<QVariant> seriesValues(const SeriesRecord& s)
{
    return {text(s.id), text(s.profileId), s.game, s.level, text(s.options), s.startMs, s.endMs,
            s.questionsAsked, s.score, int(s.end), s.lastAnswerMs};
}

QList<QVariant> answerValues(const AnswerRecord& a)
{
    return {text(a.id), text(a.seriesId), text(a.bankFile), a.entryIndex, text(a.sentence), int(a.kind),
            text(a.categoryAsked), text(a.categoryAnswered), text(a.answer), int(a.outcome), a.points,
            a.timeTakenMs, a.timedOut ? 1 : 0, a.answeredMs};
}

const QString profileInsert = QStringLiteral(
    "INSERT INTO profiles (id, first_name, face, created_ms, class_name) VALUES (?, ?, ?, ?, ?)");
const QString seriesInsert = QStringLiteral(
    "INSERT INTO series (id, profile_id, game, level, options, start_ms, end_ms, questions_asked, score, ending,"
    " last_answer_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
const QString answerInsert = QStringLiteral(
    "INSERT INTO answers (id, series_id, bank_file, entry_index, sentence, category_kind, category_asked,"
    " category_answered, answer, outcome, points, time_taken_ms, timed_out, answered_ms)"
    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
// created_ms is left out, so a known pupil keeps the creation time first stored.
// keepServerProfiles() adds a WHERE after this text, so it must not end with one of its own.
const QString profileUpdate = QStringLiteral(
    " ON CONFLICT (id) DO UPDATE SET first_name = excluded.first_name, face = excluded.face,"
    " class_name = excluded.class_name");
} // namespace

bool SqlCarnetStore::queue(OutboxEntity entity, const QString& rowId)
{
    // A store that does not queue reports success, so false always means a failed write.
    if (!m_queueing)
        return true;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // A row has one mark at most. Queued three times, it stands at version 3 and keeps its first
    // queued_ms, and so its place in the order.
    prepare(q, QStringLiteral("INSERT INTO outbox (entity, row_id, version, queued_ms) VALUES (?, ?, 1, ?)"
                              " ON CONFLICT (entity, row_id) DO UPDATE SET version = outbox.version + 1"));
    q.addBindValue(int(entity));
    q.addBindValue(rowId);
    q.addBindValue(QDateTime::currentMSecsSinceEpoch());
    return run(q);
}

bool SqlCarnetStore::queueAllFor(const QString& address)
{
    QSqlQuery known(QSqlDatabase::database(m_connection, false));
    prepare(known, QStringLiteral("SELECT 1 FROM servers_sent_to WHERE address = ?"));
    known.addBindValue(address);
    // An address already known needs nothing more. After a failed query, usable() gives the
    // result.
    if (!run(known) || known.next())
        return usable();
    known.finish();
    // The address and the marks go in together: an address recorded alone would make later calls
    // return early, and the older rows would never be queued.
    return inTransaction([&] {
        QSqlQuery mark(QSqlDatabase::database(m_connection, false));
        prepare(mark, QStringLiteral("INSERT INTO servers_sent_to (address, since_ms) VALUES (?, ?)"));
        mark.addBindValue(address);
        mark.addBindValue(QDateTime::currentMSecsSinceEpoch());
        // The numbers 0, 1 and 2 must stay those of OutboxEntity for profiles, series and answers.
        // Each mark takes its row's own time, so older rows go first, and a row already waiting
        // keeps its mark and version.
        return run(mark)
            && exec(QStringLiteral("INSERT INTO outbox (entity, row_id, version, queued_ms)"
                                   " SELECT 0, id, 1, created_ms FROM profiles WHERE true ON CONFLICT DO NOTHING"))
            && exec(QStringLiteral("INSERT INTO outbox (entity, row_id, version, queued_ms)"
                                   " SELECT 1, id, 1, start_ms FROM series WHERE true ON CONFLICT DO NOTHING"))
            && exec(QStringLiteral("INSERT INTO outbox (entity, row_id, version, queued_ms)"
                                   " SELECT 2, id, 1, answered_ms FROM answers WHERE true ON CONFLICT DO NOTHING"));
    });
}

OutboxBatch SqlCarnetStore::waitingBatch(int limit)
{
    OutboxBatch batch;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery marks(db);
    // Profiles come before series and series before answers. With a limit of 2 and one profile,
    // one series and three answers waiting, the answers are left for a later batch. The limit
    // counts marks: the batch may hold more rows, as parents are added below.
    prepare(marks, QStringLiteral("SELECT entity, row_id, version FROM outbox ORDER BY entity, queued_ms, row_id LIMIT ?"));
    marks.addBindValue(limit);
    if (!run(marks))
        return {};
    while (marks.next())
        batch.marks.append({OutboxEntity(marks.value(0).toInt()), marks.value(1).toString(), marks.value(2).toInt()});

    QSqlQuery profile(db), series(db), answer(db);
    prepare(profile, QStringLiteral("SELECT ") + profileColumns + QStringLiteral(" FROM profiles p WHERE p.id = ?"));
    prepare(series, QStringLiteral("SELECT ") + seriesColumns + QStringLiteral(", s.last_answer_ms FROM series s WHERE s.id = ?"));
    prepare(answer, QStringLiteral("SELECT ") + answerColumns + QStringLiteral(" FROM answers a WHERE a.id = ?"));
    // On true the query stands on the row found, which must be read before the same query is run
    // for another id.
    auto readOne = [this](QSqlQuery& q, const QString& id) {
        q.addBindValue(id);
        return run(q) && q.next();
    };
    QSet<QString> seriesHeld;
    // A series may be asked for by its own mark and by each of its answers: one mark and five
    // answers still put it in the batch once.
    auto holdSeries = [&](const QString& id) {
        if (seriesHeld.contains(id) || !readOne(series, id))
            return;
        seriesHeld.insert(id);
        batch.series.append(seriesWithLastAnswerFrom(series));
    };
    // A row gone since it was queued went with its pupil, whose deletion is in the batch.
    for (const OutboxMark& mark : std::as_const(batch.marks)) {
        switch (mark.entity) {
        case OutboxEntity::Profile:
            // A missing profile is taken as a deletion. A missing series or answer adds no row,
            // but its mark stays in the batch, so forgetSent() can clear it.
            if (readOne(profile, mark.rowId))
                batch.profiles.append(profileFrom(profile, 0));
            else
                batch.deletedProfiles.append(mark.rowId);
            break;
        case OutboxEntity::Series:
            holdSeries(mark.rowId);
            break;
        case OutboxEntity::Answer:
            if (readOne(answer, mark.rowId)) {
                batch.answers.append(answerFrom(answer, 0));
                // The series goes along even when it has no mark of its own, so that the answer
                // has its parent row.
                holdSeries(batch.answers.last().seriesId);
            }
            break;
        }
    }
    // Every series goes with its pupil, so the server never refuses one whatever it lost.
    QSet<QString> pupils;
    for (const Profile& p : std::as_const(batch.profiles))
        pupils.insert(p.id);
    for (const SeriesRecord& s : std::as_const(batch.series))
        if (!pupils.contains(s.profileId) && readOne(profile, s.profileId)) {
            // These pupils have no mark in this batch, so they go in a separate list, which
            // mergeBatch() inserts only where the pupil is absent: a name already on the server is
            // not touched.
            pupils.insert(s.profileId);
            batch.parentProfiles.append(profileFrom(profile, 0));
        }
    // A failed read looks like a missing row above, and a missing profile becomes a deletion. Such
    // a batch must not leave, so an empty one is returned.
    return usable() ? batch : OutboxBatch{};
}

bool SqlCarnetStore::forgetSent(const QList<OutboxMark>& marks)
{
    return inTransaction([&] {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        // The version must match too. If a row was sent at version 2 and has since been queued
        // again, its mark is at 3: nothing is deleted and the row goes out again.
        prepare(q, QStringLiteral("DELETE FROM outbox WHERE entity = ? AND row_id = ? AND version = ?"));
        for (const OutboxMark& mark : marks) {
            q.addBindValue(int(mark.entity));
            q.addBindValue(mark.rowId);
            q.addBindValue(mark.version);
            if (!run(q))
                return false;
        }
        return true;
    });
}

// Also 0 when the query fails, so 0 alone does not prove that everything was sent.
int SqlCarnetStore::answersWaiting()
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    prepare(q, QStringLiteral("SELECT COUNT(*) FROM outbox WHERE entity = ?"));
    q.addBindValue(int(OutboxEntity::Answer));
    return run(q) && q.next() ? q.value(0).toInt() : 0;
}

bool SqlCarnetStore::keepServerProfiles(const QList<Profile>& profiles)
{
    return inTransaction([&] {
        QSqlQuery q(QSqlDatabase::database(m_connection, false));
        // The condition limits only the update: a known pupil with a mark still waiting keeps the
        // name, face and class of this device, which the server has yet to receive. Nothing here
        // calls queue(), so these rows are not marked to be sent back.
        prepare(q, profileInsert + profileUpdate
                       + QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM outbox o WHERE o.entity = 0 AND o.row_id = profiles.id)"));
        for (const Profile& p : profiles) {
            for (const QVariant& v : profileValues(p))
                q.addBindValue(v);
            if (!run(q))
                return false;
        }
        return true;
    });
}

bool SqlCarnetStore::mergeBatch(const OutboxBatch& batch)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // Prepares the statement once and runs it for each row, binding from the first placeholder
    // again each time. An empty list runs nothing and succeeds.
    auto each = [&](const QString& statement, const auto& rows, const auto& values) {
        QSqlQuery q(db);
        prepare(q, statement);
        for (const auto& row : rows) {
            for (const QVariant& v : values(row))
                q.addBindValue(v);
            if (!run(q))
                return false;
        }
        return true;
    };
    // Wraps a bare id as a row of one value, so that deletions can go through each() as well.
    const auto id = [](const QString& rowId) { return QList<QVariant>{rowId}; };
    return inTransaction([&] {
        // Parents are written before their children. Merging the same batch twice leaves the same
        // rows, so a device may send again when it never learnt of a success. Unlike an import, a
        // series here takes the batch's figures even if it had already ended.
        return each(QStringLiteral("DELETE FROM profiles WHERE id = ?"), batch.deletedProfiles, id)
            && each(profileInsert + profileUpdate, batch.profiles, profileValues)
            && each(profileInsert + QStringLiteral(" ON CONFLICT (id) DO NOTHING"), batch.parentProfiles, profileValues)
            && each(seriesInsert + QStringLiteral(
                        " ON CONFLICT (id) DO UPDATE SET ending = excluded.ending, end_ms = excluded.end_ms,"
                        " questions_asked = excluded.questions_asked, score = excluded.score,"
                        " last_answer_ms = excluded.last_answer_ms"), batch.series, seriesValues)
            && each(answerInsert + QStringLiteral(" ON CONFLICT (id) DO NOTHING"), batch.answers, answerValues);
    });
}

QList<Profile> SqlCarnetStore::classProfiles(const QString& className)
{
    QList<Profile> out;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    prepare(q, QStringLiteral("SELECT ") + profileColumns
                   + QStringLiteral(" FROM profiles p WHERE p.class_name = ? ORDER BY p.first_name, p.created_ms"));
    q.addBindValue(text(className));
    // An empty list stands for a failure as well as for a class without pupils:
    // ServerLink::connectNow() checks problem() to tell them apart.
    if (!run(q))
        return out;
    while (q.next())
        out.append(profileFrom(q, 0));
    return out;
}

QStringList SqlCarnetStore::classNames()
{
    QStringList out;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // The condition drops pupils without a class, and in SQL it drops NULL names too.
    prepare(q, QStringLiteral("SELECT DISTINCT class_name FROM profiles WHERE class_name <> '' ORDER BY class_name"));
    if (!run(q))
        return out;
    while (q.next())
        out.append(q.value(0).toString());
    return out;
}

bool SqlCarnetStore::usesTls()
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // pg_stat_ssl belongs to PostgreSQL and has a row per connection, here narrowed to this one by
    // its process id. A carnet file has no such view, so this is a question for a server's store.
    prepare(q, QStringLiteral("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()"));
    return run(q) && q.next() && q.value(0).toBool();
}
