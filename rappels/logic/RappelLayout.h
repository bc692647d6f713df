// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a rule card stands and how its example is cut into words.
#include <QList>
#include <QRectF>
#include <QString>

// The part of the scene a card covers: the whole scene for one player, one half in a duel, the
// card turned toward that half's player on a tablet.
struct RappelPlace {
    QRectF area;        // scene coordinates; the veil covers it and the card is centred in it
    double turn = 0;    // degrees, clockwise: +90 reads from the left edge, -90 from the right
    // The shares of the place's sides, across and down the card as read, that the card may take:
    // on the whole screen it leaves the game visible around it, in a narrow duel half it fills it.
    double acrossShare = 0.70;
    double downShare = 0.90;

    static RappelPlace fullScreen(double w, double h);
    static RappelPlace duelHalf(int player, double w, double h, bool tablet);
};

// The card's scale, its upright size given: as large as the place's shares allow.
double rappelScale(const RappelPlace& place, double cardWidth, double cardHeight);

// The example's words as shown, in order, each saying whether it belongs to the marked group.
// A word that a sign cuts ("l'+oiseau+") comes as runs, each after the first glued to the one
// before it.
struct ExampleWord {
    QString text;
    bool inGroup = false;
    bool glued = false;
    bool operator==(const ExampleWord&) const = default;
};
QList<ExampleWord> exampleWords(const QString& marked);
