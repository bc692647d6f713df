// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The display tree, its hit tests and input, tint, frames, text fields and the asset library:
// what every panel, button and word block of the games is made of.
#include <QApplication>
#include <QTemporaryDir>
#include <QtMath>
#include <QtTest>
#include <memory>

#include "platform/AssetLibrary.h"
#include "platform/DisplayObject.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

namespace {
// Builds small display trees, moves, presses or renders them, and compares positions, hit objects,
// listener order, sizes and pixels with values worked out by hand. The rect helper makes the
// filled boxes, HitScene holds the shared hit-test layout, and Log turns listener calls into
// strings whose order can be compared. A test with a _data twin runs once for each row of that
// table. The application object must exist and the fonts must be loaded before the tests run, and
// main sees to both.
DisplayObject* rect(const QString& name, const QRectF& r, const QColor& colour = Qt::red, double fillAlpha = 1.0)
{
    // No parent is given, so the caller either adds the result to a tree or holds it in a
    // unique_ptr, as settingTheSizeSetsTheScale does.
    auto* object = new DisplayObject(name);
    object->graphics().beginFill(colour, fillAlpha);
    object->graphics().drawRect(r.x(), r.y(), r.width(), r.height());
    object->graphics().endFill();
    object->graphicsChanged();
    return object;
}

// Compares by distance with a small allowance, because coordinates that went through sines and
// cosines seldom come out exact.
bool near(const QPointF& a, const QPointF& b) { return QLineF(a, b).length() < 1e-6; }

// The hit-test scene: each named object covers its own spot of a 1024 x 768 stage.
struct HitScene {
    Stage stage{1024, 768};
    // Children are added back to front: a later sibling lies over an earlier one. That order is
    // what makes (100, 100) hit "top" and not "under", so moving an addChild call changes the
    // expected targets.
    HitScene()
    {
        DisplayObject* root = stage.root();
        root->addChild(rect(QStringLiteral("under"), {0, 0, 200, 200}));
        root->addChild(rect(QStringLiteral("top"), {50, 50, 100, 100}));
        // Lies over the y 160 to 200 strip of "under". With its mouse input off, the point (100,
        // 180) has to fall through to "under".
        DisplayObject* decoration = rect(QStringLiteral("decoration"), {0, 160, 200, 40});
        decoration->setMouseEnabled(false);
        root->addChild(decoration);

        // Tall enough to lie beneath both "ghost" (y 0 to 100) and "hidden" (y 150 to 250), so it
        // is the answer for both rows that test them.
        root->addChild(rect(QStringLiteral("low"), {300, 0, 100, 250}));
        DisplayObject* ghost = rect(QStringLiteral("ghost"), {300, 0, 100, 100});
        // The fill itself is opaque; it is the alpha of the whole object that takes it out of the
        // hit test.
        ghost->setAlpha(0);
        root->addChild(ghost);
        DisplayObject* hidden = rect(QStringLiteral("hidden"), {300, 150, 100, 100});
        hidden->setVisible(false);
        root->addChild(hidden);

        // A word block: the holder draws nothing, its text takes no pointer, the holder takes the tap.
        auto* holder = new DisplayObject(QStringLiteral("holder"));
        holder->setMouseChildren(false);
        auto* label = new TextField(QStringLiteral("label"));
        label->setMouseEnabled(false);
        label->setText(QStringLiteral("mot"));
        holder->addChild(label);
        // The table's point (510, 10) is (10, 10) inside the holder, so it must stay within the
        // label's box at the default text format.
        holder->setXY(500, 0);
        root->addChild(holder);

        auto* round = new DisplayObject(QStringLiteral("round"));
        round->graphics().beginFill(Qt::blue);
        // Even with a corner radius of only 30 the corner's centre is (630, 30), and the table's
        // point (603, 3) is about 38 away from it: within the bounding box but outside the shape.
        round->graphics().drawRoundRect(600, 0, 100, 100, 60, 60);
        round->graphics().endFill();
        round->graphicsChanged();
        root->addChild(round);

        // Drawn around its own origin so that it turns about its centre. Its corners then reach
        // about 70.7 from (800, 100): the point (800, 160) is inside only because of the turn,
        // while (752, 52), 48 left and 48 up, would be inside only without it.
        DisplayObject* diamond = rect(QStringLiteral("diamond"), {-50, -50, 100, 100});
        diamond->setXY(800, 100);
        diamond->setRotationDeg(45);
        root->addChild(diamond);

        auto* ring = new DisplayObject(QStringLiteral("ring"));
        // There is a line and no fill. Being 4 wide and centred on the edge, it covers x from 598
        // to 602 on the left side, so (601, 350) is on it and the middle of the square is not.
        ring->graphics().lineStyle(4, Qt::white);
        ring->graphics().drawRect(600, 300, 100, 100);
        ring->graphicsChanged();
        root->addChild(ring);
    }
};

// Records which listener ran, in order, as "name" (or "name:touchId" when asked).
struct Log {
    // All listeners of one Log append here, so the order of the lines is the order of the calls.
    QStringList lines;
    // The event type is not written down: an Over and an Out listener on one object log the same
    // text. The listener keeps a pointer to this Log, so the Log must stay in place as long as
    // events may be sent.
    void listen(DisplayObject* object, PointerEventType type = PointerEventType::Tap, bool withId = false)
    {
        // Copied into the listener, which therefore never has to touch the object when it runs.
        const QString name = object->name();
        object->on(type, [this, name, withId](const PointerEvent& e) {
            lines << (withId ? name + QLatin1Char(':') + QString::number(e.touchId) : name);
        });
    }
};

// Recovers a colour channel that was stored multiplied by its alpha: 100 stored at alpha 128 gives
// 255 * 100 / 128, about 199. The alpha must not be zero, so the caller skips empty pixels first.
double unpremultiplied(int channel, int alpha) { return 255.0 * channel / alpha; }
}

// The private slots are the tests, which QTest finds through the meta-object. The class has no
// fields: each test builds what it needs, so none inherits a stage or a log from another.
class TestDisplay : public QObject {
    Q_OBJECT
private slots:
    void sizeAndStagePointFollowScaleAndRotation_data()
    {
        QTest::addColumn<double>("scaleX");
        QTest::addColumn<double>("scaleY");
        QTest::addColumn<double>("rotation");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QPointF>("cornerOnStage");   // where the local point (100, 0) lands
        // A box of w by h turned by an angle spans w cos + h sin across and w sin + h cos down:
        // here about 111.6 by 93.3 for the 100 x 50 box.
        const double c30 = std::cos(M_PI / 6), s30 = 0.5;
        QTest::newRow("plain") << 1.0 << 1.0 << 0.0 << 100.0 << 50.0 << QPointF(110, 20);
        QTest::newRow("scaled") << 2.0 << 0.5 << 0.0 << 200.0 << 25.0 << QPointF(210, 20);
        // The corner lands at 10 - 100 = -90, but the width is the extent of the bounding box and
        // so has no sign.
        QTest::newRow("mirrored keeps a positive width") << -1.0 << 1.0 << 0.0 << 100.0 << 50.0 << QPointF(-90, 20);
        // The y axis points down, so a positive angle turns clockwise: (100, 0) becomes (0, 100),
        // and the position (10, 20) brings it to (10, 120). Width and height change places.
        QTest::newRow("quarter turn is clockwise") << 1.0 << 1.0 << 90.0 << 50.0 << 100.0 << QPointF(10, 120);
        QTest::newRow("thirty degrees") << 1.0 << 1.0 << 30.0 << 100 * c30 + 50 * s30 << 100 * s30 + 50 * c30
                                        << QPointF(10 + 100 * c30, 20 + 100 * s30);
        // The scale applies before the turn: (100, 0) grows to (200, 0), turns to (0, 200) and
        // lands at (10, 220). The other order would leave it at (10, 120).
        QTest::newRow("scaled then turned") << 2.0 << 1.0 << 90.0 << 50.0 << 200.0 << QPointF(10, 220);
    }
    void sizeAndStagePointFollowScaleAndRotation()
    {
        QFETCH(double, scaleX);
        QFETCH(double, scaleY);
        QFETCH(double, rotation);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QPointF, cornerOnStage);
        Stage stage(1024, 768);
        DisplayObject* object = rect(QStringLiteral("box"), {0, 0, 100, 50});
        stage.root()->addChild(object);
        object->setXY(10, 20);
        object->setScaleX(scaleX);
        object->setScaleY(scaleY);
        object->setRotationDeg(rotation);
        // QCOMPARE allows doubles a small relative difference, so the rounding left by the turned
        // rows passes.
        QCOMPARE(object->width(), width);
        QCOMPARE(object->height(), height);
        const QPointF corner = object->localToStage({100, 0});
        QVERIFY2(near(corner, cornerOnStage), qPrintable(QStringLiteral("landed at %1, %2").arg(corner.x()).arg(corner.y())));
    }

    void settingTheSizeSetsTheScale_data()
    {
        QTest::addColumn<double>("rotation");
        QTest::newRow("upright") << 0.0;
        QTest::newRow("turned") << 30.0;
    }
    void settingTheSizeSetsTheScale()
    {
        QFETCH(double, rotation);
        // Content and a child: the size is that of both together.
        auto make = [rotation] {
            // Each check starts from a fresh object, since setting a width leaves a changed scale
            // behind that could affect the height check.
            std::unique_ptr<DisplayObject> object(rect(QStringLiteral("box"), {0, 0, 100, 50}));
            object->addChild(rect(QStringLiteral("tail"), {100, 0, 100, 50}));
            object->setRotationDeg(rotation);
            return object;
        };
        const auto wide = make();
        wide->setWidth(300);
        QCOMPARE(wide->width(), 300.0);
        const auto tall = make();
        tall->setHeight(120);
        QCOMPARE(tall->height(), 120.0);
        // Only upright can the scale be read straight from the size: 300 / 200 = 1.5 for the width
        // and 120 / 50 = 2.4 for the height. Once turned, both scales feed into each extent, so
        // only the resulting size is checked.
        if (rotation == 0) {
            QCOMPARE(wide->scaleX(), 1.5);
            QCOMPARE(tall->scaleY(), 2.4);
        }

        // With nothing drawn there is no width to divide by, so the request must leave the scale
        // at 1 and not make it infinite.
        DisplayObject empty;
        empty.setWidth(40);
        QCOMPARE(empty.scaleX(), 1.0);
    }

    // Runs points through two nested transforms, the child's with unequal scales, so that steps
    // undone in the wrong order would not lead back to the starting point.
    void stagePointsGoThereAndBack()
    {
        Stage stage(1024, 768);
        DisplayObject* parent = rect(QStringLiteral("parent"), {0, 0, 10, 10});
        parent->setXY(50, 60);
        parent->setScale(2);
        parent->setRotationDeg(45);
        DisplayObject* child = rect(QStringLiteral("child"), {0, 0, 10, 10});
        child->setXY(10, 5);
        child->setScaleX(0.5);
        child->setRotationDeg(-20);
        parent->addChild(child);
        stage.root()->addChild(parent);
        for (const QPointF& p : {QPointF(3, 4), QPointF(-7, 12.5), QPointF(0, 0)})
            QVERIFY(near(child->stageToLocal(child->localToStage(p)), p));
        // The child's origin: (10, 5) doubled and turned 45 degrees clockwise, from (50, 60).
        const double r = std::sqrt(0.5);
        // In numbers: (20, 10) turned by 45 degrees is about (7.07, 21.21), which lands at (57.07,
        // 81.21). The child's own scale and rotation do not move its origin.
        QVERIFY(near(child->localToStage({0, 0}), QPointF(50 + 20 * r - 10 * r, 60 + 20 * r + 10 * r)));
    }

    void reparentingKeepsTheStagePosition()
    {
        Stage stage(1024, 768);
        auto* from = new DisplayObject(QStringLiteral("from"));
        from->setXY(100, 100);
        from->setScale(2);
        auto* to = new DisplayObject(QStringLiteral("to"));
        to->setXY(30, 40);
        to->setRotationDeg(90);
        stage.root()->addChild(from);
        stage.root()->addChild(to);
        DisplayObject* moving = rect(QStringLiteral("moving"), {0, 0, 10, 10});
        moving->setXY(10, 10);
        from->addChild(moving);
        // The parent's scale applies to the child's position: 100 + 2 * 10 = 120 on both axes.
        QVERIFY(near(moving->localToStage({0, 0}), QPointF(120, 120)));

        // To stay in place the object needs a new local position. The stage point (120, 120) is
        // (90, 80) away from the new parent, and turned back by 90 degrees that is (80, -90).
        moving->reparentKeepingStagePosition(to);
        QCOMPARE(moving->parentObject(), to);
        QVERIFY(from->children().isEmpty());
        QVERIFY(near(moving->localToStage({0, 0}), QPointF(120, 120)));
    }

    void hitTestFindsTheTopmostDrawnObject_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QString>("target");   // empty: the bare stage
        QTest::newRow("topmost wins") << QPointF(100, 100) << "top";
        QTest::newRow("beside the top one") << QPointF(20, 20) << "under";
        QTest::newRow("decoration lets the point through") << QPointF(100, 180) << "under";
        QTest::newRow("transparent object is not hit") << QPointF(350, 50) << "low";
        QTest::newRow("invisible object is not hit") << QPointF(350, 200) << "low";
        QTest::newRow("text in a holder hits the holder") << QPointF(510, 10) << "holder";
        QTest::newRow("inside the rounded rectangle") << QPointF(650, 50) << "round";
        QTest::newRow("outside a rounded corner") << QPointF(603, 3) << "";
        QTest::newRow("inside the turned square") << QPointF(800, 160) << "diamond";
        QTest::newRow("in the turned square's box only") << QPointF(752, 52) << "";
        QTest::newRow("on an outline") << QPointF(601, 350) << "ring";
        QTest::newRow("inside an outline only") << QPointF(650, 350) << "";
        QTest::newRow("bare stage") << QPointF(900, 700) << "";
    }
    void hitTestFindsTheTopmostDrawnObject()
    {
        QFETCH(QPointF, point);
        QFETCH(QString, target);
        HitScene scene;
        DisplayObject* hit = scene.stage.hitTest(point);
        // On the bare stage the hit test answers null, so a name is read only when something was
        // hit.
        QCOMPARE(hit ? hit->name() : QString(), target);
    }

    void tapBubblesFromTheTargetToTheStage_data()
    {
        QTest::addColumn<QPointF>("pressAt");
        QTest::addColumn<QPointF>("releaseAt");
        QTest::addColumn<QStringList>("taps");   // the stage's line names the tap's target
        // The button's own drawing ends at 50 and the badge covers 40 to 60, so (55, 55) is on the
        // badge but outside the button's rectangle.
        const QPointF onButton(20, 20), onItsBadgeOnly(55, 55), elsewhere(500, 500);
        QTest::newRow("press and release on the button")
            << onButton << onButton << QStringList{"button", "holder", "stage<button"};
        // Press and release hit different objects here, but the release is on a descendant of the
        // pressed one. The tap still counts, and its target is the button, not the badge.
        QTest::newRow("released on a child of the pressed button")
            << onButton << onItsBadgeOnly << QStringList{"button", "holder", "stage<button"};
        QTest::newRow("released off the button") << onButton << elsewhere << QStringList{};
        QTest::newRow("pressed elsewhere, released on the button") << elsewhere << onButton << QStringList{};
        // With no object under the pointer the stage's listener is still called, but with a null
        // target, hence the bare "stage" line.
        QTest::newRow("bare stage") << elsewhere << elsewhere << QStringList{"stage"};
    }
    void tapBubblesFromTheTargetToTheStage()
    {
        QFETCH(QPointF, pressAt);
        QFETCH(QPointF, releaseAt);
        QFETCH(QStringList, taps);
        Stage stage(1024, 768);
        auto* holder = new DisplayObject(QStringLiteral("holder"));
        DisplayObject* button = rect(QStringLiteral("button"), {0, 0, 50, 50});
        button->addChild(rect(QStringLiteral("badge"), {40, 40, 20, 20}));
        holder->addChild(button);
        stage.root()->addChild(holder);
        Log log;
        log.listen(button);
        log.listen(holder);
        // The stage's listener comes last, after the tap has climbed through the tree, and still
        // sees the object where the tap began.
        stage.onStage(PointerEventType::Tap, [&log](const PointerEvent& e) {
            log.lines << (e.target ? QStringLiteral("stage<") + e.target->name() : QStringLiteral("stage"));
        });
        stage.press(pressAt);
        stage.release(releaseAt);
        QCOMPARE(log.lines, taps);
    }

    void overlayOnTopTakesTheTap()
    {
        Stage stage(1024, 768);
        DisplayObject* button = rect(QStringLiteral("button"), {0, 0, 50, 50});
        stage.root()->addChild(button);
        Log log;
        log.listen(button);
        stage.tap({20, 20});
        QCOMPARE(log.lines, QStringList{"button"});

        // Drawn at 0.4 opacity and given no listener, it still takes the pointer. As a sibling of
        // the button, and not its child, it does not pass the tap on to it.
        DisplayObject* overlay = rect(QStringLiteral("overlay"), {0, 0, 1024, 768}, Qt::black, 0.4);
        stage.root()->addChild(overlay);
        stage.tap({20, 20});
        // This is still the single line from the first tap; a second "button" would mean that the
        // tap went through the overlay.
        QCOMPARE(log.lines, QStringList{"button"});
        QCOMPARE(stage.hitTest({20, 20}), overlay);
    }

    void destroyingInAHandlerDetachesAtOnce()
    {
        Stage stage(1024, 768);
        auto* holder = new DisplayObject(QStringLiteral("holder"));
        DisplayObject* button = rect(QStringLiteral("button"), {0, 0, 50, 50});
        holder->addChild(button);
        stage.root()->addChild(holder);
        // A QPointer turns null when its object is deleted, which lets the test tell the
        // detaching, which is immediate, from the deletion, which comes later.
        QPointer<DisplayObject> watch(button);
        Log log;
        // Must be registered before the logging listener, because the test is about the listeners
        // that follow the destroying one on the same object.
        button->on(PointerEventType::Tap, [button](const PointerEvent&) { button->destroy(); });
        log.listen(button);   // runs after the destroying one: must not
        log.listen(holder);
        stage.tap({20, 20});
        // The tap still climbs to the holder although the object it started from has left the tree
        // meanwhile.
        QCOMPARE(log.lines, QStringList{"holder"});
        QVERIFY(holder->children().isEmpty());
        QCOMPARE(stage.hitTest({20, 20}), nullptr);
        // Deferred deletions wait for an event loop, and none is running here, so they are
        // delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watch.isNull());
        stage.tap({20, 20});   // nothing left to reach, nothing to crash on
    }

    void twoTouchPointsTapTwoObjectsAtOnce()
    {
        Stage stage(1024, 768);
        DisplayObject* left = rect(QStringLiteral("left"), {0, 0, 100, 100});
        DisplayObject* right = rect(QStringLiteral("right"), {900, 0, 100, 100});
        stage.root()->addChild(left);
        stage.root()->addChild(right);
        Log log;
        log.listen(left, PointerEventType::Tap, true);
        log.listen(right, PointerEventType::Tap, true);
        stage.press({50, 50}, 1);
        stage.press({950, 50}, 2);
        stage.release({950, 50}, 2);
        stage.release({50, 50}, 1);
        // The order follows the releases, not the presses: touch 2 went down second but came up
        // first. Each touch keeps its own pressed object until its own release.
        QCOMPARE(log.lines, (QStringList{"right:2", "left:1"}));

        // A finger that slides from one object to the other taps neither.
        log.lines.clear();
        // Touch 1 is used again after its release, so nothing remembered from the first tap may
        // count here.
        stage.press({50, 50}, 1);
        stage.release({950, 50}, 1);
        QVERIFY(log.lines.isEmpty());
    }

    void hoverSendsOverOnceThenOut()
    {
        Stage stage(1024, 768);
        DisplayObject* button = rect(QStringLiteral("button"), {0, 0, 100, 100});
        DisplayObject* icon = rect(QStringLiteral("icon"), {10, 10, 30, 30});
        button->addChild(icon);
        stage.root()->addChild(button);
        Log log;
        log.listen(button, PointerEventType::Over);
        log.listen(button, PointerEventType::Out);
        stage.hover({80, 80});
        stage.hover({20, 20});   // onto its child: still over the button
        stage.hover({500, 500});
        // One line is the Over and the other the Out. Had moving onto the icon counted as leaving
        // the button, there would be extra lines between them.
        QCOMPARE(log.lines, (QStringList{"button", "button"}));
        button->setButtonMode(true);
        QVERIFY(!stage.wantsHandCursor({80, 80}));   // no tap or press armed yet
        button->on(PointerEventType::Tap, [](const PointerEvent&) {});
        // Asked over the icon, which has neither button mode nor a listener: the answer comes from
        // the button above it in the tree.
        QVERIFY(stage.wantsHandCursor({20, 20}));
        QVERIFY(!stage.wantsHandCursor({500, 500}));
    }

    void fullTintPaintsEveryPixelInTheColourKeepingAlpha()
    {
        Stage stage(200, 100);
        stage.scene().setBackgroundBrush(Qt::NoBrush);   // read the object's own alpha
        auto* holder = new DisplayObject(QStringLiteral("holder"));
        holder->addChild(rect(QStringLiteral("solid"), {10, 10, 80, 80}, Qt::red));
        holder->addChild(rect(QStringLiteral("faint"), {110, 10, 80, 80}, Qt::blue, 0.5));
        stage.root()->addChild(holder);
        const QColor tint(0xC9DB70);
        // Set on the holder, which draws nothing itself, so the tint has to reach both children.
        // The second argument is the strength: 1 replaces the colour entirely, 0 removes the tint.
        holder->setTint(tint, 1.0);

        const QImage image = stage.render();
        int painted = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                const int a = qAlpha(p);
                // An empty pixel has no colour to compare, and its zero alpha would be a divisor
                // below.
                if (a == 0)
                    continue;
                ++painted;
                const QString where = QStringLiteral("pixel %1, %2").arg(x).arg(y);
                // Channels are stored as whole numbers after multiplying by alpha. At alpha 128
                // one stored step is worth about 2 in the real colour, so an allowance of 3 covers
                // the rounding.
                QVERIFY2(std::abs(unpremultiplied(qRed(p), a) - tint.red()) <= 3, qPrintable(where));
                QVERIFY2(std::abs(unpremultiplied(qGreen(p), a) - tint.green()) <= 3, qPrintable(where));
                QVERIFY2(std::abs(unpremultiplied(qBlue(p), a) - tint.blue()) <= 3, qPrintable(where));
            }
        // 12800 pixels exactly: the squares sit on whole pixels, so a blurred edge or a spill of
        // the effect would change the count.
        QCOMPARE(painted, 2 * 80 * 80);   // nothing drawn outside the two squares
        QCOMPARE(qAlpha(image.pixel(50, 50)), 255);
        // Half of 255 is 127.5, so either neighbouring whole number is accepted.
        QVERIFY(std::abs(qAlpha(image.pixel(150, 50)) - 128) <= 1);

        // Tint cleared: the effect goes and the original colours come back.
        holder->setTint(tint, 0.0);
        QCOMPARE(holder->graphicsEffect(), nullptr);
        QCOMPARE(QColor(stage.render().pixel(50, 50)), QColor(Qt::red));
    }

    void framesShowTheirChildrenOnly_data()
    {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("frame");
        QTest::addColumn<bool>("firstShown");
        QTest::addColumn<bool>("secondShown");
        QTest::addColumn<double>("width");
        // The width tells which children count: 100 with "first", 60 with "second", and 20 when
        // only "always" is left. Hidden children add nothing to the size.
        QTest::newRow("first") << 1 << 1 << true << false << 100.0;
        QTest::newRow("second") << 2 << 2 << false << true << 60.0;
        QTest::newRow("third has neither") << 3 << 3 << false << false << 20.0;
        // Frames are numbered from 1, and a request out of range is brought to the nearest end: 9
        // becomes 3, and 0 becomes 1.
        QTest::newRow("past the last is the last") << 9 << 3 << false << false << 20.0;
        QTest::newRow("before the first is the first") << 0 << 1 << true << false << 100.0;
    }
    void framesShowTheirChildrenOnly()
    {
        QFETCH(int, requested);
        QFETCH(int, frame);
        QFETCH(bool, firstShown);
        QFETCH(bool, secondShown);
        QFETCH(double, width);
        DisplayObject object;
        object.setFrameCount(3);
        DisplayObject* always = rect(QStringLiteral("always"), {0, 0, 20, 20});
        DisplayObject* first = rect(QStringLiteral("first"), {0, 0, 100, 20});
        DisplayObject* second = rect(QStringLiteral("second"), {0, 0, 60, 20});
        for (DisplayObject* c : {always, first, second})
            object.addChild(c);
        // Only these two are tied to a frame; "always" is not, and so must stay visible on all
        // three.
        object.showOnlyOnFrame(first, 1);
        object.showOnlyOnFrame(second, 2);
        object.gotoFrame(2);   // from another frame than the one asked
        object.gotoFrame(requested);
        QCOMPARE(object.frame(), frame);
        QCOMPARE(first->isVisible(), firstShown);
        QCOMPARE(second->isVisible(), secondShown);
        QVERIFY(always->isVisible());
        QCOMPARE(object.width(), width);
    }

    void fontsComeFromTheirPackages_data()
    {
        QTest::addColumn<QString>("assetName");
        QTest::addColumn<QString>("family");
        QTest::newRow("interface") << "Dosis" << "Dosis";
        // The name asked for and the family found may differ, as "OpenDys" and "OpenDyslexic" do.
        QTest::newRow("dyslexia") << "OpenDys" << "OpenDyslexic";
        QTest::newRow("reading") << "Andika" << "Andika";
    }
    void fontsComeFromTheirPackages()
    {
        QFETCH(QString, assetName);
        QFETCH(QString, family);
        QCOMPARE(Fonts::family(assetName), family);
    }

    void textFieldSizesItselfToItsText()
    {
        TextFormat format;
        format.font = QStringLiteral("Andika");
        format.size = 24;
        format.bold = true;
        auto field = [&](const QString& text) {
            auto f = std::make_unique<TextField>();
            f->setFormat(format);
            f->setText(text);
            return f;
        };
        const auto a = field(QStringLiteral("mot"));
        const auto ab = field(QStringLiteral("mots"));
        const auto abc = field(QStringLiteral("mots croisés"));
        QVERIFY(a->width() < ab->width());
        QVERIFY(ab->width() < abc->width());
        // The gutter is added on both sides of the measured text, and likewise above and below it.
        QCOMPARE(a->width(), a->textWidth() + 2 * TextField::gutter);
        QCOMPARE(a->height(), a->textHeight() + 2 * TextField::gutter);
        QVERIFY(a->textHeight() >= 24);
        // The same text always measures the same: layouts are compared run to run.
        QCOMPARE(field(QStringLiteral("mots croisés"))->width(), abc->width());
        // Shrinks and regrows one field: the width has to follow the current text, not the widest
        // so far or what an earlier layout left.
        const double before = abc->width();
        abc->setText(QStringLiteral("m"));
        abc->setText(QStringLiteral("mots croisés"));
        QCOMPARE(abc->width(), before);

        // A fixed box keeps its width whatever the text.
        abc->setFixedWidth(300);
        QCOMPARE(abc->width(), 300.0);
        abc->setText(QStringLiteral("mot"));
        QCOMPARE(abc->width(), 300.0);
    }

    void assetLibraryNeverFailsOnMissingAssets()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("pictures")));
        QFile svg(dir.path() + QStringLiteral("/pictures/dot.svg"));
        QVERIFY(svg.open(QIODevice::WriteOnly));
        // The drawing has no width or height of its own, only a viewBox, so its natural size of 40
        // x 20 has to come from there.
        svg.write("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 20'>"
                  "<rect width='40' height='20' fill='#9E95DA'/></svg>");
        svg.close();
        AssetLibrary lib(dir.path());
        // The factory receives the library as its argument, so it can ask for pictures without
        // capturing anything. It places the 40 x 20 picture in an 80 x 40 box.
        lib.add(QStringLiteral("Dot"), [](AssetLibrary& l) { return l.picture(QStringLiteral("dot"), {0, 0, 80, 40}); });

        std::unique_ptr<DisplayObject> dot(lib.create(QStringLiteral("Dot")));
        // The factory mentions only the picture "dot", so the class name "Dot" is put on the
        // object by the library.
        QCOMPARE(dot->assetClass(), QStringLiteral("Dot"));
        QVERIFY(dot->hasPicture());
        QCOMPARE(dot->width(), 80.0);
        QCOMPARE(lib.pictureSize(QStringLiteral("dot")), QSizeF(40, 20));

        // Has to be announced before the call that warns. QTest also fails the test if the
        // announced message never comes, so this checks the warning as well as silencing it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Unknown asset class Nothing")));
        std::unique_ptr<DisplayObject> unknown(lib.create(QStringLiteral("Nothing")));
        QVERIFY(unknown);
        QCOMPARE(unknown->assetClass(), QStringLiteral("Nothing"));
        QVERIFY(unknown->children().isEmpty());
        QCOMPARE(unknown->width(), 0.0);
        // Placed after the first creation on purpose: from here on a warning naming this class
        // fails the test, so the second creation must be silent.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Nothing")));
        std::unique_ptr<DisplayObject> again(lib.create(QStringLiteral("Nothing")));   // warned once only

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("absent.svg is missing")));
        std::unique_ptr<DisplayObject> absent(lib.picture(QStringLiteral("absent"), {0, 0, 10, 10}));
        QVERIFY(!absent->hasPicture());
        // The object is there but takes no room: the 10 x 10 box asked for is not kept when the
        // picture is absent.
        QCOMPARE(absent->width(), 0.0);
    }
};

int main(int argc, char** argv)
{
    // Qt chooses its platform when the application object is built, so this must come first. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Comes after the application object, which Qt's font database needs, and before the tests
    // that measure text.
    Fonts::ensureLoaded();
    TestDisplay test;
    // The number of failed tests becomes the exit code, so zero means that all passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_display.moc"
