// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading one sentence bank: the entries are the children of the root in document order,
// each taken as its trimmed text; comments are not entries. A bank is UTF-8 XML that reads
// nothing from outside itself.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// An entry as its author wrote it, for pointing at it in a report.
struct WrittenEntry {
    QString element;   // "oui", "non", "phrase"...
    qint64 line = 0;   // 1-based line of the entry's opening tag
    QString text;      // trimmed, a backslash and "n" still two characters
};

struct BankReadResult {
    bool ok = false;
    QStringList entries;
    QList<WrittenEntry> written;   // one per entry, in the same order
    QString error;          // in French, what is wrong and how to mend it (empty when ok)
    qint64 line = 0;        // where, 1-based, when it does not parse
    qint64 column = 0;
};

// A backslash followed by "n" in an entry becomes a line feed (a forced line break).
BankReadResult readBank(const QByteArray& data);

// A bank needs two levels of elements, the root and its entries; past this many it is refused,
// so that nothing that walks a bank's elements depends on an author's depth.
constexpr int mostNestedElements = 16;

// Past these an entry is more than a pupil can read on one screen: the games leave it out and
// the bank checker reports it.
constexpr int mostWordsInEntry = 60;
constexpr int mostCharactersInEntry = 600;
bool tooLongToRead(const QString& entry);

// A gestures-lab entry: the marked sentence, then "/" and a two-digit code.
struct LabEntry {
    QString sentence;
    QString code;
};
LabEntry splitLabEntry(const QString& entry);

// The entries with the placeholder "rien" at position 0, so question n reads position n.
QStringList withPlaceholder(const QStringList& entries);
