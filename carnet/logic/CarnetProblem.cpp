// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "carnet/logic/CarnetProblem.h"

// Turns a failure of the carnet's storage into the French line the interface shows for it.
// SQLite's number is first reduced to a CarnetProblem, and the line is then chosen from that value
// alone. None, NotOpened and NewerSchema don't come from a SQLite code here, so a caller has to
// pick them itself.
CarnetProblem problemOfSqliteCode(int code)
{
    // Extended codes hold the primary code in their low byte: 266 & 0xff is 10, so it reads as
    // DiskFull.
    switch (code & 0xff) {
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
        return CarnetProblem::Locked;
    case 8:  // SQLITE_READONLY
    case 3:  // SQLITE_PERM
    case 23: // SQLITE_AUTH
        return CarnetProblem::ReadOnly;
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return CarnetProblem::Corrupt;
    case 13: // SQLITE_FULL
    case 10: // SQLITE_IOERR: a write the system refused, most often for want of room
        return CarnetProblem::DiskFull;
    default:
        // Code 0, SQLite's success, lands here too, so pass only the code of a failed call.
        return CarnetProblem::Unreadable;
    }
}

QString problemLine(CarnetProblem problem, const QString& asideName)
{
    switch (problem) {
    case CarnetProblem::None:
        return {};
    case CarnetProblem::NotOpened:
        return QStringLiteral("Le carnet n'est pas encore ouvert : on joue en Invité.");
    case CarnetProblem::Locked:
        return QStringLiteral("Le carnet est déjà ouvert dans un autre Phrasello : on joue en Invité, rien n'est gardé.");
    case CarnetProblem::ReadOnly:
        return QStringLiteral("Le carnet est en lecture seule : on joue en Invité, rien n'est gardé.");
    case CarnetProblem::Corrupt:
        return QStringLiteral("Le carnet était abîmé ; il est mis de côté sous le nom « %1 ». On joue en Invité.")
            .arg(asideName);
    case CarnetProblem::NewerSchema:
        return QStringLiteral("Ce carnet vient d'une version plus récente de Phrasello : il reste intact, on joue en Invité.");
    case CarnetProblem::DiskFull:
        return QStringLiteral("Le disque est plein : le carnet ne garde plus rien, on joue en Invité.");
    // Shares the general line below, as does a value outside the enum.
    case CarnetProblem::Unreadable:
        break;
    }
    return QStringLiteral("Le carnet n'a pas pu être ouvert : on joue en Invité, rien n'est gardé.");
}
