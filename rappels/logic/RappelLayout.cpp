// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rappels/logic/RappelLayout.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "sentence/logic/LayoutBox.h"
#include "sentence/logic/Tokeniser.h"

// Works out where a card goes and how its example divides into words. A place combines an area, a
// turn and the shares of the area the card may fill; rappelScale() turns these into one factor for
// the whole card. exampleWords() is independent of them and prepares the runs the panel lays out.
RappelPlace RappelPlace::fullScreen(double w, double h)
{
    RappelPlace place;
    place.area = QRectF(0, 0, w, h);
    return place;
}

RappelPlace RappelPlace::duelHalf(int player, double w, double h, bool tablet)
{
    // The sentence of that half is turned this way: the card is read by the same player.
    RappelPlace place;
    place.area = QRectF(player == 0 ? 0 : w / 2, 0, w / 2, h);
    place.turn = LayoutBox::duelHalf(player, w, h, tablet).turn;
    place.acrossShare = 0.94;
    place.downShare = 0.92;
    return place;
}

double rappelScale(const RappelPlace& place, double cardWidth, double cardHeight)
{
    if (cardWidth <= 0 || cardHeight <= 0)
        return 1;
    // A quarter turn swaps the sides: at 90 degrees in a 512 x 768 half, a 700 x 400 card has 0.94
    // * 768 = 722 across and 0.92 * 512 = 471 down, so the scale is about 1.03.
    const bool quarterTurn = std::fmod(std::abs(place.turn), 180.0) == 90.0;
    const double roomAcross = place.acrossShare * (quarterTurn ? place.area.height() : place.area.width());
    const double roomDown = place.downShare * (quarterTurn ? place.area.width() : place.area.height());
    return std::min(roomAcross / cardWidth, roomDown / cardHeight);
}

QList<ExampleWord> exampleWords(const QString& marked)
{
    QList<ExampleWord> words;
    // Kept across pieces, so "+une souris+" marks both words.
    bool inGroup = false;
    const QStringList pieces = QString(marked).replace(QStringLiteral("\\n"), QStringLiteral(" ")).simplified()
                                   .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& piece : pieces) {
        // A sign inside a word ("l'+oiseau+") cuts it into runs written without a space.
        bool glued = false;
        QString text;
        const auto flush = [&] {
            if (!text.isEmpty())
                words.append({displayedText(text), inGroup, glued});
            // An opening sign with no text before it glues nothing: "+une" starts unglued.
            glued = glued || !text.isEmpty();
            text.clear();
        };
        for (const QChar c : piece) {
            if (c == QLatin1Char('+')) {
                // Flushed before the toggle, so the text already read keeps its own side of the
                // sign.
                flush();
                inGroup = !inGroup;
            } else {
                text += c;
            }
        }
        flush();
    }
    return words;
}
