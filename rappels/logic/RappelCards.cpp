// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rappels/logic/RappelCards.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include "platform/logic/DataFileRead.h"
#include "sentence/logic/BankReader.h"

namespace {

// Category codes in the order of each game's folder (infos.txt): games 2 and 3 name the same
// functions, so they share their cards.
const QStringList& functionQuizCodes()
{
    static const QStringList codes{QStringLiteral("cod"), QStringLiteral("attribut"), QStringLiteral("epithete"),
                                   QStringLiteral("coi"), QStringLiteral("cdn"),      QStringLiteral("cc")};
    return codes;
}

const QStringList& labCodes()
{
    static const QStringList codes{QStringLiteral("sujet"), QStringLiteral("cod"), QStringLiteral("attribut"),
                                   QStringLiteral("epithete"), QStringLiteral("coi"), QStringLiteral("cdn"),
                                   QStringLiteral("cc")};
    return codes;
}

const QStringList& classCodes()
{
    static const QStringList codes{
        QStringLiteral("nom"),          QStringLiteral("adjectif"),    QStringLiteral("adverbe"),
        QStringLiteral("pronom"),       QStringLiteral("determinant"), QStringLiteral("preposition"),
        QStringLiteral("conjonction-coordination"), QStringLiteral("conjonction-subordination"),
        QStringLiteral("interjection"), QStringLiteral("onomatopee")};
    return codes;
}

const QStringList& clauseCodes()
{
    static const QStringList codes{QStringLiteral("relative"), QStringLiteral("conjonctive"),
                                   QStringLiteral("participiale"), QStringLiteral("interrogative-indirecte"),
                                   QStringLiteral("infinitive")};
    return codes;
}

const QStringList& codesOfGame(int game)
{
    static const QStringList verbs{QStringLiteral("verbe1"), QStringLiteral("verbe2")};
    static const QStringList none;
    switch (game) {
    case 1: return verbs;
    case 2: return functionQuizCodes();
    case 3: return labCodes();
    case 4: return classCodes();
    case 5: return clauseCodes();
    default: return none;
    }
}

// Line feeds and runs of spaces become one space; the no-break spaces that keep « and ? with
// their words stay (QString::simplified would turn them into spaces a line may break at).
QString collapsed(const QString& text)
{
    static const QRegularExpression runs(QStringLiteral("[ \\t\\r\\n]+"));
    return QString(text).replace(runs, QStringLiteral(" ")).trimmed();
}

// Reads one <rappel>; the reader stands on its start tag and ends on its end tag.
RappelCard readCard(QXmlStreamReader& xml)
{
    RappelCard card;
    card.line = xml.lineNumber();
    card.code = xml.attributes().value(QStringLiteral("code")).toString().trimmed();
    card.titre = collapsed(xml.attributes().value(QStringLiteral("titre")).toString());
    while (xml.readNextStartElement()) {
        const QString text = collapsed(xml.readElementText(QXmlStreamReader::IncludeChildElements));
        if (xml.name() == QStringLiteral("definition"))
            card.definition = text;
        else if (xml.name() == QStringLiteral("manipulation"))
            card.manipulation = text;
        else if (xml.name() == QStringLiteral("exemple"))
            card.exemple = text;
    }
    return card;
}

}

RappelReadResult readRappels(const QByteArray& data)
{
    RappelReadResult result;
    // The banks' reader says in French what is wrong with the XML, and refuses what would read
    // outside the file; once it accepts the file, its structure is read here.
    const BankReadResult sound = readBank(data);
    if (!sound.ok) {
        result.error = sound.error;
        result.line = sound.line;
        result.column = sound.column;
        return result;
    }
    QXmlStreamReader xml(data);
    if (xml.readNextStartElement())
        while (xml.readNextStartElement()) {
            if (xml.name() == QStringLiteral("rappel"))
                result.cards.append(readCard(xml));
            else
                xml.skipCurrentElement();
        }
    result.ok = true;
    return result;
}

QString rappelCode(int game, int category)
{
    return codesOfGame(game).value(category - 1);
}

QStringList allRappelCodes()
{
    QStringList codes;
    for (int game = 1; game <= 5; ++game)
        for (const QString& code : codesOfGame(game))
            if (!codes.contains(code))
                codes.append(code);
    return codes;
}

QList<RappelCard> overlaidRappels(const QList<RappelCard>& shipped, const QList<RappelCard>& teacher)
{
    const QStringList wanted = allRappelCodes();
    QList<RappelCard> cards;
    for (const RappelCard& card : shipped)
        if (!findRappel(teacher, card.code))
            cards.append(card);
    for (const RappelCard& card : teacher)
        if (wanted.contains(card.code) && !findRappel(cards, card.code))
            cards.append(card);
    return cards;
}

QList<RappelCard> loadRappels(const QStringList& folders)
{
    QList<RappelCard> cards;
    for (qsizetype i = folders.size() - 1; i >= 0; --i) {
        const QString path = folders[i] + QLatin1Char('/') + QString::fromLatin1(rappelFileName);
        if (folderHolding({folders[i]}, QString::fromLatin1(rappelFileName)) < 0)
            continue;
        const FileRead file = readDataFileWithin(path, folders);
        if (file.fault == FileFault::None)
            cards = overlaidRappels(cards, readRappels(file.data).cards);
    }
    return cards;
}

const RappelCard* findRappel(const QList<RappelCard>& cards, const QString& code)
{
    for (const RappelCard& card : cards)
        if (card.code == code)
            return &card;
    return nullptr;
}
