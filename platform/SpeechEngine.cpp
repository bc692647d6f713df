// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SpeechEngine.h"

#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <espeak-ng/espeak_ng.h>

namespace {

constexpr int bufferMilliseconds = 200;   // how often the synthesis asks whether to go on

// What one synthesis gathers; the engine hands it back to the callback.
struct Gathered {
    QByteArray samples;
    const std::function<bool()>* stopRequested = nullptr;
    bool stopped = false;
};

int gather(short* wave, int count, espeak_EVENT* events)
{
    auto* into = events ? static_cast<Gathered*>(events->user_data) : nullptr;
    if (!into)
        return 0;
    if (*into->stopRequested && (*into->stopRequested)()) {
        into->stopped = true;
        return 1;   // ends the synthesis
    }
    if (wave && count > 0)
        into->samples.append(reinterpret_cast<const char*>(wave), qsizetype(count) * qsizetype(sizeof(short)));
    return 0;
}

}

// The library's entry points, found by name once it is open.
struct SpeechEngine::Api {
    decltype(&espeak_ng_InitializePath) initializePath = nullptr;
    decltype(&espeak_ng_Initialize) initialize = nullptr;
    decltype(&espeak_ng_InitializeOutput) initializeOutput = nullptr;
    decltype(&espeak_ng_GetSampleRate) sampleRate = nullptr;
    decltype(&espeak_ng_SetVoiceByName) setVoice = nullptr;
    decltype(&espeak_ng_SetParameter) setParameter = nullptr;
    decltype(&espeak_SetSynthCallback) setCallback = nullptr;
    decltype(&espeak_ng_Synthesize) synthesize = nullptr;
    decltype(&espeak_ng_GetStatusCodeMessage) message = nullptr;
    decltype(&espeak_ng_ClearErrorContext) clearContext = nullptr;

    bool resolve(QLibrary& lib)
    {
        const auto find = [&lib](auto& slot, const char* name) {
            slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(lib.resolve(name));
            return slot != nullptr;
        };
        return find(initializePath, "espeak_ng_InitializePath") && find(initialize, "espeak_ng_Initialize")
            && find(initializeOutput, "espeak_ng_InitializeOutput") && find(sampleRate, "espeak_ng_GetSampleRate")
            && find(setVoice, "espeak_ng_SetVoiceByName") && find(setParameter, "espeak_ng_SetParameter")
            && find(setCallback, "espeak_SetSynthCallback") && find(synthesize, "espeak_ng_Synthesize")
            && find(message, "espeak_ng_GetStatusCodeMessage")
            && find(clearContext, "espeak_ng_ClearErrorContext");
    }

    QString describe(espeak_ng_STATUS status) const
    {
        char text[256] = {};
        message(status, text, sizeof text);
        return QString::fromLocal8Bit(text);
    }
};

namespace {

// The library keeps global state, and its terminate call hangs once it has been initialised a
// second time: each library is opened once for the life of the process, and left open.
struct OpenedLibrary {
    QLibrary library;
    SpeechEngine::Api api;
    bool ok = false;
    QString whyNot;
    int sampleRate = 0;
};

QMutex& engineMutex()
{
    static QMutex mutex;
    return mutex;
}

}

SpeechEngine::SpeechEngine(const QString& library) : libraryName_(library) {}

SpeechEngine::~SpeechEngine() = default;

// Called with the engine's mutex held.
static OpenedLibrary* openOnce(const QString& name)
{
    // Never freed, nor destroyed at exit: the library stays loaded until the process ends.
    static auto* opened = new QHash<QString, OpenedLibrary*>;
    if (OpenedLibrary* known = opened->value(name))
        return known;
    auto* lib = new OpenedLibrary;
    opened->insert(name, lib);
    lib->library.setFileName(name);
    const auto fail = [lib](const QString& reason) {
        lib->whyNot = reason;
        return lib;
    };
    if (!lib->library.load())
        return fail(QStringLiteral("no speech engine (%1)").arg(lib->library.errorString()));
    SpeechEngine::Api& api = lib->api;
    if (!api.resolve(lib->library))
        return fail(QStringLiteral("%1 lacks the functions Phrasello calls").arg(lib->library.fileName()));
    // The espeak_ng_ calls report a missing data folder; the older espeak_Initialize ends the process.
    api.initializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = api.initialize(&context);
    api.clearContext(&context);
    if (status != ENS_OK)
        return fail(QStringLiteral("the speech engine's data cannot be read (%1)").arg(api.describe(status)));
    status = api.initializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, bufferMilliseconds, nullptr);
    if (status == ENS_OK)
        status = api.setVoice("fr");
    if (status != ENS_OK)
        return fail(QStringLiteral("the speech engine has no French voice (%1)").arg(api.describe(status)));
    api.setParameter(espeakRATE, SpeechEngine::wordsPerMinute, 0);
    api.setCallback(gather);
    lib->sampleRate = api.sampleRate();
    lib->ok = true;
    return lib;
}

bool SpeechEngine::open(QString* whyNot)
{
    const QMutexLocker lock(&engineMutex());
    const OpenedLibrary* lib = openOnce(libraryName_);
    if (!lib->ok) {
        if (whyNot)
            *whyNot = lib->whyNot;
        return false;
    }
    api_ = &lib->api;
    sampleRate_ = lib->sampleRate;
    return true;
}

QByteArray SpeechEngine::synthesise(const QString& text, const std::function<bool()>& stopRequested)
{
    if (!api_ || text.trimmed().isEmpty())
        return {};
    const QMutexLocker lock(&engineMutex());
    const QByteArray utf8 = text.toUtf8();
    Gathered gathered;
    gathered.stopRequested = &stopRequested;
    api_->synthesize(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                     &gathered);
    return gathered.stopped ? QByteArray() : gathered.samples;
}
