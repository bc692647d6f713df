// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/logic/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace {
// Keeps the program's settings in an INI file through one QSettings object, and treats what it
// reads back as text that may hold anything. The constructor opens the file, and moves a damaged
// one out of the way before opening a fresh one at the same path. Numbers and switches are read
// through wholeNumber, yesNo and within, so unusable text ends as a default or is dropped, while
// setters store what they are given. Each game has its own group, opened and closed within one
// call.
constexpr int highestCategory = 16;   // more than any game has; the game keeps only its own

const QString fontKey = QStringLiteral("sentenceFont");
const QString soundKey = QStringLiteral("sound");
const QString fullScreenKey = QStringLiteral("fullScreen");

bool knownGame(const QString& game)
{
    static const QRegularExpression pattern(QStringLiteral("^([1-5]|duel1|duel4)$"));
    return pattern.match(game).hasMatch();
}

// A whole number written as such, or nothing.
std::optional<int> wholeNumber(const QVariant& value)
{
    bool ok = false;
    const int n = value.toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Other spellings such as "1" or "yes" give nothing, so the caller's default applies.
std::optional<bool> yesNo(const QVariant& value)
{
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return std::nullopt;
}

int within(const QVariant& value, std::initializer_list<int> allowed, int fallback)
{
    const std::optional<int> n = wholeNumber(value);
    return n && std::find(allowed.begin(), allowed.end(), *n) != allowed.end() ? *n : fallback;
}

// A file QSettings cannot parse, or one that holds bytes no settings file has (a NUL, a
// truncated write of another file).
bool unreadable(const QString& path, const QSettings& settings)
{
    if (settings.status() == QSettings::FormatError)
        return true;
    QFile file(path);
    // A file that cannot be opened does not count as damaged, so the constructor leaves it in
    // place.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Invalid UTF-8 decodes to the replacement character, so one search finds it. Only the first
    // 64 KiB are examined.
    const QByteArray head = file.read(64 * 1024);
    return head.contains('\0') || QString::fromUtf8(head).contains(QChar::ReplacementCharacter);
}
}

QString SettingsStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/phrasello/phrasello.conf");
}

SettingsStore::SettingsStore(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (QFileInfo::exists(path) && unreadable(path, *settings_)) {
        // The QSettings object goes first so that none is attached to the file while it is moved.
        settings_.reset();
        damagedCopy_ = path + QStringLiteral(".abime");
        // QFile::rename does not overwrite, so an earlier copy must go first; only the latest
        // damaged file is kept.
        QFile::remove(damagedCopy_);
        if (!QFile::rename(path, damagedCopy_))
            QFile::remove(path);
        settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
    }
}

// Defined here because unique_ptr needs the complete QSettings type to delete it, and the header
// only declares that class.
SettingsStore::~SettingsStore() = default;

QString SettingsStore::damageMessage() const
{
    if (!wasDamaged())
        return {};
    return QStringLiteral("Le fichier des réglages était abîmé : Phrasello reprend les réglages de départ. "
                          "L'ancien fichier est gardé sous %1.")
        .arg(damagedCopy_);
}

SentenceFont SettingsStore::sentenceFont() const
{
    return settings_->value(fontKey).toString() == QLatin1String("opendyslexic") ? SentenceFont::OpenDyslexic
                                                                                  : SentenceFont::Andika;
}

void SettingsStore::setSentenceFont(SentenceFont font)
{
    settings_->setValue(fontKey, font == SentenceFont::OpenDyslexic ? QStringLiteral("opendyslexic")
                                                                    : QStringLiteral("andika"));
}

bool SettingsStore::soundOn() const
{
    return yesNo(settings_->value(soundKey)).value_or(true);
}

void SettingsStore::setSoundOn(bool on)
{
    settings_->setValue(soundKey, on);
}

bool SettingsStore::fullScreen() const
{
    return yesNo(settings_->value(fullScreenKey)).value_or(true);
}

void SettingsStore::setFullScreen(bool on)
{
    settings_->setValue(fullScreenKey, on);
}

std::optional<GameOptions> SettingsStore::lastOptions(const QString& game) const
{
    // childGroups lists the groups below the current one, so this works only with no group open,
    // which is why each beginGroup here is matched by an endGroup. A missing group means no
    // options were stored, which differs from stored defaults.
    if (!knownGame(game) || !settings_->childGroups().contains(QStringLiteral("game-") + game))
        return std::nullopt;
    settings_->beginGroup(QStringLiteral("game-") + game);
    const GameOptions defaults;
    GameOptions options;
    options.questions = within(settings_->value(QStringLiteral("questions")), {5, 10, 15, 20}, defaults.questions);
    options.delayChoice = within(settings_->value(QStringLiteral("delay")), {1, 2, 3, 4}, defaults.delayChoice);
    options.level = within(settings_->value(QStringLiteral("level")), {1, 2}, defaults.level);
    const QStringList written = settings_->value(QStringLiteral("categories")).toStringList();
    for (const QString& item : written) {
        const std::optional<int> n = wholeNumber(item);
        // Repeats and out-of-range numbers are dropped and the first order is kept: "3", "3",
        // "20", "x", "1" gives 3 and 1.
        if (n && *n >= 1 && *n <= highestCategory && !options.categories.contains(*n))
            options.categories.append(*n);
    }
    settings_->endGroup();
    return options;
}

// Values are stored unchecked; lastOptions filters them when reading. An unknown game is ignored,
// so it never creates a group.
void SettingsStore::setLastOptions(const QString& game, const GameOptions& options)
{
    if (!knownGame(game))
        return;
    settings_->beginGroup(QStringLiteral("game-") + game);
    settings_->setValue(QStringLiteral("questions"), options.questions);
    settings_->setValue(QStringLiteral("delay"), options.delayChoice);
    settings_->setValue(QStringLiteral("level"), options.level);
    QStringList categories;
    for (int c : options.categories)
        categories << QString::number(c);
    // Written as a list even when empty or single, so that it reads back as a list.
    settings_->setValue(QStringLiteral("categories"), categories.isEmpty() ? QVariant(QStringList()) : QVariant(categories));
    settings_->endGroup();
}

bool SettingsStore::save()
{
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}
