// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a text aloud in French, off the interface's thread: the engine (SpeechEngine) opens and
// synthesises on a thread of its own, and the samples are played through QtMultimedia.
//
//   voice.speak(spokenText(sentence));   // the text from voice/logic/SpokenText, never markup
//   voice.stop();                        // a second press of the speaker button
//   voice.available()                    // false: no speaker button (the log says why, once)
//   voice.spoken()                       // every text sent, in order: the automation's `spoken`
//
// Opening takes a few milliseconds on the engine's thread; availabilityKnown() tells when it is
// done, and available() is false until then. Without an audio output the text is synthesised
// and recorded but not heard, after one warning, as for the sounds.
#include <QObject>
#include <QStringList>
#include <atomic>
#include <memory>

#include "platform/SpeechEngine.h"

class QAudioSink;
class QBuffer;
class QThread;

class Voice : public QObject {
    Q_OBJECT
public:
    explicit Voice(const QString& library = QString::fromLatin1(SpeechEngine::defaultLibrary), QObject* parent = nullptr);
    ~Voice() override;

    bool known() const { return known_; }           // the engine's opening is over
    bool available() const { return available_; }
    QString unavailableReason() const { return reason_; }

    // Stops what is being read, then reads the text; an empty text only stops.
    void speak(const QString& text);
    void stop();
    bool speaking() const { return speaking_; }
    // The pupil's or teacher's mute (Ctrl+M): what is sent is still recorded.
    void setSilenced(bool silenced);

    const QStringList& spoken() const { return spoken_; }
    QStringList takeSpoken();                       // the texts sent since the last call

signals:
    void availabilityKnown(bool available);
    void speakingChanged(bool speaking);

private:
    void opened(bool ok, const QString& reason, int sampleRate);
    void synthesised(quint64 ticket, const QByteArray& samples);
    void play(const QByteArray& samples);
    void setSpeaking(bool speaking);
    void endPlayback();

    QThread* thread_ = nullptr;
    QObject* worker_ = nullptr;                     // lives on thread_; owns the engine
    std::shared_ptr<SpeechEngine> engine_;
    std::shared_ptr<std::atomic<quint64>> current_; // the ticket of the text to read; others stop
    quint64 ticket_ = 0;
    bool known_ = false;
    bool available_ = false;
    bool speaking_ = false;
    bool silenced_ = false;
    bool noOutput_ = false;
    QString reason_;
    int sampleRate_ = 0;
    QAudioSink* sink_ = nullptr;
    QBuffer* buffer_ = nullptr;
    QStringList spoken_;
    QStringList sinceLastTake_;
};
