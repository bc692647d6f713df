// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The voice's costs: opening the engine, and synthesising a question's sentence and a rule card
// against the time they take to hear. With a file name, the sentence is written there as WAV to
// be listened to.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>
#include <cstdio>

#include "platform/SpeechEngine.h"
#include "voice/logic/SpokenText.h"

namespace {
// The header goes out complete before the samples, since their size is already known. The samples
// are written unchanged, so they must already be 16-bit mono PCM. A path that can't be opened
// leaves no file and no message.
void writeWav(const QString& path, const QByteArray& samples, int rate)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    // WAV numbers are little-endian on every machine; v is a copy, so it can be swapped in place.
    const auto u32 = [&file](quint32 v) { v = qToLittleEndian(v); file.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&file](quint16 v) { v = qToLittleEndian(v); file.write(reinterpret_cast<const char*>(&v), 2); };
    file.write("RIFF");
    // Counts the bytes after this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // chunk's header, then the samples.
    u32(36 + quint32(samples.size()));
    file.write("WAVEfmt ");
    // In order: chunk length, PCM, one channel, samples a second, bytes a second, bytes a sample,
    // bits a sample.
    u32(16); u16(1); u16(1); u32(quint32(rate)); u32(quint32(rate) * 2); u16(2); u16(16);
    file.write("data");
    u32(quint32(samples.size()));
    file.write(samples);
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    SpeechEngine engine;
    QString why;
    if (!engine.open(&why)) {
        std::printf("no voice: %s\n", qPrintable(why));
        return 1;
    }
    std::printf("open: %.1f ms\n", timer.nsecsElapsed() / 1e6);
    const QStringList texts{
        spokenText(QStringLiteral("Au fond de la grotte, les archéologues découvrirent +un coffre rempli de pièces d'or+.")),
        spokenText(QStringLiteral("Il y a bien un COD... je l'ai affiché en orange. Le COD complète le verbe sans "
                                  "préposition : il désigne ce sur quoi porte l'action. Pose la question « quoi ? » "
                                  "ou « qui ? » juste après le verbe. Exemple : Mon voisin répare sa vieille moto."))};
    QByteArray first;
    for (const QString& text : texts) {
        timer.restart();
        const QByteArray samples = engine.synthesise(text);
        const double ms = timer.nsecsElapsed() / 1e6;
        // Two bytes a sample on one channel: 88,200 bytes at 22,050 Hz last 2 s, and made in 100
        // ms they print as 20 x.
        const double heard = double(samples.size()) / 2 / engine.sampleRate();
        std::printf("%zu characters: synthesised in %.1f ms, %.2f s to hear (%.0f x real time)\n",
                    size_t(text.size()), ms, heard, heard * 1000 / ms);
        // An empty result is passed over, so the rule card is kept if the sentence gave no sound.
        if (first.isEmpty())
            first = samples;
    }
    if (argc > 1)
        writeWav(QString::fromLocal8Bit(argv[1]), first, engine.sampleRate());
    return 0;
}
