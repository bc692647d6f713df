// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sentence/logic/LabCodeRules.h"

#include "sentence/logic/Remplacements.h"
#include "sentence/logic/BankReader.h"
#include "sentence/logic/EntryRules.h"

namespace {

// Checks the code at the end of a gestures-lab entry and stops at the first fault, so the list
// returned holds one problem or none. The tests go from coarse to fine: number of slashes,
// presence of a code, its shape, its tens digit, then its slot. Each relies on those before it:
// the digits are read only once the shape is known, and the slots are listed only once the code is
// known to belong to this bank.
bool isTwoDigits(const QString& code)
{
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    return code.size() == 2 && digit(code[0]) && digit(code[1]);
}

// "1 le, 2 la, 3 les, 4 l'": the slots an author may choose from.
QString slotsOf(int category)
{
    // The list is indexed without a bounds check, so category must be one that remplacements()
    // holds.
    const QStringList& list = remplacements()[category];
    QStringList ranks;
    for (int slot = 1; slot < list.size(); ++slot)
        ranks.append(QStringLiteral("%1 %2").arg(slot).arg(list[slot]));
    return ranks.join(QStringLiteral(", "));
}

}

QList<Problem> checkLabCode(int category, const QString& entry)
{
    const qsizetype slashes = entry.count(QLatin1Char('/'));
    if (slashes > 1)
        return {{ProblemKind::SlashInSentence,
                 QStringLiteral("l'entrée contient %1 barres obliques « / » : le jeu coupe l'entrée à la première "
                                "et lit la suite comme le code ; la phrase elle-même ne doit contenir aucun « / ».")
                     .arg(slashes)}};
    const QString code = splitLabEntry(entry).code;
    if (code.isEmpty())
        return {{ProblemKind::CodeMissing,
                 QStringLiteral("le code manque : la phrase doit être suivie, sans espace, d'une barre oblique et "
                                "de deux chiffres (par exemple /%1).")
                     .arg(category * 10 + 1)}};
    if (!isTwoDigits(code))
        return {{ProblemKind::CodeMalformed,
                 QStringLiteral("le code %1 n'est pas fait de deux chiffres (par exemple /%2).")
                     .arg(quoted(code))
                     .arg(category * 10 + 1)}};
    // Two digits are certain by now, so code[0] exists and digitValue() gives 0 to 9.
    const int tens = code[0].digitValue();
    if (tens != category)
        return {{ProblemKind::CodeWrongCategory,
                 QStringLiteral("le code %1 commence par %2, mais cette banque est la banque %3 : son premier "
                                "chiffre doit être %3.")
                     .arg(code)
                     .arg(tens)
                     .arg(category)}};
    // In bank 2, code 25 passes the tests above, but list 2 ends at slot 4: the lookup is empty
    // and the message lists "1 le, 2 la, 3 les, 4 l'". Code 20 fails too, slot 0 being a
    // placeholder.
    if (remplacantDuCode(code.toInt()).isEmpty())
        return {{ProblemKind::CodeSlotOutsideList,
                 QStringLiteral("le code %1 désigne le rang %2, qui n'existe pas dans la liste des remplaçants de "
                                "cette banque (%3).")
                     .arg(code)
                     .arg(code[1])
                     .arg(slotsOf(category))}};
    return {};
}
