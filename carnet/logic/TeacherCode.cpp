// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "carnet/logic/TeacherCode.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

// Derives a salted hash from a four-digit code and checks a typed code against a stored one.
// hashTeacherCode keeps the salt and the iteration count beside the hash, and teacherCodeMatches
// derives again from those stored values, so a changed default count leaves older hashes
// verifiable. Both go through pbkdf2Sha256, whose result depends on every one of its parameters.
bool isValidTeacherCode(const QString& code)
{
    if (code.size() != 4)
        return false;
    // QChar::isDigit would also let through the digits of other scripts; this range takes ASCII 0
    // to 9 alone.
    for (const QChar c : code)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QByteArray randomSalt()
{
    QByteArray salt(teacherCodeSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    return salt;
}

QByteArray pbkdf2Sha256(const QByteArray& secret, const QByteArray& salt, int iterations, int bytes)
{
    QByteArray derived;
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, secret);
    // Each block adds the 32 bytes of a SHA-256 result: 32 bytes take one pass, 40 take two, cut
    // down by left().
    for (quint32 block = 1; derived.size() < bytes; ++block) {
        QByteArray index(4, Qt::Uninitialized);
        // The block number goes in big-endian, as PBKDF2 defines it: block 1 is 00 00 00 01.
        index[0] = char(block >> 24);
        index[1] = char(block >> 16);
        index[2] = char(block >> 8);
        index[3] = char(block);
        mac.reset();
        mac.addData(salt + index);
        QByteArray u = mac.result();
        QByteArray t = u;
        // Starts at 1 because u already holds the first round; 20000 iterations are 20000 MACs per
        // block.
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (qsizetype b = 0; b < t.size(); ++b)
                t[b] = char(t[b] ^ u[b]);
        }
        derived += t;
    }
    return derived.left(bytes);
}

CodeHash hashTeacherCode(const QString& code, const QByteArray& salt, int iterations)
{
    return {salt, pbkdf2Sha256(code.toUtf8(), salt, iterations), iterations};
}

bool teacherCodeMatches(const QString& code, const CodeHash& stored)
{
    // An empty stored hash would ask for no bytes, skip the comparison loop and leave difference
    // at 0, which reads as a match, so it is refused first.
    if (!isValidTeacherCode(code) || stored.iterations <= 0 || stored.hash.isEmpty())
        return false;
    const QByteArray candidate = pbkdf2Sha256(code.toUtf8(), stored.salt, stored.iterations, int(stored.hash.size()));
    unsigned char difference = 0;
    for (qsizetype i = 0; i < candidate.size(); ++i)
        difference |= static_cast<unsigned char>(candidate[i] ^ stored.hash[i]);
    return difference == 0;
}
