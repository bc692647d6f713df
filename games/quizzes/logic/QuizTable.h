// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The function quiz (game 2) and the clause quiz (game 5) are one game over two tables: what
// each asks, how its texts read, and the few moves in which the two differ.
#include <QString>

#include "kit/logic/FrenchSpacing.h"
#include <QStringList>

struct QuizTable {
    int game;                        // 2 or 5
    QStringList statementNames;      // 1-based, article included: "un attribut du sujet"
    QString oneInPlay;               // the bar's count for one category: "1 fonction"
    QString severalInPlay;           // and for several, %1 the number: "%1 fonctions"
    QString recapAsset;
    double recapHeightPerWidth;      // the recap's height for its width
    QString boxesPath;               // the check boxes' holder in the options panel
    // The clause quiz says a time-out plainly, without the "Non, " of a wrong answer.
    bool timeOutSaysNo;
    // The function quiz listens for the tap that goes on from the start of the correction's
    // fade-in; the clause quiz only once it is in.
    bool goOnDuringFadeIn;
    // The clause quiz names its kinds "Subordonnée ..." in the recaps.
    bool recapsNameSubordinates;
};

const QuizTable& quizTable(int game);   // 2 or 5

enum class QuizOutcome { Right, Wrong, TimeOut };

QuizOutcome quizOutcome(bool timeRanOut, bool answer, bool truth);

// "La phrase ci-dessus contient un COD (complément d'objet direct)."
QString quizStatement(const QuizTable& table, int category);
// The correction's one sentence for a sentence holding `groups` marked groups (0: none).
QString quizCorrectionMessage(const QuizTable& table, int category, QuizOutcome outcome, int groups);
// "1 fonction", "3 fonctions"; "1 choisie", "5 choisies".
QString quizCountText(const QuizTable& table, int count);
// A category's label in a recap, on the information bar or on the results panel.
QString quizRecapLabel(const QuizTable& table, const QString& shortName, bool onResults);
