// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The named children this game's screens reach for in its assets.
#include "kit/Parts.h"

#include "games/classes/logic/ClassTable.h"

namespace {
// The class boxes c1 to c10, each with its label, background and tick.
QStringList classBoxes()
{
    QStringList paths;
    // The count starts at 1 because the boxes are named after class numbers, not list positions.
    for (int classe = 1; classe <= classCount; ++classe) {
        const QString box = QStringLiteral("c%1").arg(classe);
        // Class 3 gives "c3", "c3.val", "c3.fond" and "c3.coche": the box, then its children as
        // dotted paths, so the ten classes make forty entries.
        paths << box << box + QStringLiteral(".val") << box + QStringLiteral(".fond") << box + QStringLiteral(".coche");
    }
    return paths;
}
}

// Each entry pairs an asset's name with the paths of the children looked up in it. A child renamed
// in an asset must be renamed here and in the part() or textPart() calls that use it.
QList<ScreenParts> classScreenParts()
{
    // ClipClasses and RecapClasses both take their boxes from classBoxes(), which keeps the choice
    // panel and the recap in step when classCount changes.
    return {
        {QStringLiteral("Options4"),
         {QStringLiteral("boxClasse"), QStringLiteral("boxClasse.btChoix"), QStringLiteral("boxClasse.info"),
          QStringLiteral("boxClasse.btModifChoix")}},
        {QStringLiteral("ClipClasses"), classBoxes() << QStringLiteral("btQuitter")},
        {QStringLiteral("BarreInfos4"),
         {QStringLiteral("text01"), QStringLiteral("text02"), QStringLiteral("score"), QStringLiteral("clipTime"),
          QStringLiteral("btClasses"), QStringLiteral("level")}},
        {QStringLiteral("Consigne4"), {QStringLiteral("val")}},
        {QStringLiteral("Correction4"), {QStringLiteral("toucheEcran")}},
        {QStringLiteral("RecapClasses"), classBoxes()},
        {QStringLiteral("FinExo4"),
         {QStringLiteral("t01"), QStringLiteral("t02"), QStringLiteral("t03"), QStringLiteral("scoreT"),
          QStringLiteral("fiveStars"), QStringLiteral("fiveStars.s1"), QStringLiteral("fiveStars.s2"),
          QStringLiteral("fiveStars.s3"), QStringLiteral("fiveStars.s4"), QStringLiteral("fiveStars.s5"),
          QStringLiteral("btQuitter"), QStringLiteral("btRejouer"), QStringLiteral("btClasses")}},
    };
}
