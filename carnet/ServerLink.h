// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The device's side of a school's server, on a thread of its own so that no write of the carnet and
// no frame waits for the network. It holds one batch at a time, taken from the writer thread, until
// the server has merged it; while the server is out of reach it tries again, less and less often,
// and the answers wait in the device's carnet. Nothing of a pupil is written to the log.
#include "carnet/logic/CarnetProblem.h"
#include "carnet/logic/Outbox.h"
#include "carnet/logic/ServerAddress.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

class SqlCarnetStore;

enum class ServerState { Connecting, Online, Offline, Refused };

class ServerLink : public QObject {
    Q_OBJECT
public:
    ServerLink(const ServerAddress& address, const QString& className);
    ~ServerLink() override;

    // The longest wait between two tries while the server is out of reach.
    static constexpr int longestRetryMs = 15'000;
    void setRetryLimitMs(int ms) { m_retryLimitMs = ms; }
    const ServerAddress& address() const { return m_address; }

    // On the link's thread.
    void start();
    void send(const OutboxBatch& batch);
    // `work` runs on the server's store, or gets null while it is not connected: nothing is tried here.
    void read(const std::function<void(SqlCarnetStore*)>& work);

signals:
    void sent(const QList<OutboxMark>& marks);
    void classProfilesRead(const QList<Profile>& profiles);
    void stateChanged(ServerState state, const QString& line);

private:
    bool connectNow();
    void trySending();
    void lost(CarnetProblem problem);
    void scheduleRetry();

    ServerAddress m_address;
    QString m_className;
    std::unique_ptr<SqlCarnetStore> m_store;
    OutboxBatch m_held;
    QTimer m_retry{this};
    int m_retryMs = 0;
    int m_retryLimitMs = longestRetryMs;
    ServerState m_state = ServerState::Connecting;
};
