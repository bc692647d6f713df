// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "voice/logic/SpokenText.h"

#include <QList>
#include <QRegularExpression>

#include "rappels/logic/RappelCards.h"

namespace {

struct Abbreviation {
    QString written;
    QString spoken;
};

// Longest first, so that "CCL" is never read as "CC" followed by an "L".
const QList<Abbreviation>& abbreviations()
{
    static const QList<Abbreviation> list{
        {QStringLiteral("CCL"), QStringLiteral("complément circonstanciel de lieu")},
        {QStringLiteral("CCT"), QStringLiteral("complément circonstanciel de temps")},
        {QStringLiteral("CCM"), QStringLiteral("complément circonstanciel de manière")},
        {QStringLiteral("CDN"), QStringLiteral("complément du nom")},
        {QStringLiteral("COD"), QStringLiteral("complément d'objet direct")},
        {QStringLiteral("COI"), QStringLiteral("complément d'objet indirect")},
        {QStringLiteral("COS"), QStringLiteral("complément d'objet second")},
        {QStringLiteral("GNS"), QStringLiteral("groupe nominal sujet")},
        {QStringLiteral("CC"), QStringLiteral("complément circonstanciel")},
        {QStringLiteral("GN"), QStringLiteral("groupe nominal")},
        {QStringLiteral("GV"), QStringLiteral("groupe verbal")},
    };
    return list;
}

}

QString shownSentence(const QString& marked)
{
    QString text = marked;
    // The lab's code follows the final punctuation ("…du Jura./19"); a score as "15/20" stays.
    static const QRegularExpression labCode(QStringLiteral("(?<=[.!?…»])/\\d\\d\\s*$"));
    text.remove(labCode);
    text.replace(QStringLiteral("\\n"), QStringLiteral(" "));
    text.remove(QLatin1Char('+'));
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    text.replace(QLatin1Char('*'), QLatin1Char('-'));
    return text.simplified();
}

QString spokenText(const QString& markedOrPlain)
{
    QString text = shownSentence(markedOrPlain);
    for (const Abbreviation& abbreviation : abbreviations()) {
        // "Le complément du nom (CDN)" is read once, not twice.
        text.remove(QRegularExpression(QStringLiteral("\\s*\\(%1\\)").arg(abbreviation.written)));
        // A whole word only, capitals as written: "cc" in a word or "Cc" is left alone.
        const QRegularExpression word(QStringLiteral("(?<![\\w'’])%1(?!\\w)").arg(abbreviation.written),
                                      QRegularExpression::UseUnicodePropertiesOption);
        text.replace(word, abbreviation.spoken);
    }
    return text;
}

QString spokenCard(const RappelCard& card)
{
    QStringList parts;
    const auto sentence = [](QString text) {
        text = text.trimmed();
        if (!text.isEmpty() && !QStringLiteral(".!?…:").contains(text.back()))
            text += QLatin1Char('.');
        return text;
    };
    for (const QString& part : {card.titre, card.definition})
        if (!part.trimmed().isEmpty())
            parts.append(sentence(part));
    if (!card.manipulation.trimmed().isEmpty())
        parts.append(QStringLiteral("Pour le trouver : ") + sentence(card.manipulation));
    if (!card.exemple.trimmed().isEmpty())
        parts.append(QStringLiteral("Exemple : ") + sentence(card.exemple));
    return spokenText(parts.join(QLatin1Char(' ')));
}
