// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one player has of a series: the sentence of the current question, its blocks, the
// countdown and the counters. A one-player game uses players[0]; the duel both.
#include <QList>
#include <QString>
#include <QStringList>

#include "kit/Countdown.h"
#include "sentence/SentenceView.h"
#include "sentence/logic/Tokeniser.h"

struct Player {
    // the current sentence
    QString texte;                   // the entry, with its marks
    QStringList arraySol;            // its solutions, sorted
    QStringList arrayPhrase;         // its tokens
    QList<int> indicesRemplacables;  // tokens that held a "+"
    SentenceView view;
    Countdown countdown;
    // the series
    int numQuestion = 0;
    double score = 0;
    bool delaiDepasse = false;
    int verbes_total = 0, verbes_identifies = 0, verbes_erreurs = 0;

    void resetCounters() { verbes_total = verbes_identifies = verbes_erreurs = 0; }
    // Cuts `texte` into its tokens and notes which held a "+".
    void tokeniseSentence()
    {
        const TokenisedSentence cut = decoupePhrase(texte);
        arrayPhrase = cut.tokens;
        indicesRemplacables = cut.marked;
    }
};
