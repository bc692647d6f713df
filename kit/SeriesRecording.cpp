// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A series begun for the carnet, as its banks are in: the game, its level and its options as the
// options panel showed them.
#include "kit/GameHost.h"

#include "kit/logic/RecordedAnswer.h"

namespace {
// The duel's games are kept apart from the one-player ones.
int recordedGame(int game, bool twoPlayers)
{
    if (!twoPlayers)
        return game;
    return game == 1 ? 6 : 7;
}
}

void GameHost::beginRecordedSeries(int game, bool twoPlayers)
{
    QStringList wording;
    if (game == 1) {
        wording << verbLevelCategory(chrome_.niveau);
    } else if (isCategoryGame(game)) {
        for (int c : categoryState(game).inPlay)
            wording << categoryGame(game).names.value(c);
    }
    if (chrome_.delai > 1)
        wording << QStringLiteral("%1 s par question").arg(chrome_.countTime);
    const int places = twoPlayers ? 2 : 1;
    for (int player = 0; player < places; ++player)
        record.seriesBegun(player, recordedGame(game, twoPlayers), chrome_.niveau, wording.join(QStringLiteral(", ")));
}
