// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The carnet on Qt SQL: an SQLite file today (a school's PostgreSQL server through the same queries
// later; the engines' differences are in SqlDialect). One connection, used from one thread.
#include "carnet/CarnetStore.h"
#include "carnet/logic/SqlDialect.h"

#include <QSqlDatabase>
#include <functional>

class QSqlQuery;

class SqlCarnetStore final : public CarnetStore {
public:
    // Where the pupil's carnet lives unless --carnet says otherwise.
    static QString defaultPath();
    // An empty path or ":memory:" opens a carnet that lives in memory only (the automation mode).
    // A missing file is made, mode 0600, in a folder made for it.
    explicit SqlCarnetStore(const QString& path);
    // Opened as it is, for tests that build an older schema: migrated to `targetVersion` at most.
    SqlCarnetStore(const QString& path, int targetVersion);
    ~SqlCarnetStore() override;
    SqlCarnetStore(const SqlCarnetStore&) = delete;
    SqlCarnetStore& operator=(const SqlCarnetStore&) = delete;

    QString path() const { return m_path; }
    int schemaVersion();

    CarnetProblem problem() const override { return m_problem; }
    QString problemText() const override;

    QList<Profile> profiles() override;
    bool addProfile(const Profile& profile) override;
    bool renameProfile(const QString& profileId, const QString& firstName) override;
    bool deleteProfile(const QString& profileId) override;

    bool addSeries(const SeriesRecord& series) override;
    bool addAnswer(const AnswerRecord& answer) override;
    bool closeSeries(const QString& seriesId, SeriesEnd end, qint64 endMs, double score) override;

    QList<PupilSummary> pupilSummaries() override;
    QList<CategoryDay> successByDay(const Scope& scope) override;
    QList<MissedSentence> mostMissed(const Scope& scope, int limit) override;
    QList<ConfusionCell> confusions(const Scope& scope, CategoryKind kind) override;
    QList<QList<AnswerRecord>> lastSeriesAnswers(const QString& profileId, int count) override;
    QList<SeriesRecord> series(const Scope& scope) override;
    QList<AnswerExportRow> exportRows(const Scope& scope) override;

    std::optional<int> storedCodeIterations() override;
    QByteArray storedCodeHash() override;
    bool saveCodeHash(const QByteArray& hash, int iterations) override;

    bool exportCarnet(const QString& file) override;
    ImportResult importCarnet(const QString& file) override;

private:
    void open(int targetVersion);
    bool migrate(int from, int to);
    bool fail(const QSqlQuery& query);
    bool fail(CarnetProblem problem);
    void putCorruptFileAside();
    bool usable() const { return m_problem == CarnetProblem::None; }
    bool run(QSqlQuery& query);
    bool exec(const QString& statement);
    // Nothing is asked of a carnet that failed: its calls do nothing and return nothing.
    void prepare(QSqlQuery& query, const QString& statement) const;
    bool inTransaction(const std::function<bool()>& work);
    QSqlQuery scoped(const QString& statement, const Scope& scope, const QString& profileColumn);

    QString m_path;
    QString m_connection;
    SqlDialect m_dialect = sqliteDialect();
    CarnetProblem m_problem = CarnetProblem::None;
    QString m_asideName;
};
