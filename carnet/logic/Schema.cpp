// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "carnet/logic/Schema.h"

namespace {
// Times are milliseconds since the epoch (UTC) in BIGINT: the same on both engines, no date functions.
QStringList firstVersion()
{
    return {
        QStringLiteral("CREATE TABLE profiles (id TEXT PRIMARY KEY, first_name TEXT NOT NULL, face INTEGER NOT NULL,"
                       " created_ms BIGINT NOT NULL)"),
        QStringLiteral("CREATE TABLE series (id TEXT PRIMARY KEY,"
                       " profile_id TEXT NOT NULL REFERENCES profiles (id) ON DELETE CASCADE,"
                       " game INTEGER NOT NULL, level INTEGER NOT NULL, options TEXT NOT NULL,"
                       " start_ms BIGINT NOT NULL, end_ms BIGINT NOT NULL, questions_asked INTEGER NOT NULL,"
                       " score ${DOUBLE} NOT NULL, ending INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE answers (id TEXT PRIMARY KEY,"
                       " series_id TEXT NOT NULL REFERENCES series (id) ON DELETE CASCADE,"
                       " bank_file TEXT NOT NULL, entry_index INTEGER NOT NULL, sentence TEXT NOT NULL,"
                       " category_kind INTEGER NOT NULL, category_asked TEXT NOT NULL, category_answered TEXT NOT NULL,"
                       " answer TEXT NOT NULL, outcome INTEGER NOT NULL, points ${DOUBLE} NOT NULL,"
                       " time_taken_ms INTEGER NOT NULL, answered_ms BIGINT NOT NULL)"),
        QStringLiteral("CREATE TABLE teacher_code (only_row INTEGER PRIMARY KEY CHECK (only_row = 1),"
                       " hash ${BLOB} NOT NULL, iterations INTEGER NOT NULL)"),
    };
}

// The time-out flag; a series' last answer, so its time counts without reading its answers; and the
// indexes the teacher's screen reads through, each covering its query over a class's year.
QStringList secondVersion()
{
    return {
        QStringLiteral("ALTER TABLE answers ADD COLUMN timed_out INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("ALTER TABLE series ADD COLUMN last_answer_ms BIGINT NOT NULL DEFAULT 0"),
        QStringLiteral("UPDATE series SET last_answer_ms = COALESCE("
                       "(SELECT MAX(answered_ms) FROM answers WHERE answers.series_id = series.id), 0)"),
        QStringLiteral("CREATE INDEX answers_by_series ON answers (series_id, answered_ms)"),
        QStringLiteral("CREATE INDEX series_by_profile ON series (profile_id, start_ms)"),
        QStringLiteral("CREATE INDEX answers_by_category_day ON answers"
                       " (category_kind, category_asked, (answered_ms / 86400000), points)"),
        QStringLiteral("CREATE INDEX answers_by_sentence ON answers (bank_file, entry_index, outcome)"),
        QStringLiteral("CREATE INDEX answers_by_confusion ON answers (category_kind, category_asked, category_answered)"),
    };
}
} // namespace

QStringList migrationStep(int toVersion)
{
    switch (toVersion) {
    case 1: return firstVersion();
    case 2: return secondVersion();
    default: return {};
    }
}
