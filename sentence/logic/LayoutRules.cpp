// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sentence/logic/LayoutRules.h"

#include <algorithm>

#include "sentence/logic/EntryRules.h"
#include "sentence/logic/LayoutBox.h"
#include "sentence/logic/QuizTokeniser.h"
#include "sentence/logic/Tokeniser.h"
#include "sentence/logic/WordLayout.h"

namespace {

// What a block shows once laid out: a line feed only moves it to a new line.
QString shownWithoutLineFeed(const QString& token)
{
    QString shown = displayedText(token);
    shown.remove(QLatin1Char('\n'));
    return shown;
}

QList<Problem> checkForcedBreaks(const QStringList& tokens)
{
    QList<Problem> problems;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (!tokens[i].contains(QLatin1Char('\n')))
            continue;
        // A line feed anywhere in a token starts the new line at that token.
        QString shown = shownWithoutLineFeed(tokens[i]);
        // A break standing alone starts the new line with the token after it.
        if (shown.isEmpty() && i + 1 < tokens.size())
            shown = shownWithoutLineFeed(tokens[i + 1]);
        const QString before = i > 0 ? shownWithoutLineFeed(tokens[i - 1]) : QString();
        if (mayNotStartLine(shown))
            problems.append({ProblemKind::ForcedBreakBadPlace,
                             QStringLiteral("un retour à la ligne forcé tombe juste avant une ponctuation : la "
                                            "nouvelle ligne commencerait par %1. Placez le retour à la ligne après "
                                            "la ponctuation.")
                                 .arg(quoted(shown))});
        else if (mayNotEndLine(before))
            problems.append({ProblemKind::ForcedBreakBadPlace,
                             QStringLiteral("un retour à la ligne forcé tombe juste après %1 : la ligne finirait "
                                            "par ce signe. Placez le retour à la ligne avant lui.")
                                 .arg(quoted(before))});
    }
    return problems;
}

// "?", "!", ":", ";", "«" and "»" are blocks of their own only between spaces; "?!" is fine.
QList<Problem> checkGluedSigns(const QStringList& tokens)
{
    static const QString spacedSigns = QStringLiteral("?!:;«»");
    QList<Problem> problems;
    for (const QString& token : tokens) {
        const QString shown = shownWithoutLineFeed(token);
        const bool hasLetter = std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.isLetter(); });
        const auto sign = std::find_if(shown.begin(), shown.end(), [](QChar c) { return spacedSigns.contains(c); });
        if (hasLetter && sign != shown.end())
            problems.append({ProblemKind::GluedSign,
                             QStringLiteral("dans %1, le signe %2 est collé au mot : il doit s'écrire entre deux "
                                            "espaces pour former un bloc à lui seul.")
                                 .arg(quoted(shown), QString(*sign))});
    }
    return problems;
}

}

QList<Problem> checkLayout(const QString& sentence, const QString& written)
{
    QList<Problem> problems;
    if (written.contains(QLatin1String("\\n")))
        problems.append({ProblemKind::BackslashN,
                         QStringLiteral("la suite \\n (barre oblique inverse et n) deviendra un retour à la ligne "
                                        "forcé : la phrase passera à la ligne à cet endroit.")});
    if (written.contains(QLatin1Char('\n')))
        problems.append({ProblemKind::LineFeedInFile,
                         QStringLiteral("la phrase s'étend sur plusieurs lignes du fichier : chaque passage à la "
                                        "ligne deviendra un retour à la ligne forcé, et les espaces qui le "
                                        "suivent des blocs vides.")});
    // A piece empty before the "+" signs go comes from the author's spacing, not from the marks.
    if (markedPieces(sentence).contains(QString()))
        problems.append({ProblemKind::EmptyBlock,
                         QStringLiteral("deux espaces de suite, ou une espace avant « . », « , » ou « … », "
                                        "ajoutent un bloc vide à la phrase.")});
    const QStringList tokens = decoupePhrase(sentence).tokens;
    problems += checkForcedBreaks(tokens);
    problems += checkGluedSigns(tokens);
    return problems;
}

namespace {
constexpr double tabletWidth = 1024, tabletHeight = 768;
constexpr double sentenceSizeOnTablet = 32;      // the sentence font's size on a 1024-wide screen
constexpr double estimatedAdvancePerLetter = 0.55;
}

QList<Problem> checkDuelBlocks(const QString& sentence)
{
    const LayoutBox box = LayoutBox::duelHalf(0, tabletWidth, tabletHeight, true);
    const auto estimatedWidth = [](const QString& text, double size) {
        return estimatedAdvancePerLetter * size * double(text.size());
    };
    LayoutParams params;
    params.lineLimit = box.lineLimit;
    params.spacerLimit = box.spacerLimit;
    params.restartAfterApostrophe = box.restartAfterApostrophe;
    params.size = sentenceSizeOnTablet;
    // The blocks as the duel shows them; measured at the size the duel starts from, since a
    // line too short for one makes the layout try smaller sizes.
    QList<Problem> problems;
    for (const PlacedBlock& block : layOutWords(decoupePhrase(sentence).tokens, params, estimatedWidth).blocks)
        if (estimatedWidth(block.shown, sentenceSizeOnTablet) > box.maxWidth)
            problems.append({ProblemKind::DuelBlockTooLong,
                             QStringLiteral("le bloc %1 est plus long qu'une ligne du duel sur une tablette : toute "
                                            "la phrase y sera écrite plus petit. Raccourcissez-le.")
                                 .arg(quoted(block.shown))});
    return problems;
}
