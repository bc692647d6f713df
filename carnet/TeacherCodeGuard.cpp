// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "carnet/TeacherCodeGuard.h"

#include "carnet/logic/TeacherCode.h"

#include <QFile>
#include <QSaveFile>

// Guards a teacher's code split in two: a random key in a file of its own, or in memory when there
// is no file, and the hash made with that key in the carnet store. store() writes both halves, and
// check() needs both to compare a code. set() works only while no code is set, change() only with
// the old code.
TeacherCodeGuard::TeacherCodeGuard(CarnetStore& store, const QString& keyFile) : m_store(store), m_keyFile(keyFile) {}

// An in-memory carnet gets an empty name, which readKey() and store() take to mean the key stays
// in m_memoryKey.
QString TeacherCodeGuard::keyFileFor(const QString& carnetPath)
{
    return carnetPath.isEmpty() || carnetPath == QLatin1String(":memory:")
        ? QString() : carnetPath + QStringLiteral(".code-enseignant");
}

QByteArray TeacherCodeGuard::readKey() const
{
    if (m_keyFile.isEmpty())
        return m_memoryKey;
    QFile file(m_keyFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Hex takes two characters a byte, so the limit leaves room for the newline while a huge file
    // is not read whole. A key of the wrong length counts as none.
    const QByteArray key = QByteArray::fromHex(file.read(4 * teacherCodeSaltBytes).trimmed());
    return key.size() == teacherCodeSaltBytes ? key : QByteArray();
}

bool TeacherCodeGuard::isSet()
{
    return !readKey().isEmpty() && m_store.storedCodeIterations().has_value();
}

bool TeacherCodeGuard::store(const QString& code)
{
    const QByteArray key = randomSalt();
    if (m_keyFile.isEmpty()) {
        m_memoryKey = key;
    } else {
        // QSaveFile replaces the old key only at commit(), so a failed write leaves it as it was.
        QSaveFile file(m_keyFile);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(key.toHex() + '\n');
        if (!file.commit())
            return false;
        QFile::setPermissions(m_keyFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    const CodeHash hash = hashTeacherCode(code, key);
    // The iteration count is saved with the hash, so check() repeats the count used at the time.
    return m_store.saveCodeHash(hash.hash, hash.iterations);
}

bool TeacherCodeGuard::set(const QString& code)
{
    return isValidTeacherCode(code) && !isSet() && store(code);
}

bool TeacherCodeGuard::check(const QString& code)
{
    const QByteArray key = readKey();
    const std::optional<int> iterations = m_store.storedCodeIterations();
    if (key.isEmpty() || !iterations)
        return false;
    return teacherCodeMatches(code, {key, m_store.storedCodeHash(), *iterations});
}

bool TeacherCodeGuard::change(const QString& oldCode, const QString& newCode)
{
    // Tested from left to right: nothing is written until the new code is valid and the old one
    // matches.
    return isValidTeacherCode(newCode) && check(oldCode) && store(newCode);
}
