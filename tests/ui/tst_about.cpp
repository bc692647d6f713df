// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The about box and the catalogue: opened over the menu, links only where an address is set,
// tiles from the data file, the detail card and its link, each closed back to the untouched menu.
#include <QTemporaryDir>
#include <QtTest>

#include "tests/ui/support/AppHarness.h"

namespace {
// The rows cover both cases of each rule: mail and bluesky are set while site and x are empty, and
// only the first application has a page. The doubled backslash leaves the two characters \n in the
// XML, so turning them into a line break or a space is left to the application.
const QByteArray catalogue =
    "<apropos><liens mail='prof@ecole.fr' site='' x='' bluesky='https://bsky.example/p'/>"
    "<application titre='Lire\\net écrire' page='https://lire.example/'>Une description.</application>"
    "<application titre='Phrasello'>Soi-même.</application></apropos>";

// The harness is declared after the folder, so it is destroyed first, while its data folder still
// exists.
struct Opened {
    QTemporaryDir dir;
    std::unique_ptr<AppHarness> h;
    QStringList urls;

    Opened()
    {
        // Written before the harness is built, so the file is there whenever the application reads
        // it.
        writeFile(dir.path(), QStringLiteral("apropos.xml"), catalogue);
        HarnessOptions o;
        o.dataDir = dir.path();
        h = std::make_unique<AppHarness>(o);
        // Records links instead of opening them. The lambda keeps this pointer, so an Opened must
        // not be moved once built.
        h->platform().openUrl = [this](const QString& url) { urls.append(url); };
    }
};

// False for a missing object as well as a hidden one, so a negated check does not prove that the
// object exists.
bool visibleObject(AppHarness& h, const QString& path)
{
    DisplayObject* obj = h.obj(path);
    return obj && obj->isVisible();
}
}

class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void aboutBoxShowsOnlyTheLinksThatAreSet()
    {
        Opened o;
        AppHarness& h = *o.h;
        QVERIFY(h.tap("menuTop.btAbout"));
        h.wait(0.5);
        QVERIFY(h.obj("about"));
        QVERIFY(h.obj("fondTrans"));
        auto* version = qobject_cast<TextField*>(h.obj("about.version"));
        QVERIFY(version);
        QCOMPARE(version->text(), QStringLiteral("Version " PHRASELLO_VERSION));
        QVERIFY(visibleObject(h, "about.btMail"));
        QVERIFY(visibleObject(h, "about.btBS"));
        QVERIFY(!visibleObject(h, "about.btVelnorac"));
        QVERIFY(!visibleObject(h, "about.btX"));
        // The veil keeps the menu out of reach.
        QVERIFY(h.tap("menu.bt01"));
        h.wait(0.6);
        // The tap itself succeeds even under the veil; what shows that it never reached the game
        // button is that the screen is still 2.
        QCOMPARE(h.screen(), 2);
        QVERIFY(h.tap("about.btMail"));
        // The data file gives only the address; the mailto scheme and the subject are added by the
        // application.
        QCOMPARE(o.urls, QStringList{"mailto:prof@ecole.fr?subject=Phrasello"});
        QVERIFY(h.tap("about.btQuitter"));
        h.wait(0.5);
        QVERIFY(!h.obj("about"));
        QVERIFY(!h.obj("fondTrans"));
        QVERIFY(h.tap("menu.bt01"));
        h.wait(0.7);
        // The same tap that did nothing under the veil now leads to screen 5.
        QCOMPARE(h.screen(), 5);
    }

    void catalogueTilesCardsAndLinks()
    {
        Opened o;
        AppHarness& h = *o.h;
        QVERIFY(h.tap("menuTop.btMore"));
        h.wait(0.5);
        QVERIFY(h.obj("allApps"));
        QVERIFY(visibleObject(h, "allApps.a1"));
        QVERIFY(visibleObject(h, "allApps.a2"));
        QVERIFY(!visibleObject(h, "allApps.a3"));
        auto* tileTitle = qobject_cast<TextField*>(h.obj("allApps.a1.titre"));
        QVERIFY(tileTitle);
        QCOMPARE(tileTitle->text(), QString("Lire\net écrire"));
        // One line cannot reach this height: at size 20 the text must be taller than 30.
        QVERIFY2(tileTitle->textHeight() > 1.5 * tileTitle->format().size, "two lines on the tile");

        QVERIFY(h.tap("allApps.a1"));
        h.wait(0.5);
        auto* cardTitle = qobject_cast<TextField*>(h.obj("detail.titre"));
        QVERIFY(cardTitle);
        // The card shows the same title with its line break replaced by a space.
        QCOMPARE(cardTitle->text(), QString("Lire et écrire"));
        QVERIFY(h.tap("detail.btNaviguer"));
        // Comparing the whole list also shows that tapping the tile opened no link by itself.
        QCOMPARE(o.urls, QStringList{"https://lire.example/"});
        QVERIFY(h.tap("detail.btClose"));
        h.wait(0.5);
        QVERIFY(!h.obj("detail"));
        QVERIFY(!h.obj("fondTrans"));

        // The program's own row has no page, so no link.
        QVERIFY(h.tap("allApps.a2"));
        h.wait(0.5);
        QVERIFY(!visibleObject(h, "detail.btNaviguer"));
        QVERIFY(h.tap("detail.btClose"));
        h.wait(0.5);
        QVERIFY(h.obj("allApps"));

        QVERIFY(h.tap("allApps.btClose"));
        h.wait(0.5);
        QVERIFY(!h.obj("allApps"));
        // The catalogue has its own veil, apart from the fondTrans that goes with the card.
        QVERIFY(!h.obj("fondAllAps"));
        QVERIFY(h.tap("menu.bt02"));
        h.wait(0.7);
        QCOMPARE(h.screen(), 10);
    }

    // Without its data file the catalogue opens empty and the about box without links.
    void aMissingFileOpensEmpty()
    {
        // Opened is not used here because it would write apropos.xml.
        QTemporaryDir empty;
        HarnessOptions options;
        options.dataDir = empty.path();
        AppHarness h(options);
        QVERIFY(h.tap("menuTop.btAbout"));
        h.wait(0.5);
        QVERIFY(!visibleObject(h, "about.btMail"));
        QVERIFY(h.tap("about.btQuitter"));
        h.wait(0.5);
        QVERIFY(h.tap("menuTop.btMore"));
        h.wait(0.5);
        QVERIFY(!visibleObject(h, "allApps.a1"));
        QVERIFY(h.tap("allApps.btClose"));
        h.wait(0.5);
        QVERIFY(!h.obj("allApps"));
    }
};

QTEST_MAIN(AboutTest)
#include "tst_about.moc"
