// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "carnet/logic/CategoryWording.h"

#include <QHash>

namespace {
// Gives the French wording of a grammatical category in three forms: a title, a form with its
// article, and an abbreviation. The three public functions look the category up in one shared
// table and differ only in the form they take and in what they return for a category the table
// lacks. Lookups don't change the table, so the functions can be called in any order.
struct Wording {
    // Accented spelling for display, which may differ from the key the games store.
    QString title;
    // Lower case after the article because it goes inside a sentence; the article is stored, so
    // elision (l'attribut) and gender need no rule in code. Acronyms keep their capitals.
    QString withArticle;
    // Equal to the title where that is already short, as for COD or Nom.
    QString shortForm;
};

// The games name a few categories without their accent; the teacher reads them spelled right.
const QHash<QString, Wording>& wordings()
{
    // Built once, on the first call, and constant from then on. The keys are the category names
    // exactly as answers carry them, so a renamed category needs a new key while the old one stays
    // for answers already kept. That is why Epithète and Épithète are both keys with the same
    // wording: either spelling reads as "l'épithète".
    static const QHash<QString, Wording> table = {
        {QStringLiteral("Sujet"), {QStringLiteral("Sujet"), QStringLiteral("le sujet"), QStringLiteral("Sujet")}},
        {QStringLiteral("COD"), {QStringLiteral("COD"), QStringLiteral("le COD"), QStringLiteral("COD")}},
        {QStringLiteral("COI"), {QStringLiteral("COI"), QStringLiteral("le COI"), QStringLiteral("COI")}},
        {QStringLiteral("CDN"), {QStringLiteral("CDN"), QStringLiteral("le CDN"), QStringLiteral("CDN")}},
        {QStringLiteral("CC"), {QStringLiteral("CC"), QStringLiteral("le CC"), QStringLiteral("CC")}},
        {QStringLiteral("Attribut"), {QStringLiteral("Attribut"), QStringLiteral("l'attribut"), QStringLiteral("Attr.")}},
        {QStringLiteral("Epithète"), {QStringLiteral("Épithète"), QStringLiteral("l'épithète"), QStringLiteral("Épith.")}},
        {QStringLiteral("Épithète"), {QStringLiteral("Épithète"), QStringLiteral("l'épithète"), QStringLiteral("Épith.")}},
        {QStringLiteral("Nom"), {QStringLiteral("Nom"), QStringLiteral("le nom"), QStringLiteral("Nom")}},
        {QStringLiteral("Adjectif"), {QStringLiteral("Adjectif"), QStringLiteral("l'adjectif"), QStringLiteral("Adj.")}},
        {QStringLiteral("Adverbe"), {QStringLiteral("Adverbe"), QStringLiteral("l'adverbe"), QStringLiteral("Adv.")}},
        {QStringLiteral("Pronom"), {QStringLiteral("Pronom"), QStringLiteral("le pronom"), QStringLiteral("Pron.")}},
        {QStringLiteral("Déterminant"), {QStringLiteral("Déterminant"), QStringLiteral("le déterminant"), QStringLiteral("Dét.")}},
        {QStringLiteral("Préposition"), {QStringLiteral("Préposition"), QStringLiteral("la préposition"), QStringLiteral("Prép.")}},
        {QStringLiteral("Conjonction de coordination"),
         {QStringLiteral("Conjonction de coordination"), QStringLiteral("la conjonction de coordination"), QStringLiteral("Conj. coord.")}},
        {QStringLiteral("Conjonction de subordination"),
         {QStringLiteral("Conjonction de subordination"), QStringLiteral("la conjonction de subordination"), QStringLiteral("Conj. sub.")}},
        {QStringLiteral("Interjection"), {QStringLiteral("Interjection"), QStringLiteral("l'interjection"), QStringLiteral("Interj.")}},
        {QStringLiteral("Onomatopée"), {QStringLiteral("Onomatopée"), QStringLiteral("l'onomatopée"), QStringLiteral("Onom.")}},
        {QStringLiteral("Relative"), {QStringLiteral("Relative"), QStringLiteral("la relative"), QStringLiteral("Rel.")}},
        {QStringLiteral("Conjonctive"), {QStringLiteral("Conjonctive"), QStringLiteral("la conjonctive"), QStringLiteral("Conj.")}},
        {QStringLiteral("Participiale"), {QStringLiteral("Participiale"), QStringLiteral("la participiale"), QStringLiteral("Part.")}},
        {QStringLiteral("Interrogative indirecte"),
         {QStringLiteral("Interrogative indirecte"), QStringLiteral("l'interrogative indirecte"), QStringLiteral("Interr. ind.")}},
        {QStringLiteral("Infinitive"), {QStringLiteral("Infinitive"), QStringLiteral("l'infinitive"), QStringLiteral("Inf.")}},
    };
    return table;
}
} // namespace

QString categoryWithArticle(const QString& category)
{
    // The match is exact, accents and capitals included: "sujet" would not find "Sujet". The
    // iterator stays valid because the table lives as long as the program.
    const auto found = wordings().constFind(category);
    if (found != wordings().constEnd())
        return found->withArticle;
    // A verb level or a category of a newer bank: named as it is stored, in guillemets.
    return QStringLiteral("« %1 »").arg(category);
}

QString categoryTitle(const QString& category)
{
    const auto found = wordings().constFind(category);
    // An unlisted category is its own title, so a table head is not left blank by it.
    return found != wordings().constEnd() ? found->title : category;
}

QString categoryShort(const QString& category)
{
    const auto found = wordings().constFind(category);
    // An unlisted category comes back whole, not cut, so it can be wider than the listed short
    // forms.
    if (found == wordings().constEnd())
        return category;
    return found->shortForm;
}
