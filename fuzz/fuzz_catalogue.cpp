// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the about box's apropos.xml: read without a crash, and nothing but a web page of
// a bounded length or a plain mail address ever becomes a link the system would open.
#include <QUrl>
#include <cstddef>
#include <cstdint>

#include "platform/logic/Catalogue.h"

namespace {
bool safePage(const QString& page)
{
    if (page.isEmpty())
        return true;
    const QUrl url(page);
    return page.size() <= longestLink && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
        && !url.host().isEmpty();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Catalogue catalogue = readCatalogue(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!catalogue.error.isEmpty() && (!catalogue.apps.isEmpty() || !catalogue.site.isEmpty()))
        __builtin_trap();   // a file that does not read gives nothing at all
    for (const QString& page : {catalogue.site, catalogue.x, catalogue.bluesky})
        if (!safePage(page))
            __builtin_trap();
    for (const CatalogueApp& app : catalogue.apps)
        if (!safePage(app.page) || app.title.isEmpty())
            __builtin_trap();
    if (catalogue.mail.size() > longestLink || catalogue.mail.contains(QLatin1Char('?'))
        || catalogue.mail.contains(QLatin1Char(':')))
        __builtin_trap();   // nothing may add a header or a scheme to the mailto: link
    return 0;
}
