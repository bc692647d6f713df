// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameTable.h"

#include "duel/Duel.h"
#include "games/classes/ClassHunt.h"
#include "games/lab/LabGame.h"
#include "games/quizzes/QuizGame.h"
#include "games/verbs/VerbHunt.h"
#include "kit/GameHost.h"

namespace {
// Wraps a game's constructor so that nothing is built until a host is given. The arguments are
// copied into the function: controllerOf<QuizGame>(2) later makes a QuizGame from (host, 2), a new
// one at each call, owned by the caller.
template <class Game, class... Args>
std::function<std::unique_ptr<GameController>(GameHost&)> controllerOf(Args... args)
{
    return [args...](GameHost& host) { return std::make_unique<Game>(host, args...); };
}

// The category games read one bank per category in play.
std::function<void(GameHost&, bool)> categoryBanks(int game)
{
    return [game](GameHost& host, bool twoPlayers) { host.loadCategoryBanks(game, twoPlayers); };
}
}

const QList<GameRow>& gameTable()
{
    // Built at the first call and kept until the program ends. An empty last field means no duel:
    // calling that empty function would throw, so test startDuel first.
    static const QList<GameRow> rows = {
        {1, QStringLiteral("1"), controllerOf<VerbHunt>(),
         [](GameHost& host, bool twoPlayers) { twoPlayers ? host.loadDataExoMulti() : host.loadDataExo1(); },
         [](Duel& duel) { duel.startVerbDuel(); }},
        {2, QStringLiteral("2"), controllerOf<QuizGame>(2), categoryBanks(2), {}},
        {3, QStringLiteral("3"), controllerOf<LabGame>(), categoryBanks(3), {}},
        {4, QStringLiteral("4"), controllerOf<ClassHunt>(), categoryBanks(4), [](Duel& duel) { duel.startClassDuel(); }},
        {5, QStringLiteral("5"), controllerOf<QuizGame>(5), categoryBanks(5), {}},
    };
    return rows;
}

const GameRow* gameRow(int game)
{
    // The loop must go by reference: the address returned points into the static table and so
    // stays valid.
    for (const GameRow& row : gameTable())
        if (row.game == game)
            return &row;
    return nullptr;
}
