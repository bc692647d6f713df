// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why the carnet keeps nothing, and the one French line the interface shows for it.
#include <QString>

enum class CarnetProblem {
    None, NotOpened, Locked, ReadOnly, Corrupt, NewerSchema, DiskFull, Unreadable,
    // A school's server: out of reach (answers wait on the device), refusing the role's name or
    // password, or letting the role in without the rights the carnet needs.
    ServerUnreachable, ServerRefused, NoRights,
};

// SQLite's primary result codes, read from the driver's native error code (extended codes too).
CarnetProblem problemOfSqliteCode(int code);
// PostgreSQL's SQLSTATE of a failed statement; empty when the connection itself was lost.
CarnetProblem problemOfSqlState(const QString& state);
// Whether the server's refusal will last until the technician acts: nothing is retried soon then.
bool isServerRefusal(CarnetProblem problem);
// `asideName` is where a corrupt carnet was put aside.
QString problemLine(CarnetProblem problem, const QString& asideName = {});
