// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "carnet/CarnetWorker.h"

#include "carnet/ServerLink.h"

namespace {
// Answers a batch takes at most: one server transaction of a few tens of milliseconds.
constexpr int batchSize = 500;
} // namespace

void CarnetWorker::open(const QString& path)
{
    close();
    m_store = std::make_unique<SqlCarnetStore>(path);
    m_guard = std::make_unique<TeacherCodeGuard>(*m_store, TeacherCodeGuard::keyFileFor(m_store->path()));
    m_keeping = m_store->problem() == CarnetProblem::None;
    if (m_keeping) {
        emit opened();
        attachServer(m_link);
    }
    else
        afterWrite();
}

CarnetStore* CarnetWorker::store()
{
    return m_store && m_store->problem() == CarnetProblem::None ? m_store.get() : nullptr;
}

void CarnetWorker::afterWrite()
{
    if (!m_store || m_store->problem() == CarnetProblem::None) {
        if (m_link) {
            countWaiting();
            offerBatch();
        }
        return;
    }
    const QString line = m_store->problemText();
    close();
    emit failed(line);
}

void CarnetWorker::close()
{
    m_keeping = false;
    m_guard.reset();
    m_store.reset();
}

void CarnetWorker::attachServer(ServerLink* link)
{
    // A batch the last link held was never confirmed: it is still in the outbox, and goes again.
    m_link = link;
    m_batchOut = false;
    if (!store())
        return;
    m_store->setQueueingForServer(link != nullptr);
    if (link)
        m_store->queueAllFor(link->address().display());
    afterWrite();
}

void CarnetWorker::offerBatch()
{
    if (!m_link || m_batchOut || !store())
        return;
    const OutboxBatch batch = m_store->waitingBatch(batchSize);
    if (batch.isEmpty())
        return;
    m_batchOut = true;
    QMetaObject::invokeMethod(m_link, [link = m_link, batch] { link->send(batch); }, Qt::QueuedConnection);
}

void CarnetWorker::onSent(const QList<OutboxMark>& marks)
{
    m_batchOut = false;
    if (!store())
        return;
    m_store->forgetSent(marks);
    afterWrite();
}

void CarnetWorker::keepServerProfiles(const QList<Profile>& profiles)
{
    if (store())
        m_store->keepServerProfiles(profiles);
    afterWrite();
}

void CarnetWorker::countWaiting()
{
    const int waiting = store() ? m_store->answersWaiting() : 0;
    if (waiting != m_waiting.exchange(waiting))
        emit waitingChanged(waiting);
}
