// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <algorithm>

// The number of chosen categories of a 1-based 0/1 selection table.
inline int countChosen(const QList<int>& selection)
{
    return selection.isEmpty() ? 0 : int(std::count(selection.begin() + 1, selection.end(), 1));
}
