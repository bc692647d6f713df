// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The carnet's writer thread's side: it owns the database connection and reports failures once.
#include "carnet/SqlCarnetStore.h"
#include "carnet/TeacherCodeGuard.h"

#include <QObject>
#include <atomic>
#include <memory>

class CarnetWorker : public QObject {
    Q_OBJECT
public:
    void open(const QString& path);
    // The store while it keeps answers, null as Invité.
    CarnetStore* store();
    TeacherCodeGuard* codeGuard() { return store() ? m_guard.get() : nullptr; }
    // After a write: a new failure is reported, and the store is let go.
    void afterWrite();
    void close();
    // Read from any thread: the interface asks it while this thread works.
    bool isKeeping() const { return m_keeping.load(); }

signals:
    void opened();
    void failed(const QString& line);

private:
    std::unique_ptr<SqlCarnetStore> m_store;
    std::unique_ptr<TeacherCodeGuard> m_guard;
    std::atomic<bool> m_keeping{false};
};
