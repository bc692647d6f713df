// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "carnet/logic/ServerAddress.h"

#include <QUrl>
#include <QUrlQuery>

namespace {
// Recognises and reads the address of a PostgreSQL server, then turns it into text for display or
// into connection options for the driver. Parsing stops at the first problem and returns a French
// message with a blank address, so callers must look at ok before using the address. The checks go
// from the whole to the details: form, password, required parts, then query settings.
ServerAddressParse refused(const QString& why)
{
    return {false, {}, why};
}

// How long a tablet waits for a server that does not answer before it plays on offline.
constexpr int connectTimeoutSeconds = 3;
} // namespace

QString ServerAddress::display() const
{
    // sslMode is left out, so parsing this text again gives the default mode.
    return QStringLiteral("postgresql://%1@%2:%3/%4").arg(user, host).arg(port).arg(database);
}

QString ServerAddress::connectOptions() const
{
    // A server that vanishes (switched off, cable pulled) is noticed in seconds, not when TCP gives up.
    return QStringLiteral("sslmode=%1;connect_timeout=%2;keepalives_idle=10;keepalives_interval=3;keepalives_count=3;"
                          "tcp_user_timeout=%3")
        .arg(sslMode).arg(connectTimeoutSeconds).arg(connectTimeoutSeconds * 3000);
}

bool isServerLocation(const QString& location)
{
    return location.startsWith(QLatin1String("postgresql://")) || location.startsWith(QLatin1String("postgres://"));
}

ServerAddressParse parseServerAddress(const QString& location)
{
    // Strict mode makes a malformed address invalid instead of letting QUrl repair it.
    const QUrl url(location, QUrl::StrictMode);
    if (!isServerLocation(location) || !url.isValid())
        return refused(QStringLiteral("Adresse du serveur illisible : écrivez postgresql://compte@serveur/base."));
    if (!url.password().isEmpty())
        return refused(QStringLiteral("Le mot de passe ne s'écrit pas dans l'adresse : il va dans le fichier ~/.pgpass."));
    ServerAddress address;
    address.user = url.userName();
    address.host = url.host();
    // 5432 applies when the address names no port.
    address.port = url.port(5432);
    // Drops the leading slash: "/base" becomes "base". A further slash, as in "/a/b", is refused
    // below.
    address.database = url.path().mid(1);
    if (address.user.isEmpty() || address.host.isEmpty() || address.database.isEmpty() || address.database.contains(u'/'))
        return refused(QStringLiteral("Adresse du serveur incomplète : écrivez postgresql://compte@serveur/base."));
    const QUrlQuery query(url);
    // Without a query the loop doesn't run and sslMode stays "prefer". A mode outside the four,
    // such as "disable", is refused; if the key is repeated, the last value holds.
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key != QLatin1String("sslmode"))
            return refused(QStringLiteral("Réglage inconnu dans l'adresse du serveur : « %1 ».").arg(key));
        if (value != QLatin1String("prefer") && value != QLatin1String("require")
            && value != QLatin1String("verify-ca") && value != QLatin1String("verify-full"))
            return refused(QStringLiteral("sslmode vaut prefer, require, verify-ca ou verify-full, pas « %1 ».").arg(value));
        address.sslMode = value;
    }
    return {true, address, {}};
}
