// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The gestures lab played as a pupil plays it: real taps, presses and drags through the hit
// tests, time passing on the manual clock, banks written to a temporary folder. Every bank
// holds the same sentence, so a question reads the same whichever function was drawn; only its
// code (and so its right answer and substitute) differs.
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "games/lab/LabGame.h"
#include "games/lab/logic/LabChoice.h"
#include "sentence/logic/Remplacements.h"
#include "sentence/logic/Tokeniser.h"
#include "tests/ui/support/AppHarness.h"

namespace {
// The two + signs enclose the group the pupil works on, and the underscores hold its three words
// together as one token. Changing the words before the group shifts its index, and the token
// indexes written out in the tests with it.
const QString sentence = QStringLiteral("Hier, +le_petit_chat+ dormait au soleil.");
constexpr int group = 2;   // the group's token: Hier , le_petit_chat dormait au soleil .
// The key is the function's number and the name of its bank file; the value is the code written
// after the slash of every entry in that bank. Tests start from the number drawn, lab().numF, to
// find the code and from it the right substitute: 1 gives 13, which goes to remplacantDuCode().
const QMap<int, QString> codes = {{1, "13"}, {2, "21"}, {3, "31"}, {5, "51"}};

struct Lab {
    // Declared before the harness so that it is destroyed after it: members go in reverse order,
    // and the folder must outlast the application that was given its path.
    QTemporaryDir dir;
    std::unique_ptr<AppHarness> h;
    // A constructor has no result to return, so a failed write is remembered here and start()
    // turns it into false.
    bool banksWritten = true;

    // The entry is given without its code, which the loop adds. For function 1 the default entry
    // becomes "Hier, +le_petit_chat+ dormait au soleil./13", written six times to 3/1.xml. After a
    // failed write the && skips the remaining banks.
    explicit Lab(QSize stage = {1024, 768}, const QString& entry = sentence)
    {
        for (auto it = codes.cbegin(); it != codes.cend(); ++it)
            banksWritten = banksWritten
                && writeFile(dir.path(), QStringLiteral("3/%1.xml").arg(it.key()),
                             bankXml(QStringList(6, entry + QLatin1Char('/') + it.value())));
        HarnessOptions o;
        o.dataDir = dir.path();
        o.stage = stage;
        h = std::make_unique<AppHarness>(o);
    }
    AppTimeline& app() { return h->app(); }
    LabGame& lab() { return app().game<LabGame>(3); }
    // Returned by reference, so a test reads the workbench as it is at that moment. tokens()
    // returns a copy instead, and a list kept in a variable stays as it was while the sentence
    // changes.
    LabWorkbench& bench() { return app().game<LabGame>(3).workbench; }
    QStringList tokens() { return bench().sentence.arrayPhrase; }
    int tool() { return bench().idManip(); }

    [[nodiscard]] bool pressBox(const QString& path)
    {
        // Press and release are sent apart, and the object is looked up again for the release, so
        // it must still exist once the press has been handled.
        if (!h->press(path))
            return false;
        h->platform().stage->release(h->obj(path)->stageBounds().center());
        h->wait(0.4);
        return true;
    }
    // Options (5 questions, that delay choice), validate, and the first question in place.
    [[nodiscard]] bool start(int delayChoice = 1)
    {
        // The order matters, and the && stops at the first step that fails. Choices 2, 3 and 4 set
        // a limit of 60, 45 and 30 seconds; a test that waits for the time to run out must ask for
        // one of them.
        return banksWritten && h->enterGame(3) && validate(delayChoice);
    }
    [[nodiscard]] bool validate(int delayChoice)
    {
        // Expects the options screen to be open already. A test that has entered the game itself
        // calls this directly instead of start().
        if (!pressBox(QStringLiteral("options.boxQuestions.bt01")) || !pressBox(QStringLiteral("boxDelai.bt0%1").arg(delayChoice))
            || !h->tap(QStringLiteral("options.btValider")))
            return false;
        h->wait(2.0);
        // Reading the sounds also empties the list, so those of the options and of the entrance
        // are thrown away here and a later comparison sees what was played since.
        h->sounds();
        // etape3 is the step within the question: 1 while the sentence is manipulated, 2 for the
        // choice among three functions, 3 once corrected. Screen 15 is the options, 16 the
        // questions.
        return h->screen() == 16 && app().solo().numQuestion == 1 && lab().etape3 == 1 && h->obj("menu.btContinuer");
    }
    [[nodiscard]] bool tapped(const QString& path, double wait = 0.35)
    {
        // True says that the tap was delivered, not that it had an effect: a tap on a button that
        // is switched off can still return true. Tests therefore check the resulting state as
        // well. The time passes even when the tap failed.
        const bool ok = h->tap(path);
        h->wait(wait);
        return ok;
    }
    QPointF centreOf(const QString& path)
    {
        DisplayObject* o = h->obj(path);
        return o ? o->stageBounds().center() : QPointF(-1, -1);
    }
    // The row of the open list showing that text, or -1.
    int listRow(const QString& list, const QString& text)
    {
        // Rows are named item0, item1 and so on without a gap, so the first name not found ends
        // the search. A closed list gives -1 too: a test expecting a text to be absent must also
        // make sure that the list is open.
        DisplayObject* dropdown = h->obj(list);
        for (int i = 0; dropdown && dropdown->child(QStringLiteral("item%1").arg(i)); ++i)
            for (DisplayObject* c : dropdown->child(QStringLiteral("item%1").arg(i))->children())
                if (auto* t = qobject_cast<TextField*>(c); t && t->text() == text)
                    return i;
        return -1;
    }
    void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        h->platform().stage->key(qtKey, modifiers);
        h->wait(0.35);
    }
    // Tab until the ring stands on that object; false after a whole round.
    [[nodiscard]] bool tabTo(const DisplayObject* object)
    {
        // The bound is inclusive, one press more than there are stops (11 for 10), so that the
        // search can come back to where it began. A null object is never matched: the whole round
        // is made and the result is false.
        for (int i = 0, round = int(h->platform().focus->candidates().size()); i <= round; ++i) {
            key(Qt::Key_Tab);
            if (object && h->platform().focus->focused() == object)
                return true;
        }
        return false;
    }
    // value() gives null when there is no such block, which tabTo() reports as false, where
    // operator[] would need the index to exist.
    DisplayObject* groupBlock() { return app().solo().view.arrayBlocs.value(group); }
    // Continue, then the box of three functions in place.
    [[nodiscard]] bool toChoice()
    {
        return tapped(QStringLiteral("menu.btContinuer"), 0.5) && lab().etape3 == 2 && h->obj("exercice.f1");
    }
    // Lets time pass until the countdown of `total` seconds has that much left.
    [[nodiscard]] bool waitUntilLeft(double left, double total)
    {
        // The bar's horizontal scale is the share of time left, so scale times total is seconds:
        // with 60 seconds in all, 1 second left is a scale of about 0.017.
        DisplayObject* bar = h->obj("infos.clipTime");
        if (!bar || !app().solo().countdown.running)
            return false;
        // Steps of a sixtieth of a second keep the overshoot small. The loop also ends if the
        // countdown stops by itself, and the result is then false.
        while (app().solo().countdown.running && bar->scaleX() * total > left)
            h->wait(1.0 / 60);
        return app().solo().countdown.running;
    }
    // The candidates count from 0 and the rows f1 to f3 from 1. If the drawn function were not
    // among the candidates, indexOf() would give -1 and this 0, a row that no test can tap.
    int rightRow() { return int(lab().candidats.indexOf(lab().numF)) + 1; }
    // Row 2 when the right one is 1, otherwise row 1, so it differs from the right row in each
    // case.
    int wrongRow() { return rightRow() == 1 ? 2 : 1; }
    [[nodiscard]] bool answer(int row)
    {
        return tapped(QStringLiteral("exercice.f%1").arg(row)) && tapped(QStringLiteral("exercice.btValider"), 0.5);
    }
    void next()
    {
        // While a correction is shown, a tap on an empty part of the stage leads on to the next
        // question, or to the results after the fifth. The wait covers the change.
        h->tapAt(10, 400);
        h->wait(1.5);
    }
};

QColor tintOf(DisplayObject* o)
{
    // A missing object gives an invalid colour, which equals none of the expected ones: the
    // comparison fails instead of a null pointer being followed.
    return o ? o->colorTransform().colour() : QColor();
}
}

// Each test builds its own Lab, with its own folder, harness and clock, so nothing carries over
// and the tests can run alone or in any order. Qt Test runs a test once for each row added by the
// slot of the same name ending in _data.
class TestLab : public QObject {
    Q_OBJECT
private slots:
    void optionsNeedThreeFunctions()
    {
        Lab t;
        QVERIFY(t.h->enterGame(3));
        QCOMPARE(t.h->text("options.count"), QStringLiteral("[4]"));
        // One function off leaves three, the smallest number accepted, so the blocker over the
        // validate button must still let taps through.
        QVERIFY(t.tapped("options.boxFonctions1.c5"));
        QCOMPARE(t.app().category(3).selection.value(5), 0);
        QCOMPARE(t.h->text("options.count"), QStringLiteral("[3]"));
        QVERIFY(!t.h->obj("options.bloque")->mouseEnabled());
        QVERIFY(t.tapped("options.boxFonctions1.c1"));
        QCOMPARE(t.h->text("options.count"), QStringLiteral("[2]"));
        QCOMPARE(tintOf(t.h->obj("options.count")), QColor(0xF4CC2F));
        QVERIFY(t.h->obj("options.bloque")->mouseEnabled());
        // With two functions left the tap is delivered but must not start the game: the screen,
        // still 15 after a whole second, is what proves it.
        QVERIFY(t.tapped("options.btValider", 1.0));
        QCOMPARE(t.h->screen(), 15);
        // Choosing another function, not one of the two just removed, must lift the block as well.
        QVERIFY(t.tapped("options.boxFonctions1.c7"));
        QCOMPARE(tintOf(t.h->obj("options.count")), QColor(0xC9DB70));
        QVERIFY(t.tapped("options.btValider", 1.0));
        QCOMPARE(t.h->screen(), 16);
    }

    void delayBoxGivesTheLabsTimes_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("seconds");
        // The choice is the number of the button in the delay box, so 2 stands for bt02.
        QTest::newRow("60 s") << 2 << 60;
        QTest::newRow("45 s") << 3 << 45;
        QTest::newRow("30 s") << 4 << 30;
    }
    void delayBoxGivesTheLabsTimes()
    {
        QFETCH(int, choice);
        QFETCH(int, seconds);
        Lab t;
        QVERIFY(t.h->enterGame(3));
        QVERIFY(t.pressBox(QStringLiteral("boxDelai.bt0%1").arg(choice)));
        QCOMPARE(t.app().chrome().countTime, seconds);
        // validate() presses the same delay button a second time. The choice must survive that, so
        // the button selects and does not toggle.
        QVERIFY(t.validate(choice));
        QCOMPARE(t.app().chrome().countTime, seconds);
        // One limit covers both steps: just before it the question is still open, past it, corrected.
        QVERIFY(t.waitUntilLeft(1.0, seconds));
        QCOMPARE(t.lab().etape3, 1);
        // Going on to the choice takes half of the last second. The question must still be open
        // then, and the further second waited below goes past the limit, which shows that the
        // countdown was not started afresh for the second step.
        QVERIFY(t.toChoice());
        QCOMPARE(t.app().solo().verbes_erreurs, 0);
        t.h->wait(1.0);
        QVERIFY(t.h->obj("correction"));
        QCOMPARE(t.app().solo().verbes_erreurs, 1);
    }

    void groupShowsInBlueAboveTheToolBar()
    {
        Lab t;
        QVERIFY(t.start());
        QCOMPARE(t.tokens().value(group), QStringLiteral("le_petit_chat"));
        const auto& texts = t.app().solo().view.arrayTextes;
        QCOMPARE(texts[group]->format().colour, QColor(0x79C8F4));
        QCOMPARE(texts[0]->format().colour, QColor(Qt::white));
        const QRectF sentenceBounds = t.h->obj("clipPhrase")->stageBounds();
        // The sentence must fit between the information bar and the middle of the stage; the extra
        // pixel allows for rounding.
        QVERIFY(sentenceBounds.bottom() <= t.app().H() / 2 + 1);
        QVERIFY(t.h->obj("menu")->stageBounds().top() > sentenceBounds.bottom());
        QVERIFY(sentenceBounds.top() >= t.h->obj("infos")->stageBounds().bottom());
    }

    // Frame, replace, move by touch and delete, each undone in turn: every press of undo gives
    // back the state before the gesture, down to the sentence as first shown.
    void everyGestureThenUndoStepByStep()
    {
        Lab t;
        QVERIFY(t.start());
        // The tokens alone would not do: a move or a deletion also changes which indexes belong to
        // the group, and undo has to restore both.
        struct State { QStringList tokens; QList<int> group; };
        QList<State> before;
        auto snap = [&t] { return State{t.tokens(), t.bench().sentence.indicesRemplacables}; };

        // A state is taken before each of the four gestures, so before[n] is the sentence after n
        // gestures. The undo loop below relies on this numbering.
        before << snap();
        QVERIFY(t.tapped("menu.btnEncadre"));
        QCOMPARE(t.tool(), int(OutilEncadrement));
        // The button's frame shows its state: 1 at rest, 2 while its tool is on, 3 when it cannot
        // be used.
        QCOMPARE(t.h->obj("menu.btnEncadre")->frame(), 2);
        QVERIFY(t.tapped(QStringLiteral("arrayBlocs.%1").arg(group)));
        QVERIFY(t.h->obj("clipDropdownEnc"));
        QVERIFY(t.tapped("clipDropdownEnc.item0"));
        QCOMPARE(t.tokens().value(group), QStringLiteral("c'est_le_petit_chat_qui"));
        // The frame tool goes off by itself once it has served, whereas the replacement and move
        // tools stay on after theirs.
        QCOMPARE(t.tool(), int(OutilAucun));
        QCOMPARE(t.h->obj("menu.btnEncadre")->frame(), 3);
        QVERIFY(!t.h->obj("menu.btnEncadre")->buttonMode());
        // Framed already: the frame tool does not come on again.
        QVERIFY(t.tapped("menu.btnEncadre"));
        QCOMPARE(t.tool(), int(OutilAucun));

        before << snap();
        QVERIFY(t.tapped("menu.btnRemplace"));
        QVERIFY(t.tapped(QStringLiteral("arrayBlocs.%1").arg(group)));
        // The substitute depends on the function drawn for this question, so its row is searched
        // for by text and not assumed.
        const QString substitute = displayedText(remplacantDuCode(codes.value(t.lab().numF).toInt()));
        const int row = t.listRow("clipDropdown", substitute);
        QVERIFY(row >= 0);
        QVERIFY(t.tapped(QStringLiteral("clipDropdown.item%1").arg(row)));
        // The group is not at the head of the sentence here, so the token is expected in lower
        // case whatever the case of the row's text.
        QCOMPARE(displayedText(t.tokens().value(group)), substitute.toLower());
        // Replacing the group takes its frame away with it, so framing is possible again.
        QCOMPARE(t.h->obj("menu.btnEncadre")->frame(), 1);
        QCOMPARE(t.tool(), int(OutilRemplacement));

        before << snap();
        QVERIFY(t.tapped("menu.btnDeplace"));
        QCOMPARE(t.tool(), int(OutilDeplacement));
        // The events are sent to the stage one by one so that the drag can be looked at between
        // press and release.
        Stage& stage = *t.h->platform().stage;
        const QPointF from = t.centreOf(QStringLiteral("arrayBlocs.%1").arg(group));
        const QPointF head = t.centreOf("arrayBlocs.0");
        stage.press(from, 1);
        QVERIFY(t.bench().clipDragged);
        // Dropping on a word puts the group in front of it: dropped on "Hier", the group goes from
        // index 2 to 0 and "Hier" becomes token 1.
        stage.move(head + QPointF(0, 5), 1);
        stage.release(head + QPointF(0, 5), 1);
        t.h->wait(0.2);
        QVERIFY(!t.bench().clipDragged);
        QCOMPARE(t.bench().sentence.indicesRemplacables, QList<int>{0});
        QCOMPARE(t.tokens().value(1), QStringLiteral("Hier"));
        QCOMPARE(t.tool(), int(OutilDeplacement));

        before << snap();
        // The tool acts as soon as it is switched on, with no tap on the group. The substitute at
        // index 0 goes, seven tokens become six and no index belongs to the group any more.
        QVERIFY(t.tapped("menu.btnSupprime"));
        QCOMPARE(t.tool(), int(OutilSuppression));
        QVERIFY(t.bench().sentence.indicesRemplacables.isEmpty());
        QCOMPARE(t.tokens(), (QStringList{"Hier", ",", "dormait", "au", "soleil", "."}));
        // The first word now is shown with a capital.
        QCOMPARE(t.app().solo().view.arrayTextes[0]->text(), QStringLiteral("Hier"));

        // Step 3 takes back the deletion, 2 the move, 1 the replacement and 0 the frame. After
        // each one nbManip must equal the number of gestures still standing.
        for (int step = 3; step >= 0; --step) {
            QVERIFY(t.tapped("menu.btnAnnule"));
            QCOMPARE(t.tokens(), before[step].tokens);
            QCOMPARE(t.bench().sentence.indicesRemplacables, before[step].group);
            QCOMPARE(t.lab().workbench.sentence.nbManip, step);
        }
        QCOMPARE(t.tool(), int(OutilAucun));
        QCOMPARE(t.h->obj("menu.btnSupprime")->frame(), 1);
        QCOMPARE(t.h->obj("menu.btnEncadre")->frame(), 1);
        // One undo too many, with nothing left to take back, must leave the sentence as it is.
        QVERIFY(t.tapped("menu.btnAnnule"));
        QCOMPARE(t.tokens(), before.first().tokens);
        // The restored group must be blue again: the right words in the wrong colour would no
        // longer show the pupil what to work on.
        QCOMPARE(t.app().solo().view.arrayTextes[group]->format().colour, QColor(0x79C8F4));
    }

    void deletePreviewLastsWhileTheToolStaysOn()
    {
        Lab t;
        QVERIFY(t.start());
        const QStringList shown = t.tokens();
        QVERIFY(t.tapped("menu.btnSupprime"));
        // The whole group is a single token, so three words disappear but the list is shorter by
        // one.
        QCOMPARE(t.tokens().size(), shown.size() - 1);
        QCOMPARE(t.h->obj("menu.btnSupprime")->frame(), 2);
        QVERIFY(t.tapped("menu.btnSupprime"));
        QCOMPARE(t.tokens(), shown);
        // A deletion taken back by its own button leaves no gesture behind, so undo has nothing to
        // return to.
        QCOMPARE(t.lab().workbench.sentence.nbManip, 0);
        // Another tool takes the preview back before it comes on.
        QVERIFY(t.tapped("menu.btnSupprime"));
        QVERIFY(t.tapped("menu.btnDeplace"));
        QCOMPARE(t.tokens(), shown);
        QCOMPARE(t.lab().workbench.sentence.nbManip, 0);
        QCOMPARE(t.tool(), int(OutilDeplacement));
        QCOMPARE(t.h->obj("menu.btnSupprime")->frame(), 1);
        // And so does going on to the choice: the deletion never reaches it.
        QVERIFY(t.tapped("menu.btnSupprime"));
        QVERIFY(t.toChoice());
        QCOMPARE(t.tokens(), shown);
        // The words inside the token are counted, le, petit and chat, which also proves that the
        // group came back and not just its place.
        QCOMPARE(t.bench().nombreMotsEncadres(), 3);
    }

    void listClosesOnATapOutsideItAndTheToolStaysOn()
    {
        Lab t;
        QVERIFY(t.start());
        QVERIFY(t.tapped("menu.btnEncadre"));
        const QString block = QStringLiteral("arrayBlocs.%1").arg(group);
        QVERIFY(t.tapped(block));
        QVERIFY(t.h->obj("clipDropdownEnc"));
        // The index of the block whose list is open; it must return to -1 when the list closes,
        // whichever way that happens.
        QCOMPARE(t.bench().indexMotCibleEnc, group);
        // The block is both a way to open the list and a way to close it: a second tap must not
        // close and reopen it at once.
        QVERIFY(t.tapped(block));
        QVERIFY(!t.h->obj("clipDropdownEnc"));
        QVERIFY(t.tapped(block));
        t.h->tapAt(20, 300);
        t.h->wait(0.2);
        QVERIFY(!t.h->obj("clipDropdownEnc"));
        QCOMPARE(t.bench().indexMotCibleEnc, -1);
        QCOMPARE(t.tool(), int(OutilEncadrement));
        QCOMPARE(t.lab().workbench.sentence.nbManip, 0);
        // Undo with a list open and a gesture made: the list closes, the tool stays armed.
        QVERIFY(t.tapped("menu.btnEncadre"));
        QVERIFY(t.tapped("menu.btnRemplace"));
        QVERIFY(t.tapped(block));
        QVERIFY(t.tapped("clipDropdown.item0"));
        QVERIFY(t.tapped(block));
        QVERIFY(t.h->obj("clipDropdown"));
        QVERIFY(t.tapped("menu.btnAnnule"));
        QVERIFY(!t.h->obj("clipDropdown"));
        QCOMPARE(t.tool(), int(OutilRemplacement));
        // A tool shown as on is of no use if the blocks no longer listen, so the group must still
        // react to a tap after the undo.
        QVERIFY(t.app().solo().view.arrayBlocs[group]->hasListener(PointerEventType::Tap));
    }

    // The list of a group that holds a substitute offers its first value back, in blue.
    // Escape and Ctrl+Q with a list open close the list, and only the list.
    void escapeAndCtrlQCloseAnOpenListFirst_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("key");
        // Key and modifiers travel as plain integers in the table, and the modifiers are turned
        // back into Qt flags when the key is sent.
        QTest::addColumn<int>("modifiers");
        QTest::newRow("frame list, Escape") << "menu.btnEncadre" << "clipDropdownEnc" << int(Qt::Key_Escape) << 0;
        QTest::newRow("replace list, Escape") << "menu.btnRemplace" << "clipDropdown" << int(Qt::Key_Escape) << 0;
        QTest::newRow("replace list, Ctrl+Q") << "menu.btnRemplace" << "clipDropdown" << int(Qt::Key_Q) << int(Qt::ControlModifier);
    }
    void escapeAndCtrlQCloseAnOpenListFirst()
    {
        QFETCH(QString, tool);
        QFETCH(QString, list);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Lab t;
        QVERIFY(t.start());
        QVERIFY(t.tapped(tool));
        QVERIFY(t.tapped(QStringLiteral("arrayBlocs.%1").arg(group)));
        QVERIFY(t.h->obj(list));
        t.h->platform().stage->key(key, Qt::KeyboardModifiers(modifiers));
        // Long enough for a quit box to appear if the key were handled by the list and then by the
        // screen behind it as well.
        t.h->wait(0.5);
        QVERIFY(!t.h->obj(list));
        QVERIFY(!t.app().chrome().confirmQuitEstAffiche);
        QCOMPARE(t.h->screen(), 16);
    }

    // Undo leaves the frame tool on, and its button says so: the next press switches it off.
    void frameButtonShowsTheToolAfterAnUndo()
    {
        Lab t;
        QVERIFY(t.start());
        // The frame tool only needs to be on when undo is pressed; the replacement comes first so
        // that there is a gesture for undo to take back.
        QVERIFY(t.tapped("menu.btnRemplace"));
        QVERIFY(t.tapped(QStringLiteral("arrayBlocs.%1").arg(group)));
        QVERIFY(t.tapped("clipDropdown.item1"));
        QVERIFY(t.tapped("menu.btnEncadre"));
        QCOMPARE(t.tool(), int(OutilEncadrement));
        QVERIFY(t.tapped("menu.btnAnnule"));
        QCOMPARE(t.tool(), int(OutilEncadrement));
        QCOMPARE(t.h->obj("menu.btnEncadre")->frame(), 2);
        QVERIFY(t.tapped("menu.btnEncadre"));
        QCOMPARE(t.tool(), int(OutilAucun));
        QCOMPARE(t.h->obj("menu.btnEncadre")->frame(), 1);
    }

    // A list opened from the keyboard takes the ring on its first row; its rows follow one
    // another, the arrows go down them, Return chooses.
    void listRowsAreReachedByKeys()
    {
        Lab t;
        QVERIFY(t.start());
        QVERIFY(t.tabTo(t.h->obj("menu.btnRemplace")));
        t.key(Qt::Key_Space);
        QCOMPARE(t.tool(), int(OutilRemplacement));
        QVERIFY(t.tabTo(t.groupBlock()));
        t.key(Qt::Key_Return);
        DisplayObject* list = t.h->obj("clipDropdown");
        QVERIFY(list);
        // The ring must have moved into the list without another Tab, so that the arrows and
        // Return act on its rows from the start.
        QCOMPARE(t.h->platform().focus->focused(), t.h->obj("clipDropdown.item0"));
        const QList<DisplayObject*> order = t.h->platform().focus->candidates();
        const qsizetype first = order.indexOf(t.h->obj("clipDropdown.item0"));
        // Each row must come straight after the one before it in the order of Tab, with nothing of
        // the screen in between. value() gives null past the end, so a missing stop fails the
        // comparison.
        for (int i = 1; t.h->obj(QStringLiteral("clipDropdown.item%1").arg(i)); ++i)
            QCOMPARE(order.value(first + i), t.h->obj(QStringLiteral("clipDropdown.item%1").arg(i)));
        t.key(Qt::Key_Down);
        QCOMPARE(t.h->platform().focus->focused(), t.h->obj("clipDropdown.item1"));
        const QStringList before = t.tokens();
        t.key(Qt::Key_Return);
        QVERIFY(!t.h->obj("clipDropdown"));
        QVERIFY(t.tokens() != before);
        QCOMPARE(t.bench().sentence.nbManip, 1);
        // The row that had the ring vanishes with the list; the ring must still be shown so that a
        // pupil at the keyboard keeps their place.
        QVERIFY(t.h->platform().focus->ringShown());
    }

    // The move from the keyboard: the group lifted, its drop place chosen with the arrows,
    // dropped with Return or put back with Escape.
    void groupMovedByKeys_data()
    {
        QTest::addColumn<int>("finish");
        QTest::addColumn<bool>("moved");
        QTest::newRow("Return drops") << int(Qt::Key_Return) << true;
        QTest::newRow("Escape puts back") << int(Qt::Key_Escape) << false;
    }
    void groupMovedByKeys()
    {
        QFETCH(int, finish);
        QFETCH(bool, moved);
        Lab t;
        QVERIFY(t.start());
        QVERIFY(t.tabTo(t.h->obj("menu.btnDeplace")));
        t.key(Qt::Key_Space);
        QCOMPARE(t.tool(), int(OutilDeplacement));
        QVERIFY(t.tabTo(t.groupBlock()));
        const QStringList before = t.tokens();
        // key() stands for a complete keystroke. The group must stay lifted after it, since
        // dropping is left to a later key.
        t.key(Qt::Key_Space);
        // Lifted, and nothing dropped by the key's own release.
        QVERIFY(t.bench().clipDragged);
        QCOMPARE(t.tokens(), before);
        // Two presses to the left bring the drop place to the head of the sentence, where Return
        // makes the group token 0.
        t.key(Qt::Key_Left);
        t.key(Qt::Key_Left);
        t.key(finish);
        QVERIFY(!t.bench().clipDragged);
        // Escape is also a way to leave the game, so while a group is lifted it must stop at
        // putting the group back.
        QVERIFY(!t.app().chrome().confirmQuitEstAffiche);
        QCOMPARE(t.tokens() != before, moved);
        QCOMPARE(t.bench().sentence.nbManip, moved ? 1 : 0);
        if (moved)
            QCOMPARE(t.tokens().value(0), QStringLiteral("le_petit_chat"));
    }

    // The first row, the group's original wording, may be long: the list widens, or its text
    // shrinks, so that every row's text lies inside the list and the list inside the screen.
    void replaceListHoldsALongOriginalWording_data() { addStageSizeRows(); }
    void replaceListHoldsALongOriginalWording()
    {
        QFETCH(QSize, stage);
        // The long group of eleven words is still one token after "Hier" and the comma, so the
        // index used by the tests stays 2.
        Lab t(stage, QStringLiteral("Hier, +le_très_vieux_chat_tigré_de_la_voisine_du_troisième_étage+ dormait."));
        QVERIFY(t.start());
        QVERIFY(t.tapped("menu.btnRemplace"));
        const QString block = QStringLiteral("arrayBlocs.%1").arg(group);
        QVERIFY(t.tapped(block));
        // The original wording is offered only to a group that holds something else, so the group
        // is replaced before its list is opened again.
        QVERIFY(t.tapped("clipDropdown.item1"));
        QVERIFY(t.tapped(block));
        DisplayObject* list = t.h->obj("clipDropdown");
        QVERIFY(list);
        QCOMPARE(t.listRow("clipDropdown", QStringLiteral("le très vieux chat tigré de la voisine du troisième étage")), 0);
        const QRectF body = list->stageBounds().adjusted(0, 0, -4, -4);   // its shadow aside
        // The list keeps 16 pixels from both sides of the stage: on one 1024 wide it must lie
        // between 16 and 1008.
        QVERIFY(body.left() >= 16 && body.right() <= stage.width() - 16);
        for (int i = 0; DisplayObject* row = list->child(QStringLiteral("item%1").arg(i)); ++i)
            for (DisplayObject* c : row->children())
                if (qobject_cast<TextField*>(c))
                    QVERIFY2(body.contains(c->stageBounds()), qPrintable(row->name()));
    }

    void replacedGroupOffersItsFirstValueBack()
    {
        Lab t;
        QVERIFY(t.start());
        const QString block = QStringLiteral("arrayBlocs.%1").arg(group);
        QVERIFY(t.tapped("menu.btnRemplace"));
        QVERIFY(t.tapped(block));
        // The list leaves out what the group already holds: its first wording now, the chosen
        // substitute after the replacement.
        QCOMPARE(t.listRow("clipDropdown", QStringLiteral("le petit chat")), -1);
        QVERIFY(t.tapped("clipDropdown.item0"));
        const QString held = t.tokens().value(group);
        QVERIFY(t.tapped(block));
        QCOMPARE(t.listRow("clipDropdown", QStringLiteral("le petit chat")), 0);
        QCOMPARE(t.listRow("clipDropdown", displayedText(held)), -1);
        QVERIFY(t.tapped("clipDropdown.item0"));
        QCOMPARE(t.tokens().value(group), QStringLiteral("le_petit_chat"));
        // Taking the first wording back from the list is a gesture like another and adds to the
        // count; it is not an undo.
        QCOMPARE(t.lab().workbench.sentence.nbManip, 2);
    }

    // During a drag the lifted block follows its own finger, the nearest word is lit, and other
    // fingers change nothing.
    void dragFollowsTheFingerThatLiftedTheBlock()
    {
        Lab t;
        QVERIFY(t.start());
        QVERIFY(t.tapped("menu.btnDeplace"));
        Stage& stage = *t.h->platform().stage;
        const QString block = QStringLiteral("arrayBlocs.%1").arg(group);
        const QPointF from = t.centreOf(block);
        stage.press(from, 1);
        DisplayObject* lifted = t.bench().clipDragged;
        QVERIFY(lifted);
        QCOMPARE(lifted->alpha(), 0.8);
        QCOMPARE(t.bench().indexDragSource, group);
        const QPointF liftedAt = lifted->pos();
        // A second finger presses, moves and lifts elsewhere. None of this may shift the block or
        // drop it, since the drag belongs to finger 1.
        stage.press(QPointF(50, 500), 2);
        stage.move(QPointF(60, 520), 2);
        QCOMPARE(lifted->pos(), liftedAt);
        stage.release(QPointF(60, 520), 2);
        QVERIFY(t.bench().clipDragged);
        const QPointF over = t.centreOf("arrayBlocs.5");   // "soleil"
        stage.move(over, 1);
        // The block moves by as much as the finger has, from where it was grabbed, so it does not
        // jump to centre itself under the finger.
        QCOMPARE(lifted->pos(), liftedAt + (over - from));
        // The nearest word wears the strong outline, the others the light one.
        DisplayObject* nearest = t.app().solo().view.arrayBlocs[5];
        DisplayObject* other = t.app().solo().view.arrayBlocs[3];
        // This point tells the two outlines apart: the strong one covers it, the light one does
        // not. Both drawings are checked to exist first, as an empty one would pass for a light
        // outline.
        const QPointF inside(5, 5);
        QVERIFY(!nearest->graphics().isEmpty() && !other->graphics().isEmpty());
        QVERIFY(nearest->graphics().contains(inside));
        QVERIFY(!other->graphics().contains(inside));
        QVERIFY(t.app().solo().view.arrayBlocs[1]->graphics().isEmpty());   // the comma is never a place
        stage.release(over, 1);
        t.h->wait(0.2);
        // The group leaves index 2, which brings "soleil" from 5 down to 4, then takes its place
        // in front of it: the group's new index is therefore 4, not 5.
        QCOMPARE(t.tokens(), (QStringList{"Hier", ",", "dormait", "au", "le_petit_chat", "soleil", "."}));
        QCOMPARE(t.bench().sentence.indicesRemplacables, QList<int>{4});
    }

    // A drag still in progress when the time runs out is cancelled: the block goes back and
    // nothing changed.
    void timeOutCancelsADragInProgress()
    {
        Lab t;
        QVERIFY(t.start(4));
        QVERIFY(t.tapped("menu.btnDeplace"));
        Stage& stage = *t.h->platform().stage;
        const QString block = QStringLiteral("arrayBlocs.%1").arg(group);
        const QPointF from = t.centreOf(block);
        stage.press(from);
        stage.move(from + QPointF(-200, 40));
        QVERIFY(t.bench().clipDragged);
        // One second more than the limit of 30, with the finger still down.
        t.h->wait(31);
        QVERIFY(!t.bench().clipDragged);
        // The block must be back among the words of the sentence and fully opaque, or it would
        // stay where the finger left it during the correction.
        QCOMPARE(t.app().solo().view.arrayBlocs[group]->parentObject(), t.h->obj("clipPhrase"));
        QCOMPARE(t.app().solo().view.arrayBlocs[group]->alpha(), 1.0);
        QCOMPARE(t.lab().workbench.sentence.nbManip, 0);
        QCOMPARE(t.lab().etape3, 3);
        QVERIFY(t.h->obj("correction"));
        // The finger lifts after the drag was cancelled: this late release must find nothing to
        // drop, and the tokens must be those of the sentence freshly cut.
        stage.release(from + QPointF(-200, 40));
        QCOMPARE(t.tokens(), decoupePhrase(sentence).tokens);
    }

    // A time-out before continue corrects with the group as the pupil left it.
    void timeOutInTheManipulationStepNamesTheGroup_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QString>("start");
        // The wording follows what the group holds when time runs out: plural for the three words
        // of the original, singular once one word has replaced them.
        QTest::newRow("group of words") << false << "Dans cette phrase, le groupe de mots affichés en bleu est ";
        QTest::newRow("replaced by one word") << true << "Dans cette phrase, le mot affiché en bleu est ";
    }
    void timeOutInTheManipulationStepNamesTheGroup()
    {
        QFETCH(bool, replaced);
        QFETCH(QString, start);
        Lab t;
        QVERIFY(t.start(4));
        if (replaced) {
            QVERIFY(t.tapped("menu.btnRemplace"));
            QVERIFY(t.tapped(QStringLiteral("arrayBlocs.%1").arg(group)));
            const QString substitute = displayedText(remplacantDuCode(codes.value(t.lab().numF).toInt()));
            QVERIFY(t.tapped(QStringLiteral("clipDropdown.item%1").arg(t.listRow("clipDropdown", substitute))));
        }
        // Tapping may have played sounds; emptying the list here leaves just the one of the
        // time-out to compare.
        t.h->sounds();
        t.h->wait(31);
        QVERIFY(!t.h->obj("menu"));
        QCOMPARE(t.h->text("correction.str"), start + retrouveNomFonction3DepuisId(t.lab().numF));
        QCOMPARE(t.h->sounds(), QStringList{"Faux"});
        QCOMPARE(t.app().solo().verbes_erreurs, 1);
        // The sentence stays as it was left.
        QCOMPARE(t.lab().workbench.sentence.nbManip, replaced ? 1 : 0);
        t.next();
        QCOMPARE(t.app().solo().numQuestion, 2);
        QCOMPARE(t.lab().etape3, 1);
    }

    void timeOutInTheChoiceStep_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("a row chosen is judged") << true;
        QTest::newRow("no row chosen") << false;
    }
    void timeOutInTheChoiceStep()
    {
        QFETCH(bool, chosen);
        Lab t;
        QVERIFY(t.start(4));
        QVERIFY(t.toChoice());
        if (chosen)
            QVERIFY(t.tapped(QStringLiteral("exercice.f%1").arg(t.rightRow())));
        t.h->wait(31);
        if (chosen) {
            QCOMPARE(t.h->obj("exercice")->frame(), 2);
            QCOMPARE(t.app().solo().verbes_identifies, 1);
        } else {
            // Without a choice there is nothing to judge, so the box gives way to the written
            // correction and the question counts as an error.
            QVERIFY(!t.h->obj("exercice"));
            QVERIFY(t.h->text("correction.str").startsWith(QStringLiteral("Dans cette phrase, le groupe de mots")));
            QCOMPARE(t.app().solo().verbes_erreurs, 1);
        }
    }

    void timeOutWhileTheBoxArrivesCountsOneAnswer()
    {
        Lab t;
        QVERIFY(t.start(4));
        // A tenth of a second is less than the box needs to come in, so the limit falls between
        // the two steps.
        QVERIFY(t.waitUntilLeft(0.1, 30));
        QVERIFY(t.tapped("menu.btContinuer", 1.0));
        // The sum must be exactly 1: 0 would mean that the question was lost between the steps, 2
        // that both had judged it.
        QCOMPARE(t.app().solo().verbes_erreurs + t.app().solo().verbes_identifies, 1);
        QCOMPARE(t.lab().etape3, 3);
        QVERIFY(t.h->obj("correction"));
        t.next();
        QCOMPARE(t.app().solo().numQuestion, 2);
    }

    void rightAndWrongChoices()
    {
        Lab t;
        QVERIFY(t.start());
        QVERIFY(t.toChoice());
        QCOMPARE(t.lab().candidats.size(), 3);
        QVERIFY(t.lab().candidats.contains(t.lab().numF));
        QVERIFY(t.tapped("exercice.btValider"));   // nothing chosen: ignored
        QCOMPARE(t.h->obj("exercice")->frame(), 1);
        QVERIFY(t.tapped(QStringLiteral("exercice.f%1").arg(t.wrongRow())));
        QCOMPARE(tintOf(t.h->obj(QStringLiteral("exercice.f%1.fond").arg(t.wrongRow()))), QColor(0x9BE4EE));
        t.h->sounds();
        // The wrong row was tapped just before; the last row tapped replaces it and is the one
        // judged.
        QVERIFY(t.answer(t.rightRow()));
        // The box's frame gives the verdict: 1 while open, 2 for a right answer, 3 for a wrong
        // one.
        QCOMPARE(t.h->obj("exercice")->frame(), 2);
        QCOMPARE(t.h->sounds(), QStringList{"Juste"});
        QCOMPARE(tintOf(t.h->obj(QStringLiteral("exercice.f%1.fond").arg(t.rightRow()))), QColor(0xC9DB70));
        QCOMPARE(t.h->text("infos.score"), QStringLiteral("100%"));
        t.next();

        QVERIFY(t.toChoice());
        QVERIFY(t.answer(t.wrongRow()));
        QCOMPARE(t.h->obj("exercice")->frame(), 3);
        QCOMPARE(t.h->sounds(), QStringList{"Faux"});
        QCOMPARE(tintOf(t.h->obj(QStringLiteral("exercice.f%1.fond").arg(t.wrongRow()))), QColor(0xF5CD30));
        QCOMPARE(tintOf(t.h->obj(QStringLiteral("exercice.f%1.fond").arg(t.rightRow()))), QColor(0xC9DB70));
        QCOMPARE(t.h->text("exercice.str"),
                 QStringLiteral("J'ai colorié la bonne fonction en vert !\nIl s'agissait d'")
                     + retrouveNomFonction3DepuisId(t.lab().numF) + QLatin1Char('.'));
        // One right answer out of two questions.
        QCOMPARE(t.h->text("infos.score"), QStringLiteral("50%"));
    }

    // The corrected rows bear a mark besides their colour (a deuteranope tells the lab's green
    // from its yellow by it): the chosen and the right row, and no other.
    void correctedRowsBearMarks_data()
    {
        QTest::addColumn<bool>("right");
        QTest::newRow("right choice") << true;
        QTest::newRow("wrong choice") << false;
    }
    void correctedRowsBearMarks()
    {
        QFETCH(bool, right);
        Lab t;
        QVERIFY(t.start());
        QVERIFY(t.toChoice());
        const int chosen = right ? t.rightRow() : t.wrongRow();
        QVERIFY(t.answer(chosen));
        for (int k = 1; k <= 3; ++k) {
            // A right choice gives one mark, a wrong one two: with row 3 right and row 1 chosen,
            // rows 1 and 3 are marked and row 2 is not.
            const bool marked = k == chosen || k == t.rightRow();
            QCOMPARE(t.h->obj(QStringLiteral("exercice.f%1.mark").arg(k)) != nullptr, marked);
        }
    }

    // A row tapped while the box comes in is the choice once it is in place.
    void choiceMadeDuringTheEntranceStands()
    {
        Lab t;
        QVERIFY(t.start());
        // The short wait leaves the box still on its way in when the row is tapped.
        QVERIFY(t.tapped("menu.btContinuer", 0.1));
        QVERIFY(t.tapped(QStringLiteral("exercice.f%1").arg(t.rightRow()), 0.6));
        QCOMPARE(t.lab().etape3, 2);
        // The choice is kept as a row number counted from 1, not as the number of the function.
        QCOMPARE(t.lab().arrayRep.value(0), t.rightRow());
        t.h->sounds();
        QVERIFY(t.tapped("exercice.btValider", 0.5));
        QCOMPARE(t.h->sounds(), QStringList{"Juste"});
    }

    void wholeSeriesToTheResults()
    {
        Lab t;
        QVERIFY(t.start());
        for (int q = 1; q <= 5; ++q) {
            QCOMPARE(t.app().solo().numQuestion, q);
            QVERIFY(t.toChoice());
            // Questions 1 to 3 are answered right, 4 and 5 wrong: 3 out of 5 is the 60 % expected
            // in the results.
            QVERIFY(t.answer(q <= 3 ? t.rightRow() : t.wrongRow()));
            t.next();
        }
        t.h->wait(2.0);
        QVERIFY(t.h->obj("bilan"));
        QCOMPARE(t.h->obj("bilan")->assetClass(), QStringLiteral("FinExo3"));
        QCOMPARE(t.h->text("bilan.t01"), QStringLiteral("4."));
        QCOMPARE(t.h->text("bilan.t02"), QStringLiteral("3."));
        QCOMPARE(t.h->text("bilan.t03"), QStringLiteral("2."));
        QCOMPARE(t.h->text("bilan.scoreT"), QStringLiteral("60 %"));
        // The recap of the functions shows while the button is held.
        QVERIFY(t.h->press("bilan.btClasses"));
        QVERIFY(t.h->obj("about"));
        // The tick may still be fully transparent at the very moment of the press, so a fade that
        // has begun is accepted too.
        QVERIFY(t.h->obj("about.c1.coche")->alpha() > 0 || t.h->platform().tweens->isTweening(t.h->obj("about.c1.coche")));
        // The button is held a little longer than recapHoldSeconds, so that the release comes
        // clearly after that time and closes the recap at once.
        t.h->wait(recapHoldSeconds + 0.1);
        t.h->platform().stage->release(t.centreOf("bilan.btClasses"));
        QVERIFY(!t.h->obj("about"));
        // Replay: the options again, the functions still chosen.
        QVERIFY(t.tapped("bilan.btRejouer", 1.5));
        QCOMPARE(t.h->screen(), 15);
        QCOMPARE(t.h->text("options.count"), QStringLiteral("[4]"));
    }

    void quittingDuringAQuestionGoesBackToTheMenu()
    {
        Lab t;
        QVERIFY(t.start());
        // Quitting is tried with a tool on and its list open, the state that leaves most to clear
        // away: neither list nor tool bar may remain over the menu.
        QVERIFY(t.tapped("menu.btnEncadre"));
        QVERIFY(t.tapped(QStringLiteral("arrayBlocs.%1").arg(group)));
        QVERIFY(t.tapped("clipQuitte.btQuitte", 0.5));
        QVERIFY(t.tapped("confirmQuit.btQuitter", 1.0));
        QCOMPARE(t.h->screen(), 2);
        QVERIFY(!t.h->obj("clipDropdownEnc"));
        QVERIFY(!t.h->obj("menu.btnEncadre"));
    }
};

// Supplies main() and runs the slots of the class. The moc file is included after it because the
// class with Q_OBJECT is declared in a source file and not in a header; without it the class would
// not link.
QTEST_MAIN(TestLab)
#include "tst_lab.moc"
