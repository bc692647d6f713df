// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The named children this game's screens reach for in its assets.
#include "kit/Parts.h"

namespace {
// Rows c1 to c7 with their label, background and tick, under an optional box.
QStringList functionRows(const QString& box = {})
{
    // Paths are dotted from parent to child: with the box "boxFonctions1" the first label is
    // "boxFonctions1.c1.val", without a box it is "c1.val".
    const QString prefix = box.isEmpty() ? QString() : box + QLatin1Char('.');
    QStringList paths;
    // The box is itself a required name, so it adds one path to the 28 made by seven rows of four.
    if (!box.isEmpty())
        paths << box;
    for (int c = 1; c <= 7; ++c) {
        const QString row = prefix + QStringLiteral("c%1").arg(c);
        paths << row << row + QStringLiteral(".val") << row + QStringLiteral(".fond") << row + QStringLiteral(".coche");
    }
    return paths;
}
}

// Pairs each asset with the child paths expected in it. The strings must stay in step with the
// lookups: LabOptions.cpp, for instance, asks for boxFonctions1, its rows c1 to c7, count and
// btValider by these names.
QList<ScreenParts> labScreenParts()
{
    // Three rows of three paths. The BoxChoix3 entry below appends btValider and str to this same
    // list, so another entry reusing it later would carry them too.
    QStringList choice;
    for (int k = 1; k <= 3; ++k) {
        const QString row = QStringLiteral("f%1").arg(k);
        choice << row << row + QStringLiteral(".val") << row + QStringLiteral(".fond");
    }
    // An empty list, as for Consigne3, names the asset without naming any child.
    return {
        {QStringLiteral("Options3"),
         functionRows(QStringLiteral("boxFonctions1")) << QStringLiteral("count") << QStringLiteral("bloque")
                                                        << QStringLiteral("btValider") << QStringLiteral("boxDelai")},
        {QStringLiteral("BarreInfos2"),
         {QStringLiteral("text01"), QStringLiteral("text02"), QStringLiteral("score"), QStringLiteral("clipTime"),
          QStringLiteral("btClasses"), QStringLiteral("level")}},
        {QStringLiteral("RecapFonctions3"), functionRows()},
        {QStringLiteral("BoxExo3"),
         {QStringLiteral("btnSupprime"), QStringLiteral("btnEncadre"), QStringLiteral("btnDeplace"),
          QStringLiteral("btnRemplace"), QStringLiteral("btnAnnule"), QStringLiteral("btContinuer")}},
        {QStringLiteral("BoxChoix3"), choice << QStringLiteral("btValider") << QStringLiteral("str")},
        {QStringLiteral("Correction3"), {QStringLiteral("str")}},
        {QStringLiteral("Consigne3"), {}},
        {QStringLiteral("FinExo3"),
         {QStringLiteral("t01"), QStringLiteral("t02"), QStringLiteral("t03"), QStringLiteral("scoreT"),
          QStringLiteral("fiveStars"), QStringLiteral("fiveStars.s1"), QStringLiteral("fiveStars.s2"),
          QStringLiteral("fiveStars.s3"), QStringLiteral("fiveStars.s4"), QStringLiteral("fiveStars.s5"),
          QStringLiteral("btQuitter"), QStringLiteral("btRejouer"), QStringLiteral("btClasses")}},
    };
}
