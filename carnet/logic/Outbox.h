// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a device sends its school's server: the rows changed since they last went, as values read
// on the carnet's writer thread and handed to the server's thread.
#include "carnet/logic/CarnetRecords.h"

#include <QStringList>

enum class OutboxEntity { Profile = 0, Series = 1, Answer = 2 };

// One row waiting: sent at this version, it is forgotten only if no change came meanwhile.
struct OutboxMark {
    OutboxEntity entity = OutboxEntity::Answer;
    QString rowId;
    int version = 0;
};

struct OutboxBatch {
    QList<OutboxMark> marks;
    QList<Profile> profiles;          // made or renamed here: the device's copy wins
    QStringList deletedProfiles;      // deleted here, with their series and answers
    QList<Profile> parentProfiles;    // the pupils of the series below, added only where missing
    QList<SeriesRecord> series;       // changed here, and the series of the answers below
    QList<AnswerRecord> answers;      // written once: a second sending keeps the first row

    bool isEmpty() const { return marks.isEmpty(); }
};
