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
