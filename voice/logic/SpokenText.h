// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the voice is given to read: a sentence as the pupil sees it, never its markup, with the
// grammar's abbreviations spelt out so that "COD" is not read letter by letter.
#include <QString>

struct RappelCard;

// A bank entry as shown: no "+" signs, "_" read as a space, "*" as a hyphen, forced line breaks
// (a line feed or the written "\n") as spaces, the lab's final code left out, spaces collapsed.
QString shownSentence(const QString& marked);

// The text to read aloud for a marked sentence or a message: shownSentence, then "COD", "COI",
// "CDN", "CC" and the other abbreviations as their full names. Punctuation stays: it gives the
// voice its pauses.
QString spokenText(const QString& markedOrPlain);

// A rule card read aloud: its title, definition, how to find it, then its example.
QString spokenCard(const RappelCard& card);
