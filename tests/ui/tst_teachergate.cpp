// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's code in front of the teachers' tools: the editor from the about box and from the
// carnet, back where it came from; the window's close asking about unsaved changes; and a locked
// classroom left only with the right code, once a code exists; the editor's list under the wheel.
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include "app/KioskLock.h"
#include "carnet/Carnet.h"
#include "editor/SentenceEditor.h"
#include "platform/StageView.h"
#include "tests/ui/support/AppHarness.h"

namespace {
const QByteArray verbBank = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<phrases>\n"
                            "  <phrase>Le chat +dort+.</phrase>\n"
                            "  <phrase>Le chien +aboie+ fort.</phrase>\n"
                            "</phrases>\n";
const QString rightCode = QStringLiteral("2468");

// The program in its window with a carnet on a real file, as main() wires them; the editor reads a
// small shipped folder and writes a personal one.
struct Classroom {
    QTemporaryDir folder, shipped, personal;
    Carnet carnet;
    AppHarness h;
    StageView view;
    int closed = 0;

    explicit Classroom(bool kiosk = false, bool withCode = true, const QByteArray& bank = verbBank)
        : h(options(kiosk)), view(*h.platform().stage, true)
    {
        writeFile(shipped.path(), "1/niv1.xml", bank);
        h.app().editor = std::make_unique<SentenceEditor>(h.app(), personal.path(), shipped.path());
        carnet.open(folder.filePath("carnet.sqlite"));
        carnet.waitForWrites();
        if (withCode)
            QVERIFY(carnet.setTeacherCode(rightCode));
        h.app().record.attach(&carnet);
        h.platform().closeWindow = [this] {
            if (view.close())
                ++closed;
        };
        view.setCloseGuard([this] { return h.app().mayCloseWindow(); });
        view.resize(512, 384);
        view.show();
    }
    ~Classroom() { h.app().record.attach(nullptr); }
    static HarnessOptions options(bool kiosk)
    {
        HarnessOptions o;
        o.kiosk = kiosk;
        return o;
    }
    bool tapWait(const QString& path)
    {
        const bool found = h.tap(path);
        h.wait(0.5);
        return found;
    }
    void typeCode(const QString& code)
    {
        for (const QChar digit : code)
            QVERIFY(tapWait(QStringLiteral("codeEnseignant.carte.chiffre") + digit));
    }
    QString gateMessage() const { return h.text(QStringLiteral("codeEnseignant.carte.message")); }
    void openEditorFromAbout()
    {
        QVERIFY(tapWait("menuTop.btAbout"));
        QVERIFY(tapWait("about.btEditeur"));
        typeCode(rightCode);
        QCOMPARE(h.screen(), int(Screen::Editor));
    }
};
}

class TeacherGateTest : public QObject {
    Q_OBJECT
private slots:
    // The about box's button asks for the code: a wrong one keeps the editor shut, the right one
    // opens it, and leaving it comes back to the menu.
    void theAboutBoxOpensTheEditorOnlyWithTheCode()
    {
        Classroom c;
        QVERIFY(c.tapWait("menuTop.btAbout"));
        QVERIFY(c.tapWait("about.btEditeur"));
        QVERIFY(c.h.obj("codeEnseignant"));
        QVERIFY(c.h.screen() != int(Screen::Editor));
        c.typeCode(QStringLiteral("1357"));
        QCOMPARE(c.gateMessage(), QStringLiteral("Ce n'est pas le code. Essaie encore."));
        QVERIFY(c.h.screen() != int(Screen::Editor));
        QVERIFY(c.tapWait("codeEnseignant.carte.btRetour"));
        QVERIFY(!c.h.obj("codeEnseignant"));
        QVERIFY(c.h.screen() != int(Screen::Editor));

        c.openEditorFromAbout();
        QVERIFY(c.h.obj("editeurVue.jeu1"));
        QCOMPARE(c.h.driver().execute("key Escape"), QStringLiteral("ok"));
        c.h.wait(1);
        QCOMPARE(c.h.screen(), int(Screen::Menu));
        QVERIFY(c.h.obj("menu.bt01"));
        QVERIFY(!c.h.obj("carnetEnseignant"));
    }

    // From the carnet, the editor comes back to the carnet.
    void theCarnetOpensTheEditorAndTheEditorComesBackToIt()
    {
        Classroom c;
        QVERIFY(c.tapWait("btCarnet"));
        c.typeCode(rightCode);
        QVERIFY(c.h.obj("carnetEnseignant"));
        QVERIFY(c.tapWait("carnetEnseignant.carte.btEditerPhrases"));
        QCOMPARE(c.h.screen(), int(Screen::Editor));
        QVERIFY(!c.h.obj("carnetEnseignant"));
        QCOMPARE(c.h.driver().execute("key Escape"), QStringLiteral("ok"));
        c.h.wait(1);
        QCOMPARE(c.h.screen(), int(Screen::Menu));
        QVERIFY(c.h.obj("carnetEnseignant.carte.btEditerPhrases"));
    }

    // The window's own close asks as Ctrl+Q does; "Annuler" keeps it open, an answer closes it,
    // and with nothing unsaved it closes at once.
    void closingTheWindowAsksAboutUnsavedChanges()
    {
        Classroom c;
        c.openEditorFromAbout();
        QVERIFY(c.tapWait("editeurVue.jeu1"));
        QVERIFY(c.tapWait("editeurVue.banques.banque1"));
        QVERIFY(c.tapWait("editeurVue.btSupprimer"));
        QVERIFY(!c.view.close());
        c.h.wait(0.5);
        QCOMPARE(c.h.text("editeurDialogue.question"), QStringLiteral("Enregistrer les modifications ?"));
        QVERIFY(c.view.isVisible());
        QVERIFY(c.tapWait("editeurDialogue.btAnnuler"));
        QVERIFY(!c.view.close());   // asked again: still unsaved
        c.h.wait(0.5);
        QVERIFY(c.tapWait("editeurDialogue.btNePasEnregistrer"));
        QCOMPARE(c.closed, 1);
        QVERIFY(!c.view.isVisible());
        QVERIFY(!QFile::exists(c.personal.filePath("1/niv1.xml")));

        Classroom untouched;
        untouched.openEditorFromAbout();
        QVERIFY(untouched.view.close());
    }

    // The wheel over the list scrolls it three rows a notch, both ways, and stops at its ends;
    // over anything else it does nothing.
    void theWheelScrollsTheListOfSentences()
    {
        QByteArray bank = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<phrases>\n";
        for (int n = 1; n <= 40; ++n)
            bank += QStringLiteral("  <phrase>Le chat %1 +dort+.</phrase>\n").arg(n).toUtf8();
        bank += "</phrases>\n";
        Classroom c(false, true, bank);
        c.openEditorFromAbout();
        QVERIFY(c.tapWait("editeurVue.jeu1"));
        QVERIFY(c.tapWait("editeurVue.banques.banque1"));
        const DisplayObject* list = c.h.obj("editeurVue.liste");
        QVERIFY(list);
        const QPointF overList = list->stageBounds().center();
        const QPointF overTitle = c.h.obj("editeurVue.titre")->stageBounds().center();
        // The window shows the scene at half its size.
        auto turn = [&c](const QPointF& stagePoint, int notches) {
            const QPointF at = stagePoint / 2;
            QWheelEvent event(at, c.view.viewport()->mapToGlobal(at), {}, {0, 120 * notches}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(c.view.viewport(), &event);
            c.h.wait(0.3);
        };
        QVERIFY(c.h.obj("editeurVue.liste.phrase1"));
        QVERIFY(!c.h.obj("editeurVue.liste.phrase40"));
        turn(overList, -1);
        QVERIFY(!c.h.obj("editeurVue.liste.phrase3"));
        QVERIFY(c.h.obj("editeurVue.liste.phrase4"));
        turn(overTitle, -1);
        QVERIFY(c.h.obj("editeurVue.liste.phrase4"));
        turn(overList, 1);
        QVERIFY(c.h.obj("editeurVue.liste.phrase1"));
        turn(overList, 1);
        QVERIFY(c.h.obj("editeurVue.liste.phrase1"));
        turn(overList, -20);
        QVERIFY(c.h.obj("editeurVue.liste.phrase40"));
        QVERIFY(!c.h.obj("editeurVue.liste.phrase1"));
    }

    // Locked, the chord held opens the code pad once a code exists: a wrong code stays, the right
    // one leaves. With no code chosen yet, the chord alone leaves.
    void aLockedClassroomIsLeftWithTheRightCode()
    {
        Classroom c(true);
        const Qt::KeyboardModifiers chord = Qt::ControlModifier | Qt::AltModifier;
        c.h.platform().stage->key(Qt::Key_Q, chord);
        c.h.wait(KioskLock::holdSeconds + 0.5);
        QCOMPARE(c.closed, 0);
        QVERIFY(c.h.obj("codeEnseignant"));
        QVERIFY(!c.view.close());
        c.typeCode(QStringLiteral("8642"));
        QCOMPARE(c.closed, 0);
        QVERIFY(c.view.isVisible());
        c.typeCode(rightCode);
        QCOMPARE(c.closed, 1);
        QVERIFY(!c.view.isVisible());

        Classroom noCode(true, false);
        noCode.h.platform().stage->key(Qt::Key_Q, chord);
        noCode.h.wait(KioskLock::holdSeconds + 0.5);
        QCOMPARE(noCode.closed, 1);
        QVERIFY(!noCode.h.obj("codeEnseignant"));
    }
};

QTEST_MAIN(TeacherGateTest)
#include "tst_teachergate.moc"
