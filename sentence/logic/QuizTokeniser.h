// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quizzes' reading of a marked sentence: the same tokens as decoupePhrase, but every word
// inside a "+" group is marked, so the whole group can be coloured at the correction.
#include <QString>
#include <QStringList>

#include "sentence/logic/Tokeniser.h"

// Tokens with every "+" removed; marked holds the positions of the words of every group (and of
// an elided word written just before a group), increasing and without repeats.
TokenisedSentence decoupePhraseEx2(const QString& texte);
