// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules one bank entry must follow for its game to read it as its author meant.
#include <QList>
#include <QString>

#include "sentence/logic/BankProblems.h"

struct BankEntry {
    QString text;      // as the application's loader gives it
    QString written;   // as written in the file
    QString element;   // its element name, which the games never read
};

QList<Problem> checkEntry(const BankKind& bank, const BankEntry& entry);

// « text », the way the report quotes a piece of an entry.
QString quoted(const QString& text);
