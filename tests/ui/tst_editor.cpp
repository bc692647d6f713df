// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The sentence editor driven through real hit tests on the manual clock: opened from the about
// box, a sentence pasted and marked by a drag, the quizzes' answer and the lab's substitute
// chosen by name, the question before unsaved changes are left, and every view inside the
// scene on the screen shapes of a desktop and a tablet.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "carnet/Carnet.h"
#include "editor/SentenceEditor.h"
#include "platform/KeyboardFocus.h"
#include "tests/ui/support/AppHarness.h"

namespace {

const QByteArray verbBank = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- en-tête -->\n<phrases>\n"
                            "  <phrase>Le chat +dort+.</phrase>\n"
                            "  <phrase>Le chien +aboie+ fort.</phrase>\n"
                            "  <phrase>Nous +avons_mangé+ tôt.</phrase>\n"
                            "</phrases>\n";
const QByteArray quizBank = bankXml({"Il lit +un livre+.", "Il dort."}, "oui");
const QByteArray labBank = bankXml({"+Le_chat+ dort./13", "+Les_filles+ rient./19"}, "oui");

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program with the editor reading a small shipped folder and writing a personal one, and a
// carnet holding the teacher's code that opens it.
struct Editing {
    QTemporaryDir shipped, personal;
    Carnet carnet;
    std::unique_ptr<AppHarness> h;

    explicit Editing(QSize stage = {1280, 800})
    {
        writeFile(shipped.path(), "1/niv1.xml", verbBank);
        writeFile(shipped.path(), "2/1.xml", quizBank);
        writeFile(shipped.path(), "3/1.xml", labBank);
        HarnessOptions o;
        o.stage = stage;
        h = std::make_unique<AppHarness>(o);
        h->app().editor = std::make_unique<SentenceEditor>(h->app(), personal.path(), shipped.path());
        carnet.open(QString());
        carnet.waitForWrites();
        QVERIFY(carnet.setTeacherCode(QStringLiteral("1234")));
        h->app().record.attach(&carnet);
    }
    // The about box's button, then the teacher's code.
    void enterEditor()
    {
        QVERIFY(tapWait("menuTop.btAbout"));
        QVERIFY(tapWait("about.btEditeur"));
        for (const char* digit : {"1", "2", "3", "4"})
            QVERIFY(tapWait(QStringLiteral("codeEnseignant.carte.chiffre") + QLatin1String(digit)));
    }
    QVariant field(const QString& name) { return h->app().fieldValues().value(name); }
    bool tapWait(const QString& path)
    {
        const bool found = h->tap(path);
        h->wait(0.5);
        return found;
    }
    void key(const QString& name)
    {
        QCOMPARE(h->driver().execute("key " + name), QStringLiteral("ok"));
    }
    // From the menu's about box into the editor, then into bank `bank` of game `game`.
    void openBank(int game, int bank)
    {
        enterEditor();
        h->wait(0.5);
        QCOMPARE(h->screen(), int(Screen::Editor));
        QVERIFY(tapWait(QStringLiteral("editeurVue.jeu%1").arg(game)));
        QVERIFY(tapWait(QStringLiteral("editeurVue.banques.banque%1").arg(bank)));
        QCOMPARE(field("editeurVue").toString(), QStringLiteral("phrases"));
    }
    void drag(const QString& from, const QString& to)
    {
        Stage& stage = *h->platform().stage;
        QVERIFY(h->obj(from) && h->obj(to));
        stage.press(h->obj(from)->stageBounds().center());
        const QPointF end = h->obj(to)->stageBounds().center();
        stage.move(end);
        stage.release(end);
        h->wait(0.4);
    }
    QString entry() { return field("editeurEntree").toString(); }
};

bool shown(const DisplayObject* object)
{
    for (const DisplayObject* o = object; o; o = o->parentObject())
        if (!o->isVisible() || o->opacity() <= 0.05)
            return false;
    return true;
}

// Texts leaving their button or the scene, and buttons lying over one another.
QStringList layoutFaults(AppHarness& h, const QString& where)
{
    QStringList faults;
    DisplayObject* view = h.obj("editeur");
    if (!view)
        return {where + ": no editor"};
    const QRectF scene(-1, -1, h.app().W() + 2, h.app().H() + 2);
    QList<DisplayObject*> buttons;
    std::function<void(DisplayObject*)> walk = [&](DisplayObject* object) {
        for (DisplayObject* child : object->children()) {
            if (!shown(child))
                continue;
            const QRectF seen = child->stageBounds();
            const auto* text = qobject_cast<const TextField*>(child);
            if ((text && !text->text().isEmpty()) || child->hasListener(PointerEventType::Tap)) {
                if (!scene.contains(seen))
                    faults << QStringLiteral("%1: %2 leaves the scene").arg(where, child->name());
                if (text && text->textWidth() > text->contentBounds().width() + 1)
                    faults << QStringLiteral("%1: « %2 » is wider than its box").arg(where, text->text());
                if (text && child->parentObject()->hasListener(PointerEventType::Tap)
                    && !child->parentObject()->stageBounds().adjusted(-2, -2, 2, 2).contains(seen))
                    faults << QStringLiteral("%1: « %2 » leaves its button").arg(where, text->text());
            }
            if (child->hasListener(PointerEventType::Tap) && !child->name().startsWith(QStringLiteral("mot")))
                buttons.append(child);
            walk(child);
        }
    };
    walk(view);
    for (int i = 0; i < buttons.size(); ++i)
        for (int j = i + 1; j < buttons.size(); ++j)
            if (!buttons[i]->isAncestorOf(buttons[j]) && !buttons[j]->isAncestorOf(buttons[i])
                && buttons[i]->stageBounds().adjusted(1, 1, -1, -1).intersects(buttons[j]->stageBounds().adjusted(1, 1, -1, -1)))
                faults << QStringLiteral("%1: %2 lies over %3").arg(where, buttons[i]->name(), buttons[j]->name());
    return faults;
}

}

class EditorTest : public QObject {
    Q_OBJECT
private slots:
    void aPastedSentenceIsMarkedByADragAndAnsweredNo()
    {
        Editing e;
        e.openBank(2, 1);
        QVERIFY(e.tapWait("editeurVue.btAjouter"));
        QCOMPARE(e.field("editeurVue").toString(), QStringLiteral("phrase"));
        QGuiApplication::clipboard()->setText(QStringLiteral("Léa mange une pomme\nrouge."));
        const GameHost::Settings before = e.h->app().settings();
        e.key("Ctrl+V");
        QCOMPARE(e.entry(), QStringLiteral("Léa mange une pomme rouge."));
        e.drag("editeurMots.2", "editeurMots.4");
        QCOMPARE(e.entry(), QStringLiteral("Léa mange +une pomme rouge+."));
        QCOMPARE(e.field("editeurElement").toString(), QStringLiteral("oui"));
        // The preview is the game's own layout of the sentence, its group shown as found.
        QVERIFY(e.h->obj("editeurVue.apercu.ecran1.scene.clipPhrase"));
        QVERIFY(e.h->obj("editeurVue.apercu.ecran2.scene.clipPhrase"));
        // Laid out in both fonts, the preview leaves the pupils' font and size as they were.
        QCOMPARE(e.h->app().settings().id_police, before.id_police);
        QCOMPARE(e.h->app().settings().formatTexte.size, before.formatTexte.size);
        QVERIFY(e.tapWait("editeurVue.reglages.btNon"));
        QCOMPARE(e.entry(), QStringLiteral("Léa mange une pomme rouge."));
        QCOMPARE(e.field("editeurElement").toString(), QStringLiteral("non"));
        // Tapping one word marks it alone; tapping it again takes the mark off.
        QVERIFY(e.tapWait("editeurMots.3"));
        QCOMPARE(e.entry(), QStringLiteral("Léa mange une +pomme+ rouge."));
        QVERIFY(e.tapWait("editeurMots.3"));
        QCOMPARE(e.entry(), QStringLiteral("Léa mange une pomme rouge."));
        e.key("Ctrl+Z");
        QCOMPARE(e.entry(), QStringLiteral("Léa mange une +pomme+ rouge."));
    }

    void typingKeepsTheMarksOnTheirWords()
    {
        Editing e;
        e.openBank(1, 1);
        QVERIFY(e.tapWait("editeurVue.liste.phrase3"));
        QVERIFY(e.tapWait("editeurVue.liste.phrase3"));
        QCOMPARE(e.entry(), QStringLiteral("Nous +avons_mangé+ tôt."));
        QVERIFY(e.tapWait("editeurSaisie"));
        e.key("Home");
        QCOMPARE(e.h->driver().execute("type Hier, "), QStringLiteral("ok"));
        QCOMPARE(e.entry(), QStringLiteral("Hier, Nous +avons_mangé+ tôt."));
        e.key("End");
        e.key("Backspace");
        QCOMPARE(e.h->driver().execute("type  !"), QStringLiteral("ok"));
        QCOMPARE(e.entry(), QStringLiteral("Hier, Nous +avons_mangé+ tôt !"));
    }

    void theKeyboardAloneMarksACompoundVerb()
    {
        Editing e;
        e.openBank(1, 1);
        QVERIFY(e.tapWait("editeurVue.btAjouter"));
        QCOMPARE(e.h->driver().execute("type Elles sont parties tôt."), QStringLiteral("ok"));
        // Tab leaves the text and walks the focus ring to the words; Return marks one, and Shift
        // with Return marks every word from it.
        const auto tabTo = [&](const QString& path) {
            for (int k = 0; k < 80 && e.h->platform().focus->focused() != e.h->obj(path); ++k)
                e.key("Tab");
            return e.h->platform().focus->focused() == e.h->obj(path);
        };
        QVERIFY(tabTo("editeurMots.1"));
        e.key("Return");
        QCOMPARE(e.entry(), QStringLiteral("Elles +sont+ parties tôt."));
        // The words are drawn again, and the ring stays on the word marked: one Tab goes on.
        QCOMPARE(e.h->platform().focus->focused(), e.h->obj("editeurMots.1"));
        e.key("Tab");
        QCOMPARE(e.h->platform().focus->focused(), e.h->obj("editeurMots.2"));
        e.key("Shift+Return");
        QCOMPARE(e.entry(), QStringLiteral("Elles +sont_parties+ tôt."));
        e.key("Ctrl+S");
        QCOMPARE(e.field("editeurNonEnregistre").toBool(), false);
        QVERIFY(contentOf(e.personal.filePath("1/niv1.xml")).contains("<phrase>Elles +sont_parties+ tôt.</phrase>"));
    }

    void theLabsSubstituteIsChosenByItsName()
    {
        Editing e;
        e.openBank(3, 1);
        // The first sentence is chosen as the bank opens: one tap opens it.
        QVERIFY(e.tapWait("editeurVue.liste.phrase1"));
        auto* chosen = qobject_cast<TextField*>(e.h->obj("editeurVue.reglages.remplacant3.#0"));
        QVERIFY(chosen);
        QCOMPARE(chosen->text(), QStringLiteral("il"));
        QVERIFY(e.tapWait("editeurVue.reglages.remplacant4"));
        QCOMPARE(e.entry(), QStringLiteral("+Le_chat+ dort./14"));
    }

    void aBrokenMarkupIsReportedBesideTheSentence()
    {
        Editing e;
        e.openBank(1, 1);
        // The first sentence is chosen as the bank opens: one tap opens it.
        QVERIFY(e.tapWait("editeurVue.liste.phrase1"));
        QVERIFY(e.field("editeurMessages").toStringList().isEmpty());
        QVERIFY(e.tapWait("editeurBalisage"));
        e.key("Ctrl+A");
        QCOMPARE(e.h->driver().execute("type Le chat dort."), QStringLiteral("ok"));
        const QStringList messages = e.field("editeurMessages").toStringList();
        QVERIFY2(!messages.isEmpty() && messages.first().startsWith(QStringLiteral("Aucun verbe n'est balisé")),
                 qPrintable(messages.join('|')));
        auto* kind = qobject_cast<TextField*>(e.h->obj("editeurVue.verdict.message1.genre"));
        QVERIFY(kind);
        QCOMPARE(kind->text(), QStringLiteral("Erreur"));
        // The list marks the sentence to mend.
        e.key("Escape");
        e.key("Escape");
        e.h->wait(0.5);
        QVERIFY(e.h->obj("editeurVue.liste.phrase1.erreur"));
    }

    void leavingWithUnsavedChangesAsks()
    {
        Editing e;
        const QString saved = e.personal.filePath("1/niv1.xml");
        e.openBank(1, 1);
        QVERIFY(e.tapWait("editeurVue.btSupprimer"));
        QCOMPARE(e.field("editeurNombre").toInt(), 2);
        QVERIFY(e.tapWait("editeurVue.btRetour"));
        auto* question = qobject_cast<TextField*>(e.h->obj("editeurDialogue.question"));
        QVERIFY(question);
        QCOMPARE(question->text(), QStringLiteral("Enregistrer les modifications ?"));
        QVERIFY(e.tapWait("editeurDialogue.btAnnuler"));
        QVERIFY(!e.h->obj("editeurDialogue"));
        QCOMPARE(e.field("editeurVue").toString(), QStringLiteral("phrases"));
        // Not saved: nothing is written, and the bank opens again as it was.
        QVERIFY(e.tapWait("editeurVue.btRetour"));
        QVERIFY(e.tapWait("editeurDialogue.btNePasEnregistrer"));
        QCOMPARE(e.field("editeurVue").toString(), QStringLiteral("banques"));
        QVERIFY(!QFile::exists(saved));
        QVERIFY(e.tapWait("editeurVue.banques.banque1"));
        QCOMPARE(e.field("editeurNombre").toInt(), 3);
        // Saved: the personal copy loses the line, the shipped bank stays whole and is the backup.
        QVERIFY(e.tapWait("editeurVue.btSupprimer"));
        QVERIFY(e.tapWait("editeurVue.btRetour"));
        QVERIFY(e.tapWait("editeurDialogue.btEnregistrer"));
        QCOMPARE(e.field("editeurVue").toString(), QStringLiteral("banques"));
        QByteArray expected = verbBank;
        expected.replace("  <phrase>Le chat +dort+.</phrase>\n", "");
        QCOMPARE(contentOf(saved), expected);
        QCOMPARE(contentOf(saved + ".bak"), verbBank);
        QCOMPARE(contentOf(e.shipped.filePath("1/niv1.xml")), verbBank);
        // The editor reads the personal copy from then on.
        QVERIFY(e.tapWait("editeurVue.banques.banque1"));
        QCOMPARE(e.field("editeurNombre").toInt(), 2);
        // Quitting the program asks too, and quits once answered.
        bool closed = false;
        e.h->platform().closeWindow = [&closed] { closed = true; };
        QVERIFY(e.tapWait("editeurVue.btSupprimer"));
        e.key("Ctrl+Q");
        e.h->wait(0.5);
        QVERIFY(!closed);
        QVERIFY(e.tapWait("editeurDialogue.btNePasEnregistrer"));
        QVERIFY(closed);
        QCOMPARE(contentOf(saved), expected);
        QVERIFY(e.tapWait("editeurVue.btRetour"));
        QVERIFY(e.tapWait("editeurVue.btRetour"));
        e.h->wait(0.5);
        QCOMPARE(e.h->screen(), int(Screen::Menu));
        QVERIFY(e.h->obj("menu.bt01"));
    }

    void aBankTheEditorCannotReadIsSaidAndLeftAlone()
    {
        Editing e;
        const QByteArray broken = "<phrases><phrase>Il +dort+.</phrases>";
        writeFile(e.personal.path(), "1/niv1.xml", broken);
        e.enterEditor();
        QVERIFY(e.tapWait("editeurVue.jeu1"));
        QVERIFY(e.tapWait("editeurVue.banques.banque1"));
        QCOMPARE(e.field("editeurVue").toString(), QStringLiteral("banques"));
        QVERIFY2(e.field("editeurStatut").toString().contains(QStringLiteral("bien formé")),
                 qPrintable(e.field("editeurStatut").toString()));
        QCOMPARE(contentOf(e.personal.filePath("1/niv1.xml")), broken);
        // A sentence far too long for a pupil is cut at the field's length, and the checker says why.
        QVERIFY(e.tapWait("editeurVue.jeu2"));
        QVERIFY(e.tapWait("editeurVue.banques.banque1"));
        QVERIFY(e.tapWait("editeurVue.btAjouter"));
        QCOMPARE(e.h->driver().execute("type " + QString("Le chat dort. ").repeated(200)), QStringLiteral("ok"));
        QVERIFY(e.entry().size() <= 1000);
        QVERIFY(e.field("editeurMessages").toStringList().join(' ').contains(QStringLiteral("aucun élève ne pourrait")));
    }

    void everyViewFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("shape");
        for (const QSize& size : {QSize(1024, 768), QSize(1280, 800), QSize(1920, 1080), QSize(2560, 1080), QSize(768, 1024)})
            QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()))) << size;
    }
    void everyViewFitsTheScreen()
    {
        QFETCH(QSize, shape);
        for (int game : {1, 2, 3}) {
            Editing e(shape);
            e.openBank(game, 1);
            QStringList faults = layoutFaults(*e.h, QStringLiteral("list %1").arg(game));
            QVERIFY(e.tapWait("editeurVue.liste.phrase2"));
            QVERIFY(e.tapWait("editeurVue.liste.phrase2"));
            QCOMPARE(e.field("editeurVue").toString(), QStringLiteral("phrase"));
            faults += layoutFaults(*e.h, QStringLiteral("sentence %1").arg(game));
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        }
    }
};

QTEST_MAIN(EditorTest)
#include "tst_editor.moc"
