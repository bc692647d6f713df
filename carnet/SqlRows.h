// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The carnet's rows read from and bound to Qt SQL's queries, shared by the store's files.
#include "carnet/logic/CarnetRecords.h"

#include <QString>
#include <QVariant>

class QSqlQuery;

// Qt binds a null QString as NULL; the schema's texts are never NULL, only empty.
QVariant text(const QString& value);

// Each reader takes the columns listed beside it, from `first` on; the tables are aliased p, s, a.
extern const QString profileColumns;
Profile profileFrom(const QSqlQuery& q, int first);
extern const QString seriesColumns;
constexpr int seriesColumnCount = 10;
SeriesRecord seriesFrom(const QSqlQuery& q, int first);
extern const QString answerColumns;
AnswerRecord answerFrom(const QSqlQuery& q, int first);
