// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The voice: a real synthesis that can be heard and lasts as long as reading takes, a stop that
// ends it, and a program that goes on without an engine.
#include <QtTest>
#include <cmath>

#include "platform/SpeechEngine.h"
#include "platform/Voice.h"
#include "voice/logic/SpokenText.h"

namespace {

const char noEngine[] = "no speech engine on this machine: setup.sh installs libespeak-ng1 and espeak-ng-data";

double secondsOf(const QByteArray& samples, int rate)
{
    return double(samples.size()) / sizeof(qint16) / rate;
}

// Root mean square of the samples, 0 to 32767.
double loudness(const QByteArray& samples)
{
    const auto* values = reinterpret_cast<const qint16*>(samples.constData());
    const qsizetype count = samples.size() / qsizetype(sizeof(qint16));
    double sum = 0;
    for (qsizetype i = 0; i < count; ++i)
        sum += double(values[i]) * values[i];
    return count ? std::sqrt(sum / count) : 0;
}

}

class TestVoice : public QObject {
    Q_OBJECT
private slots:
    void aSentenceIsReadAudiblyAtAReadingPace()
    {
        SpeechEngine engine;
        QString why;
        if (!engine.open(&why))
            QSKIP(qPrintable(QStringLiteral("%1 (%2)").arg(QLatin1String(noEngine), why)));
        QVERIFY(engine.sampleRate() >= 8000);
        // Eight words: at 150 words a minute, about three seconds with the pauses.
        const QByteArray samples = engine.synthesise(spokenText("Le petit chat +dort+ au soleil, près du puits."));
        const double seconds = secondsOf(samples, engine.sampleRate());
        QVERIFY2(seconds > 1.5 && seconds < 6, qPrintable(QString::number(seconds)));
        QVERIFY2(loudness(samples) > 1000, qPrintable(QString::number(loudness(samples))));
        // A longer text takes longer: the engine reads what it is given, not a fixed sound.
        const QByteArray longer = engine.synthesise(QStringLiteral("Le petit chat dort au soleil, près du puits, "
                                                                   "pendant que sa mère guette les oiseaux du verger."));
        QVERIFY(secondsOf(longer, engine.sampleRate()) > seconds + 1.5);
    }

    void aStopEndsTheSynthesis()
    {
        SpeechEngine engine;
        QString why;
        if (!engine.open(&why))
            QSKIP(noEngine);
        int asked = 0;
        const QByteArray samples = engine.synthesise(QString(40, QLatin1Char('x')).replace(QLatin1Char('x'), "Bonjour. "),
                                                     [&asked] { return ++asked > 2; });
        QVERIFY(samples.isEmpty());
        QCOMPARE(asked, 3);
        QVERIFY(engine.synthesise(QStringLiteral("  ")).isEmpty());
    }

    void withoutAnEngineNothingIsReadAndNothingStalls()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No voice: no speech engine")));
        Voice voice(QStringLiteral("libno-such-speech-engine.so.9"));
        QVERIFY(!voice.available());
        QSignalSpy known(&voice, &Voice::availabilityKnown);
        QTRY_VERIFY(voice.known());
        QCOMPARE(known.count(), 1);
        QCOMPARE(known.first().first().toBool(), false);
        QVERIFY(!voice.available());
        QVERIFY(voice.unavailableReason().contains(QStringLiteral("libno-such-speech-engine")));
        voice.speak(QStringLiteral("Le chat dort."));
        QVERIFY(!voice.speaking());
        QCOMPARE(voice.spoken(), QStringList{QStringLiteral("Le chat dort.")});
    }

    void speakAndStopRecordWhatWasSent()
    {
        Voice voice;
        QTRY_VERIFY(voice.known());
        if (!voice.available())
            QSKIP(noEngine);
        QSignalSpy speaking(&voice, &Voice::speakingChanged);
        voice.speak(QStringLiteral("Un texte assez long pour être coupé avant sa fin, puis un autre."));
        QVERIFY(voice.speaking());
        voice.stop();
        QVERIFY(!voice.speaking());
        voice.speak(QStringLiteral("Le chat dort."));
        voice.speak(QStringLiteral("  "));   // only stops
        voice.speak(QStringLiteral("Il pleut."));
        QVERIFY(voice.speaking());
        // With an audio output it ends when heard, without one once synthesised.
        QTRY_VERIFY_WITH_TIMEOUT(!voice.speaking(), 15000);
        QCOMPARE(speaking.count() % 2, 0);
        QCOMPARE(voice.takeSpoken(), (QStringList{QStringLiteral("Un texte assez long pour être coupé avant sa fin, puis un "
                                                                 "autre."),
                                                  QStringLiteral("Le chat dort."), QStringLiteral("Il pleut.")}));
        QVERIFY(voice.takeSpoken().isEmpty());
        QCOMPARE(voice.spoken().size(), 3);
    }
};

QTEST_MAIN(TestVoice)
#include "tst_voice.moc"
