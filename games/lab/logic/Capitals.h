// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Capitals in the lab's sentences: a word that begins a sentence has a capital only for that,
// unless it is a name. When a gesture takes it away from the head, an ordinary word ("En", "À",
// "Selon", "Papa", "Dimanche", an elided "L'") loses its capital; a name ("Paris", "Louvre",
// "Léa") keeps it wherever it goes. Only the first letter of a token is ever lowered, so names
// further inside a group keep theirs.
#include <QString>

// What a dictionary knows of a word written with its capital.
class WordLexicon {
public:
    virtual ~WordLexicon() = default;
    // The dictionary lists the word with its capital (a name), or does not know it at all (a
    // name it lacks: a pupil's first name, a small town).
    virtual bool isName(const QString& capitalised) const = 0;
};

// The token's first word, as the capital rule reads it: up to the first "_" or space, or up to
// and with its apostrophe when it is elided ("L'" of "L'école").
QString firstWordOf(const QString& token);

// Whether the token keeps the capital of its first letter away from the head. Without a
// dictionary every word is taken for an ordinary one.
bool keepsCapitalAwayFromHead(const QString& token, const WordLexicon* lexicon);

// The token as it reads away from the head: its first letter lowered unless it keeps its capital.
QString awayFromHead(const QString& token, const WordLexicon* lexicon);
