// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupils/logic/FirstName.h"

#include <Qt>

namespace {
// Builds a first name one key at a time. Nothing is kept here: each function takes the name and
// returns the next one. Typed and tapped characters both go through withCharacter, which holds the
// rules on length, case and joiners.
const QString backspaceKey = QStringLiteral("⌫");

// An apostrophe starts a word too: the keys d, ', a, r, c give "D'Arc".
bool startsAWord(const QString& name)
{
    return name.isEmpty() || name.back() == QLatin1Char('-') || name.back() == QLatin1Char(' ')
        || name.back() == QLatin1Char('\'');
}

QString withCharacter(const QString& name, QChar c)
{
    if (name.size() >= firstNameLongest)
        return name;
    if (c.isLetter())
        return name + (startsAWord(name) ? c.toUpper() : c.toLower());
    const bool joiner = c == QLatin1Char('-') || c == QLatin1Char('\'') || c == QLatin1Char(' ');
    // Two joiners can't follow each other, nor can one come first.
    if (joiner && !name.isEmpty() && name.back().isLetter())
        return name + c;
    return name;
}
}

QString typeIntoFirstName(const QString& name, int qtKey)
{
    // left(-1) on an empty name gives it back whole, so it stays empty.
    if (qtKey == Qt::Key_Backspace)
        return name.left(name.size() - 1);
    if (qtKey == Qt::Key_Minus)
        return withCharacter(name, QLatin1Char('-'));
    if (qtKey == Qt::Key_Apostrophe)
        return withCharacter(name, QLatin1Char('\''));
    // Qt names letter keys by their capital, in Latin-1 for the accented ones (Key_Eacute...).
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_Agrave && qtKey <= Qt::Key_ydiaeresis
                                                         && qtKey != Qt::Key_multiply && qtKey != Qt::Key_division))
        return withCharacter(name, QChar(qtKey));
    return name;
}

QString tapIntoFirstName(const QString& name, const QString& keyText)
{
    if (keyText == backspaceKey)
        return name.left(name.size() - 1);
    return keyText.size() == 1 ? withCharacter(name, keyText.front()) : name;
}

bool firstNameIsComplete(const QString& name)
{
    return !name.isEmpty() && name.back().isLetter();
}
