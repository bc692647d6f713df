// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sentence/logic/WrittenEntries.h"

#include <QXmlStreamReader>

// Collects one entry for each child element of the root, with nested text included, or none if the
// XML has an error anywhere.
QList<WrittenEntry> writtenEntries(const QByteArray& data)
{
    QList<WrittenEntry> entries;
    QXmlStreamReader reader(data);
    if (reader.readNextStartElement()) {
        while (reader.readNextStartElement()) {
            WrittenEntry entry;
            entry.element = reader.name().toString();
            entry.line = reader.lineNumber();
            entry.text = reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            if (reader.hasError())
                break;
            entries.append(entry);
        }
    }
    // Reading on to the end brings out errors after the last entry, which also empty the list.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        entries.clear();
    return entries;
}
