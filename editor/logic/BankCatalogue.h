// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The banks the editor offers for each game: those shipped and the teacher's own, read from the
// teacher's folder first, as the game reads them, and always written there.
#include <QList>
#include <QString>
#include <optional>

#include "sentence/logic/BankProblems.h"

struct BankRef {
    BankKind kind;
    QString relativePath;   // in the data folder, as "3/2.xml"
    bool teachersOwn = false;   // a copy in the teacher's folder exists
    bool operator==(const BankRef&) const = default;
};

// The bank a file of that game's folder is: "niv2.xml" for the verb hunt, "3.xml" or
// "3-cycle4.xml" for the others; nothing for a file that is no bank.
std::optional<BankKind> kindOfBankFile(BankGame game, const QString& fileName);

// The banks of one game in the shipped and the teacher's folders, by bank number then name.
QList<BankRef> banksOfGame(BankGame game, const QString& userFolder, const QString& shippedFolder);

// "Niveau 1", "Banque 2 : Attribut", "Banque 3 : Attribut (cycle 4)".
QString bankTitle(const BankRef& bank);

// Where the editor reads a bank (the teacher's copy if there is one) and where it writes it.
QString readPathOf(const BankRef& bank, const QString& userFolder, const QString& shippedFolder);
QString writePathOf(const BankRef& bank, const QString& userFolder);

// A category's name as a pupil reads it, the accent on its capital ("Épithète").
QString categoryTitle(BankGame game, int category);
