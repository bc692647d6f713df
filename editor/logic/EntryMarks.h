// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The marks a teacher puts on a sentence, and the markup the games read from them. A sentence
// is its plain text (the markup without its "+" signs) and the stretches of it the signs enclose,
// so that any markup reads into marks and back to the same text.
#include <QList>
#include <QString>
#include <optional>

#include "sentence/logic/BankProblems.h"

struct MarkSpan {
    int begin = 0;   // in the plain text, the first character inside the signs
    int end = 0;     // one past the last
    bool operator==(const MarkSpan&) const = default;
};

struct EntryMarks {
    QString plain;
    QList<MarkSpan> spans;   // in sentence order, never overlapping
    bool operator==(const EntryMarks&) const = default;
};

// One word the teacher can tap: the game's blocks, cut again after an elision ("l'" and
// "horloge"), at a hyphen written "*" and at a join "_", so a part of a block can be marked.
struct EditorWord {
    int begin = 0;
    int end = 0;
    QString text;          // as shown: "*" as "-", "_" as a space
    bool markable = true;  // punctuation and the lone "-" are never targets
};
QList<EditorWord> editorWords(const QString& plain);

// Nothing when a "+" has no partner: such a markup is shown as written and left to the checker.
std::optional<EntryMarks> marksFromMarkup(const QString& markup);
QString markupFromMarks(const EntryMarks& marks);

// The sentence as the teacher typed or pasted it, written as the games want it: one space
// between words, none before "." or ",", one before "?", "!", ":", ";" and "»" and after "«",
// a hyphen inside a word as "*" so it stays one block, curly apostrophes straight, no "+".
QString plainFromTyped(const QString& typed);

// Whether a game joins the words of a target into one block with "_" (the verb hunt, the lab and
// the word-class hunt) or leaves them apart (the quizzes, which colour a whole group).
bool joinsTargetWords(BankGame game);
// Whether a bank of that game holds exactly one target per sentence.
bool oneTargetPerSentence(BankGame game);

// Marks words first to last (indexes into editorWords) as one target. A target they overlap
// gives way; in a game with one target per sentence, every other target does. Where the game
// joins a target's words, its spaces become "_" and its hyphens "*"; a hyphen at its edge is
// written "-", so that the rest of the word stays a block of its own.
EntryMarks markWords(const EntryMarks& marks, int first, int last, BankGame game);
// Takes the target holding that word off, its words apart again; unchanged when none holds it.
EntryMarks unmarkWord(const EntryMarks& marks, int word, BankGame game);
// The target holding that word, or -1.
int spanOfWord(const EntryMarks& marks, int word);
