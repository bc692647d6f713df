/*
 * Holds the substitutes as a table of lists and turns a numeric code into one entry of it. The
 * code is split into a list index and a slot, and the slot is looked up in that list. Both count
 * from 1 because the entries at 0 are placeholders, so the order of lists and slots is part of
 * what a code means.
 */
#include "games/lab/logic/Remplacements.h"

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

// Code 56 gives list 5, slot 6: "à_lui". Codes 7, 40 and 80 are refused by the test, and 35 passes
// it but finds no slot 5 in list 3, so value() returns an empty text.
QString remplacantDuCode(int code)
{
    const int categorie = code / 10;
    const int rang = code % 10;
    if (categorie < 1 || categorie >= remplacements().size() || rang < 1)
        return {};
    return remplacements()[categorie].value(rang);
}
