// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Voice.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QPointer>
#include <QThread>

// Synthesises texts on a worker thread and plays the samples on the object's own thread. Each text
// to be read takes a new ticket, and the worker compares it with a shared atomic to drop work that
// a later text or a stop has overtaken. Samples return by a queued call that checks the ticket
// once more before playback. Apart from the engine and that atomic, the worker shares no state, so
// the other members need no lock.
Voice::Voice(const QString& library, QObject* parent)
    : QObject(parent), engine_(std::make_shared<SpeechEngine>(library)),
      current_(std::make_shared<std::atomic<quint64>>(0))
{
    thread_ = new QThread(this);
    thread_->setObjectName(QStringLiteral("voice"));
    // Has no parent, because an object with a parent cannot be moved to another thread.
    worker_ = new QObject;
    worker_->moveToThread(thread_);
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_->start();
    QPointer<Voice> self(this);
    QMetaObject::invokeMethod(worker_, [self, engine = engine_] {
        QString reason;
        const bool ok = engine->open(&reason);
        const int rate = engine->sampleRate();
        QMetaObject::invokeMethod(
            self, [self, ok, reason, rate] { if (self) self->opened(ok, reason, rate); }, Qt::QueuedConnection);
    });
}

Voice::~Voice()
{
    current_->store(0);   // stops a synthesis under way
    endPlayback();
    thread_->quit();
    // Waits for the worker to finish: destroying a QThread that still runs is fatal, and thread_
    // is a child of this object.
    thread_->wait();
    // The engine goes with the last of its holders, the worker's queued calls included.
}

void Voice::opened(bool ok, const QString& reason, int sampleRate)
{
    known_ = true;
    available_ = ok;
    reason_ = reason;
    sampleRate_ = sampleRate;
    if (!ok)
        qWarning("No voice: %s. Phrasello reads nothing aloud.", qPrintable(reason));
    emit availabilityKnown(ok);
}

void Voice::speak(const QString& text)
{
    stop();
    if (text.trimmed().isEmpty())
        return;
    // Recorded before the availability test, so a text counts as sent even when no voice can read
    // it.
    spoken_.append(text);
    sinceLastTake_.append(text);
    if (!available_)
        return;
    const quint64 ticket = ++ticket_;
    current_->store(ticket);
    setSpeaking(true);
    QPointer<Voice> self(this);
    QMetaObject::invokeMethod(worker_, [self, engine = engine_, current = current_, ticket, text] {
        // A later text or a stop changes the current ticket, which ends this synthesis.
        const auto stale = [&current, ticket] { return current->load() != ticket; };
        // Calls queue up behind a long synthesis: after three quick texts, the second is usually
        // dropped here without reaching the engine.
        if (stale())
            return;
        const QByteArray samples = engine->synthesise(text, stale);
        if (stale())
            return;
        QMetaObject::invokeMethod(
            self, [self, ticket, samples] { if (self) self->synthesised(ticket, samples); }, Qt::QueuedConnection);
    });
}

void Voice::stop()
{
    // Tickets start at 1, so 0 matches none of them.
    current_->store(0);
    endPlayback();
    setSpeaking(false);
}

void Voice::setSilenced(bool silenced)
{
    silenced_ = silenced;
    if (silenced)
        stop();
}

QStringList Voice::takeSpoken()
{
    QStringList texts;
    texts.swap(sinceLastTake_);
    return texts;
}

void Voice::synthesised(quint64 ticket, const QByteArray& samples)
{
    // A stop may have come after the worker posted this call. speaking_ is left alone, since it
    // may now describe a newer text.
    if (ticket != current_->load())
        return;
    if (samples.isEmpty() || silenced_) {
        setSpeaking(false);
        return;
    }
    play(samples);
}

void Voice::play(const QByteArray& samples)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        if (!noOutput_)
            qWarning("No audio output device: Phrasello's voice is not heard.");
        noOutput_ = true;
        setSpeaking(false);
        return;
    }
    QAudioFormat format;
    format.setSampleRate(sampleRate_);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    buffer_ = new QBuffer(this);
    buffer_->setData(samples);
    buffer_->open(QIODevice::ReadOnly);
    sink_ = new QAudioSink(device, format, this);
    connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        // Idle means the buffer has been played to its end.
        if (state == QAudio::IdleState || state == QAudio::StoppedState) {
            endPlayback();
            setSpeaking(false);
        }
    });
    sink_->start(buffer_);
}

void Voice::endPlayback()
{
    if (sink_) {
        // sink_ is cleared and the signal disconnected before stop(), whose state change would
        // otherwise re-enter this method. deleteLater() is needed because the call may come from
        // the sink's own signal.
        QAudioSink* sink = sink_;
        sink_ = nullptr;
        sink->disconnect(this);
        sink->stop();
        sink->deleteLater();
    }
    if (buffer_) {
        buffer_->deleteLater();
        buffer_ = nullptr;
    }
}

void Voice::setSpeaking(bool speaking)
{
    if (speaking_ == speaking)
        return;
    speaking_ = speaking;
    emit speakingChanged(speaking);
}
