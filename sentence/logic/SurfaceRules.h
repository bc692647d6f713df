// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a pupil could answer a quiz by without any grammar: always the same answer, a word met in
// the sentence, a verb, the way the sentence opens or its punctuation; and a sentence of one game
// built on the same words as a sentence of another.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "sentence/logic/BankProblems.h"
#include "sentence/logic/ContentRules.h"

// A quiz bank expects Vrai for this share of its entries, in percent, at least and at most.
constexpr double fewestVraiShare = 45.0;
constexpr double mostVraiShare = 55.0;
// A surface rule may beat always giving the majority answer by this many points at most.
constexpr double largestSurfaceCue = 5.0;
// Two sentences of two folders may share a run of this many words in a row, less one.
constexpr int templateWords = 7;

// A rule a pupil could answer by: "Vrai when the sentence <description>", or its opposite.
struct SurfaceRule {
    QString description;   // finishes "les phrases qui ...", in French
    bool (*holds)(const QStringList& words, const QString& text, const QStringList& cueWords);
    QStringList cueWords;   // the words or word beginnings ("regard*") that the rule looks for
};

// The rules measured on a bank: those of every quiz, then the trigger words and verb families
// of its function or clause kind.
QList<SurfaceRule> surfaceRulesFor(const BankKind& kind);

struct SurfaceScore {
    double score = 0;      // percentage of entries the rule answers right, in its better direction
    bool holdsMeansVrai = true;
    double majority = 0;   // percentage of entries that expect the commoner answer
    bool majorityIsVrai = true;
};
SurfaceScore scoreSurfaceRule(const SurfaceRule& rule, const QStringList& quizEntries);

// Looks at each bank after the banks before it: the balance and surface rules of a quiz bank,
// and any run of words a sentence shares with a sentence of another folder.
class SurfaceReview {
public:
    ContentFindings review(const QString& path, const BankKind& kind, const QStringList& entries);

private:
    struct Place {
        QString path;
        int entry = 0;
        int folder = 0;
        QString sentence;   // its words, joined
    };
    QHash<QString, Place> firstByRun_;
};

// Adds the findings of one review to those of another, entry by entry.
void appendFindings(ContentFindings& to, const ContentFindings& from);
