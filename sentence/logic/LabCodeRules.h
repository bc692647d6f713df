// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The code that ends every gestures-lab entry: "/" and two digits, the tens digit the bank's
// category, the units digit the slot of the right substitute in that category's list.
#include <QList>
#include <QString>

#include "sentence/logic/BankProblems.h"

QList<Problem> checkLabCode(int category, const QString& entry);
