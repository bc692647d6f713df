// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bank checker's part on the rule cards: every category has a card, each card is complete,
// its example is marked up as its game reads a bank entry, and it fits its panel.
#include <QList>
#include <QString>
#include <QStringList>

#include "rappels/logic/RappelCards.h"
#include "sentence/logic/BankProblems.h"

class QTextStream;

// What is wrong with the cards a game would show (the shipped ones with the teacher's over them).
struct RappelProblem {
    Severity severity;
    QString message;        // in French, for the cards' author
    QString code;           // the card's code; empty for the set as a whole
};
QList<RappelProblem> checkRappelCards(const QList<RappelCard>& cards);
// The problems of one card alone.
QList<RappelProblem> checkRappelCard(const RappelCard& card);

struct RappelTally {
    int errors = 0;
    int warnings = 0;
};

// Reads rappels.xml from the folders (the teacher's first, as the checker orders them), writes
// the section of the report and returns what it counted. A folder without the file is noted,
// not counted: a partial folder is checked as it stands.
RappelTally reportRappels(const QStringList& folders, QTextStream& out);
