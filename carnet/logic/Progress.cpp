// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "carnet/logic/Progress.h"

#include <QMap>
#include <cmath>
#include <tuple>

// Computes the figures behind the progress views: a success percentage, days folded into months,
// and the category order of a confusion table. The three functions are independent and keep no
// state.
int successPercent(double points, int asked)
{
    // 2.5 points over 4 answers is 62.5, shown as 63. The test avoids dividing by zero.
    return asked > 0 ? int(std::floor(points * 100.0 / asked + 0.5)) : 0;
}

QList<CategoryMonth> byMonth(const QList<CategoryDay>& days)
{
    using Key = std::tuple<int, QString, QDate>;
    QMap<Key, CategoryMonth> months;
    for (const CategoryDay& day : days) {
        const QDate date = QDate(1970, 1, 1).addDays(day.day);
        const QDate first(date.year(), date.month(), 1);
        // A new key starts from zero counts; later days of that month add to it.
        CategoryMonth& month = months[{int(day.kind), day.category, first}];
        month.kind = day.kind;
        month.category = day.category;
        month.month = first;
        month.asked += day.asked;
        month.points += day.points;
    }
    // QMap yields values in key order, which gives the promised sorting.
    return months.values();
}

QStringList confusionAxis(const QList<ConfusionCell>& cells)
{
    QStringList axis;
    for (const ConfusionCell& cell : cells)
        if (!axis.contains(cell.asked))
            axis << cell.asked;
    for (const ConfusionCell& cell : cells)
        if (!axis.contains(cell.answered))
            axis << cell.answered;
    return axis;
}
