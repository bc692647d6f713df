// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bank checker's verdict on one entry, given the bank around it: the entry's own rules, the
// giveaways and near copies, and a sentence written twice.
#include <QList>
#include <QString>

#include "editor/logic/BankDocument.h"
#include "sentence/logic/BankProblems.h"

struct ReviewMessage {
    Severity severity;
    QString text;   // in French, with its capital and full stop
    bool operator==(const ReviewMessage&) const = default;
};

QList<ReviewMessage> reviewEntry(const BankKind& bank, const QString& relativePath,
                                 const QList<DocumentEntry>& entries, int index);
// Entries the checker finds an error in, by index.
QList<int> entriesWithErrors(const BankKind& bank, const QString& relativePath, const QList<DocumentEntry>& entries);

// The texts the game's loader reads from these entries ("\n" made a line break).
QStringList loadedTexts(const QList<DocumentEntry>& entries);
