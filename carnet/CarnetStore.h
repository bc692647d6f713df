// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The carnet's storage, behind one interface so that a school's server can take the same schema.
// Calls are synchronous and belong to one thread: the interface reaches them through Carnet, which
// runs them on its writer thread. After any failure problem() says why, every later call does nothing,
// and the program plays on as Invité; nothing is ever overwritten.
#include "carnet/logic/CarnetProblem.h"
#include "carnet/logic/CarnetRecords.h"
#include "carnet/logic/CsvFormat.h"
#include "carnet/logic/Progress.h"

#include <optional>

// Whose answers a query reads: one pupil, or the whole class when profileId is empty.
struct Scope {
    QString profileId;
    static Scope classWide() { return {}; }
    static Scope pupil(const QString& id) { return {id}; }
};

struct ImportResult {
    bool ok = false;
    int profilesAdded = 0;
    int seriesAdded = 0;
    int answersAdded = 0;
    QString message;  // French, for the teacher
};

class CarnetStore {
public:
    virtual ~CarnetStore() = default;

    virtual CarnetProblem problem() const = 0;
    virtual QString problemText() const = 0;

    virtual QList<Profile> profiles() = 0;
    virtual bool addProfile(const Profile& profile) = 0;
    virtual bool renameProfile(const QString& profileId, const QString& firstName) = 0;
    // The profile's series and answers go with it.
    virtual bool deleteProfile(const QString& profileId) = 0;

    virtual bool addSeries(const SeriesRecord& series) = 0;
    // One transaction: the answer row, and the series' count of questions and score brought up to date.
    virtual bool addAnswer(const AnswerRecord& answer) = 0;
    virtual bool closeSeries(const QString& seriesId, SeriesEnd end, qint64 endMs, double score) = 0;

    virtual QList<PupilSummary> pupilSummaries() = 0;
    virtual QList<CategoryDay> successByDay(const Scope& scope) = 0;
    virtual QList<MissedSentence> mostMissed(const Scope& scope, int limit) = 0;
    virtual QList<ConfusionCell> confusions(const Scope& scope, CategoryKind kind) = 0;
    // The pupil's last series (oldest first), each with its answers in order: the rework rule's input.
    virtual QList<QList<AnswerRecord>> lastSeriesAnswers(const QString& profileId, int count) = 0;
    virtual QList<SeriesRecord> series(const Scope& scope) = 0;
    virtual QList<AnswerExportRow> exportRows(const Scope& scope) = 0;

    virtual std::optional<int> storedCodeIterations() = 0;
    virtual QByteArray storedCodeHash() = 0;
    virtual bool saveCodeHash(const QByteArray& hash, int iterations) = 0;

    // A device's carnet as one file, and that file merged here: rows matched by their ids, so
    // importing a file twice adds nothing the second time.
    virtual bool exportCarnet(const QString& file) = 0;
    virtual ImportResult importCarnet(const QString& file) = 0;
};
