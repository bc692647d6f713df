// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds through Qt's accessibility: the window's children are the objects
// that carry text or take taps, with their roles, names, states and places on the screen; the
// keyboard's ring is the accessible focus.
#include <QAccessible>
#include <QtTest>

#include "platform/StageView.h"
#include "pupils/PupilScreens.h"
#include "tests/ui/support/AppHarness.h"

namespace {
using Role = QAccessible::Role;

// The real application in a window of half the stage's size, so that places are scaled.
struct Shown {
    std::unique_ptr<AppHarness> h;
    std::unique_ptr<StageView> view;
    explicit Shown(const HarnessOptions& options = {})
        : h(std::make_unique<AppHarness>(options)), view(std::make_unique<StageView>(*h->platform().stage, true))
    {
        view->resize(options.stage / 2);
        view->show();
    }
    QAccessibleInterface* window() const { return QAccessible::queryAccessibleInterface(view.get()); }
    // The window's child for that object, or null when a screen reader does not see it.
    QAccessibleInterface* child(const QString& path) const
    {
        DisplayObject* o = h->obj(path);
        QAccessibleInterface* w = window();
        for (int i = 0; o && w && i < w->childCount(); ++i)
            if (w->child(i)->object() == o)
                return w->child(i);
        return nullptr;
    }
    QStringList names(Role role) const
    {
        QStringList found;
        QAccessibleInterface* w = window();
        for (int i = 0; i < w->childCount(); ++i)
            if (w->child(i)->role() == role)
                found << w->child(i)->text(QAccessible::Name);
        return found;
    }
};
}

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // The menu read top to bottom: the round buttons by their French names, the slogan, the
    // font switch and the five games by their titles; each child knows its window.
    void menuTree()
    {
        Shown s;
        QAccessibleInterface* w = s.window();
        QVERIFY(w);
        QCOMPARE(w->role(), QAccessible::Window);
        QCOMPARE(s.names(QAccessible::Button),
                 (QStringList{"À propos", "Autres logiciels libres", "Carnet de l'enseignant", "Son activé", "Quitter", "Qui joue ?",
                              "Lecture : Andika", "Chasse aux verbes",
                              "Quiz des fonctions", "Labo des manipulations", "Chasse aux classes de mots",
                              "Quiz des propositions"}));
        QCOMPARE(s.names(QAccessible::StaticText), QStringList{"La grammaire, ça se joue !"});
        for (int i = 0; i < w->childCount(); ++i) {
            QAccessibleInterface* c = w->child(i);
            QCOMPARE(c->parent(), w);
            QCOMPARE(w->indexOfChild(c), i);
            QVERIFY(c->isValid());
        }
    }

    // The badge of answers waiting for the school's server is read as its count in words, beside
    // the Carnet button which keeps its own name; it goes when nothing waits.
    void waitingBadgeSaysItsCount_data()
    {
        QTest::addColumn<int>("answers");
        QTest::addColumn<QString>("name");
        QTest::newRow("one") << 1 << "1 réponse en attente d'envoi";
        QTest::newRow("many") << 12 << "12 réponses en attente d'envoi";
        QTest::newRow("none") << 0 << "";
    }
    void waitingBadgeSaysItsCount()
    {
        QFETCH(int, answers);
        QFETCH(QString, name);
        Shown s;
        s.h->app().pupils->showWaiting(5);
        s.h->app().pupils->showWaiting(answers);
        s.h->wait(0.1);
        const QStringList texts = s.names(QAccessible::StaticText);
        const auto badges = std::count_if(texts.cbegin(), texts.cend(),
                                          [](const QString& text) { return text.contains("en attente d'envoi"); });
        QCOMPARE(badges, name.isEmpty() ? 0 : 1);
        QVERIFY2(name.isEmpty() || texts.contains(name), qPrintable(texts.join(" | ")));
        QVERIFY(s.names(QAccessible::Button).contains("Carnet de l'enseignant"));
        QCOMPARE(bool(s.h->obj("attenteEnvoi")), !name.isEmpty());
    }

    // A child's place is on the screen, through the window's scale: the window is half the stage.
    void placeOnScreen()
    {
        Shown s;
        QAccessibleInterface* game = s.child("menu.bt01");
        QVERIFY(game);
        const QRectF onStage = s.h->obj("menu.bt01")->stageBounds();
        const QPoint origin = s.view->viewport()->mapToGlobal(QPoint(0, 0));
        QVERIFY(std::abs(game->rect().center().x() - (origin.x() + onStage.center().x() / 2)) <= 1);
        QVERIFY(std::abs(game->rect().center().y() - (origin.y() + onStage.center().y() / 2)) <= 1);
        QVERIFY(std::abs(game->rect().width() - onStage.width() / 2) <= 1);
        QCOMPARE(s.window()->childAt(game->rect().center().x(), game->rect().center().y()), game);
    }

    // The options of the function quiz: each category is a check box that says whether it is
    // ticked, and pressing it through its action ticks or unticks it for real.
    void optionsPanelCheckBoxes()
    {
        Shown s;
        QVERIFY(s.h->enterGame(2));
        QCOMPARE(s.names(QAccessible::CheckBox).size(), 6);
        QVERIFY(s.names(QAccessible::Button).contains("C'est parti !"));
        QVERIFY(s.names(QAccessible::Button).contains("Quitter"));
        QVERIFY(s.names(QAccessible::StaticText).contains("Nombre de questions"));
        QAccessibleInterface* box = nullptr;
        QAccessibleInterface* w = s.window();
        for (int i = 0; i < w->childCount() && !box; ++i)
            if (w->child(i)->role() == QAccessible::CheckBox)
                box = w->child(i);
        QVERIFY(box);
        QVERIFY(box->state().checkable);
        const bool before = box->state().checked;
        QAccessibleActionInterface* action = box->actionInterface();
        QVERIFY(action);
        QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
        action->doAction(QAccessibleActionInterface::toggleAction());
        s.h->wait(0.5);
        QCOMPARE(bool(box->state().checked), !before);
    }

    // The options' single-choice boxes: each button a radio button named by its box, only the
    // chosen one checked; choosing another through its action moves the check.
    void optionBoxesAreRadioButtons()
    {
        Shown s;
        QVERIFY(s.h->enterGame(1));
        auto checkedOf = [&s](const QString& name) {
            QAccessibleInterface* w = s.window();
            for (int i = 0; i < w->childCount(); ++i)
                if (w->child(i)->role() == QAccessible::RadioButton && w->child(i)->text(QAccessible::Name) == name)
                    return w->child(i)->state().checked ? 1 : 0;
            return -1;   // no such radio button
        };
        QCOMPARE(s.names(QAccessible::RadioButton),
                 (QStringList{"Nombre de questions : 5", "Nombre de questions : 10", "Nombre de questions : 15",
                              "Nombre de questions : 20", "Joueurs : 1 joueur", "Joueurs : 2 joueurs",
                              "Niveau : Niveau 1", "Niveau : Niveau 2", "Temps par question : Libre",
                              "Temps par question : 30 s", "Temps par question : 20 s", "Temps par question : 10 s"}));
        QCOMPARE(checkedOf("Nombre de questions : 10"), 1);
        QCOMPARE(checkedOf("Nombre de questions : 20"), 0);
        QCOMPARE(checkedOf("Temps par question : Libre"), 1);
        QAccessibleInterface* twenty = s.child("options.boxQuestions.bt04");
        QVERIFY(twenty);
        QVERIFY(twenty->state().checkable);
        twenty->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        s.h->wait(0.5);
        QCOMPARE(checkedOf("Nombre de questions : 20"), 1);
        QCOMPARE(checkedOf("Nombre de questions : 10"), 0);
        // The duel's delay box, put in the place of the other, is read the same way.
        s.child("options.boxJoueurs.bt02")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        s.h->wait(0.5);
        QCOMPARE(checkedOf("Temps par question : 30 s"), 1);
        QCOMPARE(checkedOf("Temps par question : Libre"), -1);
    }

    // Each new screen tells the screen reader, once it has come in, that the window's children
    // have changed; the menu's sound button is named by its state.
    void screenChangesAreAnnounced()
    {
        Shown s;
        QList<std::pair<QAccessible::Event, QObject*>> events;
        s.h->platform().accessibility->setEventSink([&](QAccessibleEvent* event) {
            events.append({event->type(), event->object()});
        });
        QVERIFY(s.h->tap("menu.bt02"));
        s.h->wait(0.2);
        QVERIFY(events.isEmpty());
        s.h->wait(1.5);
        QCOMPARE(events, (QList<std::pair<QAccessible::Event, QObject*>>{{QAccessible::ObjectReorder, s.view.get()}}));
        QVERIFY(s.child("clipQuitte.btAide"));
        QCOMPARE(s.child("clipQuitte.btAide")->text(QAccessible::Name), QString("Aide"));
    }

    // A question of the verb hunt: the sentence's words are read one by one as words, and the
    // buttons under the quit dialog are no longer available.
    void questionWords()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.path(), "1/niv1.xml", bankXml({"Le chat +dort+ au soleil."})));
        QVERIFY(writeFile(dir.path(), "1/niv2.xml", bankXml({"Le chat +dort+ et +rêve+."})));
        HarnessOptions o;
        o.dataDir = dir.path();
        Shown s(o);
        QVERIFY(s.h->enterGame(1));
        QVERIFY(s.h->tap("options.btValider"));
        s.h->wait(2.0);
        QCOMPARE(s.h->screen(), 6);
        QStringList words;
        QAccessibleInterface* w = s.window();

        for (int i = 0; i < w->childCount(); ++i)
            if (w->child(i)->text(QAccessible::Description) == "mot de la phrase")
                words << w->child(i)->text(QAccessible::Name);
        QCOMPARE(words, (QStringList{"Le", "chat", "dort", "au", "soleil", "."}));
        QAccessibleInterface* quit = s.child("clipQuitte.btQuitte");
        QVERIFY(quit);
        QCOMPARE(quit->text(QAccessible::Name), QString("Quitter"));
        QVERIFY(!quit->state().disabled);
        quit->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        s.h->wait(1.0);
        QVERIFY(s.names(QAccessible::Button).contains("Continuer"));
        QVERIFY(s.child("clipQuitte.btQuitte"));
        QVERIFY(s.child("clipQuitte.btQuitte")->state().disabled);
    }

    // The ring is the accessible focus: each move sends a focus event for the object it goes
    // onto, which says it is focused, and the window names it as its focused child.
    void focusFollowsTheRing()
    {
        Shown s;
        QList<QAccessible::Event> types;
        QList<QObject*> objects;
        QList<bool> focusedThen;
        s.h->platform().accessibility->setEventSink([&](QAccessibleEvent* event) {
            types << event->type();
            objects << event->object();
            focusedThen << event->accessibleInterface()->state().focused;
        });
        s.h->platform().stage->key(Qt::Key_Tab);
        s.h->platform().stage->key(Qt::Key_Down);
        DisplayObject* focused = s.h->platform().focus->focused();
        QCOMPARE(focused, s.h->obj("menu.bt01"));
        QCOMPARE(types, (QList<QAccessible::Event>{QAccessible::Focus, QAccessible::Focus}));
        QCOMPARE(objects, (QList<QObject*>{s.h->obj("menuTop.btAbout"), focused}));
        QCOMPARE(focusedThen, (QList<bool>{true, true}));
        QAccessibleInterface* game = s.child("menu.bt01");
        QVERIFY(game->state().focused);
        QVERIFY(!s.child("menuTop.btAbout")->state().focused);
        QCOMPARE(s.window()->focusChild(), game);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
