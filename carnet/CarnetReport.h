// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printable report of one pupil or of the class, on A4 in French: the figures (and the pupils'
// table for the class, on its own page), success per category month by month, then on a new page
// the sentences most often missed and the confusion tables.
#include "carnet/CarnetStore.h"

struct ReportData {
    QString title;                 // "Carnet de Léa", "Carnet de la classe"
    QList<PupilSummary> pupils;    // the pupil alone, or every pupil of the class
    bool classWide = false;
    QList<CategoryMonth> months;
    QList<MissedSentence> missed;
    QList<ConfusionCell> functionConfusions, classConfusions, clauseConfusions;
};

constexpr int reportMissedSentences = 12;

QString carnetTitle(const QString& firstName);
ReportData gatherReport(CarnetStore& store, const Scope& scope);
// The number of pages written, 0 when the file could not be written.
int writeReportPdf(const ReportData& report, const QString& file);
