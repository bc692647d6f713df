// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The French voice: libespeak-ng, opened at run time and asked for the samples of a text, which
// the program plays itself. Chosen over Qt TextToSpeech on speech-dispatcher: no daemon to start
// (speech-dispatcher spawns one on first use, a second or more before the first word), a
// synthesis that returns samples a test can measure, and a program that still starts on a
// machine without the engine, where the voice is simply not offered.
// The library keeps global state: it is opened once per process and its calls take turns; Voice
// runs them on a thread of its own.
#include <QByteArray>
#include <QString>
#include <functional>

class SpeechEngine {
public:
    // The shared library's name as the system's loader finds it.
    static constexpr char defaultLibrary[] = "libespeak-ng.so.1";
    explicit SpeechEngine(const QString& library = QString::fromLatin1(defaultLibrary));
    ~SpeechEngine();
    SpeechEngine(const SpeechEngine&) = delete;
    SpeechEngine& operator=(const SpeechEngine&) = delete;

    // Opens the library, its data and the French voice; false with the reason, in a line.
    bool open(QString* whyNot);
    bool isOpen() const { return api_ != nullptr; }
    int sampleRate() const { return sampleRate_; }   // samples per second, mono, 16-bit signed
    // The samples of the text, read at the pace set for pupils. `stopRequested` is asked after
    // every buffer of about a fifth of a second; once it answers true the synthesis ends, empty.
    QByteArray synthesise(const QString& text, const std::function<bool()>& stopRequested = {});

    static constexpr int wordsPerMinute = 150;   // a little slower than the engine's 175

    struct Api;   // the library's entry points

private:
    QString libraryName_;
    const Api* api_ = nullptr;
    int sampleRate_ = 0;
};
