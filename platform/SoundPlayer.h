// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays a named sound once, from its start, over any still playing; never stopped.
// Remembers what was played, in order, for tests and the automation mode.
// Muted, it plays nothing; without an audio device it plays nothing, after one warning.
#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

class QSoundEffect;

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    SoundPlayer(const QString& soundsDir, bool muted, QObject* parent = nullptr);
    ~SoundPlayer() override;
    void play(const QString& name);
    // The pupil's or teacher's mute (Ctrl+M): what is played is still remembered.
    void setSilenced(bool silenced) { silenced_ = silenced; }
    bool silenced() const { return silenced_; }
    bool muted() const { return muted_; }     // nothing is ever heard: recorded only, or no output
    QStringList takePlayed();                 // the names played since the last call
    const QStringList& played() const { return played_; }

private:
    QString dir_;
    bool muted_;                              // also set when the machine has no audio output
    bool silenced_ = false;
    QSet<QString> missing_;                   // names already reported as missing
    QHash<QString, QList<QSoundEffect*>> voices_;
    QStringList played_;
    QStringList sinceLastTake_;
};
