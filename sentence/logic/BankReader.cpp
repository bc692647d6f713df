// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sentence/logic/BankReader.h"

#include <QList>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// Bank authors write a forced line break as a backslash and "n", against the words around it.
// It becomes a line feed at the head of the next word's token, so that the two words stay two
// blocks and punctuation written before the break stays on the first line.
QString withLineBreaks(QString entry)
{
    // Matches a backslash followed by the letter n, not a real line feed, and swallows the spaces
    // and tabs around it. "chat \n noir" thus becomes "chat", one space, a line feed and "noir".
    static const QRegularExpression writtenBreak(QStringLiteral("[ \\t]*\\\\n[ \\t]*"));
    entry.replace(writtenBreak, QStringLiteral(" \n"));
    // The trim also removes line feeds, so a break written at the very start or end of an entry
    // disappears.
    return entry.trimmed();
}

// The position of the first byte that is not part of a well-formed UTF-8 character, or -1.
qsizetype firstBadUtf8Byte(const QByteArray& data)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const qsizetype size = data.size();
    // i moves by whole characters: one byte for ASCII, otherwise the length the lead byte
    // announces. A returned position is therefore that of a lead byte, even when a later byte is
    // the faulty one.
    for (qsizetype i = 0; i < size;) {
        const unsigned char lead = bytes[i];
        int length = 0;
        char32_t smallest = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            // The lowest code that needs this many bytes. C1 81 decodes to 0x41, below 0x80, so it
            // is refused as an overlong "A".
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            smallest = 0x10000;
        } else {
            return i;
        }
        // Must come before the continuation bytes are read, as a character cut off by the end of
        // the data would take the loop past it.
        if (i + length > size)
            return i;
        // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for 2, 3 or 4
        // bytes. For C3 A9 this gives 3, then (3 << 6) | 0x29 = 0xE9, the letter "é".
        char32_t code = lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80)
                return i;
            code = (code << 6) | (bytes[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and numbers past Unicode are not UTF-8 either.
        if (code < smallest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return i;
        i += length;
    }
    return -1;
}

// Line and column (1-based, in characters) of a byte, as a text editor shows them.
std::pair<qint64, qint64> placeOfByte(const QByteArray& data, qsizetype position)
{
    qint64 line = 1, column = 1;
    for (qsizetype i = 0; i < position; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        if (byte == '\n') {
            ++line;
            // Continuation bytes leave the column alone, so an "é" of two bytes moves it by one.
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

bool isNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.')
        || c == QLatin1Char(':') || c == QLatin1Char('#');
}

struct OpenElement {
    QString name;
    qint64 line;
};

// What went wrong where the reader stopped, in the author's terms, read from the text just
// before that place and from the elements still open.
QString explainSyntaxError(const QXmlStreamReader& reader, const QString& text, const QList<OpenElement>& open,
                          const QString& closedRoot)
{
    // The cases go from the most certain to the vaguest, and the first that fits gives the
    // message. The reader's own error text is quoted only when none does.
    if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
        if (open.isEmpty())
            return QStringLiteral("le fichier est vide : une banque est un élément racine qui contient les phrases");
        const OpenElement& last = open.last();
        return QStringLiteral("la balise <%1> ouverte à la ligne %2 n'est jamais fermée : ajoutez </%1>")
            .arg(last.name)
            .arg(last.line);
    }
    if (open.isEmpty() && !closedRoot.isEmpty())
        return QStringLiteral("il reste du texte après </%1>, qui ferme la banque : une banque n'a qu'un élément "
                              "racine, tout le reste va dedans")
            .arg(closedRoot);
    // Clamped so that the indexing of before and text below stays within the string.
    const qsizetype stop = std::min<qsizetype>(reader.characterOffset(), text.size());
    const QString before = text.left(stop);
    // "&" starts a reference that must end in ";" just where the reader stopped.
    const qsizetype amp = before.lastIndexOf(QLatin1Char('&'));
    if (amp >= 0) {
        qsizetype end = amp + 1;
        while (end < text.size() && isNameCharacter(text[end]))
            ++end;
        const bool closed = end < text.size() && text[end] == QLatin1Char(';');
        // One past the reference, its ";" included if there is one. In "a &b; c" the "&" is at 2
        // and refEnd is 5, so the reference is blamed only if the reader stopped at 5 or 6. An
        // earlier, valid "&" further back is thus left alone.
        const qsizetype refEnd = closed ? end + 1 : end;
        const QString name = text.mid(amp + 1, end - amp - 1);
        // Qt names no code for a refused expansion; its message is the only sign.
        if (reader.errorString().contains(QLatin1String("expansion limit")))
            return QStringLiteral("l'entité &%1; se développerait en un texte bien trop long : ce développement est "
                                  "refusé. Écrivez le texte lui-même, sans entités imbriquées")
                .arg(name);
        // Numeric references are tested before named ones, because the general message below would
        // call them undefined entities.
        if (stop - refEnd >= 0 && stop - refEnd <= 1 && closed && name.startsWith(QLatin1Char('#')))
            return QStringLiteral("la référence &%1; ne désigne aucun caractère permis dans une banque : écrivez le "
                                  "caractère lui-même")
                .arg(name);
        if (stop - refEnd >= 0 && stop - refEnd <= 1) {
            if (closed && end > amp + 1)
                return QStringLiteral("l'entité &%1; n'est pas définie : écrivez le caractère lui-même, ou &amp; "
                                      "pour le signe « & »")
                    .arg(name);
            return QStringLiteral("un « & » seul : écrivez &amp; pour le signe « & »");
        }
    }
    // An end tag just read that is not the one the open element needs.
    const qsizetype lastTag = before.lastIndexOf(QLatin1Char('<'));
    if (lastTag >= 0 && before.mid(lastTag, 2) == QLatin1String("</") && !open.isEmpty()) {
        qsizetype end = lastTag + 2;
        while (end < text.size() && isNameCharacter(text[end]))
            ++end;
        const QString closing = text.mid(lastTag + 2, end - lastTag - 2);
        // When the names agree the closing tag is not the cause, and the search goes on to the
        // next case.
        if (closing != open.last().name)
            return QStringLiteral("la balise <%1> ouverte à la ligne %2 est fermée par </%3> : écrivez </%1>")
                .arg(open.last().name)
                .arg(open.last().line)
                .arg(closing);
    }
    // Looks at the two characters before the stop: a "<" followed by something that cannot belong
    // to a tag name, like the space in "3 < 4". "/" and "!" are left out because they open end
    // tags, comments and declarations.
    if (stop >= 2 && before[stop - 2] == QLatin1Char('<') && !isNameCharacter(before[stop - 1])
        && before[stop - 1] != QLatin1Char('/') && before[stop - 1] != QLatin1Char('!'))
        return QStringLiteral("un « < » seul : écrivez &lt; pour le signe « < »");
    return QStringLiteral("le XML est mal formé à cet endroit (%1)").arg(reader.errorString());
}

QString externalEntityOf(const QXmlStreamReader& reader)
{
    // Entities whose text is given in the file itself have neither identifier and pass. The first
    // one with either is reported, by its system identifier if it has one.
    for (const QXmlStreamEntityDeclaration& entity : reader.entityDeclarations())
        if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty()) {
            const QString source = entity.systemId().isEmpty() ? entity.publicId().toString() : entity.systemId().toString();
            return QStringLiteral("l'entité &%1; renvoie hors du fichier (%2) : une banque ne lit rien d'autre "
                                  "qu'elle-même, retirez cette déclaration")
                .arg(entity.name().toString(), source);
        }
    return {};
}

BankReadResult failure(const QString& error, qint64 line, qint64 column)
{
    // Starts from a new result, so entries collected before the error are not returned with it.
    BankReadResult result;
    result.error = error;
    result.line = line;
    result.column = column;
    return result;
}

bool isUtf8(QStringView encoding)
{
    return encoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0
        || encoding.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0;
}

// UTF-16 and UTF-32, with a byte order mark or without, put a zero byte beside the opening
// "<", or start with FE FF or FF FE; UTF-8 text never does.
bool looksWide(const QByteArray& data)
{
    return data.startsWith("\xFE\xFF") || data.startsWith("\xFF\xFE") || data.left(4).contains('\0');
}

// The first character XML forbids even written as itself: the controls but tab and line ends.
qsizetype firstControlCharacter(const QByteArray& data)
{
    // Works on bytes before the UTF-8 check: lead and continuation bytes are all 0x80 or more, so
    // none can be mistaken for a control.
    for (qsizetype i = 0; i < data.size(); ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r')
            return i;
    }
    return -1;
}

}

// Checks the raw bytes first, then streams the XML while open tracks the elements not yet closed.
// Its size is the depth: 1 in the root, 2 in an entry, more in nested tags. The first fault ends
// the reading, and ok is set only once the whole document has been read.
BankReadResult readBank(const QByteArray& data)
{
    // Comes before the control check, which would otherwise report the zero bytes of a UTF-16 file
    // as stray control characters.
    if (looksWide(data))
        return failure(QStringLiteral("le fichier est enregistré en UTF-16 ou en UTF-32 : enregistrez le fichier en "
                                      "UTF-8"),
                       1, 1);
    const qsizetype control = firstControlCharacter(data);
    if (control >= 0) {
        const auto [line, column] = placeOfByte(data, control);
        // The byte is below 0x20, so the conversion to int cannot be negative: 0x0B is shown as
        // code 11, U+000B.
        return failure(QStringLiteral("un caractère de contrôle invisible (code %1, U+%2) se trouve à cet endroit : "
                                      "retirez-le")
                           .arg(int(data[control]))
                           .arg(QString::number(int(data[control]), 16).toUpper().rightJustified(4, QLatin1Char('0'))),
                       line, column);
    }
    const qsizetype bad = firstBadUtf8Byte(data);
    if (bad >= 0) {
        const auto [line, column] = placeOfByte(data, bad);
        // The cast matters here: a bad byte is 0x80 or more and could turn negative as a plain
        // char.
        const QString byte = QString::number(static_cast<unsigned char>(data[bad]), 16).toUpper().rightJustified(2, QLatin1Char('0'));
        return failure(QStringLiteral("le fichier n'est pas en UTF-8 (l'octet 0x%1 n'y a pas de sens) : enregistrez "
                                      "le fichier en UTF-8")
                           .arg(byte),
                       line, column);
    }
    // Only explainSyntaxError uses this copy, to look at the characters around the place where the
    // reader stopped.
    const QString text = QString::fromUtf8(data);
    BankReadResult result;
    QXmlStreamReader reader(data);
    QList<OpenElement> open;
    QString entry, closedRoot;
    // Every element child of the root is an entry, whatever its name; its text content (CDATA
    // and nested text included, comments left out) is the sentence.
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // A file without a declared encoding passes, as its bytes have already been found to be
        // UTF-8.
        if (token == QXmlStreamReader::StartDocument && !reader.documentEncoding().isEmpty()
            && !isUtf8(reader.documentEncoding()))
            return failure(QStringLiteral("le fichier se déclare en %1 : enregistrez le fichier en UTF-8 et "
                                          "écrivez encoding=\"UTF-8\"")
                               .arg(reader.documentEncoding().toString()),
                           reader.lineNumber(), reader.columnNumber());
        if (token == QXmlStreamReader::DTD) {
            const QString external = externalEntityOf(reader);
            if (!external.isEmpty())
                return failure(external, reader.lineNumber(), reader.columnNumber());
        } else if (token == QXmlStreamReader::EntityReference) {
            return failure(QStringLiteral("l'entité &%1; n'est pas définie : écrivez le caractère lui-même, ou "
                                          "&amp; pour le signe « & »")
                               .arg(reader.name().toString()),
                           reader.lineNumber(), reader.columnNumber());
        } else if (token == QXmlStreamReader::StartElement) {
            // Pushed before the tests below, so the size they see includes the element that has
            // just opened.
            open.append({reader.name().toString(), reader.lineNumber()});
            if (open.size() > mostNestedElements)
                return failure(QStringLiteral("les balises sont imbriquées sur plus de %1 niveaux : une banque ne "
                                              "contient que sa racine, ses phrases et, dans une phrase, quelques "
                                              "balises au plus")
                                   .arg(mostNestedElements),
                               reader.lineNumber(), reader.columnNumber());
            // Cleared only when an entry opens; doing it for a nested tag would lose the text
            // before that tag.
            if (open.size() == 2)
                entry.clear();
        } else if (token == QXmlStreamReader::EndElement) {
            // Runs before removeLast, while the closing entry is still on the list. written keeps
            // the author's text with its backslash breaks and entries the converted one; both grow
            // together, so an index means the same entry in each.
            if (open.size() == 2) {
                const OpenElement& element = open.last();
                result.written.append({element.name, element.line, entry.trimmed()});
                result.entries.append(withLineBreaks(entry.trimmed()));
            }
            // Remembered because open is empty from here on, and the message about text after the
            // root needs its name.
            if (open.size() == 1)
                closedRoot = open.last().name;
            open.removeLast();
        } else if (token == QXmlStreamReader::Characters && open.size() >= 2) {
            // Text directly under the root, such as the indentation between entries, is ignored.
            // "<p>Il <b>dort</b>.</p>" inside the root gives "Il dort.".
            entry += reader.text();
        }
    }
    // An error also makes atEnd true, so the loop alone does not tell a complete document from a
    // broken one.
    if (reader.hasError())
        return failure(explainSyntaxError(reader, text, open, closedRoot), reader.lineNumber(), reader.columnNumber());
    result.ok = true;
    return result;
}

bool tooLongToRead(const QString& entry)
{
    // Checked first, which also bounds the word count below. An entry exactly at either limit is
    // still accepted.
    if (entry.size() > mostCharactersInEntry)
        return true;
    int words = 0;
    bool inWord = false;
    for (const QChar c : entry) {
        // A line feed is a space too, so words parted only by a forced break count separately.
        if (c.isSpace()) {
            inWord = false;
        } else if (!inWord) {
            inWord = true;
            if (++words > mostWordsInEntry)
                return true;
        }
    }
    return false;
}

LabEntry splitLabEntry(const QString& entry)
{
    const QStringList pieces = entry.split(QLatin1Char('/'));
    LabEntry lab;
    // value gives an empty string when a piece is absent, so an entry without "/" has an empty
    // code. Pieces after a second "/" are dropped: "Il dort. / ab / c" gives "Il dort." and "ab".
    lab.sentence = pieces.value(0).trimmed();
    lab.code = pieces.value(1).trimmed();
    return lab;
}

QStringList withPlaceholder(const QStringList& entries)
{
    QStringList list = entries;
    // Takes index 0, so the first entry is at index 1 and numbering can start from one. The
    // caller's list is unchanged, and an empty one gives a list of one.
    list.prepend(QStringLiteral("rien"));
    return list;
}
