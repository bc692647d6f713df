// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The choices an options panel opens with: the level of games 2 to 5, kept for the run like their
// categories, and, outside the automation mode, the options last validated, kept between runs.
#include "kit/GameHost.h"

#include "kit/logic/Categories.h"
#include "settings/logic/SettingsStore.h"

namespace {
// A duel's options are kept apart from the same game played alone.
QString settingsKey(int game, bool duel)
{
    return duel ? QStringLiteral("duel%1").arg(game) : QString::number(game);
}

std::optional<GameOptions> kept(const SettingsStore* store, int game, bool duel = false)
{
    return store ? store->lastOptions(settingsKey(game, duel)) : std::nullopt;
}

// The kept choice is pressed for the pupil, so that the game's own handler runs (the lab's times).
void pressChoice(DisplayObject* box, int choice)
{
    DisplayObject* bt = box ? box->child(QStringLiteral("bt%1").arg(choice, 2, 10, QLatin1Char('0'))) : nullptr;
    if (bt && bt->hasListener(PointerEventType::Press))
        bt->dispatch({PointerEventType::Press, bt->stageBounds().center(), 0, bt, bt});
}
}

void GameHost::keepOptionsIn(SettingsStore* store)
{
    keptOptions_ = store;
}

void GameHost::recallKeptOptions(int game)
{
    const std::optional<GameOptions> last = kept(keptOptions_, game);
    if (!last || !isCategoryGame(game))
        return;
    CategoryState& state = categoryState(game);
    state.level = last->level;
    // A file naming none of this game's categories leaves the choice as it was.
    QList<int> selection(state.selection.size(), 0);
    for (int c : last->categories)
        if (c >= 1 && c < selection.size())
            selection[c] = 1;
    if (countChosen(selection) > 0)
        state.selection = selection;
}

void GameHost::showKeptOptions(int game)
{
    DisplayObject* panel = options_.options;
    if (!panel)
        return;
    DisplayObject* level = panel->child(QStringLiteral("boxNiveau"));
    if (isCategoryGame(game))
        setBoxNiveau(level, categoryState(game).level);
    const std::optional<GameOptions> last = kept(keptOptions_, game);
    if (!last)
        return;
    setBoxQuestions(panel->child(QStringLiteral("boxQuestions")), last->questions / 5);
    if (game == 1)
        setBoxNiveau(level, last->level);
    pressChoice(options_.boxDelai, last->delayChoice);
}

void GameHost::showKeptDuelDelay(int game)
{
    if (const std::optional<GameOptions> duel = kept(keptOptions_, game, true))
        pressChoice(options_.boxDelai, duel->delayChoice);
}

void GameHost::keepValidatedOptions(int game)
{
    DisplayObject* panel = options_.options;
    if (!panel)
        return;
    const int level = boxChoice(panel->child(QStringLiteral("boxNiveau")));
    if (isCategoryGame(game) && level > 0)
        categoryState(game).level = level;
    if (!keptOptions_)
        return;
    GameOptions chosen;
    chosen.questions = 5 * boxChoice(panel->child(QStringLiteral("boxQuestions")));
    chosen.delayChoice = boxChoice(options_.boxDelai);
    chosen.level = level > 0 ? level : 1;
    if (isCategoryGame(game)) {
        const QList<int>& selection = categoryState(game).selection;
        for (int c = 1; c < selection.size(); ++c)
            if (selection[c] == 1)
                chosen.categories.append(c);
    }
    keptOptions_->setLastOptions(settingsKey(game, options_.nbJoueurs == 2), chosen);
    if (!keptOptions_->save())
        qWarning("Les options choisies n'ont pas pu être enregistrées pour la prochaine fois.");
}
