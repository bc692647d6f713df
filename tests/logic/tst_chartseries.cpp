// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "pupils/logic/ChartSeries.h"

namespace {
CategoryMonth month(const QString& category, int year, int m, int asked, double points)
{
    return {CategoryKind::Function, category, QDate(year, m, 1), asked, points};
}
}

class TestChartSeries : public QObject {
    Q_OBJECT
private slots:
    // The school year runs across the new year; a month without answers keeps its place on the axis.
    void monthsRunFromFirstToLastAcrossTheYear()
    {
        const SuccessChartData chart = chartData({month("COD", 2026, 11, 4, 2), month("COD", 2027, 1, 2, 2)}, 4);
        QCOMPARE(chart.months, (QList<QDate>{QDate(2026, 11, 1), QDate(2026, 12, 1), QDate(2027, 1, 1)}));
        QCOMPARE(chart.lines.size(), 1);
        QCOMPARE(chart.lines[0].percents, (QList<std::optional<int>>{50, std::nullopt, 100}));
    }

    void mostAskedCategoriesAreKept()
    {
        const SuccessChartData chart = chartData({month("Sujet", 2026, 9, 3, 3), month("COI", 2026, 9, 10, 5),
                                                  month("COD", 2026, 10, 6, 6), month("COD", 2026, 9, 6, 0)}, 2);
        QCOMPARE(chart.lines.size(), 2);
        QCOMPARE(chart.lines[0].category, QString("COD"));
        QCOMPARE(chart.lines[0].asked, 12);
        QCOMPARE(chart.lines[1].category, QString("COI"));
        QCOMPARE(chart.lines[0].percents, (QList<std::optional<int>>{0, 100}));
    }

    void noAnswersNoChart()
    {
        const SuccessChartData chart = chartData({}, 4);
        QVERIFY(chart.months.isEmpty());
        QVERIFY(chart.lines.isEmpty());
    }

    void monthNamesAreFrench()
    {
        QCOMPARE(shortMonthName(QDate(2026, 2, 1)), QString("févr."));
        QCOMPARE(shortMonthName(QDate(2026, 8, 1)), QString("août"));
    }
};

QTEST_APPLESS_MAIN(TestChartSeries)
#include "tst_chartseries.moc"
