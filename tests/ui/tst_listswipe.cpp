// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The lists a finger scrolls, driven by touch events on the window of a tablet, through the real
// hit tests, the manual clock advanced a frame a move: the editor's sentences and the carnet's
// pupils follow the finger, glide on after a flick and stop on their ends; a tap still chooses
// a row, and a swipe that starts on one never does; the wheel scrolls the carnet's pupils too;
// "Qui joue ?" turns its page of tiles under a swipe.
#include <QPointingDevice>
#include <QTemporaryDir>
#include <QtTest>

#include "carnet/Carnet.h"
#include "editor/SentenceEditor.h"
#include "kit/DragScroll.h"
#include "platform/StageView.h"
#include "tests/ui/support/AppHarness.h"

namespace {
constexpr double frame = 1.0 / 60;
const QString code = QStringLiteral("2468");

// The program on a tablet's window, one finger on its glass; a carnet of `pupils` pupils and a
// bank of `sentences` sentences for the editor.
struct Tablet {
    QTemporaryDir shipped, personal;
    Carnet carnet;
    AppHarness h;
    StageView view;
    std::unique_ptr<QPointingDevice> glass{QTest::createTouchDevice()};

    Tablet(int sentences, const QStringList& pupils) : view(*h.platform().stage, false)
    {
        QStringList bank;
        for (int n = 1; n <= sentences; ++n)
            bank << QStringLiteral("Le chat %1 +dort+.").arg(n);
        writeFile(shipped.path(), "1/niv1.xml", bankXml(bank));
        h.app().editor = std::make_unique<SentenceEditor>(h.app(), personal.path(), shipped.path());
        carnet.open(QString());
        for (const QString& name : pupils)
            carnet.createProfile(name, 1);
        carnet.waitForWrites();
        QVERIFY(carnet.setTeacherCode(code));
        h.app().record.attach(&carnet);
        view.resize(1024, 768);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    ~Tablet() { h.app().record.attach(nullptr); }
    bool tapWait(const QString& path)
    {
        const bool found = h.tap(path);
        h.wait(0.5);
        return found;
    }
    void typeCode()
    {
        for (const QChar digit : code)
            QVERIFY(tapWait(QStringLiteral("codeEnseignant.carte.chiffre") + digit));
    }
    QVariant field(const QString& name) { return h.app().fieldValues().value(name); }
    double top(const QString& path) const { return h.obj(path) ? h.obj(path)->stageBounds().top() : qQNaN(); }

    // The finger, in stage coordinates: pressed, moved, lifted. On the glass it stands on whole
    // pixels: where it is pressed, as the stage sees it, is returned.
    QPoint onGlass(const QPointF& stagePoint) const { return view.mapFromScene(stagePoint); }
    QPointF press(const QPointF& p)
    {
        QTest::touchEvent(view.viewport(), glass.get()).press(1, onGlass(p));
        return view.mapToScene(onGlass(p));
    }
    void moveTo(const QPointF& p) { QTest::touchEvent(view.viewport(), glass.get()).move(1, onGlass(p)); }
    void lift(const QPointF& p) { QTest::touchEvent(view.viewport(), glass.get()).release(1, onGlass(p)); }
    // From `from`, `dy` pixels up or down evenly over `seconds`, a move a frame; where it ends.
    QPointF slide(const QPointF& from, double dy, double seconds)
    {
        const int frames = std::max(1, int(std::lround(seconds / frame)));
        for (int k = 1; k <= frames; ++k) {
            h.wait(frame);
            moveTo(from + QPointF(0, dy * k / frames));
        }
        return view.mapToScene(onGlass(from + QPointF(0, dy)));
    }
    // A press and a lift a few pixels apart: a finger's tap.
    void tapWithFinger(const QString& path)
    {
        QVERIFY(h.obj(path));
        const QPointF at = h.obj(path)->stageBounds().center();
        press(at);
        h.wait(0.05);
        moveTo(at + QPointF(3, 4));
        h.wait(0.05);
        lift(at + QPointF(3, 4));
        h.wait(0.5);
    }
};
}

class ListSwipeTest : public QObject {
    Q_OBJECT
private slots:
    void theSentencesFollowAFingerAndATapStillOpensOne()
    {
        Tablet t(40, {});
        QVERIFY(t.tapWait("menuTop.btAbout"));
        QVERIFY(t.tapWait("about.btEditeur"));
        t.typeCode();
        QVERIFY(t.tapWait("editeurVue.jeu1"));
        QVERIFY(t.tapWait("editeurVue.banques.banque1"));
        // The view is built again as it changes: the list is looked up each time.
        auto window = [&t] { return qobject_cast<ScrollWindow*>(t.h.obj("editeurVue.liste")); };
        QVERIFY(window());
        const double pitch = t.top("editeurVue.liste.phrase2") - t.top("editeurVue.liste.phrase1");
        const double furthest = 40 * pitch - window()->size().height();
        QCOMPARE(t.field("editeurPhrase").toInt(), 0);

        // A drag from the chosen row, which a tap would open, opens nothing, even ended on it
        // with the list held at its top.
        QPointF finger = t.press(t.h.obj("editeurVue.liste.phrase1")->stageBounds().center());
        t.h.wait(0.1);
        t.lift(t.slide(finger, 16, 0.2));
        t.h.wait(0.5);
        QCOMPARE(t.field("editeurVue").toString(), QStringLiteral("phrases"));
        QCOMPARE(t.field("editeurDefilement").toInt(), 0);

        // A slow drag: the rows stay under the finger.
        const double top3 = t.top("editeurVue.liste.phrase3");
        const QPointF pressed = t.press(t.h.obj("editeurVue.liste.phrase1")->stageBounds().center());
        finger = t.slide(pressed, -40, 0.4);
        QCOMPARE(t.top("editeurVue.liste.phrase3"), top3 + finger.y() - pressed.y());
        finger = t.slide(finger, -3 * pitch + 40, 0.8);
        QCOMPARE(t.top("editeurVue.liste.phrase4"), top3 + pitch + finger.y() - pressed.y());
        t.h.wait(0.2);
        t.lift(finger);
        t.h.wait(1);
        QCOMPARE(t.field("editeurDefilement").toInt(), qRound(pressed.y() - finger.y()));
        QVERIFY(!t.h.obj("editeurVue.liste.phrase1"));
        QCOMPARE(t.field("editeurVue").toString(), QStringLiteral("phrases"));
        QCOMPARE(t.field("editeurPhrase").toInt(), 0);
        // The page buttons answer as the list's place now says.
        QVERIFY(t.tapWait("editeurVue.btPagePrecedente"));
        QCOMPARE(t.field("editeurDefilement").toInt(), 0);
        QVERIFY(t.h.obj("editeurVue.btPagePrecedente")->alpha() < 0.5);
        QVERIFY(!t.h.obj("editeurVue.btPagePrecedente")->hasListener(PointerEventType::Tap));

        // A flick goes on after the finger has left, slows, and stops.
        finger = t.press(window()->localToStage(QPointF(window()->size().width() / 2, window()->size().height() * 0.7)));
        finger = t.slide(finger, -150, 0.1);
        t.lift(finger);
        const int atRelease = t.field("editeurDefilement").toInt();
        QList<int> glide;
        for (int k = 0; k < 90; ++k) {
            t.h.wait(frame);
            glide << t.field("editeurDefilement").toInt();
        }
        QVERIFY2(glide.first() > atRelease && glide.last() > atRelease + 300, qPrintable(QString::number(glide.last())));
        for (int k = 1; k < glide.size(); ++k)
            QVERIFY(glide[k] >= glide[k - 1] && glide[k] - glide[k - 1] <= glide[1] - glide[0] + 1);
        QCOMPARE(glide.last(), glide[glide.size() - 10]);
        // A row half gone under the panel's edge takes no tap beyond it.
        const QList<DisplayObject*> rows = t.h.driver().resolve("editeurVue.liste")->children();
        const QRectF edge = window()->sceneTransform().mapRect(window()->shape().boundingRect());
        const auto cut = std::find_if(rows.cbegin(), rows.cend(), [&edge](DisplayObject* row) {
            return row->stageBounds().top() < edge.top() - 4 && row->stageBounds().bottom() > edge.top() + 4;
        });
        QVERIFY(cut != rows.cend());
        DisplayObject* above = t.h.platform().stage->hitTest(QPointF((*cut)->stageBounds().center().x(), edge.top() - 2));
        QVERIFY(!window()->isAncestorOf(above));
        QVERIFY(t.h.obj("editeurVue.btPagePrecedente")->alpha() > 0.9);

        // A tap on the gliding list stops it where it is, and chooses nothing.
        t.press(finger);
        t.lift(t.slide(finger, -150, 0.1));
        t.h.wait(5 * frame);
        t.press(finger);
        const int caught = t.field("editeurDefilement").toInt();
        t.h.wait(0.05);
        t.lift(finger);
        t.h.wait(0.5);
        QCOMPARE(t.field("editeurDefilement").toInt(), caught);
        QCOMPARE(t.field("editeurPhrase").toInt(), 0);

        // Flicks toward the end stop on it: the last row's foot on the window's.
        for (int flick = 0; flick < 3; ++flick) {
            t.press(finger);
            t.lift(t.slide(finger, -300, 0.1));
            for (int k = 0; k < 120; ++k) {
                t.h.wait(frame);
                QVERIFY(t.field("editeurDefilement").toInt() <= qRound(furthest));
            }
        }
        QCOMPARE(t.field("editeurDefilement").toInt(), qRound(furthest));
        const QRectF shown = window()->sceneTransform().mapRect(window()->shape().boundingRect());
        QVERIFY(std::abs(t.top("editeurVue.liste.phrase40") + pitch - shown.bottom()) < 1);

        // A tap within the slop still chooses a row, and a second opens it.
        t.tapWithFinger("editeurVue.liste.phrase35");
        QCOMPARE(t.field("editeurPhrase").toInt(), 34);
        QCOMPARE(t.field("editeurVue").toString(), QStringLiteral("phrases"));
        t.tapWithFinger("editeurVue.liste.phrase35");
        QCOMPARE(t.field("editeurVue").toString(), QStringLiteral("phrase"));
    }

    void thePupilsFollowAFingerAndATapStillShowsOne()
    {
        const QStringList pupils = {"Adèle", "Basile", "Chloé", "Daniel", "Élise", "Fanny", "Gaspard", "Hugo",
                                    "Inès", "Jules", "Katia", "Léo", "Manon", "Nino", "Océane", "Paul"};
        Tablet t(1, pupils);
        QVERIFY(t.tapWait("btCarnet"));
        t.typeCode();
        const QString list = QStringLiteral("carnetEnseignant.carte.eleves");
        const double top0 = t.top(list + ".eleve0");
        const double pitch = t.top(list + ".eleve1") - top0;
        QVERIFY(!t.h.obj("carnetEnseignant.carte.elevesPrecedents"));
        QVERIFY(!t.h.obj(list + ".eleve12"));

        // A short drag with the pupil under the finger all along does not show the pupil.
        QPointF finger = t.press(t.h.obj(list + ".eleve0")->stageBounds().center());
        t.lift(t.slide(finger, -20, 0.3));
        t.h.wait(0.5);
        QCOMPARE(t.h.text("carnetEnseignant.carte.titre"), QStringLiteral("Carnet de la classe"));
        t.press(finger);
        t.lift(t.slide(finger, 20, 0.3));
        t.h.wait(0.5);
        QCOMPARE(t.top(list + ".eleve0"), top0);

        // A swipe up from the first pupil shows the end of the class, and shows no pupil's carnet.
        const QRectF window = t.h.obj(list)->sceneTransform().mapRect(t.h.obj(list)->shape().boundingRect());
        const QPoint overTheTop = QPointF(window.center().x(), window.top() - 2).toPoint();
        const QRgb atRest = t.h.platform().stage->render().pixel(overTheTop);
        const QPointF pressed = t.press(t.h.obj(list + ".eleve0")->stageBounds().center());
        finger = t.slide(pressed, -4 * pitch - 10, 0.5);
        t.h.wait(0.2);
        t.lift(finger);
        t.h.wait(0.5);
        QVERIFY(!t.h.obj(list + ".eleve3"));
        QCOMPARE(t.top(list + ".eleve4"), top0 + 4 * pitch + finger.y() - pressed.y());
        // The row cut by the window's top edge is drawn inside it alone.
        QVERIFY(t.top(list + ".eleve4") < window.top() - 2);
        QCOMPARE(t.h.platform().stage->render().pixel(overTheTop), atRest);
        QVERIFY(t.h.obj(list + ".eleve12"));
        QCOMPARE(t.h.text("carnetEnseignant.carte.titre"), QStringLiteral("Carnet de la classe"));
        QVERIFY(t.h.obj("carnetEnseignant.carte.elevesPrecedents"));

        // A flick back down stops on the first pupil, never below its place.
        finger = t.press(t.h.obj(list + ".eleve5")->stageBounds().center());
        t.lift(t.slide(finger, 200, 0.1));
        for (int k = 0; k < 90; ++k) {
            t.h.wait(frame);
            QVERIFY(!t.h.obj(list + ".eleve4") || t.top(list + ".eleve4") <= top0 + 4 * pitch + 0.01);
        }
        QCOMPARE(t.top(list + ".eleve0"), top0);

        // The wheel over the list scrolls it three rows a notch; over the chart, nothing.
        Stage& stage = *t.h.platform().stage;
        stage.wheel(t.h.obj(list + ".eleve1")->stageBounds().center(), -1);
        QCOMPARE(t.top(list + ".eleve3"), top0);
        stage.wheel(t.h.obj("carnetEnseignant.carte.chiffres")->stageBounds().center(), 1);
        QCOMPARE(t.top(list + ".eleve3"), top0);
        stage.wheel(t.h.obj(list + ".eleve4")->stageBounds().center(), 1);
        QCOMPARE(t.top(list + ".eleve0"), top0);

        // The mouse drags the list as a finger does; a tap shows the pupil's carnet.
        const QPointF mouse = t.h.obj(list + ".eleve2")->stageBounds().center();
        stage.press(mouse);
        for (int k = 1; k <= 10; ++k) {
            t.h.wait(frame);
            stage.move(mouse - QPointF(0, 2 * pitch * k / 10));
        }
        t.h.wait(0.2);
        stage.release(mouse - QPointF(0, 2 * pitch));
        t.h.wait(0.5);
        QCOMPARE(t.top(list + ".eleve2"), top0);
        QCOMPARE(t.h.text("carnetEnseignant.carte.titre"), QStringLiteral("Carnet de la classe"));
        t.tapWithFinger(list + ".eleve3");
        QVERIFY2(t.h.text("carnetEnseignant.carte.titre").contains(pupils[3]), qPrintable(t.h.text("carnetEnseignant.carte.titre")));
    }

    // "Qui joue ?" turns a page of tiles at a time: a swipe across turns it and chooses no one.
    void aSwipeAcrossWhoPlaysTurnsItsPageAndChoosesNoOne()
    {
        const QStringList pupils = {"Adèle", "Basile", "Chloé", "Daniel", "Élise", "Fanny", "Gaspard", "Hugo",
                                    "Inès", "Jules", "Katia", "Léo", "Manon", "Nino", "Océane", "Paul",
                                    "Quentin", "Rose", "Samuel", "Tom", "Ugo", "Valentin", "Wassim", "Xavier",
                                    "Yanis", "Zoé", "Agathe", "Bruno", "Camille", "Diane"};
        Tablet t(1, pupils);
        QVERIFY(t.tapWait("btQuiJoue"));
        QVERIFY(t.h.obj("quiJoue.carte.eleve0"));
        QVERIFY(t.h.obj("quiJoue.carte.pageSuivante"));
        auto across = [&t](const QString& tile, double dx) {
            const QPointF from = t.press(t.h.obj("quiJoue.carte." + tile)->stageBounds().center());
            for (int k = 1; k <= 12; ++k) {
                t.h.wait(frame);
                t.moveTo(from + QPointF(dx * k / 12, 0));
            }
            t.lift(from + QPointF(dx, 0));
            t.h.wait(0.5);
        };
        // Too short to turn, yet beyond a tap: the tile stays unchosen.
        across("eleve0", -30);
        QVERIFY(t.h.obj("quiJoue.carte.eleve0"));
        across("eleve0", -200);
        QVERIFY(!t.h.obj("quiJoue.carte.eleve0"));
        QVERIFY(t.h.obj("quiJoue.carte.pagePrecedente"));
        QVERIFY(t.h.obj("quiJoue"));
        QVERIFY(t.field("eleve").toString().isEmpty());
        const QList<DisplayObject*> shown = t.h.obj("quiJoue.carte")->children();
        const auto tile = std::find_if(shown.cbegin(), shown.cend(),
                                       [](DisplayObject* o) { return o->name().startsWith(QStringLiteral("eleve")); });
        QVERIFY(tile != shown.cend());
        across((*tile)->name(), 200);
        QVERIFY(t.h.obj("quiJoue.carte.eleve0"));
        QVERIFY(t.field("eleve").toString().isEmpty());

        const QString second = t.h.text("quiJoue.carte.eleve1.nom");
        t.tapWithFinger("quiJoue.carte.eleve1");
        QCOMPARE(t.field("eleve").toString(), second);
        QVERIFY(!second.isEmpty());
    }
};

QTEST_MAIN(ListSwipeTest)
#include "tst_listswipe.moc"
