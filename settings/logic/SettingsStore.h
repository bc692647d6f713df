// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings kept from one run to the next, in the user's config folder: the sentences' font,
// the sound, full screen or a window, and each game's last options. Every value is read back
// checked: a value out of its range, of the wrong type or missing gives its default, and a file
// that cannot be read as settings at all is set aside (kept beside, never lost) and the program
// starts again from the defaults.
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class QSettings;

enum class SentenceFont { Andika, OpenDyslexic };

// A game's options as the pupil last chose them on its panel.
struct GameOptions {
    int questions = 10;          // 5, 10, 15 or 20
    int delayChoice = 1;         // the delay box's button, 1 (none) to 4
    int level = 1;               // 1 or 2
    QList<int> categories;       // chosen categories, numbered from 1 as in the banks' folders
    bool operator==(const GameOptions&) const = default;
};

class SettingsStore {
public:
    // The file phrasello/phrasello.conf of the user's config folder.
    static QString defaultPath();
    explicit SettingsStore(const QString& path = defaultPath());
    ~SettingsStore();

    // Set when the file could not be read as settings; it was moved to damagedCopy().
    bool wasDamaged() const { return !damagedCopy_.isEmpty(); }
    QString damagedCopy() const { return damagedCopy_; }
    // The French line the program logs when it set a damaged file aside; empty otherwise.
    QString damageMessage() const;

    SentenceFont sentenceFont() const;
    void setSentenceFont(SentenceFont font);
    bool soundOn() const;
    void setSoundOn(bool on);
    bool fullScreen() const;
    void setFullScreen(bool on);
    // game: "1" to "5", "duel1" or "duel4". Unset until the game's options were once validated.
    std::optional<GameOptions> lastOptions(const QString& game) const;
    void setLastOptions(const QString& game, const GameOptions& options);

    // Written to disk now (it also is when the store goes); false when the file cannot be written.
    bool save();

private:
    std::unique_ptr<QSettings> settings_;
    QString damagedCopy_;
};
