// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The carnet's CSV: UTF-8 with a byte-order mark and semicolons, which a spreadsheet set to French
// opens as it is (the mark tells it UTF-8; the comma is the French decimal separator, so fields are
// split on semicolons). One header row with French column names, then one row per answer.
#include <QByteArray>
#include <QStringList>

#include "carnet/logic/CarnetRecords.h"

struct AnswerExportRow {
    QString pupil;
    SeriesRecord series;
    AnswerRecord answer;
};

QByteArray csvByteOrderMark();
QStringList csvColumns();
// A field quoted when it holds a separator, a quote, a line break or leading spaces; quotes doubled.
// A field a spreadsheet would read as a formula (=, +, -, @) is led by an apostrophe.
QString csvField(const QString& text);
QString csvLine(const QStringList& fields);
QStringList csvFields(const AnswerExportRow& row);
QByteArray answersCsv(const QList<AnswerExportRow>& rows);

QString gameName(int game);
QString outcomeName(Outcome outcome);
QString kindName(CategoryKind kind);
QString seriesEndName(SeriesEnd end);
