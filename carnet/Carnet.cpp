// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "carnet/Carnet.h"

#include "carnet/CarnetWorker.h"
#include "carnet/logic/Rework.h"

#include <QDateTime>
#include <QSaveFile>
#include <QUuid>

namespace {
// Hands the carnet's work to a worker object living on one thread, so the store is reached there
// through two doors: write, which queues a task and returns, and readOnThread, which queues one
// and blocks until it has run. Both use the same event queue, so a read sees the writes asked
// before it by the same thread. Ids and times are settled on the calling thread, before queueing.
// Without a store, writes are dropped and reads give empty or false results.
QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}
} // namespace

// The worker is made without a parent because Qt refuses to move a parented object to another
// thread; its deletion hangs on the thread's finished signal instead.
Carnet::Carnet(QObject* parent) : QObject(parent), m_worker(new CarnetWorker)
{
    m_thread.setObjectName(QStringLiteral("carnet"));
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &CarnetWorker::opened, this, &Carnet::opened);
    // With `this` as context the lambda runs on the Carnet's own thread, so m_problemText changes
    // there and not on the writer's.
    connect(m_worker, &CarnetWorker::failed, this, [this](const QString& line) {
        m_problemText = line;
        emit problemOccurred(line);
    });
    m_thread.start();
    // Until a store opens, problemText already has a line to give.
    m_problemText = problemLine(CarnetProblem::NotOpened);
}

Carnet::~Carnet()
{
    // Blocking: the writes queued before are done first, in order.
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->close(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

bool Carnet::isKeeping() const
{
    return m_worker->isKeeping();
}

void Carnet::open(const QString& path)
{
    m_path = path;
    QMetaObject::invokeMethod(m_worker, [this, path] {
        m_worker->open(path);
    }, Qt::QueuedConnection);
}

void Carnet::write(std::function<void(CarnetStore&)> work)
{
    // The task runs after this call has returned, so it owns its captures by value. The store is
    // looked up when the task runs, not when it is queued: a write asked right after open finds
    // the store that open made.
    QMetaObject::invokeMethod(m_worker, [this, work = std::move(work)] {
        CarnetStore* store = m_worker->store();
        if (!store)
            return;
        work(*store);
        m_worker->afterWrite();
    }, Qt::QueuedConnection);
}

void Carnet::readOnThread(const std::function<void(CarnetStore*)>& work)
{
    // Taking `work` by reference holds because the caller sleeps until the lambda ends. Called
    // from the writer thread itself, for instance inside a write, this would deadlock.
    QMetaObject::invokeMethod(m_worker, [this, &work] {
        work(m_worker->store());
        m_worker->afterWrite();
    }, Qt::BlockingQueuedConnection);
}

void Carnet::waitForWrites()
{
    readOnThread([](CarnetStore*) {});
}

Profile Carnet::createProfile(const QString& firstName, int face)
{
    // The caller gets the profile before it is stored; its id can be used at once, since later
    // writes queue behind this one.
    const Profile profile{newId(), firstName.trimmed(), face, now()};
    write([profile](CarnetStore& store) { store.addProfile(profile); });
    return profile;
}

void Carnet::renameProfile(const QString& profileId, const QString& firstName)
{
    write([profileId, name = firstName.trimmed()](CarnetStore& store) { store.renameProfile(profileId, name); });
}

void Carnet::deleteProfile(const QString& profileId)
{
    write([profileId](CarnetStore& store) { store.deleteProfile(profileId); });
}

QString Carnet::beginSeries(SeriesRecord series)
{
    // An id or a start time given by the caller is kept; only blanks are filled.
    if (series.id.isEmpty())
        series.id = newId();
    if (series.startMs == 0)
        series.startMs = now();
    write([series](CarnetStore& store) { store.addSeries(series); });
    return series.id;
}

void Carnet::recordAnswer(AnswerRecord answer)
{
    if (answer.id.isEmpty())
        answer.id = newId();
    if (answer.answeredMs == 0)
        answer.answeredMs = now();
    // answerKept is emitted from the writer thread, and only when the store accepts the answer.
    write([this, answer](CarnetStore& store) {
        if (store.addAnswer(answer))
            emit answerKept(answer.id);
    });
}

void Carnet::endSeries(const QString& seriesId, SeriesEnd end, double score)
{
    // The end time is taken in the capture, at the call, so a busy queue doesn't lengthen the
    // series.
    write([seriesId, end, score, at = now()](CarnetStore& store) { store.closeSeries(seriesId, end, at, score); });
}

QList<Profile> Carnet::profiles()
{
    return read<QList<Profile>>([](CarnetStore* store) { return store ? store->profiles() : QList<Profile>(); });
}

QString Carnet::reworkLine(const QString& profileId)
{
    // The leading :: picks the free function; the member of the same name would hide it.
    return read<QString>([profileId](CarnetStore* store) {
        return store && !profileId.isEmpty() ? ::reworkLine(store->lastSeriesAnswers(profileId, confusionSeriesLooked))
                                             : QString();
    });
}

QList<PupilSummary> Carnet::pupilSummaries()
{
    return read<QList<PupilSummary>>([](CarnetStore* store) {
        return store ? store->pupilSummaries() : QList<PupilSummary>();
    });
}

QList<CategoryMonth> Carnet::successByMonth(const Scope& scope)
{
    return read<QList<CategoryMonth>>([scope](CarnetStore* store) {
        return store ? byMonth(store->successByDay(scope)) : QList<CategoryMonth>();
    });
}

QList<MissedSentence> Carnet::mostMissed(const Scope& scope, int limit)
{
    return read<QList<MissedSentence>>([scope, limit](CarnetStore* store) {
        return store ? store->mostMissed(scope, limit) : QList<MissedSentence>();
    });
}

QList<ConfusionCell> Carnet::confusions(const Scope& scope, CategoryKind kind)
{
    return read<QList<ConfusionCell>>([scope, kind](CarnetStore* store) {
        return store ? store->confusions(scope, kind) : QList<ConfusionCell>();
    });
}

bool Carnet::exportCsv(const Scope& scope, const QString& file)
{
    // Only the query runs on the writer thread; the CSV is built and written on the caller's.
    const QList<AnswerExportRow> rows = read<QList<AnswerExportRow>>([scope](CarnetStore* store) {
        return store ? store->exportRows(scope) : QList<AnswerExportRow>();
    });
    // QSaveFile replaces the target at commit, so a failed export leaves an earlier file as it
    // was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(answersCsv(rows));
    return out.commit();
}

bool Carnet::exportCarnet(const QString& file)
{
    return read<bool>([file](CarnetStore* store) { return store && store->exportCarnet(file); });
}

ImportResult Carnet::importCarnet(const QString& file)
{
    return read<ImportResult>([this, file](CarnetStore* store) {
        if (!store)
            return ImportResult{false, 0, 0, 0, m_problemText};
        return store->importCarnet(file);
    });
}

bool Carnet::teacherCodeIsSet()
{
    // The code guard is reached on the writer thread like the store, and a missing guard answers
    // false in all four code methods.
    return read<bool>([this](CarnetStore*) { return m_worker->codeGuard() && m_worker->codeGuard()->isSet(); });
}

bool Carnet::setTeacherCode(const QString& code)
{
    return read<bool>([this, code](CarnetStore*) { return m_worker->codeGuard() && m_worker->codeGuard()->set(code); });
}

bool Carnet::checkTeacherCode(const QString& code)
{
    return read<bool>([this, code](CarnetStore*) { return m_worker->codeGuard() && m_worker->codeGuard()->check(code); });
}

bool Carnet::changeTeacherCode(const QString& oldCode, const QString& newCode)
{
    return read<bool>([this, oldCode, newCode](CarnetStore*) {
        return m_worker->codeGuard() && m_worker->codeGuard()->change(oldCode, newCode);
    });
}
