// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a bank entry, laid out as word blocks and checked by the layout rules the bank
// checker shares with the game. The first bytes choose the screen and the text size.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "sentence/logic/LayoutRules.h"
#include "sentence/logic/Tokeniser.h"
#include "sentence/logic/WordLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const double width = 320 + 40.0 * data[0];
    const double textSize = 8 + data[1] % 64;
    const bool wide = data[2] & 1;
    const QString entry = QString::fromUtf8(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));
    checkLayout(entry, entry);
    const TokenisedSentence t = decoupePhrase(entry);
    LayoutParams params;
    params.lineLimit = 0.9 * width;
    params.spacerLimit = 0.88 * width;
    params.ecranLarge = wide;
    params.restartAfterApostrophe = !(data[2] & 2);
    params.size = textSize;
    // Every character half the text size wide, as a plain font would be on average.
    const WordLayout layout = layOutWords(t.tokens, params, [](const QString& text, double s) { return 0.5 * s * text.size(); });
    if (layout.blocks.size() != t.tokens.size() || !std::isfinite(layout.width) || !std::isfinite(layout.height))
        __builtin_trap();
    for (const PlacedBlock& block : layout.blocks) {
        mayNotStartLine(block.shown);
        mayNotEndLine(block.shown);
    }
    return 0;
}
