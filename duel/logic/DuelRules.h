// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The duel's rules as plain functions: the faces drawn, which sentence each player meets, the
// class duel's question list, the time bonus and the score, the texts of the results panels and
// the cups that name the winner.
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class Random;

constexpr int faceCount = 12;

// J1's face, then J2's, never the same as J1's; both 1 to faceCount.
QPair<int, int> drawFaces(Random& random);

// The bank index of player j's (0: J1, 1: J2) question n, 1-based: J1 takes the series in
// order, J2 from its end, so both meet the same sentences and the middle one at once.
int duelEntryIndex(int j, int numQuestion, int nbQuestions);

// One question of the class duel: the class to find and the sentence, with its marks.
struct ClassDuelQuestion {
    int classe = 0;
    QString texte;
};
// The class duel's list, drawn once: question i is a class drawn among those in play whose bank
// (the placeholder at 0, then the file's order) holds an entry i, and that entry. Index 0 is a
// placeholder. The list is shorter than nbQuestions when no bank in play reaches that far.
QList<ClassDuelQuestion> drawClassDuelQuestions(Random& random, const QList<int>& inPlay,
                                                const QMap<int, QStringList>& banks, int nbQuestions);

// What a player reads on the bar for that class: the instruction name and a full stop.
QString classDuelInstruction(int classe);

// The seconds left on a stopped bar, in tenths: countTime x the bar's remaining scale, to the
// nearest tenth.
int timeBonusTenths(int countTime, double remainingScale);
// Points a second of time bonus is worth at the end: 150 at 10 s, 75 at 20 s, 35 at 30 s.
int timeMultiplier(int countTime);
// The time total's points: tenths x multiplier / 10, to the nearest whole number, halves up.
int timePoints(int timeTenths, int countTime);
// (found - errors) x 1000 + the time points, never below 0.
int duelScore(int found, int errors, int timePointsEarned);

// The texts of one player's results panel.
struct DuelResultTexts {
    QString t04;     // the time total in seconds: "12.3", "8"
    QString p01;     // "+3000", or "0" when nothing was found
    QString p02;     // "-2000", or "0" without errors
    QString p03;     // "+645", or "0" without time bonus
    QString score;   // the cup's: "Score : 3645 points !" or "Score : Aucun point..."
};
DuelResultTexts duelResultTexts(int found, int errors, int timeTenths, int countTime);

// The frames of J1's and J2's cups: 1 for the winner, 2 for the lower score; both 1 on a tie.
QPair<int, int> cupFrames(int score1, int score2);
