// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen shape: walks each game's screens through the automation mode at the common screen
// sizes and fails when a visible object that carries text or takes taps reaches outside the
// stage, or when the sentence's blocks overlap the banner, the information bar or the panels
// laid over the question. Questions show the longest sentence of each shipped bank.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "games/lab/LabGame.h"
#include "sentence/logic/BankReader.h"
#include "tests/ui/support/AppHarness.h"

namespace {
const QList<QSize> shapes = {{1024, 768}, {1280, 800}, {1366, 768}, {1920, 1080},
                             {2560, 1080}, {3440, 1440}, {768, 1024}};

QString shipped(const QString& relative)
{
    return QStringLiteral(PHRASELLO_SOURCE_DIR "/dataPhrasello/") + relative;
}

// The entry of a shipped bank with the most words.
QString longestEntry(const QString& relative)
{
    QFile file(shipped(relative));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString longest;
    for (const QString& entry : readBank(file.readAll()).entries)
        if (entry.count(QLatin1Char(' ')) > longest.count(QLatin1Char(' ')))
            longest = entry;
    return longest;
}

// The banks of games 2 to 5 at both levels, the Cycle 4 part in both sentence fonts: the bank's
// file suffix, the level's button on the options panel, and the font.
struct BankPart {
    QString suffix;
    int level;
    bool dyslexiaFont;
    QString name() const { return level == 2 ? QStringLiteral(" cycle 4%1").arg(dyslexiaFont ? " opendyslexic" : "") : QString(); }
};
const QList<BankPart> bankParts = {{QString(), 1, false}, {QStringLiteral("-cycle4"), 2, false}, {QStringLiteral("-cycle4"), 2, true}};

bool shown(const DisplayObject* object)
{
    for (const DisplayObject* o = object; o; o = o->parentObject())
        if (!o->isVisible() || o->opacity() <= 0.05)
            return false;
    return true;
}

bool carriesTextOrTaps(const DisplayObject* object)
{
    if (auto* field = qobject_cast<const TextField*>(object))
        if (!field->text().trimmed().isEmpty())
            return true;
    return object->hasListener(PointerEventType::Tap) || object->hasListener(PointerEventType::Press);
}

// What is wrong on the scene as it stands, in words; empty when all is well.
QStringList problems(AppHarness& h, const QString& where)
{
    QStringList found;
    const QRectF stage(-1, -1, h.app().W() + 2, h.app().H() + 2);
    std::function<void(DisplayObject*)> walk = [&](DisplayObject* object) {
        for (DisplayObject* child : object->children()) {
            if (!shown(child))
                continue;
            const QRectF seen = child->stageBounds();
            if (carriesTextOrTaps(child) && !seen.isEmpty() && !stage.contains(seen))
                found << QStringLiteral("%1: %2 %3 reaches outside the stage (%4, %5, %6 x %7)")
                             .arg(where, child->assetClass(), child->name())
                             .arg(seen.x())
                             .arg(seen.y())
                             .arg(seen.width())
                             .arg(seen.height());
            walk(child);
        }
    };
    walk(h.platform().stage->root());
    // The sentence against what stands around it.
    // In a duel, each player's sentence against the shared bar and both players' pieces.
    for (int k = 0; k < 2; ++k) {
        const SentenceView& view = h.app().players[k].view;
        for (const char* name : {"consigne", "infos", "correction", "boxChoix", "btValider", "exercice", "menu",
                                 "btValider1", "btValider2", "correction1", "correction2"}) {
            const DisplayObject* other = h.obj(QString::fromLatin1(name));
            if (!other || !shown(other))
                continue;
            const QRectF around = other->stageBounds().adjusted(1, 1, -1, -1);
            for (const Obj& bloc : view.arrayBlocs)
                if (bloc && shown(bloc) && !view.texteDuBloc(bloc).isEmpty() && bloc->stageBounds().intersects(around))
                    found << QStringLiteral("%1: player %2's block \"%3\" lies under %4")
                                 .arg(where)
                                 .arg(k + 1)
                                 .arg(view.texteDuBloc(bloc), QString::fromLatin1(name));
        }
    }
    return found;
}

// The boxes and buttons of an options panel that overlap one another: its single-choice boxes,
// its class box, its validate button and each category check box. The cover lies over the
// validate button on purpose and is left out.
QStringList overlappingOptions(AppHarness& h, const QString& where)
{
    QList<const DisplayObject*> pieces;
    const DisplayObject* panel = h.obj(QStringLiteral("options"));
    if (!panel)
        return {where + QStringLiteral(": no options panel")};
    for (const DisplayObject* child : panel->children()) {
        if (!shown(child))
            continue;
        if (child->name().startsWith(QLatin1String("boxFonctions")))
            for (const DisplayObject* box : child->children())
                pieces << box;
        else if (child->name().startsWith(QLatin1String("box")) || child->name() == QLatin1String("btValider"))
            pieces << child;
    }
    QStringList found;
    for (int i = 0; i < pieces.size(); ++i)
        for (int j = i + 1; j < pieces.size(); ++j)
            if (pieces[i]->stageBounds().adjusted(1, 1, -1, -1).intersects(pieces[j]->stageBounds()))
                found << QStringLiteral("%1: %2 overlaps %3").arg(where, pieces[i]->name(), pieces[j]->name());
    return found;
}

struct Walk {
    QTemporaryDir dir;
    std::unique_ptr<AppHarness> h;
    QStringList found;
    QString shape;

    explicit Walk(QSize size, const QString& dataDir = {}, bool dyslexiaFont = false)
    {
        HarnessOptions o;
        o.stage = size;
        o.dataDir = dataDir;
        o.dyslexiaFont = dyslexiaFont;
        h = std::make_unique<AppHarness>(o);
        shape = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    }
    void look(const QString& where) { found += problems(*h, shape + QLatin1Char(' ') + where); }
    // A finger held on a button (the recaps show while it stays), then lifted.
    bool holdOn(const QString& path)
    {
        DisplayObject* bt = h->obj(path);
        if (!bt)
            return false;
        h->platform().stage->press(bt->stageBounds().center());
        h->wait(0.5);
        return true;
    }
    void letGo(const QString& path)
    {
        if (DisplayObject* bt = h->obj(path))
            h->platform().stage->release(bt->stageBounds().center());
        h->wait(0.5);
    }
    bool tap(const QString& path, double wait)
    {
        const bool ok = h->tap(path);
        h->wait(wait);
        return ok;
    }
};

void addShapeRows()
{
    QTest::addColumn<QSize>("shape");
    for (const QSize& size : shapes)
        QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()))) << size;
}
}

class ScreenShapesTest : public QObject {
    Q_OBJECT
private slots:
    void menuAboutAndCatalogue_data() { addShapeRows(); }
    void menuAboutAndCatalogue()
    {
        QFETCH(QSize, shape);
        Walk w(shape);
        w.look("menu");
        QVERIFY(w.tap("menuTop.btAbout", 0.6));
        w.look("about");
        QVERIFY(w.tap("about.btQuitter", 0.6));
        QVERIFY(w.tap("menuTop.btMore", 0.6));
        w.look("catalogue");
        QVERIFY(w.tap("allApps.a1", 0.6));
        w.look("detail card");
        QVERIFY2(w.found.isEmpty(), qPrintable(w.found.join('\n')));
    }

    void optionsAndLoadingPanels_data() { addShapeRows(); }
    void optionsAndLoadingPanels()
    {
        QFETCH(QSize, shape);
        QTemporaryDir empty;
        Walk w(shape, empty.path());
        for (int game = 1; game <= 5; ++game) {
            QVERIFY(w.h->enterGame(game));
            w.h->wait(0.5);
            w.look(QStringLiteral("options %1").arg(game));
            w.found += overlappingOptions(*w.h, w.shape + QStringLiteral(" options %1").arg(game));
            QVERIFY(w.tap("clipQuitte.btQuitte", 1));
        }
        QVERIFY(w.h->enterGame(1));
        QVERIFY(w.tap("options.btValider", 1.5));
        w.look("no data");
        QVERIFY2(w.found.isEmpty(), qPrintable(w.found.join('\n')));

        // One of the function quiz's three banks at start, the two others missing.
        QTemporaryDir partial;
        QFile cod(shipped("2/1.xml"));
        QVERIFY(cod.open(QIODevice::ReadOnly) && writeFile(partial.path(), "2/1.xml", cod.readAll()));
        Walk m(shape, partial.path());
        QVERIFY(m.h->enterGame(2));
        QVERIFY(m.tap("options.btValider", 1.5));
        QVERIFY(m.h->obj("erreurPanel"));
        m.look("missing categories");
        QVERIFY2(m.found.isEmpty(), qPrintable(m.found.join('\n')));
    }

    // The longest sentence of each verb bank, framed wrong then right, then the results.
    void verbHunt_data() { addShapeRows(); }
    void verbHunt()
    {
        QFETCH(QSize, shape);
        QTemporaryDir data;
        const QString one = longestEntry("1/niv1.xml"), two = longestEntry("1/niv2.xml");
        QVERIFY(!one.isEmpty() && !two.isEmpty());
        QVERIFY(writeFile(data.path(), "1/niv1.xml", bankXml({one})));
        QVERIFY(writeFile(data.path(), "1/niv2.xml", bankXml({two})));
        for (int level = 1; level <= 2; ++level) {
            Walk w(shape, data.path());
            QVERIFY(w.h->enterGame(1));
            QVERIFY(w.tap(QStringLiteral("options.boxNiveau.bt0%1").arg(level), 0.4));
            QVERIFY(w.tap("options.btValider", 2.5));
            w.look(QStringLiteral("level %1 question").arg(level));
            QVERIFY(w.tap("arrayBlocs.0", 0.4));
            QVERIFY(w.tap("btValider", 0.8));
            w.look(QStringLiteral("level %1 correction").arg(level));
            w.h->tapAt(shape.width() / 2.0, shape.height() - 5);
            w.h->wait(2.5);
            w.look(QStringLiteral("level %1 results").arg(level));
            QVERIFY(w.h->obj("bilan"));
            QVERIFY2(w.found.isEmpty(), qPrintable(w.found.join('\n')));
        }
    }

    // The class choice panel, then the longest sentence of each class bank and of its Cycle 4
    // part in a question, its correction, and the results.
    void wordClassHunt_data() { addShapeRows(); }
    void wordClassHunt()
    {
        QFETCH(QSize, shape);
        for (int bank = 1; bank <= 10; ++bank) for (const BankPart& level : bankParts) {
            const QString longest = longestEntry(QStringLiteral("4/%1%2.xml").arg(bank).arg(level.suffix));
            QVERIFY(!longest.isEmpty());
            QTemporaryDir data;
            // The classes chosen at start-up all ask that sentence.
            for (int chosen : {2, 3, 4})
                QVERIFY(writeFile(data.path(), QStringLiteral("4/%1%2.xml").arg(chosen).arg(level.suffix), bankXml({longest}, "mot")));
            Walk w(shape, data.path(), level.dyslexiaFont);
            QVERIFY(w.h->enterGame(4));
            QVERIFY(w.tap(QStringLiteral("options.boxNiveau.bt0%1").arg(level.level), 0.4));
            if (bank == 1 && level.level == 1) {
                QVERIFY(w.tap("options.boxClasse.btModifChoix", 0.6));
                w.look("class choice");
                QVERIFY(w.tap("clipClasses.btQuitter", 0.6));
            }
            QVERIFY(w.tap("options.btValider", 2.5));
            const QString where = QStringLiteral("bank %1%2").arg(bank).arg(level.name());
            w.look(where + " question");
            if (bank == 1 && level.level == 1) {
                QVERIFY(w.holdOn("infos.btClasses"));
                QVERIFY(w.h->obj("recapClasses"));
                w.look("class recap");
                w.letGo("infos.btClasses");
            }
            QVERIFY(w.tap("arrayBlocs.0", 0.4));
            QVERIFY(w.tap("btValider", 0.8));
            w.look(where + " correction");
            w.h->tapAt(shape.width() / 2.0, shape.height() - 5);
            w.h->wait(2.5);
            w.look(where + " results");
            QVERIFY(w.h->obj("bilan"));
            QVERIFY2(w.found.isEmpty(), qPrintable(w.found.join('\n')));
        }
    }

    // The longest sentence of each bank of the two quizzes, Cycle 3 and Cycle 4 parts alike, each
    // at its own level, answered, corrected, to the results.
    void quizzes_data() { addShapeRows(); }
    void quizzes()
    {
        QFETCH(QSize, shape);
        const QMap<int, QList<int>> chosenAtStart = {{2, {1, 2, 4}}, {5, {1, 2, 3, 4, 5}}};
        for (int game : {2, 5}) {
            for (int bank = 1; bank <= (game == 2 ? 6 : 5); ++bank) for (const BankPart& level : bankParts) {
                const QString longest = longestEntry(QStringLiteral("%1/%2%3.xml").arg(game).arg(bank).arg(level.suffix));
                QVERIFY(!longest.isEmpty());
                QTemporaryDir data;
                for (int chosen : chosenAtStart[game])
                    QVERIFY(writeFile(data.path(), QStringLiteral("%1/%2%3.xml").arg(game).arg(chosen).arg(level.suffix),
                                      bankXml({longest}, "oui")));
                Walk w(shape, data.path(), level.dyslexiaFont);
                QVERIFY(w.h->enterGame(game));
                QVERIFY(w.tap(QStringLiteral("options.boxNiveau.bt0%1").arg(level.level), 0.4));
                QVERIFY(w.tap("options.btValider", 2.5));
                const QString where = QStringLiteral("game %1 bank %2%3").arg(game).arg(bank).arg(level.name());
                w.look(where + " question");
                QVERIFY(w.holdOn("infos.btClasses"));
                QVERIFY(w.h->obj("recap"));
                w.look(where + " recap");
                w.letGo("infos.btClasses");
                QVERIFY(w.tap("boxChoix.btVrai", 0.8));
                w.look(where + " correction");
                w.h->tapAt(shape.width() / 2.0, shape.height() / 2.0);
                w.h->wait(2.5);
                w.look(where + " results");
                QVERIFY(w.h->obj("bilan"));
                QVERIFY2(w.found.isEmpty(), qPrintable(w.found.join('\n')));
            }
        }
    }

    // The longest sentence of each lab bank and of its Cycle 4 part, its framing list open, then
    // the choice, the correction and the results.
    void gesturesLab_data() { addShapeRows(); }
    void gesturesLab()
    {
        QFETCH(QSize, shape);
        for (int bank = 1; bank <= 7; ++bank) for (const BankPart& level : bankParts) {
            const QString longest = longestEntry(QStringLiteral("3/%1%2.xml").arg(bank).arg(level.suffix));
            QVERIFY(!longest.isEmpty());
            QTemporaryDir data;
            // Each chosen bank gets the sentence with a code of its own: a lab game leaves out a code of another bank.
            for (int chosen : {1, 2, 3, 5})
                QVERIFY(writeFile(data.path(), QStringLiteral("3/%1%2.xml").arg(chosen).arg(level.suffix),
                                  bankXml({splitLabEntry(longest).sentence + QStringLiteral("/%1").arg(chosen * 10 + 1)}, "oui")));
            Walk w(shape, data.path(), level.dyslexiaFont);
            QVERIFY(w.h->enterGame(3));
            QVERIFY(w.tap(QStringLiteral("options.boxNiveau.bt0%1").arg(level.level), 0.4));
            QVERIFY(w.tap("options.btValider", 2.5));
            const QString where = QStringLiteral("lab bank %1%2").arg(bank).arg(level.name());
            w.look(where + " question");
            const int group = w.h->app().game<LabGame>(3).workbench.sentence.indicesRemplacables.value(0, -1);
            QVERIFY(group >= 0);
            QVERIFY(w.tap("menu.btnEncadre", 0.3));
            QVERIFY(w.tap(QStringLiteral("arrayBlocs.%1").arg(group), 0.4));
            w.look(where + " frame list");
            QVERIFY(w.tap("clipDropdownEnc.item0", 0.4));
            w.look(where + " framed");
            QVERIFY(w.tap("menu.btContinuer", 0.8));
            w.look(where + " choice");
            QVERIFY(w.tap("exercice.f1", 0.3));
            QVERIFY(w.tap("exercice.btValider", 0.8));
            w.look(where + " correction");
            w.h->tapAt(shape.width() / 2.0, shape.height() / 2.0);
            w.h->wait(2.5);
            w.look(where + " results");
            QVERIFY(w.h->obj("bilan"));
            QVERIFY2(w.found.isEmpty(), qPrintable(w.found.join('\n')));
        }
    }

    // Both duels, on a tablet and on a desktop, the class duel at both levels: the first
    // questions, a correction each, the results panels.
    void duels_data()
    {
        QTest::addColumn<QSize>("shape");
        QTest::addColumn<bool>("pc");
        for (const QSize& size : shapes)
            for (bool pc : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1x%2 %3").arg(size.width()).arg(size.height()).arg(pc ? "desktop" : "tablet")))
                    << size << pc;
    }
    void duels()
    {
        QFETCH(QSize, shape);
        QFETCH(bool, pc);
        QTemporaryDir data;
        const QString verb = longestEntry("1/niv1.xml");
        QVERIFY(writeFile(data.path(), "1/niv1.xml", bankXml({verb, verb, verb, verb, verb})));
        // The class duel at both levels: the adjective bank's longest sentence, and its Cycle 4 part's.
        for (const QString& suffix : {QString(), QStringLiteral("-cycle4")}) {
            const QString adjective = longestEntry(QStringLiteral("4/2%1.xml").arg(suffix));
            for (int chosen : {2, 3, 4})
                QVERIFY(writeFile(data.path(), QStringLiteral("4/%1%2.xml").arg(chosen).arg(suffix),
                                  bankXml({adjective, adjective, adjective, adjective, adjective}, "mot")));
        }
        for (const auto& [game, level] : {std::pair{1, 1}, std::pair{4, 1}, std::pair{4, 2}}) {
            HarnessOptions o;
            o.stage = shape;
            o.dataDir = data.path();
            o.pc = pc;
            AppHarness h(o);
            QStringList found;
            const QString where = QStringLiteral("%1x%2 %3 duel %4").arg(shape.width()).arg(shape.height())
                                      .arg(pc ? "desktop" : "tablet").arg(game) + (level == 2 ? " cycle 4" : "");
            QVERIFY(h.enterGame(game));
            QVERIFY(h.tap(QStringLiteral("options.boxNiveau.bt0%1").arg(level)));
            QVERIFY(h.tap("options.boxJoueurs.bt02"));
            h.wait(0.4);
            QVERIFY(h.tap("options.boxQuestions.bt01"));
            QVERIFY(h.tap("options.btValider"));
            h.wait(2.5);
            found += problems(h, where + " countdown");
            for (const char* dial : {"wait1", "wait2"}) {
                const DisplayObject* shownDial = h.obj(QString::fromLatin1(dial));
                QVERIFY(shownDial);
                if (!QRectF(-1, -1, h.app().W() + 2, h.app().H() + 2).contains(shownDial->stageBounds()))
                    found << where + QStringLiteral(" countdown: %1 reaches outside the stage").arg(QString::fromLatin1(dial));
            }
            h.wait(4.0);
            found += problems(h, where + " questions");
            for (int j = 1; j <= 2; ++j) {
                QVERIFY(h.tap(QStringLiteral("arrayBlocs%1.0").arg(j)));
                QVERIFY(h.tap(QStringLiteral("btValider%1").arg(j)));
            }
            h.wait(0.8);
            found += problems(h, where + " corrections");
            // The other four questions, then each player's results panel in its own half.
            for (int question = 2; question <= 6; ++question) {
                for (int j = 1; j <= 2; ++j)
                    QVERIFY(h.tap(QStringLiteral("zone%1").arg(j)));
                h.wait(1.0);
                if (question == 6)
                    break;
                for (int j = 1; j <= 2; ++j) {
                    QVERIFY(h.tap(QStringLiteral("arrayBlocs%1.0").arg(j)));
                    QVERIFY(h.tap(QStringLiteral("btValider%1").arg(j)));
                }
                h.wait(0.8);
            }
            h.wait(2.0);
            const DisplayObject* one = h.obj("bilan1");
            const DisplayObject* two = h.obj("bilan2");
            QVERIFY(one && two);
            found += problems(h, where + " results");
            const QRectF left = one->stageBounds().adjusted(1, 1, -1, -1), right = two->stageBounds().adjusted(1, 1, -1, -1);
            if (left.intersects(right))
                found << where + QStringLiteral(" results: the two panels overlap");
            QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
        }
    }
};

QTEST_MAIN(ScreenShapesTest)
#include "tst_screenshapes.moc"
