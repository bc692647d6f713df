// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen with the keyboard alone: the focus ring over what takes taps, in reading order;
// Space and Enter tap it; Escape backs out; Ctrl+Q quits; Ctrl+M mutes. A touch hides the ring.
#include <QTemporaryDir>
#include <QtTest>

#include "platform/Accessible.h"
#include "tests/ui/support/AppHarness.h"

namespace {
void press(AppHarness& h, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    h.platform().stage->key(key, modifiers);
    h.wait(0.1);
}

QString focusedName(AppHarness& h)
{
    DisplayObject* focused = h.platform().focus->focused();
    return focused ? focused->name() : QString();
}

// Tab until the ring holds an object of that name, or that object; false when a whole round
// does not find it.
bool tabTo(AppHarness& h, const QString& name, const DisplayObject* object = nullptr)
{
    const int round = int(h.platform().focus->candidates().size());
    for (int i = 0; i <= round; ++i) {
        press(h, Qt::Key_Tab);
        if (object ? h.platform().focus->focused() == object : focusedName(h) == name)
            return true;
    }
    return false;
}
}

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    // Top to bottom, then left to right: the menu's round buttons, the pupil and the font, then the five games.
    void menuInReadingOrder()
    {
        AppHarness h;
        QVERIFY(!h.platform().focus->ringShown());
        QStringList names;
        for (DisplayObject* o : h.platform().focus->candidates())
            names << o->name();
        QCOMPARE(names, (QStringList{"btAbout", "btMore", "btCarnet", "btSon", "btClose", "btQuiJoue", "btPolice", "bt01",
                                     "bt02", "bt03", "bt04", "bt05"}));
        press(h, Qt::Key_Tab);
        QVERIFY(h.platform().focus->ringShown());
        QCOMPARE(focusedName(h), QString("btAbout"));
        press(h, Qt::Key_Down);
        QCOMPARE(focusedName(h), QString("bt01"));
        press(h, Qt::Key_Right);
        QCOMPARE(focusedName(h), QString("bt02"));
        press(h, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusedName(h), QString("bt01"));
        // A touch brings the pointer back and the ring goes.
        h.tapAt(5, 760);
        QVERIFY(!h.platform().focus->ringShown());
    }

    // Space taps the box in focus and the ring stays there: a second Space takes the choice
    // back, and Tab goes on from it rather than from the top of the screen.
    void ringStaysOnWhatWasActivated()
    {
        AppHarness h;
        QVERIFY(h.enterGame(2));
        QVERIFY(tabTo(h, "c1"));
        DisplayObject* box = h.platform().focus->focused();
        const int chosen = h.app().category(2).selection.value(1);
        press(h, Qt::Key_Space);
        h.wait(0.4);
        QCOMPARE(h.platform().focus->focused(), box);
        QVERIFY(h.platform().focus->ringShown());
        QCOMPARE(h.app().category(2).selection.value(1), 1 - chosen);
        press(h, Qt::Key_Space);
        h.wait(0.4);
        QCOMPARE(h.app().category(2).selection.value(1), chosen);
        press(h, Qt::Key_Tab);
        QCOMPARE(focusedName(h), QString("c3"));
    }

    // A column of boxes top to bottom, then the next: the categories' check boxes column by
    // column, then the level's box, the questions' and the delay's.
    void optionsReadColumnByColumn_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QStringList>("order");
        // The right column: the level's two buttons, the questions' four, the delay's four.
        const QStringList right{"bt01", "bt02", "bt01", "bt02", "bt03", "bt04", "bt01", "bt02", "bt03", "bt04", "btValider"};
        QTest::newRow("function quiz, three rows of two") << 2 << QStringList{"c1", "c3", "c5", "c2", "c4", "c6"} + right;
        QTest::newRow("lab, a column of four and one of three")
            << 3 << QStringList{"c1", "c2", "c3", "c4", "c5", "c6", "c7"} + right;
    }
    void optionsReadColumnByColumn()
    {
        QFETCH(int, game);
        QFETCH(QStringList, order);
        AppHarness h;
        QVERIFY(h.enterGame(game));
        QStringList names;
        for (DisplayObject* o : h.platform().focus->candidates())
            if (o->name() != QLatin1String("btQuitte") && o->name() != QLatin1String("btAide"))   // the title band's
                names << o->name();
        QCOMPARE(names, order);
    }

    // The class choice is a panel of its own over the options: Escape and Ctrl+Q close it
    // before anything else, and the options stay.
    void escapeAndCtrlQCloseTheClassChoice_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << int(Qt::ControlModifier);
    }
    void escapeAndCtrlQCloseTheClassChoice()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        AppHarness h;
        int closed = 0;
        h.platform().closeWindow = [&closed] { ++closed; };
        QVERIFY(h.enterGame(4));
        QVERIFY(h.tap("options.boxClasse.btModifChoix"));
        h.wait(1);
        QVERIFY(h.obj("clipClasses"));
        press(h, key, Qt::KeyboardModifiers(modifiers));
        h.wait(1);
        QVERIFY(!h.obj("clipClasses"));
        QCOMPARE(h.screen(), 20);
        QCOMPARE(closed, 0);
        QVERIFY(!h.app().chrome().confirmQuitEstAffiche);
    }

    // The information bar's recap has no hold from a key: Space shows it, the next hides it.
    void spaceTogglesTheRecap_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("recap");
        QTest::newRow("function quiz") << 2 << "recap";
        QTest::newRow("lab") << 3 << "about";
        QTest::newRow("word classes") << 4 << "recapClasses";
        QTest::newRow("clause quiz") << 5 << "recap";
    }
    void spaceTogglesTheRecap()
    {
        QFETCH(int, game);
        QFETCH(QString, recap);
        AppHarness h;
        QVERIFY(h.enterGame(game));
        QVERIFY(h.tap("options.btValider"));
        h.wait(2.5);
        QVERIFY(tabTo(h, "btClasses"));
        for (const bool shown : {true, false, true}) {
            press(h, Qt::Key_Space);
            h.wait(0.3);
            QCOMPARE(h.obj(recap) != nullptr, shown);
            QCOMPARE(focusedName(h), QString("btClasses"));
        }
        press(h, Qt::Key_Return);
        QVERIFY(!h.obj(recap));
    }

    // Two players side by side: the ring goes through the left half whole, then the right.
    void duelHalvesReadOneAfterTheOther()
    {
        AppHarness h;
        QVERIFY(h.enterGame(1));
        QVERIFY(h.tap("options.boxJoueurs.bt02"));
        h.wait(0.4);
        QVERIFY(h.tap("options.btValider"));
        h.wait(8);
        QCOMPARE(h.screen(), 8);
        QList<DisplayObject*> order = h.platform().focus->candidates();
        const double middle = 512;
        // The bar's quit button stands on the middle, in neither half.
        order.removeIf([middle](DisplayObject* o) { return std::abs(o->stageBounds().center().x() - middle) < 1; });
        int crossings = 0;
        QVERIFY(order.size() > 4);
        for (int i = 1; i < order.size(); ++i) {
            const bool wasLeft = order[i - 1]->stageBounds().center().x() < middle;
            const bool isLeft = order[i]->stageBounds().center().x() < middle;
            QVERIFY2(!isLeft || wasLeft, qPrintable(order[i]->name()));
            crossings += wasLeft != isLeft;
        }
        QCOMPARE(crossings, 1);
    }

    // A whole road with keys: a game chosen, its options validated, a block framed, validated.
    void aQuestionPlayedWithKeys()
    {
        AppHarness h;
        QVERIFY(tabTo(h, "bt01"));
        press(h, Qt::Key_Return);
        h.wait(1);
        QCOMPARE(h.screen(), 5);
        QVERIFY(tabTo(h, "btValider"));
        press(h, Qt::Key_Space);
        h.wait(2);
        QCOMPARE(h.screen(), 6);
        QVERIFY(tabTo(h, "bloc0"));
        press(h, Qt::Key_Space);
        QCOMPARE(h.app().solo().view.blocsEncadres.size(), 1);
        QVERIFY(tabTo(h, {}, h.obj("btValider")));
        press(h, Qt::Key_Return);
        h.wait(0.6);
        QVERIFY(h.obj("correction"));
        // The correction waits for a tap anywhere: Enter gives it.
        press(h, Qt::Key_Return);
        h.wait(1.5);
        QCOMPARE(h.app().solo().numQuestion, 2);
    }

    // A short line between two long ones: Down reaches it, from either end of the line above,
    // and does not jump to the longer line beyond it.
    void arrowDownReachesTheSecondLine_data()
    {
        QTest::addColumn<QString>("startWord");
        QTest::newRow("from the first block") << "Le";
        QTest::newRow("from the last block of the line") << "voisin";
    }
    void arrowDownReachesTheSecondLine()
    {
        QFETCH(QString, startWord);
        QTemporaryDir tmp;
        QVERIFY(writeFile(tmp.path(), QStringLiteral("1/niv1.xml"),
                          bankXml({QStringLiteral("Le petit chat gris du voisin \\n+dort+ \\nsur le vieux canapé du salon.")})));
        HarnessOptions o;
        o.dataDir = tmp.path();
        AppHarness h(o);
        QVERIFY(h.enterGame(1));
        QVERIFY(h.tap("options.btValider"));
        h.wait(2);
        const SentenceView& view = h.app().solo().view;
        const auto blockShowing = [&view](const QString& word) -> DisplayObject* {
            for (const Obj& bloc : view.arrayBlocs)
                if (view.texteDuBloc(bloc) == word)
                    return bloc;
            return nullptr;
        };
        DisplayObject* start = blockShowing(startWord);
        DisplayObject* secondLine = blockShowing(QStringLiteral("dort"));
        DisplayObject* thirdLine = blockShowing(QStringLiteral("sur"));
        QVERIFY(start && secondLine && thirdLine);
        QVERIFY(secondLine->stageBounds().top() > start->stageBounds().bottom());
        QVERIFY(thirdLine->stageBounds().top() > secondLine->stageBounds().bottom());

        QVERIFY(tabTo(h, {}, start));
        press(h, Qt::Key_Down);
        QCOMPARE(h.platform().focus->focused(), secondLine);
        press(h, Qt::Key_Down);
        // Then on to a block of the third line.
        DisplayObject* reached = h.platform().focus->focused();
        QVERIFY(view.arrayBlocs.contains(reached));
        QCOMPARE(reached->stageBounds().center().y(), thirdLine->stageBounds().center().y());
    }

    void escapeBacksOut()
    {
        AppHarness h;
        press(h, Qt::Key_Escape);
        QCOMPARE(h.screen(), 2);
        QVERIFY(h.tap("menuTop.btAbout"));
        h.wait(0.5);
        press(h, Qt::Key_Escape);
        h.wait(0.5);
        QVERIFY(!h.obj("about"));
        QVERIFY(h.enterGame(1));
        QVERIFY(h.tap("options.btValider"));
        h.wait(2);
        press(h, Qt::Key_Escape);
        h.wait(0.4);
        QVERIFY(h.app().chrome().confirmQuitEstAffiche);
        press(h, Qt::Key_Escape);
        h.wait(0.6);
        QVERIFY(!h.app().chrome().confirmQuitEstAffiche);
        QCOMPARE(h.screen(), 6);
    }

    void ctrlQQuitsThroughTheConfirmationDuringAQuestion()
    {
        AppHarness h;
        int closed = 0;
        h.platform().closeWindow = [&closed] { ++closed; };
        QVERIFY(h.enterGame(1));
        QVERIFY(h.tap("options.btValider"));
        h.wait(2);
        press(h, Qt::Key_Q, Qt::ControlModifier);
        h.wait(0.4);
        QVERIFY(h.app().chrome().confirmQuitEstAffiche);
        QCOMPARE(closed, 0);
        QVERIFY(h.tap("confirmQuit.btQuitter"));
        h.wait(1);
        QCOMPARE(h.screen(), 2);
        QCOMPARE(closed, 1);
        press(h, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(closed, 2);
    }

    // Going on playing takes a Ctrl+Q back: the end of the series does not close the window.
    void goingOnAfterCtrlQKeepsTheWindow()
    {
        AppHarness h;
        int closed = 0;
        h.platform().closeWindow = [&closed] { ++closed; };
        QVERIFY(h.enterGame(1));
        QVERIFY(h.tap("options.btValider"));
        h.wait(2);
        press(h, Qt::Key_Q, Qt::ControlModifier);
        h.wait(0.4);
        QVERIFY(h.tap("confirmQuit.btContinuer"));
        h.wait(0.6);
        QVERIFY(h.tap("clipQuitte.btQuitte"));
        h.wait(0.4);
        QVERIFY(h.tap("confirmQuit.btQuitter"));
        h.wait(1);
        QCOMPARE(h.screen(), 2);
        QCOMPARE(closed, 0);
    }

    // In a duel the quit button is on the shared bar: Escape asks there too.
    void escapeAsksBeforeLeavingADuel()
    {
        AppHarness h;
        QVERIFY(h.enterGame(1));
        QVERIFY(h.tap("options.boxJoueurs.bt02"));
        h.wait(0.4);
        QVERIFY(h.tap("options.btValider"));
        h.wait(8);
        QCOMPARE(h.screen(), 8);
        press(h, Qt::Key_Escape);
        h.wait(0.4);
        QVERIFY(h.app().chrome().confirmQuitEstAffiche);
    }

    void ctrlMMutesAndUnmutes()
    {
        AppHarness h;
        QVERIFY(!h.platform().sounds->silenced());
        press(h, Qt::Key_M, Qt::ControlModifier);
        QVERIFY(h.platform().sounds->silenced());
        press(h, Qt::Key_M, Qt::ControlModifier);
        QVERIFY(!h.platform().sounds->silenced());
    }

    // The menu's sound button shows and names the state, whichever way it changes: a tap, the
    // ring and Space, Ctrl+M; the program's sounds follow it.
    void soundButtonShowsTheState()
    {
        AppHarness h;
        auto shows = [&h](bool on) {
            DisplayObject* button = h.obj("menuTop.btSon");
            return button && button->frame() == (on ? 1 : 2)
                && accessibleName(button) == (on ? QString("Son activé") : QString("Son coupé"))
                && h.platform().sounds->silenced() == !on;
        };
        QVERIFY(shows(true));
        QVERIFY(h.tap("menuTop.btSon"));
        QVERIFY(shows(false));
        QVERIFY(tabTo(h, "btSon"));
        press(h, Qt::Key_Space);
        QVERIFY(shows(true));
        press(h, Qt::Key_M, Qt::ControlModifier);
        QVERIFY(shows(false));
        // Back on the menu after a game, it still says so.
        QVERIFY(h.enterGame(1));
        press(h, Qt::Key_Escape);
        h.wait(1);
        QCOMPARE(h.screen(), 2);
        QVERIFY(shows(false));
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
