// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules one bank entry must follow for its game to read it as its author meant.
#include <QList>
#include <QString>
#include <QStringList>

#include "sentence/logic/BankProblems.h"
#include "sentence/logic/BankReader.h"

struct BankEntry {
    QString text;      // as the application's loader gives it
    QString written;   // as written in the file
    QString element;   // its element name, which the games never read
};

QList<Problem> checkEntry(const BankKind& bank, const BankEntry& entry);

// The one rule of what a game may ask: no entry with an error. Every game leaves the others
// out, and the checker's report tells the teacher why.
bool mayAsk(const BankKind& bank, const BankEntry& entry);

// The entries of a bank, read whole, that its game may ask, in file order.
QStringList askableEntries(const BankKind& bank, const BankReadResult& read);

// A bank's file read and its askable entries, as a game takes them once it arrives.
struct AskableBank {
    BankReadResult read;
    QStringList askable;
};
AskableBank readAskableBank(const BankKind& bank, const QByteArray& data);

// « text », the way the report quotes a piece of an entry.
QString quoted(const QString& text);
