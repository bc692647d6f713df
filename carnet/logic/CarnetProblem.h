// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why the carnet keeps nothing, and the one French line the interface shows for it.
#include <QString>

enum class CarnetProblem { None, NotOpened, Locked, ReadOnly, Corrupt, NewerSchema, DiskFull, Unreadable };

// SQLite's primary result codes, read from the driver's native error code (extended codes too).
CarnetProblem problemOfSqliteCode(int code);
// `asideName` is where a corrupt carnet was put aside.
QString problemLine(CarnetProblem problem, const QString& asideName = {});
