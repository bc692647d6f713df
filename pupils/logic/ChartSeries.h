// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Success per category month by month, as the teacher's chart draws it: the months on the axis, and
// a line per category (the most asked ones), a percent for each month it was asked in.
#include <QDate>
#include <QList>
#include <optional>

#include "carnet/logic/Progress.h"

struct ChartLine {
    QString category;
    int asked = 0;                           // over every month
    QList<std::optional<int>> percents;      // one per month of the axis; none where not asked
};

struct SuccessChartData {
    QList<QDate> months;                     // every month from the first to the last, in order
    QList<ChartLine> lines;                  // the most asked first
};

// At most `mostLines` categories; months with no answer in between stay on the axis, empty.
SuccessChartData chartData(const QList<CategoryMonth>& months, int mostLines);
// "sept.", "janv.": a month's short name, as a French calendar writes it.
QString shortMonthName(const QDate& month);
