// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's carnet in words and tables: the figures of a pupil or of the class, the confusion
// table cut to what a screen shows, the names of the files written.
#include <QList>
#include <QStringList>

#include "carnet/logic/Progress.h"

struct CarnetFigures {
    int pupils = 0;
    int series = 0;
    int finished = 0;
    qint64 timeMs = 0;
    int answers = 0;
    double points = 0;
};

// One pupil's figures, or the class's summed when profileId is empty.
CarnetFigures carnetFigures(const QList<PupilSummary>& pupils, const QString& profileId);
// "12 séries (10 finies) · 3 h 05 de jeu · 240 réponses · 68 % de réussite"
QString figuresLine(const CarnetFigures& figures);
// "1 h 05", "12 min", "moins d'une minute"
QString durationWords(qint64 ms);

struct ConfusionTable {
    QStringList axis;              // the categories, rows (asked) and columns (answered) alike
    QList<QList<int>> counts;      // counts[asked][answered]
    int largest = 0;
};
// The `most` categories met most often, in the axis' order of first appearance.
ConfusionTable confusionTable(const QList<ConfusionCell>& cells, int most);

// A sentence cut at a word to `longest` characters at most, with "…" when cut.
QString elidedSentence(const QString& sentence, int longest);
// A file name's stem from a French title: "Carnet de Léa" gives "carnet-de-lea".
QString fileStem(const QString& title);
// What an import did: "2 carnets importés : 1 élève et 140 réponses ajoutés." and the files refused.
QString importSummary(int filesMerged, int pupilsAdded, int answersAdded, const QStringList& refused);
