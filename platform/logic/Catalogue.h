// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the about box links to and the catalogue lists: data read from the data folder at
// start-up, not code. An address left empty hides its button; nothing is invented.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct CatalogueApp {
    QString title;          // may hold "\n": two lines on its tile, one on its card
    QString description;    // one or two lines, may hold "\n"
    QString page;           // its home page; empty: no link
};

struct Catalogue {
    QString mail, site, x, bluesky;   // the maker's addresses; empty: the button is hidden
    QList<CatalogueApp> apps;         // tiles a1, a2... in order; the program itself comes last
    QString error;                    // why the file could not be read (the box then shows no links), in French
    QStringList refused;              // the addresses left out and why, in French
};

// Past this length an address is no link a person wrote: it is left out.
constexpr int longestLink = 2000;

// Reads the file's text. The document:
//   <apropos>
//     <liens mail="..." site="..." x="..." bluesky="..."/>
//     <application titre="GCompris" page="https://...">Une description.</application> ...
//   </apropos>
// Only http(s) pages and plain mail addresses of at most longestLink characters are kept.
Catalogue readCatalogue(const QByteArray& data);

// The address a link button opens: "mailto:<mail>?subject=Phrasello", or the page itself.
QString mailLink(const QString& mail);
