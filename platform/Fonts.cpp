// The three interface and reading fonts come from the system's font packages. Their files are
// looked up in the usual font folders and registered by file, so the drawing does not depend on
// what the font configuration of the machine prefers.
#include <QCoreApplication>
#include <QDirIterator>
#include <QFontDatabase>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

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

struct LoadedFonts {
    QHash<QString, QString> familyOf;   // asset name -> family to draw with
    QString fallback;
};

LoadedFonts load()
{
    LoadedFonts loaded;
    loaded.fallback = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    const QStringList folders = fontFolders();
    for (const EmbeddedFont& font : embeddedFonts()) {
        QString family;
        for (const QString& file : filesOf(font, folders)) {
            const int id = QFontDatabase::addApplicationFont(file);
            if (id >= 0 && family.isEmpty())
                family = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        if (family.isEmpty() && QFontDatabase::hasFamily(font.family))
            family = font.family;
        if (family.isEmpty()) {
            qWarning("Font %s not found (it comes with the package %s); texts use %s instead.",
                     qPrintable(font.family), qPrintable(font.package), qPrintable(loaded.fallback));
            family = loaded.fallback;
        }
        loaded.familyOf.insert(font.assetName, family);
        loaded.familyOf.insert(font.family, family);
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
    return loaded.familyOf.value(assetName, loaded.fallback);
}

}
