// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the loader does not keep of a bank's entries: their element names, their lines and
// their text exactly as written (a backslash and "n" still two characters).
#include <QByteArray>
#include <QList>
#include <QString>

struct WrittenEntry {
    QString element;   // "oui", "non", "phrase"...
    qint64 line = 0;   // 1-based line of the entry's opening tag
    QString text;      // trimmed, as written
};

// The entries in document order, read as the loader reads them; empty when the text does not parse.
QList<WrittenEntry> writtenEntries(const QByteArray& data);
