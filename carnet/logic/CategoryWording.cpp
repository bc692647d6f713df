// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "carnet/logic/CategoryWording.h"

#include <QHash>

namespace {
struct Wording {
    QString title;
    QString withArticle;
};

// The games name a few categories without their accent; the teacher reads them spelled right.
const QHash<QString, Wording>& wordings()
{
    static const QHash<QString, Wording> table = {
        {QStringLiteral("Sujet"), {QStringLiteral("Sujet"), QStringLiteral("le sujet")}},
        {QStringLiteral("COD"), {QStringLiteral("COD"), QStringLiteral("le COD")}},
        {QStringLiteral("COI"), {QStringLiteral("COI"), QStringLiteral("le COI")}},
        {QStringLiteral("CDN"), {QStringLiteral("CDN"), QStringLiteral("le CDN")}},
        {QStringLiteral("CC"), {QStringLiteral("CC"), QStringLiteral("le CC")}},
        {QStringLiteral("Attribut"), {QStringLiteral("Attribut"), QStringLiteral("l'attribut")}},
        {QStringLiteral("Epithète"), {QStringLiteral("Épithète"), QStringLiteral("l'épithète")}},
        {QStringLiteral("Épithète"), {QStringLiteral("Épithète"), QStringLiteral("l'épithète")}},
        {QStringLiteral("Nom"), {QStringLiteral("Nom"), QStringLiteral("le nom")}},
        {QStringLiteral("Adjectif"), {QStringLiteral("Adjectif"), QStringLiteral("l'adjectif")}},
        {QStringLiteral("Adverbe"), {QStringLiteral("Adverbe"), QStringLiteral("l'adverbe")}},
        {QStringLiteral("Pronom"), {QStringLiteral("Pronom"), QStringLiteral("le pronom")}},
        {QStringLiteral("Déterminant"), {QStringLiteral("Déterminant"), QStringLiteral("le déterminant")}},
        {QStringLiteral("Préposition"), {QStringLiteral("Préposition"), QStringLiteral("la préposition")}},
        {QStringLiteral("Conjonction de coordination"),
         {QStringLiteral("Conjonction de coordination"), QStringLiteral("la conjonction de coordination")}},
        {QStringLiteral("Conjonction de subordination"),
         {QStringLiteral("Conjonction de subordination"), QStringLiteral("la conjonction de subordination")}},
        {QStringLiteral("Interjection"), {QStringLiteral("Interjection"), QStringLiteral("l'interjection")}},
        {QStringLiteral("Onomatopée"), {QStringLiteral("Onomatopée"), QStringLiteral("l'onomatopée")}},
        {QStringLiteral("Relative"), {QStringLiteral("Relative"), QStringLiteral("la relative")}},
        {QStringLiteral("Conjonctive"), {QStringLiteral("Conjonctive"), QStringLiteral("la conjonctive")}},
        {QStringLiteral("Participiale"), {QStringLiteral("Participiale"), QStringLiteral("la participiale")}},
        {QStringLiteral("Interrogative indirecte"),
         {QStringLiteral("Interrogative indirecte"), QStringLiteral("l'interrogative indirecte")}},
        {QStringLiteral("Infinitive"), {QStringLiteral("Infinitive"), QStringLiteral("l'infinitive")}},
    };
    return table;
}
} // namespace

QString categoryWithArticle(const QString& category)
{
    const auto found = wordings().constFind(category);
    if (found != wordings().constEnd())
        return found->withArticle;
    // A verb level or a category of a newer bank: named as it is stored, in guillemets.
    return QStringLiteral("« %1 »").arg(category);
}

QString categoryTitle(const QString& category)
{
    const auto found = wordings().constFind(category);
    return found != wordings().constEnd() ? found->title : category;
}
