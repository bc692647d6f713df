// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "carnet/ServerLink.h"

#include "carnet/SqlCarnetStore.h"

#include <QLoggingCategory>

namespace {
// Carries one batch at a time to the server's store. send() keeps the batch in m_held and
// trySending() merges it, emitting sent only after the merge has succeeded. start() and the retry
// timer go through connectNow() first. Failures end in lost(), which drops the store and, unless
// the server refused, schedules the next try.
Q_LOGGING_CATEGORY(serverLog, "phrasello.carnet.server")

constexpr int firstRetryMs = 500;
} // namespace

ServerLink::ServerLink(const ServerAddress& address, const QString& className)
    : m_address(address), m_className(className)
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (connectNow())
            trySending();
    });
}

ServerLink::~ServerLink() = default;

void ServerLink::start()
{
    if (connectNow())
        trySending();
}

bool ServerLink::connectNow()
{
    if (m_store)
        return true;
    m_store = std::make_unique<SqlCarnetStore>(m_address);
    if (m_store->problem() != CarnetProblem::None) {
        lost(m_store->problem());
        return false;
    }
    // The address only: never a pupil's name nor an answer.
    qCInfo(serverLog, "connected to %s", qPrintable(m_address.display()));
    m_retryMs = 0;
    m_state = ServerState::Online;
    emit stateChanged(m_state, QString());
    // This read can fail on a fresh connection: Online has then already been announced, and lost()
    // follows it with Offline or Refused.
    const QList<Profile> pupils = m_store->classProfiles(m_className);
    if (m_store->problem() != CarnetProblem::None) {
        lost(m_store->problem());
        return false;
    }
    emit classProfilesRead(pupils);
    return true;
}

void ServerLink::send(const OutboxBatch& batch)
{
    m_held = batch;
    // Without a store, a try already scheduled keeps its time, and after a refusal the batch just
    // stays in m_held. Otherwise the timer connects from the event loop.
    if (m_store)
        trySending();
    else if (!m_retry.isActive() && m_state != ServerState::Refused)
        m_retry.start(0);
}

void ServerLink::trySending()
{
    if (m_held.isEmpty() || !m_store)
        return;
    if (!m_store->mergeBatch(m_held)) {
        lost(m_store->problem() == CarnetProblem::None ? CarnetProblem::ServerUnreachable : m_store->problem());
        return;
    }
    const QList<OutboxMark> marks = m_held.marks;
    // Emptied before the signal: a slot that calls send() directly would otherwise have its new
    // batch wiped.
    m_held = {};
    emit sent(marks);
}

void ServerLink::read(const std::function<void(SqlCarnetStore*)>& work)
{
    work(m_store ? m_store.get() : nullptr);
    if (m_store && m_store->problem() != CarnetProblem::None)
        lost(m_store->problem());
}

void ServerLink::lost(CarnetProblem problem)
{
    m_store.reset();
    const ServerState state = isServerRefusal(problem) ? ServerState::Refused : ServerState::Offline;
    if (state != m_state) {
        qCWarning(serverLog, "%s: %s", qPrintable(m_address.display()),
                  state == ServerState::Refused ? "refused" : "out of reach, answers wait on this device");
        m_state = state;
        emit stateChanged(state, problemLine(problem));
    }
    // A refusal lasts until the technician acts: the next start tries again.
    if (state == ServerState::Offline)
        scheduleRetry();
}

void ServerLink::scheduleRetry()
{
    // With the default limit the waits are 500, 1000, 2000, 4000 and 8000 ms, then 15000 ms each
    // time.
    m_retryMs = m_retryMs == 0 ? firstRetryMs : std::min(m_retryMs * 2, m_retryLimitMs);
    m_retry.start(m_retryMs);
}
