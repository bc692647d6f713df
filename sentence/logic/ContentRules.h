// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a pupil could notice across a bank's sentences before a teacher does: a quiz answered by
// the sentences' length alone, a sentence met in two games, a sentence nearly copied in its game.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "sentence/logic/BankProblems.h"

// The words of a sentence as a reader counts them: marks and the lab's code left out, lower case,
// an elided word counted on its own, punctuation dropped.
QStringList wordsOf(const QString& sentence);

// The best guess "Vrai when the sentence has more than N words" (or "N words or fewer") on a quiz
// bank, against always giving the answer most of its entries expect.
struct LengthRule {
    int threshold = 0;
    bool longerMeansVrai = true;
    double score = 0;      // percentage of entries the rule answers right
    double majority = 0;   // percentage of entries that expect the commoner answer
    bool majorityIsVrai = true;
};
LengthRule bestLengthRule(const QStringList& quizEntries);

// A length rule may beat always giving the majority answer by this many points at most.
constexpr double largestLengthCue = 5.0;

// Findings about one bank, given in the order the checker reports them.
struct ContentFindings {
    QList<Problem> bank;
    QList<QList<Problem>> entries;   // one list per entry, in entry order
};

// Checks each bank against the banks checked before it: a sentence is reported where it comes
// again, pointing back at its first place.
class ContentReview {
public:
    ContentFindings review(const QString& path, const BankKind& kind, const QStringList& entries);

private:
    struct Place {
        QString path;
        int entry = 0;
        int folder = 0;
        QString marked;   // the sentence with its marks, the lab's code left out
        QStringList words;
    };

    std::optional<Problem> repeatOf(const Place& place) const;

    QHash<QString, Place> firstByWords_;
    QList<Place> seen_;
};
