// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The carnet's schema as forward migrations: step n takes a database from version n - 1 to n.
// A database of version 0 is empty. Never edit a step once released: add the next one.
#include <QStringList>

constexpr int carnetSchemaVersion = 2;

// The statements of one step (1 to carnetSchemaVersion), types written ${DOUBLE} and ${BLOB}.
QStringList migrationStep(int toVersion);
