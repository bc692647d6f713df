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
// With a school's server (docs/carnet-server.md), the device's carnet still keeps every answer at
// once, and a thread of the server's own sends them on:
//
//   carnet.open("postgresql://ecole@serveur/phrasello");        // or openWithServer(file, address, class)
//   connect(&carnet, &Carnet::waitingChanged, ..., showSign);   // answers not yet on the server
//   connect(&carnet, &Carnet::serverStateChanged, ..., showLine);// out of reach, refused, back
//   carnet.profiles();                                          // the class's pupils, kept for offline starts
//   carnet.pupilSummaries();                                    // the teacher's queries read the server
//
// Writes return at once (ids are made here, on the calling thread). Reads (profiles, the teacher's
// queries, exports) wait for the writes asked before them, then return: they are for screens that
// open, not for frames. For an answer, categoryAsked is the category the question was about (the
// group's true function, the word's class, the clause's kind, the verb level); categoryAnswered is
// the category the pupil's answer amounts to (the Vrai given to "COD" on a COI reads COD; a right
// answer reads its own category), or empty when the answer names no category (a framed verb).
#include "carnet/CarnetReport.h"
#include "carnet/CarnetStore.h"
#include "carnet/ServerLink.h"
#include "carnet/SqlCarnetStore.h"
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

    // A file, "" for one in memory, or a server's postgresql:// address: the device's own carnet is
    // then the user's file (SqlCarnetStore::defaultPath()) and the tablet's class is `className`.
    void open(const QString& location, const QString& className = {});
    // A device's carnet in `path` that sends to `server`; the class's pupils are listed from there.
    void openWithServer(const QString& path, const ServerAddress& server, const QString& className);
    bool isKeeping() const;
    // Whether a server is set, how it answers, and how many answers wait on the device for it.
    bool hasServer() const { return m_link != nullptr; }
    ServerState serverState() const { return m_serverState; }
    QString serverLine() const { return m_serverLine; }
    int answersWaiting() const;
    // The classes the server knows, for the teacher's screen; empty without a server or out of reach.
    QStringList serverClassNames();
    // How long the link waits at most between two tries while the server is out of reach.
    void setServerRetryLimitMs(int ms);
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

    // What a printed report shows (CarnetReport.h), read where the teacher's queries are.
    ReportData reportData(const Scope& scope);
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
    void waitingChanged(int answers);
    void serverStateChanged(ServerState state, const QString& line);

private:
    // The teacher's reads: on the server while it answers, on the device's carnet otherwise.
    template <typename T> T report(const Scope& scope, const std::function<T(CarnetStore*, const Scope&)>& work);
    void stopServer();
    void openLocal(const QString& path);
    void write(std::function<void(CarnetStore&)> work);
    void readOnThread(const std::function<void(CarnetStore*)>& work);

    QThread m_thread;
    CarnetWorker* m_worker = nullptr;
    QString m_problemText;
    QString m_path;
    QString m_className;
    QThread m_linkThread;
    ServerLink* m_link = nullptr;
    ServerState m_serverState = ServerState::Connecting;
    QString m_serverLine;
};

template <typename T> T Carnet::read(const std::function<T(CarnetStore*)>& work)
{
    T result{};
    readOnThread([&](CarnetStore* store) { result = work(store); });
    return result;
}

template <typename T>
T Carnet::report(const Scope& scope, const std::function<T(CarnetStore*, const Scope&)>& work)
{
    // Only through a connection that works: the screen never waits for a server to be found. There
    // "the class" is the tablet's class, not the whole school.
    if (m_link && m_serverState == ServerState::Online) {
        Scope onServer = scope;
        if (onServer.profileId.isEmpty())
            onServer.className = m_className;
        T result{};
        bool reached = false;
        QMetaObject::invokeMethod(m_link, [&] {
            m_link->read([&](SqlCarnetStore* server) {
                if (!server)
                    return;
                result = work(server, onServer);
                reached = server->problem() == CarnetProblem::None;
            });
        }, Qt::BlockingQueuedConnection);
        if (reached)
            return result;
    }
    return read<T>([&](CarnetStore* store) { return work(store, scope); });
}
