// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small pieces the carnet's tests share: a pupil's series of answers, and raw access to a file.
#include "carnet/SqlCarnetStore.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

inline QString freshId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

inline Profile pupil(const QString& name)
{
    return {freshId(), name, 1, 1'780'000'000'000};
}

inline SeriesRecord seriesOf(const Profile& profile, int game, qint64 startMs)
{
    return {freshId(), profile.id, game, 1, QStringLiteral("COD, COI"), startMs, 0, 0, 0, SeriesEnd::Unfinished};
}

inline AnswerRecord answerIn(const SeriesRecord& series, int entry, const QString& asked, const QString& answered,
                             Outcome outcome, qint64 atMs)
{
    AnswerRecord a;
    a.id = freshId();
    a.seriesId = series.id;
    a.bankFile = QStringLiteral("fonctions1.xml");
    a.entryIndex = entry;
    a.sentence = QStringLiteral("Phrase numéro %1.").arg(entry);
    a.kind = CategoryKind::Function;
    a.categoryAsked = asked;
    a.categoryAnswered = answered;
    a.answer = outcome == Outcome::Right ? QStringLiteral("Vrai") : QStringLiteral("Faux");
    a.outcome = outcome;
    a.points = outcome == Outcome::Right ? 1 : outcome == Outcome::Partial ? 0.5 : 0;
    a.timeTakenMs = 1200;
    a.answeredMs = atMs;
    return a;
}

// One value read from a carnet file through a connection of the test's own, outside the store.
inline QVariant rawValue(const QString& file, const QString& sql)
{
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next())
                value = q.value(0);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    return value;
}

inline QByteArray fileBytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
