#include "sentence/logic/BankReader.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

// Bank authors write a forced line break as a backslash and "n", against the words around it.
// It becomes a line feed at the head of the next word's token, so that the two words stay two
// blocks and punctuation written before the break stays on the first line.
QString withLineBreaks(QString entry)
{
    static const QRegularExpression writtenBreak(QStringLiteral("[ \\t]*\\\\n[ \\t]*"));
    entry.replace(writtenBreak, QStringLiteral(" \n"));
    return entry.trimmed();
}

}

BankReadResult readBank(const QByteArray& data)
{
    BankReadResult result;
    QXmlStreamReader reader(data);
    if (reader.readNextStartElement()) {
        // Every element child of the root is an entry, whatever its name; its text content
        // (CDATA and nested text included, comments left out) is the sentence.
        while (reader.readNextStartElement()) {
            const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            if (reader.hasError())
                break;
            result.entries.append(withLineBreaks(text.trimmed()));
        }
    }
    // Read on to the end so that anything malformed after the root is caught too.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError()) {
        result.entries.clear();
        result.error = reader.errorString();
        result.line = reader.lineNumber();
        result.column = reader.columnNumber();
        return result;
    }
    result.ok = true;
    return result;
}

LabEntry splitLabEntry(const QString& entry)
{
    const QStringList pieces = entry.split(QLatin1Char('/'));
    LabEntry lab;
    lab.sentence = pieces.value(0).trimmed();
    lab.code = pieces.value(1).trimmed();
    return lab;
}

QStringList withPlaceholder(const QStringList& entries)
{
    QStringList list = entries;
    list.prepend(QStringLiteral("rien"));
    return list;
}
