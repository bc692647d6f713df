// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The about box's links and the catalogue's rows, read from their data file.
#include <QtTest>

#include "app/logic/Catalogue.h"

class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void rowsAndLinksAreRead()
    {
        const Catalogue c = readCatalogue(
            "<apropos><liens mail='prof@ecole.fr' site='https://exemple.fr/' x='' bluesky='javascript:alert(1)'/>"
            "<application titre='Deux\\nlignes' page='https://a.example/'>Une\\nphrase.</application>"
            "<!-- un commentaire --><application titre='Sans page'>Rien.</application>"
            "<application titre='' page='https://b.example/'>Sans titre, ignorée.</application></apropos>");
        QVERIFY(c.error.isEmpty());
        QCOMPARE(c.mail, QString("prof@ecole.fr"));
        QCOMPARE(c.site, QString("https://exemple.fr/"));
        QVERIFY(c.x.isEmpty());
        QVERIFY2(c.bluesky.isEmpty(), "only web pages are links");
        QCOMPARE(c.apps.size(), 2);
        QCOMPARE(c.apps[0].title, QString("Deux\nlignes"));
        QCOMPARE(c.apps[0].description, QString("Une\nphrase."));
        QCOMPARE(c.apps[1].page, QString());
        QCOMPARE(mailLink(c.mail), QString("mailto:prof@ecole.fr?subject=Phrasello"));
    }

    void aBrokenFileGivesNoRowsAndSaysWhy()
    {
        const Catalogue c = readCatalogue("<apropos><application titre='A'>x</apropos>");
        QVERIFY(!c.error.isEmpty());
        QVERIFY(c.apps.isEmpty());
    }

    void theShippedFileEndsWithPhraselloAndInventsNoAddress()
    {
        QFile file(QStringLiteral(PHRASELLO_SOURCE_DIR) + QStringLiteral("/dataPhrasello/apropos.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const Catalogue c = readCatalogue(file.readAll());
        QVERIFY(c.error.isEmpty());
        QVERIFY(c.apps.size() >= 2);
        QCOMPARE(c.apps.last().title, QString("Phrasello"));
        QVERIFY(c.mail.isEmpty() && c.site.isEmpty() && c.x.isEmpty() && c.bluesky.isEmpty());
        for (const CatalogueApp& app : c.apps.mid(0, c.apps.size() - 1))
            QVERIFY2(app.page.startsWith("https://"), qPrintable(app.title));
    }
};

QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
