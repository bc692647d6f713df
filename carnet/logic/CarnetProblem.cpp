// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "carnet/logic/CarnetProblem.h"

CarnetProblem problemOfSqliteCode(int code)
{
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
        return CarnetProblem::Unreadable;
    }
}

CarnetProblem problemOfSqlState(const QString& state)
{
    // Insufficient privilege; or no schema the role may use, which is the same for a technician.
    if (state == QLatin1String("42501") || state == QLatin1String("3F000"))
        return CarnetProblem::NoRights;
    if (state.startsWith(QLatin1String("28")))  // invalid authorization: role or password
        return CarnetProblem::ServerRefused;
    if (state == QLatin1String("53100"))  // disk_full
        return CarnetProblem::DiskFull;
    if (state == QLatin1String("3D000") || state == QLatin1String("42P01"))  // no such base, no such table
        return CarnetProblem::Unreadable;
    // Connection lost (class 08), server shutting down (57P), out of resources (53), no state at
    // all: it may come back. Anything else is the server saying no to what we asked.
    for (const char* passing : {"08", "57P", "53"})
        if (state.startsWith(QLatin1String(passing)))
            return CarnetProblem::ServerUnreachable;
    return state.isEmpty() ? CarnetProblem::ServerUnreachable : CarnetProblem::Unreadable;
}

bool isServerRefusal(CarnetProblem problem)
{
    return problem == CarnetProblem::ServerRefused || problem == CarnetProblem::NoRights
        || problem == CarnetProblem::NewerSchema || problem == CarnetProblem::Unreadable;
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
    case CarnetProblem::ServerUnreachable:
        return QStringLiteral("Le serveur de l'école ne répond pas : les réponses attendent sur cet appareil"
                              " et partiront à son retour.");
    case CarnetProblem::ServerRefused:
        return QStringLiteral("Le serveur de l'école refuse ce compte ou son mot de passe : les réponses attendent"
                              " sur cet appareil.");
    case CarnetProblem::NoRights:
        return QStringLiteral("Le serveur de l'école ne donne pas à ce compte les droits du carnet : les réponses"
                              " attendent sur cet appareil.");
    case CarnetProblem::Unreadable:
        break;
    }
    return QStringLiteral("Le carnet n'a pas pu être ouvert : on joue en Invité, rien n'est gardé.");
}
