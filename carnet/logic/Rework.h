// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results panel's "À retravailler" line: the categories missed in this series and the confusion
// that recurs over the pupil's last series. Only what the answers show: no answer, no line.
#include "carnet/logic/CarnetRecords.h"

#include <QStringList>
#include <optional>

// The categories asked of an answer that was not right, in the order they were first missed.
QStringList missedCategories(const QList<AnswerRecord>& series);

struct Confusion {
    QString first, second; // in the order the pupil met them first
    int times = 0;         // answers mixing the two, either way round
    int series = 0;        // series in which they were mixed
};

// A confusion recurs when the pupil gave one category for the other (either way round) in at least
// two of the series given and at least three times in all; the most frequent wins, then the latest.
// The series come oldest first, the current one last.
constexpr int confusionSeriesLooked = 5;
constexpr int confusionMinimumSeries = 2;
constexpr int confusionMinimumTimes = 3;
std::optional<Confusion> recurringConfusion(const QList<QList<AnswerRecord>>& lastSeries);

// "Tu confonds souvent le COD et le COI."
QString confusionSentence(const Confusion& confusion);
// "À retravailler : le COD, l'attribut." then the confusion sentence; empty when nothing was missed.
QString reworkLine(const QList<QList<AnswerRecord>>& lastSeries);
