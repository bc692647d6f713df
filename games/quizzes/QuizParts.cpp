// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The named children this game's screens reach for in its assets.
#include "kit/Parts.h"

namespace {
// A category check box and what the screens tint, label and tick in it.
QStringList checkBoxes(const QString& prefix, int count)
{
    // Gives four paths per category: the box, then its "val", "fond" and "coche" children. With
    // the prefix "boxFonctions1." and a count of 6 that makes 24 paths, starting with
    // "boxFonctions1.c1" and "boxFonctions1.c1.val".
    QStringList paths;
    for (int c = 1; c <= count; ++c) {
        const QString box = prefix + QStringLiteral("c%1").arg(c);
        paths << box << box + QStringLiteral(".val") << box + QStringLiteral(".fond") << box + QStringLiteral(".coche");
    }
    return paths;
}

// Shared by the information bars of both games, so a name added here is expected in both assets.
const QStringList bar = {QStringLiteral("text01"), QStringLiteral("text02"), QStringLiteral("score"),
                         QStringLiteral("clipTime"), QStringLiteral("btClasses"), QStringLiteral("level")};
}

QList<ScreenParts> quizScreenParts()
{
    QStringList results = {QStringLiteral("t01"), QStringLiteral("t02"), QStringLiteral("t03"), QStringLiteral("scoreT"),
                           QStringLiteral("fiveStars"), QStringLiteral("btQuitter"), QStringLiteral("btRejouer"),
                           QStringLiteral("btClasses")};
    // Adds "fiveStars.s1" to "fiveStars.s5" after their parent.
    for (int k = 1; k <= 5; ++k)
        results << QStringLiteral("fiveStars.s%1").arg(k);
    // Each entry pairs an asset with the paths looked up in it. The counts 6 and 5 must follow the
    // number of categories in each game, as the options and recap code looks for c1, c2 and so on
    // up to that number.
    return {
        {QStringLiteral("Options2"), QStringList{QStringLiteral("boxFonctions1")} + checkBoxes(QStringLiteral("boxFonctions1."), 6)},
        {QStringLiteral("Options5"), QStringList{QStringLiteral("boxFonctions")} + checkBoxes(QStringLiteral("boxFonctions."), 5)},
        {QStringLiteral("BarreInfos2"), bar},
        {QStringLiteral("BarreInfos5"), bar},
        {QStringLiteral("BoxChoixEx2"), {QStringLiteral("val"), QStringLiteral("btVrai"), QStringLiteral("btFaux")}},
        {QStringLiteral("Correction2"), {QStringLiteral("str")}},
        {QStringLiteral("RecapFonctions"), checkBoxes(QString(), 6)},
        {QStringLiteral("ClipRecapPropositions"), checkBoxes(QString(), 5)},
        {QStringLiteral("FinExo2"), results},
    };
}
