// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sentence/logic/Tokeniser.h"

#include <algorithm>
#include <cmath>

#include "platform/logic/Random.h"

QStringList markedPieces(const QString& texte)
{
    // The order matters: full stops are spread out first so that "..." can be gathered again.
    QString t = texte;
    t.replace(QLatin1String("."), QLatin1String(" ."));
    t.replace(QLatin1String(" . . ."), QLatin1String(" ..."));
    t.replace(QStringLiteral("…"), QStringLiteral(" …"));
    t.replace(QLatin1String(","), QLatin1String(" ,"));
    t.replace(QLatin1String("-"), QLatin1String(" - "));
    t.replace(QLatin1String("'+"), QLatin1String("' +"));
    return t.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

TokenisedSentence decoupePhrase(const QString& texte)
{
    TokenisedSentence result;
    result.tokens = markedPieces(texte);
    for (qsizetype i = 0; i < result.tokens.size(); ++i) {
        if (result.tokens[i].contains(QLatin1Char('+'))) {
            result.marked.append(int(i));
            result.tokens[i].remove(QLatin1Char('+'));
        }
    }
    return result;
}

QStringList extraireEntre(const QString& texte, const QString& ouvrant, const QString& fermant)
{
    QStringList found;
    if (ouvrant.isEmpty() || fermant.isEmpty())
        return found;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = texte.indexOf(ouvrant, from);
        if (open < 0)
            break;
        const qsizetype inside = open + ouvrant.size();
        const qsizetype close = texte.indexOf(fermant, inside);
        if (close < 0)
            break;
        found.append(displayedText(texte.mid(inside, close - inside)));
        from = close + fermant.size();
    }
    return found;
}

QStringList sortedSolutions(const QString& texte)
{
    QStringList solutions = extraireEntre(texte, QStringLiteral("+"), QStringLiteral("+"));
    // QString's operator< compares UTF-16 code units, the order the answers are checked in.
    std::sort(solutions.begin(), solutions.end());
    return solutions;
}

QString displayedText(const QString& token)
{
    QString shown = token;
    shown.replace(QLatin1Char('_'), QLatin1Char(' '));
    shown.replace(QLatin1Char('*'), QLatin1Char('-'));
    return shown;
}

bool estPonctuation(const QString& text)
{
    static const QString signs = QStringLiteral(".,;:!?…-");
    return text.size() == 1 && signs.contains(text.front());
}

QString capitaliseFirstLetter(const QString& text)
{
    if (text.isEmpty())
        return text;
    // The first character may be a surrogate pair; it is upper-cased whole.
    const qsizetype firstLength = (text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate()) ? 2 : 1;
    return text.left(firstLength).toUpper() + text.mid(firstLength);
}

namespace {

// Steps 2 and 3 of a draw: the nearest multiple of the step (halves up), then 4 decimals (halves up).
// A step that is not positive puts no grid on the draw.
double onGrid(double r, double pas)
{
    if (pas > 0)
        r = std::floor(r / pas + 0.5) * pas;
    // The small bias keeps a decimal half that binary stores just below it going up.
    return std::floor(r * 10000.0 + 0.5 + 1e-9) / 10000.0;
}

}

double alea(Random& random, double min, double max, double pas, double exclu)
{
    const auto draw = [&](double u) { return onGrid(min + u * (max - min), pas); };
    // The grid values reachable lie between the draws for the smallest and the largest u. When
    // they coincide there is one value only: returned even when excluded, as there is no other.
    const double first = draw(0.0);
    if (first == draw(std::nextafter(1.0, 0.0)))
        return first;
    while (true) {
        const double r = draw(random.uniform());
        if (r != exclu)
            return r;
    }
}

int randomize(Random& random)
{
    return random.coin() ? 1 : -1;
}
