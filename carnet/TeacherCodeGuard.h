// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's code: its hash is kept in the carnet, salted with the key kept in a small file beside
// it (`carnet.sqlite` has `carnet.sqlite.code-enseignant`). Deleting that file forgets the code and
// nothing else: the next opening of the Carnet screen asks for a new one.
#include "carnet/CarnetStore.h"

class TeacherCodeGuard {
public:
    // An empty key file keeps the key in memory, for a carnet in memory.
    TeacherCodeGuard(CarnetStore& store, const QString& keyFile);
    static QString keyFileFor(const QString& carnetPath);

    bool isSet();
    // The first code: refused if one is set or the code is not four digits.
    bool set(const QString& code);
    bool check(const QString& code);
    bool change(const QString& oldCode, const QString& newCode);

private:
    QByteArray readKey() const;
    bool store(const QString& code);

    CarnetStore& m_store;
    QString m_keyFile;
    QByteArray m_memoryKey;
};
