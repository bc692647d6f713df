// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shuffles a list into a random order (every order equally likely).
#include <QList>
#include <utility>

#include "platform/logic/Random.h"

template <class T>
void shuffleList(QList<T>& list, Random& random)
{
    for (qsizetype i = list.size() - 1; i > 0; --i)
        std::swap(list[i], list[random.below(int(i + 1))]);
}
