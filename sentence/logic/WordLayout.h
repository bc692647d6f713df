// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sentence laid out as word blocks, as plain arithmetic: where each block and spacer goes, the
// lines it wraps into and the text size that keeps a line from starting or ending badly; then the
// scale and place of the whole sentence in the scene. The same line-break rules serve the bank
// checker, so what it warns about is what the layout does.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Closing punctuation may not begin a line: the text is made only of , . : ; ! ? … » (so "?!",
// "»." and "..." too).
bool mayNotStartLine(const QString& shown);
// A line may not end with an opening guillemet or (for one player) a lone apostrophe.
bool mayNotEndLine(const QString& shown);
// ".", ",", "…" and "-" close up on the word before them.
bool noSpacerBefore(const QString& token);

// How wide a block showing `text` is at font size `size` (its advance, no margins).
using MeasureText = std::function<double(const QString& text, double size)>;

struct LayoutParams {
    double lineLimit = 0.9 * 1024;    // a block stays on its line while the line is shorter than this
    double spacerLimit = 0.88 * 1024; // a spacer may follow a block while the line is shorter than this
    bool restartAfterApostrophe = true; // a line may not end with a lone "'" (the duel allows it)
    bool ecranLarge = false;   // the spacer advances 0.9 of a "." on wide screens, 0.6 otherwise
    double spacerExtra = 0;    // what a spacer's field adds to the advance of its "." (its margins)
    double size = 32;          // the text size the first pass tries
    double smallestSize = 10;  // below this a bad break is accepted rather than laid out again
    // Height of one block (and of a spacer) at a size; 1.25 x size when unset.
    std::function<double(double size)> lineHeight;
};

struct PlacedBlock {
    int num;         // position of its token
    QString shown;   // capitalised for token 0, line feeds removed
    double x, y, width;
    int line;
};

// A spacer holds an invisible "." of `width`; the next block goes only a share of it further on.
struct PlacedSpacer {
    double x, y, width;
};

struct WordLayout {
    QList<PlacedBlock> blocks;    // one per token, token order
    QList<PlacedSpacer> spacers;
    double size = 0;              // the size of the pass that succeeded; later sentences start from it
    int nombreLignes = 0;         // the number of the last line, from 0
    double longueurPhrase = 0;    // x where the next block would go on the last line
    // The bounds of blocks and spacers together, as a container holding them measures them.
    double width = 0, height = 0;
};

// Lines wrap at the line limit, or where a token holds a line feed. A wrap that would
// start a line with closing punctuation, or end one after "«" or "'", lays the sentence out again
// one size smaller; a forced break cannot move, so it never does, and nor does the smallest size.
WordLayout layOutWords(const QStringList& tokens, const LayoutParams& params, const MeasureText& measure);
