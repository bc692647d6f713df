// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sentence/logic/QuizTokeniser.h"

// Walks the marked pieces once, noting the positions inside each "+" group, then strips the signs,
// which must stay until the walk ends because they delimit the groups.
TokenisedSentence decoupePhraseEx2(const QString& texte)
{
    TokenisedSentence result;
    result.tokens = markedPieces(texte);
    bool groupOpen = false;
    bool elision = false;
    int lastNonEmpty = -1;
    for (int p = 0; p < result.tokens.size(); ++p) {
        const QString& piece = result.tokens[p];
        if (piece.isEmpty())
            continue;
        if (!groupOpen && piece.front() == QLatin1Char('+')) {
            groupOpen = true;
            // The elided word just before the group ("l'", "qu'") is coloured with it.
            if (elision && lastNonEmpty >= 0)
                result.marked.append(lastNonEmpty);
        }
        if (groupOpen)
            result.marked.append(p);
        // Closing comes after marking, so a group's last word is marked too, and "+mot+" opens and
        // closes within one piece.
        if (piece.back() == QLatin1Char('+'))
            groupOpen = false;
        QString bare = piece;
        bare.remove(QLatin1Char('+'));
        elision = !bare.isEmpty() && bare.back() == QLatin1Char('\'');
        lastNonEmpty = p;
    }
    for (QString& token : result.tokens)
        token.remove(QLatin1Char('+'));
    return result;
}
