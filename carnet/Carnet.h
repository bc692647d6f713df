// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pupils' carnet as the interface uses it. Everything runs on a writer thread of its own, in the
// order it was asked, so no frame waits for the disk:
//
//   Carnet carnet;                               // Invité until opened
//   carnet.open(path);                           // after the first frame; "" = in memory (automation)
//   connect(&carnet, &Carnet::problemOccurred,   // one French line to show; the program plays on as
//           ..., showLine);                      // Invité from then on, nothing is kept
//   Profile léa = carnet.createProfile("Léa", 3);               // "Nouveau" on "Qui joue ?"
//   QString series = carnet.beginSeries({.profileId = léa.id, .game = 2, .level = 1, ...});
//   carnet.recordAnswer({.seriesId = series, ...});             // when the correction shows
//   carnet.endSeries(series, SeriesEnd::Finished, score);       // results panel, or quit
//   QString line = carnet.reworkLine(léa.id);                   // "À retravailler : ..." or ""
//
// Writes return at once (ids are made here, on the calling thread). Reads (profiles, the teacher's
// queries, exports) wait for the writes asked before them, then return: they are for screens that
// open, not for frames. For an answer, categoryAsked is the category the question was about (the
// group's true function, the word's class, the clause's kind, the verb level); categoryAnswered is
// the category the pupil's answer amounts to (the Vrai given to "COD" on a COI reads COD; a right
// answer reads its own category), or empty when the answer names no category (a framed verb).
#include "carnet/CarnetStore.h"
#include "carnet/logic/Progress.h"

#include <QObject>
#include <QThread>
#include <functional>
#include <memory>

class CarnetWorker;

class Carnet : public QObject {
    Q_OBJECT
public:
    explicit Carnet(QObject* parent = nullptr);
    // Every write asked is done before the thread stops.
    ~Carnet() override;

    void open(const QString& path);
    bool isKeeping() const;
    QString problemText() const { return m_problemText; }
    QString path() const { return m_path; }

    Profile createProfile(const QString& firstName, int face);
    void renameProfile(const QString& profileId, const QString& firstName);
    void deleteProfile(const QString& profileId);

    QString beginSeries(SeriesRecord series);
    void recordAnswer(AnswerRecord answer);
    void endSeries(const QString& seriesId, SeriesEnd end, double score);

    QList<Profile> profiles();
    QString reworkLine(const QString& profileId);
    QList<PupilSummary> pupilSummaries();
    QList<CategoryMonth> successByMonth(const Scope& scope);
    QList<MissedSentence> mostMissed(const Scope& scope, int limit);
    QList<ConfusionCell> confusions(const Scope& scope, CategoryKind kind);

    bool exportCsv(const Scope& scope, const QString& file);
    bool exportCarnet(const QString& file);
    ImportResult importCarnet(const QString& file);

    bool teacherCodeIsSet();
    bool setTeacherCode(const QString& code);
    bool checkTeacherCode(const QString& code);
    bool changeTeacherCode(const QString& oldCode, const QString& newCode);

    // Runs `work` on the writer thread after the writes asked before it; null store as Invité.
    template <typename T> T read(const std::function<T(CarnetStore*)>& work);
    void waitForWrites();

signals:
    void opened();
    void problemOccurred(const QString& line);
    void answerKept(const QString& answerId);

private:
    void write(std::function<void(CarnetStore&)> work);
    void readOnThread(const std::function<void(CarnetStore*)>& work);

    QThread m_thread;
    CarnetWorker* m_worker = nullptr;
    QString m_problemText;
    QString m_path;
};

template <typename T> T Carnet::read(const std::function<T(CarnetStore*)>& work)
{
    T result{};
    readOnThread([&](CarnetStore* store) { result = work(store); });
    return result;
}
