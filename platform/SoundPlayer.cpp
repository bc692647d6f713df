// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SoundPlayer.h"

#include <QAudioDevice>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {
// Voices of one sound that may overlap; a further play while all of them sound is dropped,
// since a sound once started is never cut.
constexpr int voicesPerSound = 4;

bool isFree(const QSoundEffect* voice)
{
    return voice->status() == QSoundEffect::Ready && !voice->isPlaying();
}
}

SoundPlayer::SoundPlayer(const QString& soundsDir, bool muted, QObject* parent)
    : QObject(parent), dir_(soundsDir), muted_(muted)
{
    if (!muted_ && QMediaDevices::defaultAudioOutput().isNull()) {
        qWarning("No audio output device: Phrasello plays no sound.");
        muted_ = true;
    }
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::play(const QString& name)
{
    played_.append(name);
    sinceLastTake_.append(name);
    if (muted_ || silenced_)
        return;
    QList<QSoundEffect*>& voices = voices_[name];
    for (QSoundEffect* voice : voices)
        if (isFree(voice)) {
            voice->play();
            return;
        }
    if (voices.size() >= voicesPerSound)
        return;
    const QString file = QDir(dir_).filePath(name + QStringLiteral(".wav"));
    if (!QFileInfo::exists(file)) {
        if (!missing_.contains(name)) {
            missing_.insert(name);
            qWarning("Sound not found: %s", qPrintable(name));
        }
        return;
    }
    auto* voice = new QSoundEffect(this);
    voice->setSource(QUrl::fromLocalFile(file));
    voice->play();                 // starts as soon as the file is loaded
    voices.append(voice);
}

QStringList SoundPlayer::takePlayed()
{
    QStringList names;
    names.swap(sinceLastTake_);
    return names;
}
