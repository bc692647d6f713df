// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the carnet lives: a file on the device, or a school's PostgreSQL server written as
// postgresql://user@host[:port]/base[?sslmode=prefer|require]. The password is never part of it:
// the server's client library reads it from ~/.pgpass or the file PGPASSFILE names.
#include <QString>

struct ServerAddress {
    QString user;
    QString host;
    int port = 5432;
    QString database;
    QString sslMode = QStringLiteral("prefer");  // TLS when the server offers it; "require" insists

    // The address as the technician wrote it, without anything else: safe for a log line.
    QString display() const;
    // The driver's connection options: TLS as asked, and short waits for an absent or vanished server.
    QString connectOptions() const;
};

struct ServerAddressParse {
    bool ok = false;
    ServerAddress address;
    QString error;  // French, for the teacher or the technician
};

// True when `location` names a server rather than a file.
bool isServerLocation(const QString& location);
ServerAddressParse parseServerAddress(const QString& location);
