// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a recap's own buttons go, in the recap, scaled to its rows whatever its stretch: its "×"
// at the top right of its panel, and a "Rappel" beside the longest name of each column of
// boxes, so that a column's stand in one line. Where a column leaves no room for the word, every
// Rappel of the recap is its picture alone. The buttons come unarmed.
#include <QList>
#include <QPair>
#include <QString>

class DisplayObject;
class GameHost;
struct RecapRappels;

DisplayObject* addRecapClose(GameHost& app, DisplayObject* recap);
// Each named "rappel_" and its box's name, with the code of its card; boxes whose code has no
// card get none.
QList<QPair<DisplayObject*, QString>> addRecapRappels(GameHost& app, DisplayObject* recap, const RecapRappels& rappels);
