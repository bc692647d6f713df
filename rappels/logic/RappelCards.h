// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rule cards ("Rappel"): one per category a game asks for, read from rappels.xml in the
// data folder. A teacher rewrites a card by putting a rappels.xml in the personal folder that
// holds only the cards to replace; the others keep the shipped text.
//
// <rappels>
//   <rappel code="cod" titre="Le complément d'objet direct (COD)">
//     <definition>…</definition>
//     <manipulation>…</manipulation>
//     <exemple>Le chat guette +une souris+.</exemple>   (the banks' markup, its group marked)
//   </rappel>
// </rappels>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct RappelCard {
    QString code;           // "verbe1", "cod", "nom", "relative"…: see rappelCode()
    QString titre;
    QString definition;
    QString manipulation;   // how to find it: the question, the pronoun, the move, "c'est … qui"
    QString exemple;        // marked up as a bank entry
    qint64 line = 0;        // where the card starts in its file, for the checker's messages
};

struct RappelReadResult {
    bool ok = false;
    QList<RappelCard> cards;   // in file order
    QString error;             // in French, when the file does not parse
    qint64 line = 0, column = 0;
};

// The file's name, in the data folder and in the personal folder alike.
inline constexpr char rappelFileName[] = "rappels.xml";

RappelReadResult readRappels(const QByteArray& data);

// The card of each category: game 1 gives its level (1, 2), games 2 to 5 their category number
// as their folders number them. Empty for a category no game has.
QString rappelCode(int game, int category);
// Every code a card must exist for, each once, in game order.
QStringList allRappelCodes();

// The shipped cards with the teacher's of the same code in their place; a teacher's card of a
// code no game asks for is left out.
QList<RappelCard> overlaidRappels(const QList<RappelCard>& shipped, const QList<RappelCard>& teacher);

// The cards a game shows, read from the folders the banks are read from (the teacher's first, as
// bankFolders() orders them): each folder's rappels.xml, the first folder's cards over the
// others'. A file missing or unreadable gives no cards and the others stand; each read is
// bounded in time (DataFileRead), so this may run on the interface's thread at start-up.
QList<RappelCard> loadRappels(const QStringList& folders);

// The card of that code, or null.
const RappelCard* findRappel(const QList<RappelCard>& cards, const QString& code);
