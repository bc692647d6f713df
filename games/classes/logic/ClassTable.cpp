// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/classes/logic/ClassTable.h"

// Turns class numbers and counts into the French wording the hunt displays, and judges an
// underlined word against a sentence's solutions. The functions are independent and keep no state
// but a constant list of names.
QString classInstructionName(int classe)
{
    static const QStringList names = {
        QStringLiteral("un nom"),
        QStringLiteral("un adjectif"),
        QStringLiteral("un adverbe"),
        QStringLiteral("un pronom"),
        QStringLiteral("un déterminant"),
        QStringLiteral("une préposition"),
        QStringLiteral("une conjonction de coordination"),
        QStringLiteral("une conjonction de subordination"),
        QStringLiteral("une interjection"),
        QStringLiteral("une onomatopée"),
    };
    // Class 1 reads index 0, "un nom"; 0 or 11 falls outside the list and value() gives an empty
    // string.
    return names.value(classe - 1);
}

QString classesChosenText(int nbClasses)
{
    if (nbClasses == 1)
        return QStringLiteral("Une classe sélectionnée");
    return QStringLiteral("%1 classes sélectionnées").arg(nbClasses);
}

QString classCountText(int nbClasses)
{
    if (nbClasses == 1)
        return QStringLiteral("1 classe");
    return QStringLiteral("%1 classes").arg(nbClasses);
}

bool classAnswerIsRight(const QStringList& underlined, const QStringList& solutions)
{
    // The size test comes first because first() must not be called on an empty list.
    return underlined.size() == 1 && solutions.contains(underlined.first());
}
