// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sentence/logic/Remplacements.h"

#include <QSet>

#include "sentence/logic/Shuffle.h"
#include "sentence/logic/Tokeniser.h"

// Holds the lab's substitute lists and what the replace tool needs around them. A sentence code is
// split into a list and a slot to find the right substitute, which then heads a random choice of
// distractors until the final shuffle. When a row is chosen, "je/j'" is settled by looking at the
// tokens after the group, and other labels pass unchanged. The lists are built once and shared by
// reference, and since codes point at slots by rank, reordering a list changes what existing codes
// mean.
const QList<QStringList>& remplacements()
{
    static const QList<QStringList> lists{
        {QStringLiteral("0")},
        {QStringLiteral("0"), QStringLiteral("je/j'"), QStringLiteral("tu"), QStringLiteral("il"), QStringLiteral("elle"),
         QStringLiteral("on"), QStringLiteral("nous"), QStringLiteral("vous"), QStringLiteral("ils"), QStringLiteral("elles")},
        {QStringLiteral("0"), QStringLiteral("le"), QStringLiteral("la"), QStringLiteral("les"), QStringLiteral("l'")},
        {QStringLiteral("0"), QStringLiteral("le"), QStringLiteral("l'"), QStringLiteral("sympathique(s)"),
         QStringLiteral("inutile(s)")},
        {QStringLiteral("0"), QStringLiteral("jaune(s)"), QStringLiteral("drôle(s)"), QStringLiteral("agréable(s)"),
         QStringLiteral("disponible(s)")},
        {QStringLiteral("0"), QStringLiteral("lui"), QStringLiteral("leur"), QStringLiteral("en"), QStringLiteral("y"),
         QStringLiteral("à_elle"), QStringLiteral("à_lui"), QStringLiteral("à_elles"), QStringLiteral("à_eux")},
        {QStringLiteral("0"), QStringLiteral("jaune(s)"), QStringLiteral("drôle(s)"), QStringLiteral("agréable(s)"),
         QStringLiteral("disponible(s)"), QStringLiteral("écologique(s)"), QStringLiteral("étrange(s)")},
        {QStringLiteral("0"), QStringLiteral("dans_le_jardin"), QStringLiteral("le_matin"), QStringLiteral("régulièrement")},
    };
    return lists;
}

QString remplacantDuCode(int code)
{
    // Code 24 gives category 2 and slot 4, hence "l'".
    const int categorie = code / 10;
    const int rang = code % 10;
    // The category is tested before it is used as an index; a slot past the end needs no test, as
    // value() returns an empty text for it.
    if (categorie < 1 || categorie >= remplacements().size() || rang < 1)
        return {};
    return remplacements()[categorie].value(rang);
}

bool estPonctuationLab(const QString& token)
{
    static const QStringList signs = {
        QStringLiteral("."), QStringLiteral(","), QStringLiteral("!"), QStringLiteral("?"),  QStringLiteral(":"),
        QStringLiteral(";"), QStringLiteral("…"), QStringLiteral("..."), QStringLiteral("-"), QStringLiteral("«"),
        QStringLiteral("»"), QStringLiteral("»."), QStringLiteral("–"),   QStringLiteral("—"),
    };
    return signs.contains(displayedText(token));
}

QStringList genererOptionsRemplacement(int code, const QList<int>& inPlay, Random& random)
{
    const QString right = remplacantDuCode(code);
    // The order matters: an entry found in two lists is credited to the category that comes first
    // here.
    const QList<int> categories = inPlay.isEmpty() ? QList<int>{code / 10} : inPlay;
    // A code that names no slot (never in the shipped banks) offers the distractors alone.
    QSet<QString> taken{right};
    QList<QStringList> subLists;
    for (int category : categories) {
        if (category < 1 || category >= remplacements().size())
            continue;
        QStringList own;
        for (const QString& entry : remplacements()[category].mid(1)) {
            if (taken.contains(entry))
                continue;
            // With code 41 and categories 4 and 6 in play, "jaune(s)" is taken from the start,
            // list 4 gives its three other entries, and list 6 is left with "écologique(s)" and
            // "étrange(s)" only.
            taken.insert(entry);
            own.append(entry);
        }
        if (own.isEmpty())
            continue;
        shuffleList(own, random);
        subLists.append(own);
    }
    QStringList result;
    if (!right.isEmpty())
        result.append(right);
    if (subLists.isEmpty())
        return result;

    constexpr int distractors = 5;
    const int k = int(subLists.size());
    QList<int> given(k, 0);
    int count = 0;
    for (int i = 0; i < k; ++i) {
        // Five distractors are shared as evenly as possible, the first lists taking the remainder:
        // two lists give 3 and 2, three give 2, 2 and 1. Beyond five lists, the later ones have a
        // quota of 0.
        const int quota = distractors / k + (i < distractors % k ? 1 : 0);
        while (given[i] < quota && given[i] < subLists[i].size()) {
            result.append(subLists[i][given[i]++]);
            ++count;
        }
    }
    // Lists too short for their quota leave room that the others fill, in order.
    bool gave = true;
    // A round in which no list gives anything ends the loop, so fewer than five distractors may
    // come out: code 71 alone has only two to offer, making three options in all.
    while (count < distractors && gave) {
        gave = false;
        for (int i = 0; i < k && count < distractors; ++i)
            if (given[i] < subLists[i].size()) {
                result.append(subLists[i][given[i]++]);
                ++count;
                gave = true;
            }
    }
    // The right substitute was put first, so this shuffle is what hides it.
    shuffleList(result, random);
    return result;
}

QString resoudreJeElision(const QStringList& tokens, int position)
{
    static const QString vowelsAndH = QStringLiteral("aàâäeéèêëiîïoôöuùûüyh");
    for (int i = position + 1; i < tokens.size(); ++i) {
        const QString shown = displayedText(tokens[i]);
        // Empty blocks are passed over like punctuation: before "«" and then "aime", the answer is
        // still "j'".
        if (shown.isEmpty() || estPonctuationLab(tokens[i]))
            continue;
        return vowelsAndH.contains(shown.front().toLower()) ? QStringLiteral("j'") : QStringLiteral("je");
    }
    return QStringLiteral("je");
}

QString valeurRemplacement(const QString& label, const QStringList& tokens, int position)
{
    if (label.toLower() == QStringLiteral("je/j'"))
        return resoudreJeElision(tokens, position);
    return label;
}

QList<ReplaceRow> lignesRemplacement(const QStringList& arrayRemplace, const QString& current,
                                     bool premierRemplacementFait, const QString& valeurOriginaleRemp)
{
    QList<ReplaceRow> rows;
    const QString v = current.toLower();
    // A group given its first value back counts as holding no substitute, so the list is then
    // offered whole. Case is ignored: "Le" and "le" are the same value.
    const bool holdsSubstitute = premierRemplacementFait && v != valeurOriginaleRemp.toLower();
    if (holdsSubstitute)
        rows.append({valeurOriginaleRemp, true});
    for (const QString& entry : arrayRemplace)
        if (!holdsSubstitute || entry.toLower() != v)
            rows.append({entry, false});
    return rows;
}
