// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "carnet/CarnetWorker.h"

// Opens the store with its code guard, hands the store out only while it has no problem, and turns
// a failure into one failed signal after letting both go.
void CarnetWorker::open(const QString& path)
{
    close();
    m_store = std::make_unique<SqlCarnetStore>(path);
    m_guard = std::make_unique<TeacherCodeGuard>(*m_store, TeacherCodeGuard::keyFileFor(m_store->path()));
    m_keeping = m_store->problem() == CarnetProblem::None;
    if (m_keeping)
        emit opened();
    else
        afterWrite();
}

CarnetStore* CarnetWorker::store()
{
    return m_store && m_store->problem() == CarnetProblem::None ? m_store.get() : nullptr;
}

void CarnetWorker::afterWrite()
{
    if (!m_store || m_store->problem() == CarnetProblem::None)
        return;
    // Read before close() destroys the store.
    const QString line = m_store->problemText();
    close();
    emit failed(line);
}

void CarnetWorker::close()
{
    m_keeping = false;
    // The guard was built on the store, so it goes first.
    m_guard.reset();
    m_store.reset();
}
