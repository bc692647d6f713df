// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which category a question of a category game asks: drawn among the categories in play, as
// the games draw (the two end ones half as often as the others), but only among those whose
// bank still has an entry at the question's index, so that a series never asks a missing
// sentence.
#include <QList>
#include <functional>

class Random;

// entriesOf(category): the number of entries of its bank, the placeholder at 0 included.
// Returns the category, or -1 when no category in play has an entry at numQuestion: the series
// ends there.
int drawCategory(Random& random, const QList<int>& inPlay, const std::function<int(int category)>& entriesOf,
                 int numQuestion);
