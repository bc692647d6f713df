// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The help page of each game, from its options and from its questions: the "?" button and F1
// open it, a tap anywhere or Escape closes it, and nothing under it answers meanwhile, neither
// the tap that closes it nor the question's countdown.
#include <QtTest>

#include "kit/HelpPage.h"
#include "tests/ui/support/AppHarness.h"

namespace {
void key(AppHarness& h, int key)
{
    h.platform().stage->key(key);
    h.wait(0.1);
}

bool pressOn(AppHarness& h, const QString& path)
{
    DisplayObject* bt = h.obj(path);
    if (!bt)
        return false;
    const QPointF p = bt->stageBounds().center();
    h.platform().stage->press(p);
    h.platform().stage->release(p);
    h.wait(0.4);
    return true;
}

QStringList ringCandidates(AppHarness& h)
{
    QStringList names;
    for (DisplayObject* o : h.platform().focus->candidates())
        names << o->name();
    return names;
}
}

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void eachGameHasItsPage_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("title");
        QTest::newRow("verbs") << 1 << "Chasse aux verbes";
        QTest::newRow("functions") << 2 << "Quiz des fonctions";
        QTest::newRow("lab") << 3 << "Labo des manipulations";
        QTest::newRow("classes") << 4 << "Chasse aux classes de mots";
        QTest::newRow("clauses") << 5 << "Quiz des propositions";
    }
    // Over the options: only the page's close button takes the ring, and the tap that closes
    // the page, on the validate button's place, does not start the game.
    void eachGameHasItsPage()
    {
        QFETCH(int, game);
        QFETCH(QString, title);
        AppHarness h;
        QVERIFY(h.enterGame(game));
        QVERIFY(h.tap("clipQuitte.btAide"));
        h.wait(0.5);
        QVERIFY(h.app().helpPage->isOpen());
        DisplayObject* page = h.app().helpPage->page();
        QVERIFY(page);
        QStringList texts;
        for (DisplayObject* child : page->children())
            if (auto* field = qobject_cast<TextField*>(child))
                texts << field->text();
        QVERIFY2(texts.contains("Comment jouer ?") && texts.contains(title), qPrintable(texts.join(" | ")));
        QCOMPARE(ringCandidates(h), QStringList{"btFermer"});

        QVERIFY(h.tap("options.btValider"));
        h.wait(1);
        QVERIFY(!h.app().helpPage->isOpen());
        QCOMPARE(h.screen(), 5 * game);
        for (DisplayObject* shown : h.platform().stage->root()->children())
            QVERIFY2(!shown->assetClass().startsWith("Aide") && shown->name() != "fondAide", "left once faded");
        QVERIFY(h.tap("options.btValider"));
        h.wait(1);
        QCOMPARE(h.screen(), 5 * game + 1);
    }

    // Over a question: F1 opens the page, Escape closes it and leaves the question as it was,
    // without asking to quit.
    void keysOpenAndCloseItOverAQuestion_data() { eachGameHasItsPage_data(); }
    void keysOpenAndCloseItOverAQuestion()
    {
        QFETCH(int, game);
        AppHarness h;
        QVERIFY(h.enterGame(game));
        QVERIFY(h.tap("options.btValider"));
        h.wait(3);
        QCOMPARE(h.screen(), 5 * game + 1);
        key(h, Qt::Key_F1);
        h.wait(0.5);
        QVERIFY(h.app().helpPage->isOpen());
        key(h, Qt::Key_Escape);
        h.wait(0.5);
        QVERIFY(!h.app().helpPage->isOpen());
        QVERIFY(!h.app().chrome().confirmQuitEstAffiche);
        QCOMPARE(h.screen(), 5 * game + 1);
        // Escape again is the question's own: it asks before leaving.
        key(h, Qt::Key_Escape);
        h.wait(0.5);
        QVERIFY(h.app().chrome().confirmQuitEstAffiche);
    }

    // Ten seconds a question: while the page is open the bar stands still and the time-out
    // does not come; closed, the time left runs out.
    void countdownWaitsWhileItIsOpen()
    {
        AppHarness h;
        QVERIFY(h.enterGame(1));
        QVERIFY(pressOn(h, "boxDelai.bt04"));
        QVERIFY(h.tap("options.btValider"));
        h.wait(4);
        const Countdown& countdown = h.app().solo().countdown;
        QVERIFY(countdown.running);
        QVERIFY(h.tap("clipQuitte.btAide"));
        const double left = countdown.bar->scaleX();
        QVERIFY(left > 0.3 && left < 0.9);
        h.wait(20);
        QCOMPARE(countdown.bar->scaleX(), left);
        QVERIFY(!h.obj("correction"));
        h.tapAt(20, 20);
        h.wait(left * 10 - 0.5);
        QVERIFY(!h.obj("correction"));
        h.wait(1);
        QVERIFY(h.obj("correction"));
    }

    // A correction waits for a tap anywhere: the taps that open and close the page are not it.
    void correctionGoesOnOnlyOnItsOwnTap()
    {
        AppHarness h;
        QVERIFY(h.enterGame(1));
        QVERIFY(h.tap("options.btValider"));
        h.wait(3);
        QVERIFY(h.tap("arrayBlocs.0"));
        h.wait(0.4);
        QVERIFY(h.tap("btValider"));
        h.wait(1);
        QVERIFY(h.obj("correction"));
        QVERIFY(h.platform().stage->hasStageListener(PointerEventType::Tap));
        QVERIFY(h.tap("clipQuitte.btAide"));
        h.wait(0.5);
        QVERIFY(h.app().helpPage->isOpen());
        h.tapAt(h.app().W() / 2, h.app().H() / 2);
        h.wait(0.1);
        QVERIFY(!h.app().helpPage->isOpen());
        h.tapAt(20, h.app().H() - 20);   // while the page fades away
        h.wait(1);
        QCOMPARE(h.app().solo().numQuestion, 1);
        QVERIFY(h.obj("correction"));
        h.tapAt(20, h.app().H() - 20);
        h.wait(2);
        QCOMPARE(h.app().solo().numQuestion, 2);
    }

    // Every page inside the scene, its lines inside the page, none over another, over the
    // title or under the close button, on a 4:3 and a 16:9 screen.
    void pagesFitTheirPanel_data()
    {
        QTest::addColumn<QSize>("stage");
        QTest::addColumn<int>("game");
        for (const QSize& size : {QSize(1024, 768), QSize(1920, 1080)})
            for (int game = 1; game <= 5; ++game)
                QTest::addRow("%dx%d game %d", size.width(), size.height(), game) << size << game;
    }
    void pagesFitTheirPanel()
    {
        QFETCH(QSize, stage);
        QFETCH(int, game);
        HarnessOptions o;
        o.stage = stage;
        AppHarness h(o);
        QVERIFY(h.enterGame(game));
        h.app().helpPage->open(game);
        h.wait(0.5);
        DisplayObject* page = h.app().helpPage->page();
        QVERIFY(page);
        const QRectF pageBounds = page->stageBounds();
        QVERIFY(QRectF(0, 0, stage.width(), stage.height()).contains(pageBounds));
        QVERIFY(h.obj("aide.btFermer"));
        QList<QRectF> taken{h.obj("aide.btFermer")->stageBounds()};
        for (DisplayObject* child : page->children())
            if (auto* field = qobject_cast<TextField*>(child); field && field->name().isEmpty())
                taken << field->stageBounds();   // the title and the game's name
        int lines = 0;
        for (int i = 1; DisplayObject* line = page->child(QStringLiteral("l%1").arg(i)); ++i, ++lines) {
            const QRectF bounds = line->stageBounds();
            QVERIFY2(pageBounds.adjusted(8, 8, -8, -8).contains(bounds), qPrintable(line->name()));
            for (const QRectF& other : taken)
                QVERIFY2(!bounds.intersects(other), qPrintable(line->name()));
            taken << bounds;
        }
        QVERIFY(lines >= 3);
    }
};

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
