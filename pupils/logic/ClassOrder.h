// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pupils in the order of a French class list: "Léa" before "Lucas", whatever the accents and case.
#include <QCollator>
#include <QLocale>
#include <algorithm>

#include "carnet/logic/Progress.h"

inline const QString& firstNameOf(const Profile& profile) { return profile.firstName; }
inline const QString& firstNameOf(const PupilSummary& pupil) { return pupil.profile.firstName; }

template <class Pupil>
void sortAsAClassList(QList<Pupil>& pupils)
{
    QCollator french{QLocale(QLocale::French)};
    french.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(pupils.begin(), pupils.end(), [&french](const Pupil& a, const Pupil& b) {
        return french.compare(firstNameOf(a), firstNameOf(b)) < 0;
    });
}
