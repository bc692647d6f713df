// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One entry as the editor's controls see it: the marked sentence, the quizzes' answer and the
// lab's substitute; and back to the element and text the bank file holds.
#include <QString>
#include <QStringList>

#include "editor/logic/BankDocument.h"
#include "sentence/logic/BankProblems.h"

struct EntryDraft {
    QString element;
    QString markup;          // the sentence with its "+" signs
    int substituteSlot = 0;  // the lab's right substitute in its category's list; 0 when none
    QString writtenCode;     // the lab's code as the file wrote it, kept when it names no slot
};

EntryDraft draftFromEntry(const BankKind& bank, const DocumentEntry& entry);
DocumentEntry entryFromDraft(const BankKind& bank, const EntryDraft& draft);

// A new entry of that bank: the element its other entries use, else the game's usual one.
DocumentEntry blankEntry(const BankKind& bank, const QList<DocumentEntry>& others);

// The quizzes' answer: whether the sentence holds the bank's category.
bool answersOui(const EntryDraft& draft);
EntryDraft withAnswer(const EntryDraft& draft, bool oui);

// The lab's substitutes for the bank's function, named as the replace tool lists them
// ("_" shown as a space); slot s is at index s - 1. The codes never show.
QStringList substituteNames(int category);
