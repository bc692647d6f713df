// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/lab/logic/Capitals.h"

namespace {
// Decides whether a token loses its capital away from the head, by cutting out its first word and
// asking the lexicon about it; an elided word is settled without the lexicon.
bool isApostrophe(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}
}

QString firstWordOf(const QString& token)
{
    for (qsizetype i = 0; i < token.size(); ++i) {
        if (token[i] == QLatin1Char('_') || token[i] == QLatin1Char(' '))
            return token.left(i);
        if (isApostrophe(token[i]))
            return token.left(i + 1);
    }
    return token;
}

bool keepsCapitalAwayFromHead(const QString& token, const WordLexicon* lexicon)
{
    if (token.isEmpty() || !token.front().isUpper())
        return true;
    // Never empty here: the token starts with an upper-case letter, which is no separator, so
    // back() has a character to read.
    const QString word = firstWordOf(token);
    // No name is elided: "L'", "D'", "Qu'" are always ordinary words.
    if (isApostrophe(word.back()))
        return false;
    return lexicon && lexicon->isName(word);
}

QString awayFromHead(const QString& token, const WordLexicon* lexicon)
{
    if (keepsCapitalAwayFromHead(token, lexicon))
        return token;
    QString lowered = token;
    lowered[0] = lowered[0].toLower();
    return lowered;
}
