// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's four-digit code, kept only as a salted, iterated hash (PBKDF2 with HMAC-SHA-256).
#include <QByteArray>
#include <QString>

struct CodeHash {
    QByteArray salt;
    QByteArray hash;
    int iterations = 0;
};

// Four digits are few whatever the count: the hash keeps the code from being read, not from being guessed.
constexpr int teacherCodeIterations = 20000;
constexpr int teacherCodeSaltBytes = 16;

// Four digits, nothing else.
bool isValidTeacherCode(const QString& code);
QByteArray randomSalt();
QByteArray pbkdf2Sha256(const QByteArray& secret, const QByteArray& salt, int iterations, int bytes = 32);
CodeHash hashTeacherCode(const QString& code, const QByteArray& salt, int iterations = teacherCodeIterations);
// Compared in constant time, so the comparison itself tells nothing of the code.
bool teacherCodeMatches(const QString& code, const CodeHash& stored);
