#pragma once
// Checks every bank of a data folder and reports, in French, what a bank author must fix.
#include <QString>

class QTextStream;

// Returns the process exit code: 0 when every bank is sound, 1 when any has an error.
int runBankCheck(const QString& dataDir, QTextStream& out);
