// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figures the teacher's screen and the reports show, and the month-by-month success per category.
#include "carnet/logic/CarnetRecords.h"

#include <QDate>

struct PupilSummary {
    Profile profile;
    int seriesPlayed = 0;
    int seriesFinished = 0;
    qint64 timeSpentMs = 0;
    int answers = 0;
    double points = 0;
};

// Answers to one category on one day (UTC), as the database groups them.
struct CategoryDay {
    CategoryKind kind = CategoryKind::Function;
    QString category;
    qint64 day = 0;  // days since the epoch
    int asked = 0;
    double points = 0;
};

struct CategoryMonth {
    CategoryKind kind = CategoryKind::Function;
    QString category;
    QDate month;     // the first of the month
    int asked = 0;
    double points = 0;
};

struct MissedSentence {
    QString bankFile;
    int entryIndex = 0;
    QString sentence;
    int asked = 0;
    int missed = 0;
};

struct ConfusionCell {
    QString asked;
    QString answered;
    int count = 0;
};

// Success of a category: its points over its answers, in percent rounded half up; 0 with no answer.
int successPercent(double points, int asked);
// The days folded into calendar months, ordered by kind, category, then month.
QList<CategoryMonth> byMonth(const QList<CategoryDay>& days);
// The categories of a confusion table in the order they first appear, asked ones first.
QStringList confusionAxis(const QList<ConfusionCell>& cells);
