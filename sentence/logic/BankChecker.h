// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks every bank of a data folder and reports, in French, what a bank author must fix.
#include <QString>
#include <QStringList>

class QTextStream;

// Returns the process exit code: 0 when every bank is sound, 1 when any has an error. With a
// user folder, a bank there is checked in place of the one of the same name in dataDir, as the
// game reads it; a folder that holds only some banks is checked as it stands.
int runBankCheck(const QString& dataDir, QTextStream& out, const QString& userDir = QString());

// Every bank a full data folder holds, relative to it ("1/niv1.xml", "2/1.xml"...).
QStringList expectedBankPaths();

// A report shows this many problems of one file at most, then how many more there are.
constexpr int mostProblemsShownPerFile = 50;
