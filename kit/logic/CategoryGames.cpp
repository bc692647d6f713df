// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/logic/CategoryGames.h"

// Holds the fixed table of the category games and finds a game's row in it. The table is built on
// the first call and then shared, so the references handed out by both lookups stay valid while
// the program runs. A caller tests a number with isCategoryGame before asking categoryGame for its
// row, since the lookup itself reports no failure.
const QList<CategoryGame>& categoryGames()
{
    // In each row, names and startSelection run in parallel and must keep the same length, slot 0
    // included. In game 2, {0, 1, 1, 0, 1, 0, 0} starts with COD, Attribut and COI chosen.
    static const QList<CategoryGame> rows = {
        {2,
         {QStringLiteral("0"), QStringLiteral("COD"), QStringLiteral("Attribut"), QStringLiteral("Épithète"),
          QStringLiteral("COI"), QStringLiteral("CDN"), QStringLiteral("CC")},
         {0, 1, 1, 0, 1, 0, 0},
         1, false,
         QStringLiteral("arrayNomFonction"), QStringLiteral("arrayFonctionSelect"), QStringLiteral("nbFonctions"),
         QStringLiteral("arrayFonctionExo"), QStringLiteral("arrayFonctionManquante")},
        // The lab offers three functions to choose from in each question, so it needs three in play.
        {3,
         {QStringLiteral("0"), QStringLiteral("Sujet"), QStringLiteral("COD"), QStringLiteral("Attribut"),
          QStringLiteral("Épithète"), QStringLiteral("COI"), QStringLiteral("CDN"), QStringLiteral("CC")},
         {0, 1, 1, 1, 0, 1, 0, 0},
         3, false,
         QStringLiteral("arrayNomFonction3"), QStringLiteral("arrayFonctionSelect3"), QStringLiteral("nbFonctions3"),
         QStringLiteral("arrayFonctionExo3"), QStringLiteral("arrayFonctionManquante3")},
        {4,
         {QStringLiteral("0"), QStringLiteral("Nom"), QStringLiteral("Adjectif"), QStringLiteral("Adverbe"),
          QStringLiteral("Pronom"), QStringLiteral("Déterminant"), QStringLiteral("Préposition"),
          QStringLiteral("Conjonction de coordination"), QStringLiteral("Conjonction de subordination"),
          QStringLiteral("Interjection"), QStringLiteral("Onomatopée")},
         {0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0},
         1, true,
         QStringLiteral("arrayNomClasse"), QStringLiteral("arrayClasseSelect"), QStringLiteral("nbClasses"),
         QStringLiteral("arrayClasseExo"), QStringLiteral("arrayClasseManquante")},
        {5,
         {QStringLiteral("0"), QStringLiteral("Relative"), QStringLiteral("Conjonctive"), QStringLiteral("Participiale"),
          QStringLiteral("Interrogative indirecte"), QStringLiteral("Infinitive")},
         {0, 1, 1, 1, 1, 1},
         1, false,
         QStringLiteral("arrayNomPropositions"), QStringLiteral("arrayPropositionSelect"), QStringLiteral("nbPropositions"),
         QStringLiteral("arrayPropositionExo"), QStringLiteral("arrayPropositionManquante")},
    };
    return rows;
}

bool isCategoryGame(int game)
{
    // These bounds must follow the table: a game added there needs them widened.
    return game >= 2 && game <= 5;
}

const CategoryGame& categoryGame(int game)
{
    // Rows are matched on their game field, not by position.
    const QList<CategoryGame>& rows = categoryGames();
    for (const CategoryGame& row : rows)
        if (row.game == game)
            return row;
    // A number with no row gets game 2's, because a reference must be returned.
    return rows.first();
}
