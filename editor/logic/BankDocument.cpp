// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/logic/BankDocument.h"

#include <QXmlStreamReader>

namespace {

// The whitespace an entry starts its line with: from the last line break of the stretch before it.
qsizetype leadStart(const QString& stretch)
{
    // Walks back over the spaces of the last line, then over one line break. For "-->\r\n  " the
    // result is 3, the place of the "\r"; blank lines further up stay with the stretch. Without a
    // line break, only the trailing spaces are the lead.
    qsizetype start = stretch.size();
    while (start > 0 && stretch[start - 1].isSpace() && stretch[start - 1] != QLatin1Char('\n'))
        --start;
    if (start > 0 && stretch[start - 1] == QLatin1Char('\n'))
        --start;
    if (start > 0 && stretch[start - 1] == QLatin1Char('\r'))
        --start;
    return start;
}

}

QString escapedEntryText(const QString& text)
{
    QString escaped = text;
    // "&" must go first: done after "<", it would turn the "&lt;" just written into "&amp;lt;".
    escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    escaped.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    escaped.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return escaped;
}

// The XML reader only tells where the elements are; the items are cut from the file's own text at
// those offsets. Put end to end in order, they give the whole text again, which serialised()
// relies on.
std::optional<BankDocument> BankDocument::parse(const QByteArray& data, QString* error)
{
    const auto fail = [error](const QString& message) -> std::optional<BankDocument> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    // Bytes that aren't valid UTF-8 become replacement characters here, which is how the
    // comparison below finds them out.
    const QString text = QString::fromUtf8(data);
    // Only a file that reads back to the same bytes can be rewritten without losing any of it.
    if (text.toUtf8() != data)
        return fail(QStringLiteral("le fichier n'est pas écrit en UTF-8 : l'éditeur ne peut pas le réécrire sans "
                                   "l'abîmer. Enregistrez-le en UTF-8 avec un éditeur de texte."));

    BankDocument document;
    QXmlStreamReader reader(text);
    qsizetype stretchStart = 0;  // where the text since the last entry began
    qsizetype entryStart = 0;
    // 1 inside the root, 2 inside an entry, more inside elements nested in an entry.
    int depth = 0;
    QString element;
    QString entryText;
    bool sawRoot = false;
    const auto addStretch = [&](qsizetype end) {
        const QString stretch = text.mid(stretchStart, end - stretchStart);
        if (!stretch.isEmpty())
            document.items_.append(Item{false, stretch, {}, {}, false});
    };
    while (!reader.atEnd()) {
        reader.readNext();
        const qsizetype tokenEnd = reader.characterOffset();
        if (reader.isStartElement()) {
            ++depth;
            if (depth == 1) {
                sawRoot = true;
            } else if (depth == 2) {
                // The reader has looked one character ahead: the tag starts at its own "<".
                entryStart = text.lastIndexOf(QLatin1Char('<'), tokenEnd - 1);
                element = reader.name().toString();
                entryText.clear();
            }
        } else if (reader.isCharacters() && depth >= 2) {
            // The text may come in several pieces, and that of nested elements is gathered with
            // it. Comments are no characters to the reader, so they stay out.
            entryText += reader.text();
        } else if (reader.isEndElement()) {
            if (depth == 2) {
                const QString before = text.mid(stretchStart, entryStart - stretchStart);
                // The line break and indentation go with the entry, so removing it takes its line
                // away and leaves no blank one. What comes before them becomes a stretch of its
                // own.
                const qsizetype lead = leadStart(before);
                if (lead > 0)
                    document.items_.append(Item{false, before.left(lead), {}, {}, false});
                Item item;
                item.isEntry = true;
                item.lead = before.mid(lead);
                item.raw = text.mid(entryStart, tokenEnd - entryStart);
                item.entry = {element, entryText.trimmed()};
                document.items_.append(item);
                stretchStart = tokenEnd;
            } else if (depth == 1) {
                // The root's closing tag: an entry added to an empty bank goes before its line.
                const qsizetype closeStart = text.lastIndexOf(QLatin1Char('<'), tokenEnd - 1);
                const QString before = text.mid(stretchStart, closeStart - stretchStart);
                const qsizetype lead = leadStart(before);
                if (lead > 0)
                    document.items_.append(Item{false, before.left(lead), {}, {}, false});
                // For "<b>\n</b>", the stretch "<b>" is item 0 and contentEnd_ is 1. The "\n"
                // stays with the closing tag as the tail, so a first entry put at 1 gets its own
                // line between the two.
                document.contentEnd_ = int(document.items_.size());
                stretchStart += lead;
            }
            --depth;
        }
    }
    // Tested before the reader's own error, so that an empty file gets this plainer message.
    if (!sawRoot)
        return fail(QStringLiteral("le fichier ne contient aucun élément racine."));
    // An error also ends the loop through atEnd(), so the items gathered up to there are dropped
    // with the document.
    if (reader.hasError())
        return fail(QStringLiteral("le fichier n'est pas un XML bien formé (ligne %1, colonne %2) : %3")
                        .arg(reader.lineNumber())
                        .arg(reader.columnNumber())
                        .arg(reader.errorString()));
    stretchStart = std::min(stretchStart, text.size());
    addStretch(text.size());
    return document;
}

QByteArray BankDocument::serialised() const
{
    QString text;
    for (const Item& item : items_) {
        if (!item.isEntry) {
            text += item.raw;
        } else if (!item.edited) {
            // An untouched entry is written from its raw text, so its attributes and the way its
            // entities were spelt stay as they were.
            text += item.lead + item.raw;
        } else {
            // A changed or new entry is built from its element and text. Its lead is still used,
            // so it keeps its place on the line.
            const QString& name = item.entry.element;
            text += item.lead + QLatin1Char('<') + name + QLatin1Char('>') + escapedEntryText(item.entry.text)
                    + QLatin1String("</") + name + QLatin1Char('>');
        }
    }
    return text.toUtf8();
}

// Entry n is the item at positions[n]. The list is made afresh on each call, since inserting and
// removing shift the items.
QList<int> BankDocument::entryItems() const
{
    QList<int> positions;
    for (int i = 0; i < items_.size(); ++i)
        if (items_[i].isEntry)
            positions.append(i);
    return positions;
}

QString BankDocument::indentation() const
{
    for (const Item& item : items_)
        if (item.isEntry && !item.lead.isEmpty())
            return item.lead;
    return QStringLiteral("\n  ");
}

DocumentEntry BankDocument::entry(int index) const
{
    // at() needs an index from 0 to size() - 1; setEntry, removeEntry and moveEntry ask the same
    // of theirs.
    return items_[entryItems().at(index)].entry;
}

QList<DocumentEntry> BankDocument::entries() const
{
    QList<DocumentEntry> all;
    for (int position : entryItems())
        all.append(items_[position].entry);
    return all;
}

void BankDocument::setEntry(int index, const DocumentEntry& entry)
{
    Item& item = items_[entryItems().at(index)];
    // Setting the same entry must not mark it edited, or it would be rebuilt and the file could
    // change without a real edit.
    if (item.entry == entry)
        return;
    item.entry = entry;
    item.edited = true;
}

void BankDocument::insertEntry(int index, const DocumentEntry& entry)
{
    const QList<int> positions = entryItems();
    Item item;
    item.isEntry = true;
    item.lead = indentation();
    item.entry = entry;
    item.edited = true;
    // With items stretch, A, stretch, B, tail, the entries are at 1 and 3. Index 1 inserts at 3,
    // just before B and after the stretch; index 2 inserts at 4, right after B. contentEnd_ serves
    // only when there is no entry.
    int at = contentEnd_;
    if (index < positions.size())
        at = positions[index];
    else if (!positions.isEmpty())
        at = positions.last() + 1;
    items_.insert(at, item);
    // Equality counts: an entry put exactly at contentEnd_ is still before the root's closing tag,
    // so the mark moves past it.
    if (at <= contentEnd_)
        ++contentEnd_;
}

void BankDocument::removeEntry(int index)
{
    // Only the entry and its lead go; the stretches on either side stay as two items.
    const int at = entryItems().at(index);
    items_.removeAt(at);
    if (at < contentEnd_)
        --contentEnd_;
}

void BankDocument::moveEntry(int from, int to)
{
    if (from == to)
        return;
    const QList<int> positions = entryItems();
    // The entries change places; the stretches between them (comments, counters) stay where they are.
    Item moved = items_[positions.at(from)];
    // Each entry between the two places moves one step towards `from`: A B C with 0 to 2 gives B,
    // C, then A in the last place. Whole items move, so each keeps its lead and raw text.
    const int step = to > from ? 1 : -1;
    for (int i = from; i != to; i += step)
        items_[positions[i]] = items_[positions[i + step]];
    items_[positions.at(to)] = moved;
}
