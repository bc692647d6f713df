// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sentence/logic/WordLayout.h"

#include <QRectF>

#include <algorithm>
#include <optional>

#include "sentence/logic/Tokeniser.h"

// Places a sentence's tokens on lines by running whole passes at shrinking text sizes until one is
// accepted. layOutWords calls passAtSize, which moves a running x, longueurPhrase, past each block
// and spacer and gives nothing when an avoidable bad wrap turns up. The small predicates decide
// where a line may break and where a spacer goes; measureExtent then bounds the accepted layout.
bool mayNotStartLine(const QString& shown)
{
    static const QString closing = QStringLiteral(",.:;!?…»");
    return !shown.isEmpty() && std::all_of(shown.begin(), shown.end(), [](QChar c) { return closing.contains(c); });
}

bool mayNotEndLine(const QString& shown)
{
    return shown == QStringLiteral("«") || shown == QLatin1String("'");
}

// Takes the raw token, not the shown text: a token "*" is displayed as "-" but does not match
// here.
bool noSpacerBefore(const QString& token)
{
    return token == QLatin1String(".") || token == QLatin1String(",") || token == QStringLiteral("…")
        || token == QLatin1String("-");
}

namespace {

double lineHeightAt(const LayoutParams& params, double size)
{
    return params.lineHeight ? params.lineHeight(size) : 1.25 * size;
}

// Nothing when a wrap falls badly and a smaller size may move it.
std::optional<WordLayout> passAtSize(const QStringList& tokens, const LayoutParams& params, double s,
                                     const MeasureText& measure)
{
    const double spacerWidth = measure(QStringLiteral("."), s) + params.spacerExtra;
    const double spacerAdvance = (params.ecranLarge ? 0.9 : 0.6) * spacerWidth;
    WordLayout layout;
    layout.size = s;

    for (int i = 0; i < tokens.size(); ++i) {
        const QString& token = tokens[i];
        QString d = displayedText(token);
        const auto shownAs = [i](const QString& text) { return i == 0 ? capitaliseFirstLetter(text) : text; };
        QString shown = shownAs(d);
        double width = measure(shown, s);
        double x = layout.longueurPhrase;
        const bool forcedBreak = token.contains(QLatin1Char('\n'));
        if (forcedBreak || layout.longueurPhrase + width >= params.lineLimit) {
            layout.nombreLignes += 1;
            // The line feed was part of the first measurement, so the text is cleaned and measured
            // again.
            d.remove(QLatin1Char('\n'));
            shown = shownAs(d);
            width = measure(shown, s);
            x = 0;
            layout.longueurPhrase = 0;
            const QString before = layout.blocks.isEmpty() ? QString() : layout.blocks.last().shown;
            const bool badEnd = mayNotEndLine(before) && (params.restartAfterApostrophe || before != QLatin1String("'"));
            const bool badBreak = mayNotStartLine(shown) || badEnd;
            // With a smallest size of 10, a pass at 11 can still give up, but one at 10 must keep
            // its bad break; this is what ends the loop in layOutWords.
            if (badBreak && !forcedBreak && s - 1 >= params.smallestSize)
                return std::nullopt;
        }
        // The line pitch is twice the size whatever the font.
        layout.blocks.append({i, shown, x, layout.nombreLignes * 2 * s, width, layout.nombreLignes});
        layout.longueurPhrase += width;

        const bool last = i + 1 >= tokens.size();
        const bool spacer = (last || !noSpacerBefore(tokens[i + 1])) && token != QLatin1String("-")
            && !d.endsWith(QLatin1Char('\'')) && layout.longueurPhrase < params.spacerLimit;
        if (spacer) {
            layout.spacers.append({layout.longueurPhrase, layout.nombreLignes * (s + 20), spacerWidth});
            // The advance is less than the spacer's own width, so the next block overlaps it: a
            // width of 10 moves x by 9 on wide screens and by 6 otherwise.
            layout.longueurPhrase += spacerAdvance;
        }
    }
    return layout;
}

// Blocks and spacers are all one line high; the bounds need not start at the origin (when the
// first block is already on line 1).
void measureExtent(WordLayout& layout, const LayoutParams& params)
{
    const double lineHeight = lineHeightAt(params, layout.size);
    QRectF bounds;
    bool any = false;
    const auto include = [&](double x, double y, double width) {
        const QRectF r(x, y, width, lineHeight);
        bounds = any ? bounds.united(r) : r;
        any = true;
    };
    for (const PlacedBlock& block : layout.blocks)
        include(block.x, block.y, block.width);
    for (const PlacedSpacer& spacer : layout.spacers)
        include(spacer.x, spacer.y, spacer.width);
    layout.width = bounds.width();
    layout.height = bounds.height();
}

}

WordLayout layOutWords(const QStringList& tokens, const LayoutParams& params, const MeasureText& measure)
{
    // Ends: a pass below the smallest size never restarts.
    for (double s = params.size;; s -= 1) {
        if (std::optional<WordLayout> laid = passAtSize(tokens, params, s, measure)) {
            measureExtent(*laid, params);
            return *laid;
        }
    }
}
