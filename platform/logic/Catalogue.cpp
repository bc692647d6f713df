// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/logic/Catalogue.h"

#include <QLocale>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

namespace {
// An address that is not kept is told, unless the author left it empty on purpose.
class Addresses {
public:
    // Keeps a reference, so the list must outlive this object; refusals land directly in the
    // catalogue being read.
    explicit Addresses(QStringList& refused) : refused_(refused) {}

    QString webPage(const QString& text, const QString& where)
    {
        const QString written = text.trimmed();
        if (!fits(written, where))
            return {};
        // Strict parsing makes a malformed address invalid where the tolerant mode would try to
        // repair it. A bare host name parses, but has no scheme and is refused below.
        const QUrl url(written, QUrl::StrictMode);
        const bool web = url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
            && !url.host().isEmpty();
        if (!web)
            refused_.append(QStringLiteral("%1 n'est pas l'adresse d'une page web (http:// ou https://) : le jeu n'en "
                                           "fait pas un lien")
                                .arg(where));
        return web ? url.toString() : QString();
    }

    QString mailAddress(const QString& text, const QString& where)
    {
        // The pattern admits neither "?" nor "&", so the address cannot bring a query of its own
        // ahead of the one mailLink() appends.
        static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}$"));
        const QString mail = text.trimmed();
        if (!fits(mail, where))
            return {};
        if (!plain.match(mail).hasMatch()) {
            refused_.append(QStringLiteral("%1 n'est pas une adresse de courriel : le jeu n'en fait pas un lien").arg(where));
            return {};
        }
        return mail;
    }

private:
    // False means the caller must return an empty string. An empty text gives it silently; a text
    // of 2001 characters gives it with a message, while 2000 still pass.
    bool fits(const QString& written, const QString& where)
    {
        if (written.isEmpty())
            return false;
        if (written.size() <= longestLink)
            return true;
        refused_.append(QStringLiteral("%1 compte %2 signes, plus que les %3 permis : le jeu n'en fait pas un lien")
                            .arg(where, QLocale(QLocale::French).toString(written.size()),
                                 QLocale(QLocale::French).toString(longestLink)));
        return false;
    }

    QStringList& refused_;
};

// Lines written "\n" in the file break the title or description there.
QString withBreaks(QString text)
{
    // Replaces the two characters backslash and n by one line break. Trimming comes afterwards, so
    // a break written at either end disappears too.
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    return text.trimmed();
}
}

Catalogue readCatalogue(const QByteArray& data)
{
    Catalogue catalogue;
    Addresses addresses(catalogue.refused);
    QXmlStreamReader xml(data);
    const bool root = xml.readNextStartElement() && xml.name() == QLatin1String("apropos");
    // Raised only if the parser has no error of its own, which would be the more precise one to
    // report.
    if (!root && !xml.hasError())
        xml.raiseError(QStringLiteral("l'élément racine doit être <apropos>"));
    if (root) {
        // Ends at the root's closing tag or at an error. Each branch must consume its element up
        // to the end tag, or the next turn would step into its children.
        while (xml.readNextStartElement()) {
            const auto attributes = xml.attributes();
            if (xml.name() == QLatin1String("liens")) {
                // A missing attribute reads as empty and so is not reported as refused. A second
                // <liens> would replace all four addresses.
                catalogue.mail = addresses.mailAddress(attributes.value(QLatin1String("mail")).toString(),
                                                       QStringLiteral("le courriel de <liens>"));
                catalogue.site = addresses.webPage(attributes.value(QLatin1String("site")).toString(),
                                                   QStringLiteral("le site de <liens>"));
                catalogue.x = addresses.webPage(attributes.value(QLatin1String("x")).toString(),
                                                QStringLiteral("le lien x de <liens>"));
                catalogue.bluesky = addresses.webPage(attributes.value(QLatin1String("bluesky")).toString(),
                                                      QStringLiteral("le lien bluesky de <liens>"));
                xml.skipCurrentElement();
            } else if (xml.name() == QLatin1String("application")) {
                CatalogueApp app;
                app.title = withBreaks(attributes.value(QLatin1String("titre")).toString());
                // Done before readElementText(), which moves the reader on and would make the line
                // number that of the closing tag.
                app.page = addresses.webPage(attributes.value(QLatin1String("page")).toString(),
                                             QStringLiteral("la page de l'application de la ligne %1").arg(xml.lineNumber()));
                app.description = withBreaks(xml.readElementText(QXmlStreamReader::SkipChildElements));
                // An application without a title is dropped, though a refusal of its page stays in
                // the list.
                if (!app.title.isEmpty())
                    catalogue.apps.append(app);
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    if (xml.hasError()) {
        const QString what = xml.error() == QXmlStreamReader::PrematureEndOfDocumentError
            ? QStringLiteral("le fichier s'arrête avant que toutes ses balises soient fermées")
            : QStringLiteral("le XML est mal formé à cet endroit");
        // A custom error is the wrong root raised above, whose text is already complete; the
        // parser's own errors get a French sentence with the position.
        const QString error = xml.error() == QXmlStreamReader::CustomError
            ? xml.errorString()
            : QStringLiteral("le fichier n'est pas du XML correct à la ligne %1, colonne %2 : %3")
                  .arg(xml.lineNumber())
                  .arg(xml.columnNumber())
                  .arg(what);
        // Discards the links, applications and refusals read before the error, so a broken file
        // never yields half a catalogue.
        catalogue = Catalogue{};
        catalogue.error = error;
    }
    return catalogue;
}

QString mailLink(const QString& mail)
{
    return QStringLiteral("mailto:") + mail + QStringLiteral("?subject=Phrasello");
}
