// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Merging another device's carnet file into this one.
#include "carnet/SqlCarnetStore.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

namespace {
// Merges another carnet's file into this database. checkedCopy() opens a temporary copy as a store
// of its own, so an unreadable or newer file is refused before anything is attached.
// importCarnet() then attaches the copy as `incoming` and inserts profiles, series and answers in
// one transaction, parents first. The numbers told to the teacher are the differences between row
// counts taken before and after.
const QString profileColumns = QStringLiteral("id, first_name, face, created_ms");
const QString seriesColumns = QStringLiteral(
    "id, profile_id, game, level, options, start_ms, end_ms, questions_asked, score, ending, last_answer_ms");
const QString answerColumns = QStringLiteral(
    "id, series_id, bank_file, entry_index, sentence, category_kind, category_asked, category_answered, answer,"
    " outcome, points, time_taken_ms, timed_out, answered_ms");

// French keeps the singular for zero: 0 and 1 take `one`, 2 and above take `many`.
QString counted(int n, const QString& one, const QString& many)
{
    return QStringLiteral("%1 %2").arg(n).arg(n > 1 ? many : one);
}

// The table's name is put into the text because SQL cannot bind an identifier, so it must come
// from the code. A failed query counts as 0.
int rowCount(const QSqlDatabase& db, const QString& table)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM main.%1").arg(table)) && q.next() ? q.value(0).toInt() : 0;
}

// The file is read from a private copy, brought to this schema there: the teacher's file stays as it is.
QString checkedCopy(const QString& file, const QTemporaryDir& folder, QString* refusal)
{
    const QString copy = folder.filePath(QStringLiteral("import.sqlite"));
    if (!QFile::copy(file, copy)) {
        *refusal = QStringLiteral("Ce fichier n'a pas pu être lu : rien n'a été importé.");
        return {};
    }
    // QFile::copy() carries the permissions over, so the copy of a read-only file could not be
    // brought to this schema.
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // This store lives only for the check: it is destroyed on return, before importCarnet()
    // attaches the same file.
    SqlCarnetStore incoming(copy);
    switch (incoming.problem()) {
    case CarnetProblem::None:
        return copy;
    case CarnetProblem::NewerSchema:
        *refusal = QStringLiteral("Ce carnet vient d'une version plus récente de Phrasello : rien n'a été importé.");
        return {};
    default:
        *refusal = QStringLiteral("Ce fichier n'est pas un carnet lisible : rien n'a été importé.");
        return {};
    }
}
} // namespace

ImportResult SqlCarnetStore::importCarnet(const QString& file)
{
    ImportResult result;
    if (!usable()) {
        result.message = problemText();
        return result;
    }
    // The folder is deleted with the copy inside it when this goes out of scope, so it must
    // outlive the DETACH below.
    QTemporaryDir folder;
    const QString copy = folder.isValid() ? checkedCopy(file, folder, &result.message) : QString();
    if (copy.isEmpty()) {
        // Still empty only when the temporary folder could not be made: checkedCopy() fills in the
        // message for each of its refusals.
        if (result.message.isEmpty())
            result.message = QStringLiteral("Ce fichier n'a pas pu être lu : rien n'a été importé.");
        return result;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery attach(db);
    attach.prepare(QStringLiteral("ATTACH DATABASE ? AS incoming"));
    attach.addBindValue(copy);
    if (!attach.exec()) {
        result.message = QStringLiteral("Ce fichier n'a pas pu être lu : rien n'a été importé.");
        return result;
    }
    const int profilesBefore = rowCount(db, QStringLiteral("profiles"));
    const int seriesBefore = rowCount(db, QStringLiteral("series"));
    const int answersBefore = rowCount(db, QStringLiteral("answers"));
    // Rows already here are kept as they are, but a series this device left unfinished takes the
    // ending the other device gave it later.
    result.ok = inTransaction([&] {
        // arg() fills both %1, so columns are read and written in the same order. SQLite needs the
        // WHERE true: without it, the ON after a SELECT would be parsed as a join's condition.
        return exec(QStringLiteral("INSERT INTO main.profiles (%1) SELECT %1 FROM incoming.profiles WHERE true"
                                   " ON CONFLICT (id) DO NOTHING").arg(profileColumns))
            && exec(QStringLiteral("INSERT INTO main.series (%1) SELECT %1 FROM incoming.series WHERE true"
                                   " ON CONFLICT (id) DO UPDATE SET ending = excluded.ending, end_ms = excluded.end_ms,"
                                   " questions_asked = excluded.questions_asked, score = excluded.score,"
                                   " last_answer_ms = excluded.last_answer_ms"
                                   " WHERE series.ending = 0 AND excluded.ending <> 0").arg(seriesColumns))
            && exec(QStringLiteral("INSERT INTO main.answers (%1) SELECT %1 FROM incoming.answers WHERE true"
                                   " ON CONFLICT (id) DO NOTHING").arg(answerColumns));
    });
    if (result.ok) {
        result.profilesAdded = rowCount(db, QStringLiteral("profiles")) - profilesBefore;
        // A series that only took its ending from the file adds no row, so it is not counted here.
        result.seriesAdded = rowCount(db, QStringLiteral("series")) - seriesBefore;
        result.answersAdded = rowCount(db, QStringLiteral("answers")) - answersBefore;
        result.message = QStringLiteral("Importé : %1, %2, %3.")
                             .arg(counted(result.profilesAdded, QStringLiteral("nouvel élève"), QStringLiteral("nouveaux élèves")),
                                  counted(result.seriesAdded, QStringLiteral("nouvelle série"), QStringLiteral("nouvelles séries")),
                                  counted(result.answersAdded, QStringLiteral("nouvelle réponse"), QStringLiteral("nouvelles réponses")));
    } else {
        result.message = problemText();
    }
    // SQLite cannot detach inside a transaction, so this comes after it. It follows a failed merge
    // too, as the name `incoming` must be free for the next import.
    QSqlQuery detach(db);
    detach.exec(QStringLiteral("DETACH DATABASE incoming"));
    return result;
}
