// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen with the keyboard alone: the focus ring over what takes taps, in reading order;
// Space and Enter tap it; Escape backs out; Ctrl+Q quits; Ctrl+M mutes. A touch hides the ring.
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
    // Top to bottom, then left to right: the menu's round buttons, then the five games.
    void menuInReadingOrder()
    {
        AppHarness h;
        QVERIFY(!h.platform().focus->ringShown());
        QStringList names;
        for (DisplayObject* o : h.platform().focus->candidates())
            names << o->name();
        QCOMPARE(names, (QStringList{"btAbout", "btMore", "btSon", "btClose", "btPolice", "bt01", "bt02", "bt03", "bt04", "bt05"}));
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
        QVERIFY(h.app().chrome.confirmQuitEstAffiche);
        press(h, Qt::Key_Escape);
        h.wait(0.6);
        QVERIFY(!h.app().chrome.confirmQuitEstAffiche);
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
        QVERIFY(h.app().chrome.confirmQuitEstAffiche);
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
        QVERIFY(h.app().chrome.confirmQuitEstAffiche);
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
