// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "carnet/SqlRows.h"

#include <QSqlQuery>

// Translates between result rows and the carnet's records, by position. Each column list is pasted
// into a SELECT by the store, and the reader of the same name takes the values in that order from
// a given first index, so several records can be read from one row. On the way in, text() turns a
// null string into an empty one.
QVariant text(const QString& value)
{
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}


// Reads 14 columns, from first to first + 13. Kind and outcome are cast from the stored numbers
// without a range check, so the enum values must keep their numbers.
AnswerRecord answerFrom(const QSqlQuery& q, int first)
{
    AnswerRecord a;
    a.id = q.value(first).toString();
    a.seriesId = q.value(first + 1).toString();
    a.bankFile = q.value(first + 2).toString();
    a.entryIndex = q.value(first + 3).toInt();
    a.sentence = q.value(first + 4).toString();
    a.kind = CategoryKind(q.value(first + 5).toInt());
    a.categoryAsked = q.value(first + 6).toString();
    a.categoryAnswered = q.value(first + 7).toString();
    a.answer = q.value(first + 8).toString();
    a.outcome = Outcome(q.value(first + 9).toInt());
    a.points = q.value(first + 10).toDouble();
    a.timeTakenMs = q.value(first + 11).toInt();
    a.timedOut = q.value(first + 12).toBool();
    a.answeredMs = q.value(first + 13).toLongLong();
    return a;
}
// The order is the contract with answerFrom(): a column added or moved here has to change there
// too.
const QString answerColumns = QStringLiteral(
    "a.id, a.series_id, a.bank_file, a.entry_index, a.sentence, a.category_kind, a.category_asked,"
    " a.category_answered, a.answer, a.outcome, a.points, a.time_taken_ms, a.timed_out, a.answered_ms");

// Filled by position, so the order of Profile's own fields counts as well as that of the columns.
Profile profileFrom(const QSqlQuery& q, int first)
{
    return {q.value(first).toString(), q.value(first + 1).toString(), q.value(first + 2).toInt(),
            q.value(first + 3).toLongLong(), q.value(first + 4).toString()};
}
const QString profileColumns = QStringLiteral("p.id, p.first_name, p.face, p.created_ms, p.class_name");

SeriesRecord seriesFrom(const QSqlQuery& q, int first)
{
    SeriesRecord s;
    s.id = q.value(first).toString();
    s.profileId = q.value(first + 1).toString();
    s.game = q.value(first + 2).toInt();
    s.level = q.value(first + 3).toInt();
    s.options = q.value(first + 4).toString();
    s.startMs = q.value(first + 5).toLongLong();
    s.endMs = q.value(first + 6).toLongLong();
    s.questionsAsked = q.value(first + 7).toInt();
    s.score = q.value(first + 8).toDouble();
    s.end = SeriesEnd(q.value(first + 9).toInt());
    return s;
}
// These are ten columns; seriesColumnCount must follow any change, as exportRows() uses it to find
// where the answer begins.
const QString seriesColumns = QStringLiteral(
    "s.id, s.profile_id, s.game, s.level, s.options, s.start_ms, s.end_ms, s.questions_asked, s.score, s.ending");
