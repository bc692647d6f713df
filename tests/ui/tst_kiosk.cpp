// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The classroom lock: every way out that a pupil has is refused (the close button, Ctrl+Q,
// Escape, the window's own close), while the program goes on answering; Ctrl+Alt+Q held three
// seconds, and only held that long, leaves.
#include <QCloseEvent>
#include <QTemporaryDir>
#include <QtTest>

#include "app/KioskLock.h"
#include "platform/StageView.h"
#include "tests/ui/support/AppHarness.h"

namespace {
// The program in its window, as main() wires it: the window closes through the program, and
// asks it before closing.
struct Windowed {
    AppHarness h;
    StageView view;
    int closed = 0;
    explicit Windowed(bool kiosk) : h(options(kiosk)), view(*h.platform().stage, true)
    {
        h.platform().closeWindow = [this] {
            if (view.close())
                ++closed;
        };
        view.setCloseGuard([this] { return h.app().mayCloseWindow(); });
        view.resize(512, 384);
        view.show();
    }
    static HarnessOptions options(bool kiosk)
    {
        HarnessOptions o;
        o.kiosk = kiosk;
        return o;
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        h.platform().stage->key(key, modifiers);
        h.wait(0.1);
    }
    void startQuestion()
    {
        QVERIFY(h.enterGame(1));
        QVERIFY(h.tap("options.btValider"));
        h.wait(2);
        QCOMPARE(h.screen(), 6);
    }
};

enum class WayOut { CloseButton, CtrlQOnMenu, CtrlQInQuestion, EscapeOnMenu, EscapeOnOptions, WindowClose };
}
Q_DECLARE_METATYPE(WayOut)

class KioskTest : public QObject {
    Q_OBJECT
private slots:
    // Each way out, unlocked and locked: `leaves` is what it does without the lock; locked,
    // nothing leaves and the program is still where the way out was tried.
    void everyWayOutIsRefused_data()
    {
        QTest::addColumn<WayOut>("way");
        QTest::addColumn<bool>("kiosk");
        QTest::addColumn<bool>("leaves");
        const QList<std::pair<const char*, WayOut>> ways = {
            {"close button", WayOut::CloseButton},       {"Ctrl+Q on the menu", WayOut::CtrlQOnMenu},
            {"Ctrl+Q in a question", WayOut::CtrlQInQuestion}, {"Escape on the menu", WayOut::EscapeOnMenu},
            {"Escape on the options", WayOut::EscapeOnOptions}, {"the window's close", WayOut::WindowClose}};
        for (const auto& [name, way] : ways) {
            const bool leavesUnlocked = way == WayOut::CloseButton || way == WayOut::CtrlQOnMenu || way == WayOut::WindowClose;
            QTest::addRow("%s, unlocked", name) << way << false << leavesUnlocked;
            QTest::addRow("%s, locked", name) << way << true << false;
        }
    }
    void everyWayOutIsRefused()
    {
        QFETCH(WayOut, way);
        QFETCH(bool, kiosk);
        QFETCH(bool, leaves);
        Windowed w(kiosk);
        switch (way) {
        case WayOut::CloseButton:
            QCOMPARE(bool(w.h.obj("menuTop.btClose")), !kiosk);
            if (!kiosk)
                QVERIFY(w.h.tap("menuTop.btClose"));
            break;
        case WayOut::CtrlQOnMenu: w.key(Qt::Key_Q, Qt::ControlModifier); break;
        case WayOut::CtrlQInQuestion:
            w.startQuestion();
            w.key(Qt::Key_Q, Qt::ControlModifier);
            w.h.wait(0.5);
            // Unlocked, Ctrl+Q asks first; locked, it does not even ask.
            QCOMPARE(w.h.app().chrome().confirmQuitEstAffiche, !kiosk);
            break;
        case WayOut::EscapeOnMenu: w.key(Qt::Key_Escape); break;
        case WayOut::EscapeOnOptions:
            QVERIFY(w.h.enterGame(2));
            w.key(Qt::Key_Escape);
            w.h.wait(1);
            QCOMPARE(w.h.screen(), 2);   // back to the menu, not out of the program
            break;
        case WayOut::WindowClose: {
            QCloseEvent event;
            QApplication::sendEvent(&w.view, &event);
            QCOMPARE(event.isAccepted(), leaves);
            if (leaves)
                w.view.close();
            break;
        }
        }
        w.h.wait(0.5);
        QCOMPARE(w.view.isVisible(), !leaves);
        if (way != WayOut::WindowClose)
            QCOMPARE(w.closed, int(leaves));
    }

    // Locked, Escape in a question still asks before leaving it, as it does unlocked.
    void escapeStillAsksDuringAQuestion()
    {
        Windowed w(true);
        w.startQuestion();
        w.key(Qt::Key_Escape);
        w.h.wait(0.5);
        QVERIFY(w.h.app().chrome().confirmQuitEstAffiche);
        QVERIFY(w.view.isVisible());
    }

    // The chord leaves once held three seconds, wherever the program is; a repeat of the held
    // key does not start the count again.
    void chordHeldThreeSecondsLeaves()
    {
        Windowed w(true);
        w.startQuestion();
        const Qt::KeyboardModifiers chord = Qt::ControlModifier | Qt::AltModifier;
        w.h.platform().stage->key(Qt::Key_Q, chord);
        w.h.wait(KioskLock::holdSeconds - 1);
        w.h.platform().stage->key(Qt::Key_Q, chord);   // the key repeating
        w.h.wait(0.9);
        QVERIFY(w.view.isVisible());
        QCOMPARE(w.closed, 0);
        w.h.wait(0.2);
        QCOMPARE(w.closed, 1);
        QVERIFY(!w.view.isVisible());
    }

    // Let go too soon, the hold is lost: the next one counts its three seconds afresh.
    void chordLetGoTooSoonStays_data()
    {
        QTest::addColumn<int>("letGo");
        QTest::newRow("Q") << int(Qt::Key_Q);
        QTest::newRow("Ctrl") << int(Qt::Key_Control);
        QTest::newRow("Alt") << int(Qt::Key_Alt);
    }
    void chordLetGoTooSoonStays()
    {
        QFETCH(int, letGo);
        Windowed w(true);
        const Qt::KeyboardModifiers chord = Qt::ControlModifier | Qt::AltModifier;
        w.h.platform().stage->key(Qt::Key_Q, chord);
        w.h.wait(2.5);
        w.h.platform().stage->keyUp(letGo);
        w.h.wait(2);
        QCOMPARE(w.closed, 0);
        w.h.platform().stage->key(Qt::Key_Q, chord);
        w.h.wait(2.5);
        QCOMPARE(w.closed, 0);
        QVERIFY(w.view.isVisible());
        w.h.wait(0.6);
        QCOMPARE(w.closed, 1);
    }

    // Locked, the program keeps the whole screen and opens no other program over itself: F11
    // does nothing, nor does a link of the about box.
    void noWindowNorLinkOverTheScreen_data()
    {
        QTest::addColumn<bool>("kiosk");
        QTest::newRow("unlocked") << false;
        QTest::newRow("locked") << true;
    }
    void noWindowNorLinkOverTheScreen()
    {
        QFETCH(bool, kiosk);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.path(), "apropos.xml",
                          "<apropos><liens mail='prof@ecole.fr' site='' x='' bluesky=''/>"
                          "<application titre='Phrasello'>Soi-même.</application></apropos>"));
        HarnessOptions o;
        o.kiosk = kiosk;
        o.dataDir = dir.path();
        AppHarness h(o);
        int toggled = 0;
        QStringList opened;
        h.platform().toggleFullScreen = [&toggled] { ++toggled; };
        h.platform().openUrl = [&opened](const QString& url) { opened << url; };
        h.platform().stage->key(Qt::Key_F11);
        QCOMPARE(toggled, int(!kiosk));
        QVERIFY(h.tap("menuTop.btAbout"));
        h.wait(0.5);
        QVERIFY(h.tap("about.btMail"));
        QCOMPARE(opened.size(), int(!kiosk));
    }

    // Unlocked, the chord is no more than Ctrl+Q with Alt: it quits at once.
    void chordUnlockedIsCtrlQ()
    {
        Windowed w(false);
        w.key(Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(w.closed, 1);
    }
};

QTEST_MAIN(KioskTest)
#include "tst_kiosk.moc"
