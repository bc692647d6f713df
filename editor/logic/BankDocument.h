// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bank file as the editor holds it: its entries to edit, and every other character of the file
// (declaration, header comment, the "<!-- 10 -->" counters, indentation) kept as it was read, so
// that a bank saved without a change is the same file, byte for byte.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

struct DocumentEntry {
    QString element;   // "phrase", "oui", "non", "noms"...
    QString text;      // as written, entities read, trimmed; "\n" still a backslash and "n"
    bool operator==(const DocumentEntry&) const = default;
};

class BankDocument {
public:
    // Nothing when the file is not a bank the editor can rewrite safely; error says why, in French.
    static std::optional<BankDocument> parse(const QByteArray& data, QString* error = nullptr);

    QByteArray serialised() const;

    int size() const { return int(entryItems().size()); }
    DocumentEntry entry(int index) const;
    QList<DocumentEntry> entries() const;

    void setEntry(int index, const DocumentEntry& entry);
    // Inserts before entry `index` (size() appends), indented as its neighbours.
    void insertEntry(int index, const DocumentEntry& entry);
    void removeEntry(int index);
    void moveEntry(int from, int to);

private:
    struct Item {
        bool isEntry = false;
        QString raw;        // the text as read: a stretch between entries, or the entry's element
        QString lead;       // an entry's line break and indentation before it
        DocumentEntry entry;
        bool edited = false;
    };

    QList<int> entryItems() const;
    QString indentation() const;

    QList<Item> items_;
    int contentEnd_ = 0;   // the item before which an entry goes when the bank has none
};

// An entry's text as the file writes it: "&", "<" and ">" escaped.
QString escapedEntryText(const QString& text);
