// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The about box's links and the catalogue's rows, read from their data file.
#include <QtTest>

#include "platform/logic/Catalogue.h"

// Feeds XML to readCatalogue and checks where each kind of flaw ends up. Malformed XML or a wrong
// root fills the error and leaves no rows. An address that cannot be used is left blank and told
// in the refused list, while the rest of the file is still read. Inputs are written inline except
// in the last test, which opens the catalogue in the source tree, so editing that file can make it
// fail.
class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void rowsAndLinksAreRead()
    {
        // The doubled backslash puts a backslash and an n in the XML, which the reader turns into
        // a real line break in titles and descriptions. Of the three applications, the one with an
        // empty title is dropped, while the one without a page is kept.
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

    void aBrokenFileGivesNoRowsAndSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("said");
        // Column 34 is the end of the mismatched closing tag: the opening tag takes 23 signs, the
        // x one, and </apropos> ten.
        QTest::newRow("element never closed") << QByteArray("<apropos>\n<application titre='A'>x</apropos>")
                                              << "à la ligne 2, colonne 34 : le XML est mal formé à cet endroit";
        QTest::newRow("another root") << QByteArray("<liens/>") << "l'élément racine doit être <apropos>";
        QTest::newRow("empty") << QByteArray() << "le fichier s'arrête avant que toutes ses balises soient fermées";
        // The 60000 levels are all closed again, and the application with them; just the last <b>
        // stays open. The reader must therefore get through the whole depth to give this message,
        // and must then discard the row it had already met.
        QTest::newRow("nested past any reason")
            << "<apropos><application titre='A'>" + QByteArray("<b>").repeated(60000) + QByteArray("</b>").repeated(60000)
                   + "</application><b>"
            << "le fichier s'arrête avant que toutes ses balises soient fermées";
    }
    void aBrokenFileGivesNoRowsAndSaysWhy()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, said);
        const Catalogue c = readCatalogue(xml);
        QVERIFY2(c.error.contains(said), qPrintable(c.error));
        QVERIFY(c.apps.isEmpty());
    }

    // What is left out is told, so that a teacher sees why a button is missing.
    void addressesLeftOutAreTold_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("said");
        const QString longest = QStringLiteral("https://exemple.fr/") + QString(longestLink - 19, QLatin1Char('a'));
        QTest::newRow("the longest link") << longest << true << QString();
        QTest::newRow("one sign more") << longest + QLatin1Char('a') << false << QStringLiteral("le site de <liens> compte 2\u202F001 signes, plus que les 2\u202F000 permis");
        QTest::newRow("a hundred thousand signs") << QStringLiteral("https://exemple.fr/") + QString(100000, QLatin1Char('a'))
                                                  << false << QStringLiteral("plus que les 2\u202F000 permis");
        QTest::newRow("not a web page") << "file:///etc/passwd" << false << "le site de <liens> n'est pas l'adresse d'une page web";
        QTest::newRow("left empty on purpose") << "" << false << "";
    }
    void addressesLeftOutAreTold()
    {
        QFETCH(QString, site);
        QFETCH(bool, kept);
        QFETCH(QString, said);
        const Catalogue c = readCatalogue(QStringLiteral("<apropos><liens site='%1'/></apropos>").arg(site).toUtf8());
        QVERIFY(c.error.isEmpty());
        QCOMPARE(c.site.isEmpty(), !kept);
        // An empty text is contained in any string, so the check below proves nothing for rows
        // that expect silence; this one makes sure nothing was reported for them.
        QCOMPARE(c.refused.isEmpty(), said.isEmpty());
        QVERIFY2(c.refused.join('\n').contains(said), qPrintable(c.refused.join('\n')));
    }

    void theShippedFileEndsWithPhraselloAndInventsNoAddress()
    {
        // The path starts from a directory set at build time, so the test does not depend on where
        // it is run.
        QFile file(QStringLiteral(PHRASELLO_SOURCE_DIR) + QStringLiteral("/dataPhrasello/apropos.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const Catalogue c = readCatalogue(file.readAll());
        QVERIFY(c.error.isEmpty());
        // QVERIFY leaves the test on failure, so last() below is not reached with an empty list,
        // and the loop has at least one row to check.
        QVERIFY(c.apps.size() >= 2);
        QCOMPARE(c.apps.last().title, QString("Phrasello"));
        QVERIFY(c.mail.isEmpty() && c.site.isEmpty() && c.x.isEmpty() && c.bluesky.isEmpty());
        // The last row, Phrasello itself, is left out: its page is not required to be a web
        // address.
        for (const CatalogueApp& app : c.apps.mid(0, c.apps.size() - 1))
            QVERIFY2(app.page.startsWith("https://"), qPrintable(app.title));
    }
};

QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
