// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/logic/Catalogue.h"

#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

namespace {
// Reads an XML list of applications and contact links into a Catalogue, filtering each address on
// the way. readCatalogue walks the children of the root: the links pass through mailAddress or
// webPage, which answer an empty string for text they reject, and titles and descriptions through
// withBreaks. An error met at any point replaces the whole result by a fresh Catalogue with the
// error text, so half a list is not returned.
QString webPage(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const bool web = url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
        && !url.host().isEmpty();
    return web ? url.toString() : QString();
}

QString mailAddress(const QString& text)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}$"));
    const QString mail = text.trimmed();
    return plain.match(mail).hasMatch() ? mail : QString();
}

// Lines written "\n" in the file break the title or description there.
QString withBreaks(QString text)
{
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    return text.trimmed();
}
}

Catalogue readCatalogue(const QByteArray& data)
{
    Catalogue catalogue;
    QXmlStreamReader xml(data);
    const bool root = xml.readNextStartElement() && xml.name() == QLatin1String("apropos");
    // When the reader has already failed, on empty or broken XML, its own message is kept; this
    // one is for a root that was read but bears another name.
    if (!root && !xml.hasError())
        xml.raiseError(QStringLiteral("the root element is not <apropos>"));
    if (root) {
        while (xml.readNextStartElement()) {
            const auto attributes = xml.attributes();
            if (xml.name() == QLatin1String("liens")) {
                catalogue.mail = mailAddress(attributes.value(QLatin1String("mail")).toString());
                catalogue.site = webPage(attributes.value(QLatin1String("site")).toString());
                catalogue.x = webPage(attributes.value(QLatin1String("x")).toString());
                catalogue.bluesky = webPage(attributes.value(QLatin1String("bluesky")).toString());
                // Moves past the end tag of this element; otherwise the next readNextStartElement
                // would meet it, return false and end the loop early.
                xml.skipCurrentElement();
            } else if (xml.name() == QLatin1String("application")) {
                CatalogueApp app;
                app.title = withBreaks(attributes.value(QLatin1String("titre")).toString());
                app.page = webPage(attributes.value(QLatin1String("page")).toString());
                // Reads up to the end tag, so this branch needs no skipCurrentElement. Child
                // elements are dropped with their text instead of raising an error.
                app.description = withBreaks(xml.readElementText(QXmlStreamReader::SkipChildElements));
                // An entry without a title is left out silently and the reading goes on.
                if (!app.title.isEmpty())
                    catalogue.apps.append(app);
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    if (xml.hasError()) {
        catalogue = Catalogue{};
        catalogue.error = xml.errorString();
    }
    return catalogue;
}

QString mailLink(const QString& mail)
{
    return QStringLiteral("mailto:") + mail + QStringLiteral("?subject=Phrasello");
}
