// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How an entry will look once laid out as word blocks: forced line breaks, empty blocks and
// signs glued to a word.
#include <QList>
#include <QString>

#include "sentence/logic/BankProblems.h"

// sentence: as loaded (the lab's code removed); written: the entry as written in the file.
QList<Problem> checkLayout(const QString& sentence, const QString& written);

// A block longer than a duel's line on a tablet (0.9 of a 1024 x 768 screen's height): the duel
// shrinks the whole sentence to keep it on the screen, so the author hears of it. Fonts are not
// at hand here; a letter of the bold sentence font is taken as 0.55 of the text size, a little
// wider than its average, so the warning comes rather early than late.
QList<Problem> checkDuelBlocks(const QString& sentence);
