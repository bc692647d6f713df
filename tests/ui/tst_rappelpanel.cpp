// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The rule card on screen: it comes in and goes out as the program's panels do, closes with a
// tap or Escape, stays in its duel half turned toward its player, and every shipped card, and
// a card filling the text budget, fits inside it in both sentence fonts.
// With PHRASELLO_RAPPEL_SHOTS set to a folder, the cards are also written there as PNG.
#include <QtTest>

#include "kit/Look.h"
#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Tweens.h"
#include "platform/logic/DataFileRead.h"
#include "rappels/RappelLook.h"
#include "rappels/RappelPanel.h"
#include "rappels/logic/RappelBudget.h"

namespace {

// The path is fixed at compile time from the source tree, so the tests find the cards whatever
// folder they are run from.
const QString dataFolder = QStringLiteral(PHRASELLO_SOURCE_DIR "/dataPhrasello");

// The file is read and parsed again on each call. The tests that pick a card by position use
// value(), which gives a default-constructed card when the index is past the end of the list.
QList<RappelCard> shippedCards()
{
    return readRappels(readDataFile(dataFolder + QStringLiteral("/rappels.xml"), {dataFolder}).data).cards;
}

// A stage with its own hand-driven clock. Animations move only when a test calls clock.advance(),
// so a test can stop at a chosen instant of an entrance or an exit and get the same result on
// every run.
struct Scene {
    explicit Scene(double w, double h) : stage(w, h)
    {
        // A game screen's backdrop and a sentence band, so the veil is seen over something.
        auto* backdrop = new DisplayObject(QStringLiteral("fond"));
        backdrop->graphics().beginFill(Palette::violet);
        backdrop->graphics().drawRect(0, 0, w, h);
        backdrop->graphics().endFill();
        backdrop->graphics().beginFill(Palette::deepPurple);
        backdrop->graphics().drawRect(0, 0, w, 0.1 * h);
        backdrop->graphics().endFill();
        backdrop->graphicsChanged();
        // The backdrop must not catch the mouse: tests expect hitTest() to return nullptr where no
        // panel lies, which is how they show that a tap would go past the panel.
        backdrop->setMouseEnabled(false);
        stage.root()->addChild(backdrop);
    }
    // Returns the panel once its entrance is over, so callers can measure or render it at rest.
    // Tests that look at the entrance itself, or act during it, build the panel by hand instead.
    RappelPanel* open(const RappelCard& card, const RappelPlace& place, const QString& font = QStringLiteral("Andika"),
                      const QColor& colour = Palette::orange)
    {
        auto* panel = new RappelPanel(card, {font, colour}, place, tweens);
        stage.root()->addChild(panel);
        panel->open();
        // The extra 0.05 s carries the clock past the end of the entrance rather than just onto
        // it.
        clock.advance(Motion::panel + 0.05);
        return panel;
    }
    // The order of these members matters. The tweens are built on the clock, so the clock comes
    // before them; destruction runs the other way, tweens first and the stage last.
    Stage stage;
    Clock clock{Clock::Mode::Manual};
    Tweens tweens{clock};
};

// A card as long as the budget allows, in French words taken from the shipped cards.
RappelCard fullCard()
{
    QStringList words;
    for (const RappelCard& card : shippedCards())
        words += (card.definition + QLatin1Char(' ') + card.manipulation).split(QLatin1Char(' '));
    // Adds words one at a time for as long as the text still wraps within the given lines. The
    // word that would spill over is not consumed: next stays on it, and as next is held by
    // reference, the following call starts with that word. If the words run out first, the text is
    // simply shorter.
    const auto fill = [&words](int charactersPerLine, int lines, qsizetype& next) {
        QString text;
        while (next < words.size()) {
            const QString longer = text.isEmpty() ? words[next] : text + QLatin1Char(' ') + words[next];
            if (wrappedLines(longer, charactersPerLine) > lines)
                break;
            text = longer;
            ++next;
        }
        return text;
    };
    qsizetype next = 0;
    RappelCard card;
    card.code = QStringLiteral("cc");
    card.titre = QStringLiteral("Le complément circonstanciel de conséquence");
    card.definition = fill(RappelBudget::bodyCharactersPerLine, RappelBudget::bodyLines / 2, next);
    // Takes the lines the definition left, so that an odd budget loses none to the integer
    // division: 7 lines would give 3 to the definition and 4 here.
    card.manipulation = fill(RappelBudget::bodyCharactersPerLine, RappelBudget::bodyLines - RappelBudget::bodyLines / 2, next);
    // The example starts again from the first word, so it doesn't depend on how many words the
    // body used up.
    next = 0;
    // The two plus signs make the whole example one marked group. They are added after the
    // filling, so they don't count in the wrapped length.
    card.exemple = QStringLiteral("+") + fill(RappelBudget::exampleCharactersPerLine, RappelBudget::exampleLines, next)
                 + QStringLiteral("+");
    return card;
}

// Every text of the card lies inside it, clear of its edges, and the title clear of the button.
void checkInsideCard(RappelPanel* panel, const QString& what)
{
    DisplayObject* card = panel->card();
    // The margin kept clear is half the padding on the left and right; above and below, a text may
    // reach the card's edge. With a padding of 40 and a width of 600, texts would have to lie
    // between x = 20 and x = 580.
    const QRectF inner(RappelLook::padding / 2, 0, RappelLook::cardWidth - RappelLook::padding, panel->cardHeight());
    QVERIFY2(panel->cardHeight() <= RappelLook::tallestCard,
             qPrintable(QStringLiteral("%1: %2 high").arg(what).arg(panel->cardHeight())));
    // The bounds are in the text's own coordinates, so its position is added to bring them into
    // the card's. A word of the example sits one level deeper and needs the example's position as
    // well, passed as the offset.
    const auto check = [&](DisplayObject* text, const QPointF& offset) {
        const QRectF box = text->contentBounds().translated(text->pos() + offset);
        QVERIFY2(inner.contains(box), qPrintable(QStringLiteral("%1: %2 at %3,%4 %5x%6")
                                                     .arg(what, text->name())
                                                     .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
    };
    for (DisplayObject* child : card->children())
        if (qobject_cast<TextField*>(child))
            check(child, {});
    DisplayObject* example = card->child(QStringLiteral("exemple"));
    for (DisplayObject* word : example->children())
        check(word, example->pos());
    auto* title = qobject_cast<TextField*>(card->child(QStringLiteral("titre")));
    const QRectF button = card->child(QStringLiteral("btFermer"))->contentBounds().translated(
        card->child(QStringLiteral("btFermer"))->pos());
    const QRectF titleBox = title->contentBounds().translated(title->pos());
    QVERIFY2(!titleBox.intersects(button), qPrintable(QStringLiteral("%1: title %2 %3 %4 %5, button %6 %7 %8 %9").arg(what).arg(titleBox.x()).arg(titleBox.y()).arg(titleBox.width()).arg(titleBox.height()).arg(button.x()).arg(button.y()).arg(button.width()).arg(button.height())));
}

// Counts exact matches only: the blended pixels on the edge of a letter are left out. The bounds
// are inclusive because QRect::bottom() and right() give the last row and column inside: a
// rectangle at 10 that is 5 high ends at 14.
int pixelsOf(const QImage& image, const QColor& colour, const QRect& within)
{
    int count = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// Does nothing unless the environment variable is set, so an ordinary run writes no files. When it
// is set, a picture that can't be saved fails the running test.
void saveShot(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("PHRASELLO_RAPPEL_SHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        QVERIFY(image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    }
}

}

// Each test builds its own Scene, and the fitting test one per card, so no panel or elapsed time
// carries over from one check to the next.
class RappelPanelTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this once before the tests; the fonts have to be there before any text is laid
    // out and measured.
    void initTestCase() { Fonts::ensureLoaded(); }

    void itRisesIntoPlaceAndLeavesTheWayItCame()
    {
        Scene scene(1024, 768);
        auto* panel = new RappelPanel(shippedCards().value(3), {}, RappelPlace::fullScreen(1024, 768), scene.tweens);
        scene.stage.root()->addChild(panel);
        QSignalSpy opened(panel, &RappelPanel::opened);
        panel->open();
        DisplayObject* card = panel->card();
        // The card's y is that of its top edge, measured from the centre of its place, so at rest
        // it is minus half the height. A card 600 high starts at -300 + 200 = -100 and rises to
        // -300.
        const double rest = -panel->cardHeight() / 2;
        QCOMPARE(card->alpha(), 0.0);
        QCOMPARE(card->y(), rest + panel->cardHeight() / 3);
        scene.clock.advance(Motion::panel / 2);
        // At half the time the card is already more than half opaque: the movement is quicker at
        // its start than at its end.
        QVERIFY(card->alpha() > 0.5 && card->alpha() < 1);
        QVERIFY(card->y() > rest && card->y() < rest + panel->cardHeight() / 3);
        QCOMPARE(opened.count(), 0);
        scene.clock.advance(Motion::panel / 2 + 0.02);
        QCOMPARE(opened.count(), 1);
        QVERIFY(panel->isOpen());
        QCOMPARE(card->y(), rest);
        QCOMPARE(card->alpha(), 1.0);
        // Centred on the screen, at its design size at 1024 x 768.
        QCOMPARE(card->stageBounds().center().x(), 512.0);
        QVERIFY(qAbs(card->stageBounds().width() - RappelLook::cardWidth) < 0.02 * RappelLook::cardWidth);
    }

    void aTapOrEscapeClosesItOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("tap on the card") << "card";
        QTest::newRow("tap on the close button") << "button";
        QTest::newRow("tap on the veil") << "veil";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("tap while it opens") << "early";
    }
    void aTapOrEscapeClosesItOnce()
    {
        QFETCH(QString, how);
        Scene scene(1024, 768);
        auto* panel = new RappelPanel(shippedCards().value(0), {}, RappelPlace::fullScreen(1024, 768), scene.tweens);
        scene.stage.root()->addChild(panel);
        panel->open();
        // The early case stops 0.1 s into the entrance, to show that a tap closes a card that is
        // still coming in.
        scene.clock.advance(how == QStringLiteral("early") ? 0.1 : Motion::panel + 0.05);
        QPointer<RappelPanel> alive(panel);
        QSignalSpy closed(panel, &RappelPanel::closed);
        // A key the panel has no use for is reported as not handled and must not close it.
        QVERIFY(!panel->handleKey(Qt::Key_Return));
        // The points are worked out before anything closes the panel, because the card moves as it
        // leaves and the second tap has to land on the same spot.
        const QPointF button = panel->card()->child(QStringLiteral("btFermer"))->stageBounds().center();
        const QPointF where = how == QStringLiteral("veil")     ? QPointF(20, 20)
                            : how == QStringLiteral("button")   ? button
                                                                : panel->card()->stageBounds().center();
        if (how == QStringLiteral("escape")) {
            QVERIFY(panel->handleKey(Qt::Key_Escape));
        } else {
            // Something has to be under the point, or the tap would prove nothing.
            QVERIFY(scene.stage.hitTest(where));
            scene.stage.tap(where);
        }
        scene.stage.tap(where);   // a second tap while it leaves changes nothing
        // Once the panel is leaving it no longer takes Escape, and closed is not emitted until the
        // exit has finished.
        QVERIFY(!panel->handleKey(Qt::Key_Escape));
        QCOMPARE(closed.count(), 0);
        scene.clock.advance(Motion::panel + 0.05);
        QCOMPARE(closed.count(), 1);
        // Deferred deletions normally wait for the event loop, which doesn't run in the middle of
        // a test, so they are carried out here before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!alive);
        // Nothing of it is left to catch a tap meant for the correction.
        QCOMPARE(scene.stage.hitTest(where), nullptr);
    }

    void inADuelItStaysInItsHalfTurnedToItsPlayer()
    {
        Scene scene(1024, 768);
        const QList<RappelCard> cards = shippedCards();
        RappelPanel* left = scene.open(cards.value(0), RappelPlace::duelHalf(0, 1024, 768, true));
        const QRectF bounds = left->card()->stageBounds();
        QVERIFY2(QRectF(0, 0, 512, 768).contains(bounds), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                                         .arg(bounds.x()).arg(bounds.y())
                                                                         .arg(bounds.width()).arg(bounds.height())));
        // The rotation is on the card's parent, not on the card, whose own coordinates stay
        // upright.
        QCOMPARE(left->card()->parentObject()->rotationDeg(), 90.0);
        // Turned toward the left edge: the card's top lies on the right, its first words at the top.
        const QPointF top = left->card()->localToStage({RappelLook::cardWidth / 2, 0});
        QVERIFY(top.x() > bounds.center().x());
        // The other half still takes its own player's taps.
        QCOMPARE(scene.stage.hitTest({700, 384}), nullptr);
        QSignalSpy closed(left, &RappelPanel::closed);
        scene.stage.tap({700, 384});
        // Long enough for a whole exit, so a panel that had wrongly reacted to the tap would have
        // emitted closed by now.
        scene.clock.advance(Motion::panel + 0.05);
        QCOMPARE(closed.count(), 0);
        // The left card is still open, so the picture shows both halves in use, each with its own
        // font and colour.
        RappelPanel* right = scene.open(cards.value(12), RappelPlace::duelHalf(1, 1024, 768, true), QStringLiteral("OpenDys"),
                                        Palette::green);
        QVERIFY(QRectF(512, 0, 512, 768).contains(right->card()->stageBounds()));
        QCOMPARE(right->card()->parentObject()->rotationDeg(), -90.0);
        saveShot(scene.stage.render(), QStringLiteral("rappel-duel-1024x768"));
    }

    void everyCardFitsInBothFonts_data()
    {
        QTest::addColumn<QString>("font");
        QTest::newRow("Andika") << "Andika";
        QTest::newRow("OpenDyslexic") << "OpenDys";
    }
    void everyCardFitsInBothFonts()
    {
        QFETCH(QString, font);
        const QList<RappelCard> cards = shippedCards();
        QVERIFY(!cards.isEmpty());
        // The card filled to the budget goes last, after the shipped ones, and each card gets a
        // fresh scene so that it is measured alone.
        for (const RappelCard& card : cards + QList<RappelCard>{fullCard()}) {
            Scene scene(1024, 768);
            RappelPanel* panel = scene.open(card, RappelPlace::fullScreen(1024, 768), font);
            checkInsideCard(panel, card.code + QLatin1Char(' ') + font);
        }
    }

    // The pictures to look at, for one card of each game; the group shows in the game's colour.
    void rendersACardOfEachGame_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QSize>("size");
        const QList<std::tuple<QString, QColor>> games{{"verbe1", Palette::cyan}, {"cod", Palette::orange},
                                                       {"sujet", Palette::blue}, {"pronom", Palette::green},
                                                       {"relative", Palette::orange}};
        // Two sizes, two fonts and five games make 20 rows, with names such as
        // cod-Andika-1024x768; the picture takes the same name after "rappel-".
        for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)})
            for (const QString font : {"Andika", "OpenDys"})
                for (const auto& [code, colour] : games)
                    QTest::newRow(qPrintable(QStringLiteral("%1-%2-%3x%4").arg(code, font).arg(size.width()).arg(size.height())))
                        << code << colour << font << size;
    }
    void rendersACardOfEachGame()
    {
        QFETCH(QString, code);
        QFETCH(QColor, colour);
        QFETCH(QString, font);
        QFETCH(QSize, size);
        Scene scene(size.width(), size.height());
        const QList<RappelCard> cards = shippedCards();
        RappelPanel* panel = scene.open(*findRappel(cards, code), RappelPlace::fullScreen(size.width(), size.height()), font,
                                        colour);
        // Rendered once the entrance is over: on a card still fading in, the colours would be
        // blended and the exact comparison below would find none.
        const QImage image = scene.stage.render();
        // Rounded outward to whole pixels, so none on the border of the example is missed.
        const QRect example = panel->card()->child(QStringLiteral("exemple"))->stageBounds().toAlignedRect();
        QVERIFY2(pixelsOf(image, colour, example) > 50, "the example's group is not in the game's colour");
        saveShot(image, QStringLiteral("rappel-%1-%2-%3x%4").arg(code, font).arg(size.width()).arg(size.height()));
    }
};

QTEST_MAIN(RappelPanelTest)
#include "tst_rappelpanel.moc"
