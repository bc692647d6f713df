// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupils/logic/ChartSeries.h"

#include <QHash>
#include <algorithm>

// Turns counts per category and month into a month axis and ranked lines. A first pass finds the
// earliest and latest month and adds up the questions of each category; these totals then choose
// and order the lines, ties keeping their order of appearance. Each line has one slot per month,
// filled only where something was asked.
SuccessChartData chartData(const QList<CategoryMonth>& months, int mostLines)
{
    SuccessChartData chart;
    if (months.isEmpty())
        return chart;
    QDate first = months.first().month, last = first;
    QHash<QString, int> asked;
    QStringList order;
    for (const CategoryMonth& m : months) {
        first = std::min(first, m.month);
        last = std::max(last, m.month);
        if (!asked.contains(m.category))
            order << m.category;
        asked[m.category] += m.asked;
    }
    for (QDate month = first; month <= last; month = month.addMonths(1))
        chart.months << month;
    std::stable_sort(order.begin(), order.end(), [&](const QString& a, const QString& b) { return asked[a] > asked[b]; });
    order = order.mid(0, std::max(0, mostLines));
    for (const QString& category : order) {
        ChartLine line{category, asked[category], QList<std::optional<int>>(chart.months.size())};
        for (const CategoryMonth& m : months)
            if (m.category == category && m.asked > 0) {
                // The exact date is looked up on an axis that steps month by month from the first
                // one, so all months must be given on the same day, such as the 1st.
                const int at = int(chart.months.indexOf(m.month));
                line.percents[at] = successPercent(m.points, m.asked);
            }
        chart.lines << line;
    }
    return chart;
}

QString shortMonthName(const QDate& month)
{
    static const QStringList names = {"janv.", "févr.", "mars", "avr.", "mai", "juin",
                                      "juil.", "août", "sept.", "oct.", "nov.", "déc."};
    return month.isValid() ? names.value(month.month() - 1) : QString();
}
