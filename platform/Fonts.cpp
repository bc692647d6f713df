// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The three interface and reading fonts come from the system's font packages. Their files are
// looked up in the usual font folders and registered as faces of a foundry of our own, so the
// drawing does not depend on what the font configuration of the machine prefers.
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QtEndian>
#include <cstring>

#include "platform/TextField.h"

namespace {
struct EmbeddedFont {
    QString assetName;     // what the assets ask for
    QString family;        // the family the files declare
    QString filePrefix;    // files are <prefix>-<style>.otf or .ttf
    QString package;       // where a missing font comes from
};

const QList<EmbeddedFont>& embeddedFonts()
{
    static const QList<EmbeddedFont> list = {
        {QStringLiteral("Dosis"), QStringLiteral("Dosis"), QStringLiteral("Dosis"), QStringLiteral("fonts-dosis")},
        {QStringLiteral("OpenDys"), QStringLiteral("OpenDyslexic"), QStringLiteral("OpenDyslexic"),
         QStringLiteral("fonts-opendyslexic")},
        {QStringLiteral("Andika"), QStringLiteral("Andika"), QStringLiteral("Andika"), QStringLiteral("fonts-sil-andika")},
    };
    return list;
}

QStringList fontFolders()
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::FontsLocation);
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << data + QStringLiteral("/fonts");
    // Where the system's packages put them, should the data folders of this session leave them out.
    folders << QStringLiteral("/usr/local/share/fonts") << QStringLiteral("/usr/share/fonts");
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath() + QStringLiteral("/assets/fonts");
    folders.removeDuplicates();
    return folders;
}

// The upright regular and bold files only: bold text must find a real bold face.
QStringList filesOf(const EmbeddedFont& font, const QStringList& folders)
{
    const QRegularExpression wanted(QStringLiteral("^%1-(Regular|Book|R|Bold|B)\\.(otf|ttf)$")
                                        .arg(QRegularExpression::escape(font.filePrefix)),
                                    QRegularExpression::CaseInsensitiveOption);
    QStringList files;
    QStringList seenNames;
    for (const QString& folder : folders) {
        QDirIterator it(folder, {font.filePrefix + QStringLiteral("*")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QString name = it.fileName();
            if (wanted.match(name).hasMatch() && !seenNames.contains(name, Qt::CaseInsensitive)) {
                seenNames << name;
                files << it.filePath();
            }
        }
    }
    return files;
}

// The vendor our copies of the files declare. A family is often installed more than once under
// one name (OpenDyslexic comes as .otf and as .woff of another build, both "OpenDyslexic Bold",
// and the italics share the family too); as a foundry of their own, our copies are the only
// faces a request for "<family> [PHRS]" can find.
constexpr char ownFoundry[] = "PHRS";

// The font's bytes with the vendor of its OS/2 table set to ours; empty when they are not one
// OpenType or TrueType font with an OS/2 table. Readers do not check table checksums.
QByteArray withOwnVendor(QByteArray data)
{
    constexpr int directoryStart = 12, recordSize = 16, vendorOffset = 58;
    if (data.size() < directoryStart)
        return {};
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const quint32 version = qFromBigEndian<quint32>(bytes);
    if (version != 0x00010000 && version != 0x4F54544F /* OTTO */ && version != 0x74727565 /* true */)
        return {};
    const int tableCount = qFromBigEndian<quint16>(bytes + 4);
    if (data.size() < directoryStart + recordSize * tableCount)
        return {};
    for (int i = 0; i < tableCount; ++i) {
        const uchar* record = bytes + directoryStart + recordSize * i;
        if (std::memcmp(record, "OS/2", 4) != 0)
            continue;
        const quint64 offset = qFromBigEndian<quint32>(record + 8);
        const quint64 length = qFromBigEndian<quint32>(record + 12);
        if (length < vendorOffset + 4 || offset + length > quint64(data.size()))
            return {};
        std::memcpy(data.data() + offset + vendorOffset, ownFoundry, 4);
        return data;
    }
    return {};
}

// Registers our copy of the file; the family it declares, or empty when it is unreadable.
QString registerOwnCopy(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = withOwnVendor(in.readAll());
    if (data.isEmpty())
        return {};
    return QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(data)).value(0);
}

struct LoadedFont {
    QString family;    // what the face is called
    QString request;   // what a QFont asks for to get exactly that face
};

struct LoadedFonts {
    QHash<QString, LoadedFont> byName;   // asset name or family -> the font to draw with
    LoadedFont fallback;
};

LoadedFonts load()
{
    LoadedFonts loaded;
    const QString fallback = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    loaded.fallback = {fallback, fallback};
    const QStringList folders = fontFolders();
    for (const EmbeddedFont& font : embeddedFonts()) {
        QString family;
        for (const QString& file : filesOf(font, folders)) {
            const QString declared = registerOwnCopy(file);
            if (family.isEmpty())
                family = declared;
        }
        LoadedFont entry = loaded.fallback;
        if (!family.isEmpty()) {
            entry = {family, QStringLiteral("%1 [%2]").arg(family, QLatin1String(ownFoundry))};
        } else if (QFontDatabase::hasFamily(font.family)) {
            entry = {font.family, font.family};
        } else {
            qWarning("Font %s not found (it comes with the package %s); texts use %s instead.",
                     qPrintable(font.family), qPrintable(font.package), qPrintable(fallback));
        }
        loaded.byName.insert(font.assetName, entry);
        loaded.byName.insert(font.family, entry);
    }
    return loaded;
}

const LoadedFonts& fonts()
{
    static const LoadedFonts loaded = load();
    return loaded;
}
}

namespace Fonts {

void ensureLoaded() { fonts(); }

QString family(const QString& assetName)
{
    const LoadedFonts& loaded = fonts();
    return loaded.byName.value(assetName, loaded.fallback).family;
}

QFont font(const QString& assetName)
{
    const LoadedFonts& loaded = fonts();
    return QFont(loaded.byName.value(assetName, loaded.fallback).request);
}

}
