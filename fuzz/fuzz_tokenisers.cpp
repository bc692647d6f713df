// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a bank entry, cut by both tokenisers: the games' and the quizzes'.
#include <cstddef>
#include <cstdint>

#include "sentence/logic/QuizTokeniser.h"
#include "sentence/logic/Tokeniser.h"

namespace {
// Marked positions must name tokens, in increasing order.
void checkMarked(const TokenisedSentence& t)
{
    int previous = -1;
    for (int position : t.marked) {
        if (position < 0 || position >= t.tokens.size() || position <= previous)
            __builtin_trap();
        previous = position;
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString entry = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const TokenisedSentence games = decoupePhrase(entry);
    checkMarked(games);
    checkMarked(decoupePhraseEx2(entry));
    sortedSolutions(entry);
    markedPieces(entry);
    for (const QString& token : games.tokens) {
        displayedText(token);
        estPonctuation(token);
        capitaliseFirstLetter(token);
    }
    return 0;
}
