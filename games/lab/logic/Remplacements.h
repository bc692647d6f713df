#pragma once
// The lab's substitute lists, one per function category (1 Sujet, 2 COD, 3 Attribut, 4 Epithète,
// 5 COI, 6 CDN, 7 CC). "_" inside a substitute stands for a space.
#include <QList>
#include <QStringList>

// Indexed by category; index 0 and slot 0 of every list are placeholders ("0") never offered,
// so remplacements()[c][s] is slot s of list c.
const QList<QStringList>& remplacements();

// The substitute a two-digit sentence code names (tens digit the category, units digit the
// slot), or an empty text when the code names no slot.
QString remplacantDuCode(int code);
