// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lab's substitute lists, one per function category (1 Sujet, 2 COD, 3 Attribut, 4 Épithète,
// 5 COI, 6 CDN, 7 CC). "_" inside a substitute stands for a space.
#include <QList>
#include <QStringList>

// Indexed by category; index 0 and slot 0 of every list are placeholders ("0") never offered,
// so remplacements()[c][s] is slot s of list c.
const QList<QStringList>& remplacements();

// The substitute a two-digit sentence code names (tens digit the category, units digit the
// slot), or an empty text when the code names no slot.
QString remplacantDuCode(int code);

class Random;

// Punctuation as the lab's tools see it: the move tool never drops before it and "je/j'" looks
// past it. Compared with "_" shown as a space and "*" as "-".
bool estPonctuationLab(const QString& token);

// A question's substitute list for its sentence code: the right substitute and five
// distractors from the lists of the functions in play (ascending; empty: the code's own
// category), shared entries going to the first function that has them, all in random order.
QStringList genererOptionsRemplacement(int code, const QList<int>& inPlay, Random& random);

// "j'" when the next word that is not punctuation starts with a vowel or "h", "je" otherwise
// (and when no word follows).
QString resoudreJeElision(const QStringList& tokens, int position);

// What the replace tool puts in place of the group for a chosen row: "je/j'" resolved.
QString valeurRemplacement(const QString& label, const QStringList& tokens, int position);

// One row of the replace list.
struct ReplaceRow {
    QString label;      // as listed ("_" kept); the replacement takes it as it is
    bool enBleu = false;// the group's first value, shown in the group's colour
};
// The rows for the group's token `current`: once the group holds a substitute, its first value
// heads the list and the substitute it holds is left out.
QList<ReplaceRow> lignesRemplacement(const QStringList& arrayRemplace, const QString& current,
                                     bool premierRemplacementFait, const QString& valeurOriginaleRemp);
