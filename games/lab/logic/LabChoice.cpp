// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/lab/logic/LabChoice.h"

#include <QStringList>

#include "sentence/logic/Shuffle.h"

// Draws the candidates for the final choice and builds the correction's texts, both of which take
// their wording from one table of names indexed by category.
QString retrouveNomFonction3DepuisId(int category)
{
    static const QStringList names = {
        QString(),
        QStringLiteral("un sujet"),
        QStringLiteral("un COD (complément d'objet direct)"),
        QStringLiteral("un attribut du sujet"),
        QStringLiteral("un adjectif épithète"),
        QStringLiteral("un COI (complément d'objet indirect)"),
        QStringLiteral("un CDN (complément du nom)"),
        QStringLiteral("un CC (complément circonstanciel)"),
    };
    // An index outside the table gives an empty string.
    return names.value(category);
}

QList<int> candidatsChoix(const QList<int>& inPlay, int numF, Random& random)
{
    QList<int> others = inPlay;
    others.removeAll(numF);
    shuffleList(others, random);
    // Putting numF first guarantees it a place among the three. With 1, 2, 5, 7 in play and numF
    // 5, the others may come out as 7, 1, 2, which gives 5, 7, 1; the second shuffle then hides
    // which one is right.
    others.prepend(numF);
    QList<int> three = others.mid(0, 3);
    shuffleList(three, random);
    return three;
}

QString texteGroupe(int nombreMots, int numF)
{
    const QString start = nombreMots > 1 ? QStringLiteral("Dans cette phrase, le groupe de mots affichés en bleu est ")
                                         : QStringLiteral("Dans cette phrase, le mot affiché en bleu est ");
    return start + retrouveNomFonction3DepuisId(numF);
}

QString texteMauvaiseReponse(int numF)
{
    return QStringLiteral("J'ai colorié la bonne fonction en vert !\nIl s'agissait d'") + retrouveNomFonction3DepuisId(numF)
        + QLatin1Char('.');
}
