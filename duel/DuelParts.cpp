// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The named children the duel's screens reach for in its assets.
#include "kit/Parts.h"

#include "duel/DuelLook.h"

// Pairs each of the duel's assets with the names of the children expected inside it. The tablet
// and PC drawings of a piece share one list, because the same code looks up the same names in
// both. Longer lists are built from shorter ones, so a name added to the common bar reaches all
// four bars. The names must stay equal to those given to barPart, part and textPart.
QList<ScreenParts> duelScreenParts()
{
    const QStringList bar = {QStringLiteral("btQuitter"), QStringLiteral("face1"), QStringLiteral("face2"), QStringLiteral("q1"),
                             QStringLiteral("q2"), QStringLiteral("clipTime1"), QStringLiteral("clipTime2")};
    const QStringList classBar = bar + QStringList{QStringLiteral("val1"), QStringLiteral("val2")};
    QStringList countdown;
    // Gives c1 to c18, with the same bound and pattern as the loop in waiting(), so both follow
    // countdownParts.
    for (int i = 1; i <= DuelLook::countdownParts; ++i)
        countdown << QStringLiteral("c%1").arg(i);
    const QStringList results4 = {QStringLiteral("t02"), QStringLiteral("t03"), QStringLiteral("t04"), QStringLiteral("p01"),
                                  QStringLiteral("p02"), QStringLiteral("p03"), QStringLiteral("coupe"),
                                  QStringLiteral("coupe.score"), QStringLiteral("btQuitter"), QStringLiteral("btRejouer")};
    // The verb results need t01 on top of what the class results have.
    const QStringList results = QStringList{QStringLiteral("t01")} + results4;
    return {
        {QStringLiteral("BarreInfos12"), bar},
        {QStringLiteral("BarreInfoMultiPC"), bar},
        {QStringLiteral("BarreInfos42"), classBar},
        {QStringLiteral("BarreInfoMulti4PC"), classBar},
        {QStringLiteral("Wait"), countdown},
        {QStringLiteral("WaitPC"), countdown},
        {QStringLiteral("AttenteFinish"), {}},
        {QStringLiteral("AttenteFinishPC"), {}},
        {QStringLiteral("BilanMulti"), results},
        {QStringLiteral("BilanMultiPC"), results},
        {QStringLiteral("BilanMulti4"), results4},
        {QStringLiteral("BilanMulti4PC"), results4},
    };
}
