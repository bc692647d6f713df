// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// From a marked bank entry to the tokens laid out as word blocks and the solutions to find,
// and the small text and list helpers the games share.
#include <QList>
#include <QString>
#include <QStringList>

class Random;

struct TokenisedSentence {
    QStringList tokens;    // one per word block, in sentence order; may be empty texts
    QList<int> marked;     // positions of the tokens that held a "+" before the signs went
};

TokenisedSentence decoupePhrase(const QString& texte);
// The pieces of the sentence cut as both tokenisers (this one and the quizzes') cut it, "+"
// signs still in place.
QStringList markedPieces(const QString& texte);

// Texts between successive pairs of signs, "_" shown as a space and "*" as "-".
QStringList extraireEntre(const QString& texte, const QString& ouvrant, const QString& fermant);
// The solutions of an entry ("+" pairs), sorted by UTF-16 code units.
QStringList sortedSolutions(const QString& texte);
// What a token shows: "_" as a space, "*" as "-" (a line feed stays; the layout takes it out).
QString displayedText(const QString& token);

bool estPonctuation(const QString& text);
QString capitaliseFirstLetter(const QString& text);

// A number from min to max on a grid of step pas, never equal to exclu (ends half as likely).
double alea(Random& random, double min, double max, double pas, double exclu);
// +1 or -1 with equal chance.
int randomize(Random& random);

template <class T>
bool contientValeur(const QList<T>& list, const T& value)
{
    return list.contains(value);
}

// Position of the last element that is that same object, or -1.
template <class P, class T>
int arrayContientClip(const QList<P>& list, const T* object)
{
    for (qsizetype i = list.size() - 1; i >= 0; --i)
        if (list[i] == object)
            return int(i);
    return -1;
}
