// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures kept to draw quickly: filter images worked out in pieces, the picture an effect
// keeps of its object and redraws where the object's tree changed, and the window repainting
// only what changed. Each kept picture must show what drawing from scratch would.
#include <QApplication>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QtTest>
#include <functional>

#include "platform/DisplayObject.h"
#include "platform/FilterImage.h"
#include "platform/Stage.h"
#include "platform/StageView.h"
#include "platform/TextField.h"

namespace {
// Checks that filter images made in pieces, kept pictures and window contents match what drawing
// from scratch gives. The helpers build a small stage with a shadowed panel, and the tests change
// it through its objects. For a kept picture, the same change goes to a panel already rendered and
// to a new one, and the two renders must be equal. For the window, the event loop runs briefly
// after a change, then the pixels on screen are compared with the stage's own render. A last test
// sums the area painted, so that a small change is seen to cost a small repaint.
FilterParams shadow(double blur, double distance = 5, double strength = 1)
{
    FilterParams f;
    f.enabled = true;
    f.colour = QColor(0x27, 0x29, 0x46);
    f.alpha = 0.8;
    f.blurX = f.blurY = blur;
    f.strength = strength;
    f.distance = distance;
    return f;
}

// Makes a rounded box that has no parent yet; the caller adds it to a tree. The rectangle is in
// the object's own coordinates, so where it lies around 0,0 decides which point of the box setXY
// places.
DisplayObject* box(const QString& name, const QRectF& r, const QColor& colour)
{
    auto* object = new DisplayObject(name);
    object->graphics().beginFill(colour);
    object->graphics().drawRoundRect(r.x(), r.y(), r.width(), r.height(), 16, 16);
    object->graphics().endFill();
    // Comes after the last drawing command, so that what it announces is the finished shape.
    object->graphicsChanged();
    return object;
}

// A results panel in small: a shadowed panel holding a count, a star and a button.
struct Panel {
    // The other members are plain pointers into this stage's tree. A test that takes one of them
    // out of the tree must add it again or delete it itself.
    Stage stage{400, 300};
    DisplayObject* panel = nullptr;
    TextField* count = nullptr;
    DisplayObject* star = nullptr;
    DisplayObject* button = nullptr;
    Panel()
    {
        panel = box(QStringLiteral("panel"), {0, 0, 240, 160}, QColor(0x44, 0x36, 0x7D));
        count = new TextField(QStringLiteral("count"));
        count->setText(QStringLiteral("40 %"));
        count->setXY(20, 20);
        panel->addChild(count);
        // Drawn around its own origin, so setXY gives the star's centre: at 180,40 it covers 165
        // to 195 across and 25 to 55 down, well inside the panel.
        star = box(QStringLiteral("star"), {-15, -15, 30, 30}, QColor(0xF4, 0xCC, 0x2F));
        star->setXY(180, 40);
        panel->addChild(star);
        button = box(QStringLiteral("button"), {0, 0, 90, 36}, QColor(0xC9, 0xDB, 0x70));
        button->setXY(20, 110);
        panel->addChild(button);
        // The panel then covers 60 to 300 across and 50 to 210 down, which leaves room on the 400
        // by 300 stage for its shadow and for the moves the tests make.
        panel->setXY(60, 50);
        panel->setShadow(shadow(6));
        stage.root()->addChild(panel);
    }
};

using Change = std::function<void(Panel&)>;

// The source of the filter tests: an opaque rounded square and a half-transparent disc.
QImage filterSource()
{
    // The fractional positions below give antialiased edges, and the disc overlaps the square
    // between 60.3 and 70.5 across. The filter thus meets empty, partly covered, half-transparent
    // and opaque pixels in one picture.
    QImage image(120, 90, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(20.5, 15.25, 50, 40), 8, 8);
    p.setBrush(QColor(255, 255, 255, 128));
    p.drawEllipse(QRectF(60.3, 30.7, 35, 35));
    return image;
}

// Reads the pixels from the screen, where view.grab() would draw the widget anew and so hide an
// area the window failed to repaint. The conversion drops alpha, as the window has none to
// compare.
QImage windowPixels(StageView& view)
{
    return view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The largest difference of one channel between two pictures of the same size.
int largestDifference(const QImage& a, const QImage& b)
{
    // The loops take their bounds from the first picture, so the second must be at least as large.
    // Alpha is left out: both callers pass RGB32 pictures.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// Adds up the pixels of each paint event a widget receives. The rectangles of a region don't
// overlap, so no pixel counts twice within one event, but a pixel painted in two events counts
// twice.
class PaintArea : public QObject {
public:
    explicit PaintArea(QWidget* w) { w->installEventFilter(this); }
    qint64 pixels = 0;
protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
                pixels += qint64(r.width()) * r.height();
        // The event must go on to the widget; returning true would stop the painting being
        // measured.
        return false;
    }
};
}

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this slot with the one of the same name without _data and runs that test once
    // for each row.
    void aPieceOfTheFilterImageMatchesTheWhole_data()
    {
        QTest::addColumn<double>("blurX");
        QTest::addColumn<double>("blurY");
        QTest::newRow("narrow") << 2.0 << 2.0;
        QTest::newRow("panel shadow") << 6.0 << 6.0;
        QTest::newRow("menu shadow") << 8.0 << 8.0;
        QTest::newRow("wider than high") << 8.0 << 3.0;
    }

    // Works out an area from just the part of the source that can influence it, and expects the
    // same pixels as the same area cut from the whole filter image.
    void aPieceOfTheFilterImageMatchesTheWhole()
    {
        QFETCH(double, blurX);
        QFETCH(double, blurY);
        FilterParams f = shadow(blurX);
        f.blurY = blurY;
        const QImage source = filterSource();
        const QImage whole = filterImage(source, source.rect(), f, 1.0);
        const BlurSize size = BlurSize::of(f, 1.0);
        // The exact comparison below is made for a step of 1. A row with a blur large enough for a
        // bigger step stops here instead of failing on pixels.
        QCOMPARE(size.step, 1);
        // One area lies in the middle, one takes the left edge at full height, and one ends
        // exactly at the bottom right corner, as 55 + 65 = 120 and 40 + 50 = 90.
        for (const QRect& area : {QRect(30, 20, 40, 30), QRect(0, 0, 25, 90), QRect(55, 40, 65, 50)}) {
            // Pixels up to the blur's reach outside the area still colour it, so they are read
            // too, cut off at the border of the source. Without this margin the piece would differ
            // from the whole along its edges.
            const QRect read = area.adjusted(-size.reachX(), -size.reachY(), size.reachX(), size.reachY()) & source.rect();
            // The copy starts at 0,0, so the area has to be given relative to it. With a reach of
            // 6 both ways, the area at 30,20 would be read from 24,14 and lie at 6,6 in the copy.
            const QImage piece = filterImage(source.copy(read), area.translated(-read.topLeft()), f, 1.0);
            QCOMPARE(piece, whole.copy(area));
        }
    }

    void filterImageIsFullInsideAndEmptyPastItsReach_data()
    {
        QTest::addColumn<double>("blur");
        QTest::addColumn<double>("strength");
        QTest::newRow("panel shadow") << 6.0 << 1.0;
        QTest::newRow("menu glow, worked out on blocks") << 20.0 << 2.0;
    }

    void filterImageIsFullInsideAndEmptyPastItsReach()
    {
        QFETCH(double, blur);
        QFETCH(double, strength);
        // With no distance the shadow stays centred on the square, so the left and right sides can
        // be tested with the same reach.
        const FilterParams f = shadow(blur, 0, strength);
        QImage source(200, 200, QImage::Format_ARGB32_Premultiplied);
        source.fill(Qt::transparent);
        // The square fills pixels 60 to 139. The painter is a temporary and ends with this
        // statement, so the image is no longer being painted on when the filter reads it.
        QPainter(&source).fillRect(QRect(60, 60, 80, 80), Qt::white);
        const QImage out = filterImage(source, source.rect(), f, 1.0);
        const int reach = BlurSize::of(f, 1.0).reachX();
        // Deep inside the square the blur sees full cover, so the filter's alpha alone remains:
        // 255 * 0.8 = 204. The row with strength 2 expects 204 as well, so strength must not push
        // the result past full cover.
        QCOMPARE(qAlpha(out.pixel(100, 100)), int(std::lround(255 * f.alpha)));
        // Pixel 60 - reach may still be touched; this is the first one beyond. On the right the
        // last filled pixel is 139, so the first one beyond is 140 + reach.
        QCOMPARE(qAlpha(out.pixel(60 - reach - 1, 100)), 0);
        QCOMPARE(qAlpha(out.pixel(100, 140 + reach)), 0);
        // Guards against a reach that is far too large, which the two checks for emptiness would
        // let through.
        QVERIFY(qAlpha(out.pixel(60 - reach / 2, 100)) > 0);
        // Premultiplied in the filter's colour.
        const QRgb p = out.pixel(100, 100);
        // With red 0x27 = 39 and alpha 204 this is 39 * 204 / 255, or 31 after whole-number
        // division.
        QCOMPARE(qRed(p), f.colour.red() * qAlpha(p) / 255);
    }

    void aKeptPictureShowsWhatDrawingAfreshWould_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("text changed") << Change([](Panel& s) { s.count->setText(QStringLiteral("100 %")); });
        QTest::newRow("text shortened") << Change([](Panel& s) { s.count->setText(QStringLiteral("4")); });
        // The star now covers 235 to 265 across and -25 to 5 down, past the panel's right and top
        // edges, so the picture needs more room than before.
        QTest::newRow("child moved past the edge") << Change([](Panel& s) { s.star->setXY(250, -10); });
        QTest::newRow("child scaled") << Change([](Panel& s) { s.star->setScale(0.4); });
        QTest::newRow("child faded") << Change([](Panel& s) { s.star->setAlpha(0.3); });
        QTest::newRow("child hidden") << Change([](Panel& s) { s.button->setVisible(false); });
        // Taken out of the tree before it is deleted. The pointer in the Panel is stale
        // afterwards, so nothing may use it once this change has run.
        QTest::newRow("child removed") << Change([](Panel& s) { s.star->removeFromParent(); delete s.star; });
        QTest::newRow("child added") << Change([](Panel& s) {
            DisplayObject* dot = box(QStringLiteral("dot"), {0, 0, 20, 20}, Qt::white);
            dot->setXY(200, 120);
            s.panel->addChild(dot);
        });
        // The button, added later, would cover the star at this place. Bringing the star to the
        // front makes the order of the children show in the pixels.
        QTest::newRow("child brought to front") << Change([](Panel& s) { s.button->setXY(160, 20); s.star->bringToFront(); });
        QTest::newRow("child's own shadow") << Change([](Panel& s) { s.button->setShadow(shadow(4, 3)); });
        QTest::newRow("child tinted") << Change([](Panel& s) { s.button->setTint(QColor(0xE6, 0x45, 0x40)); });
        QTest::newRow("panel tinted") << Change([](Panel& s) { s.panel->setTint(QColor(0xC9, 0xDB, 0x70), 0.5); });
        QTest::newRow("shadow changed") << Change([](Panel& s) { s.panel->setShadow(shadow(8, 10)); });
        QTest::newRow("glow added") << Change([](Panel& s) {
            FilterParams glow = shadow(20, 0, 2);
            glow.colour = QColor(0x9E, 0x95, 0xDA);
            s.panel->setGlow(glow);
        });
        // Moves by 30 and 20 whole pixels, where the same picture fits at a new place. The next
        // row shifts the edges within a pixel, which changes the antialiasing.
        QTest::newRow("moved by whole pixels") << Change([](Panel& s) { s.panel->setXY(90, 70); });
        QTest::newRow("moved by a fraction") << Change([](Panel& s) { s.panel->setXY(60.4, 50.7); });
        QTest::newRow("scaled") << Change([](Panel& s) { s.panel->setScale(1.25); });
        QTest::newRow("panel faded") << Change([](Panel& s) { s.panel->setAlpha(0.5); });
    }

    // A screenshot is always exact: the kept picture, brought up to date, equals a fresh one.
    void aKeptPictureShowsWhatDrawingAfreshWould()
    {
        QFETCH(Change, change);
        Panel kept;
        (void)kept.stage.render();   // the effect now keeps a picture
        // The change meets a picture made before it here, but a panel not yet rendered below. A
        // part of the kept picture that was not redrawn shows up as a difference.
        change(kept);
        Panel fresh;
        change(fresh);
        QCOMPARE(kept.stage.render(), fresh.stage.render());
    }

    // Compares the centres of the two boxes. If box and shadow were each faded on their own, the
    // dark shadow would show through the half-transparent white and the right box would be darker
    // than the left.
    void aFadedShadowedObjectFadesOnceAsAPlainOneDoes()
    {
        Stage stage(300, 100);
        DisplayObject* plain = box(QStringLiteral("plain"), {10, 10, 60, 60}, Qt::white);
        DisplayObject* shadowed = box(QStringLiteral("shadowed"), {110, 10, 60, 60}, Qt::white);
        shadowed->setShadow(shadow(2, 0));
        for (DisplayObject* o : {plain, shadowed}) {
            o->setAlpha(0.5);
            stage.root()->addChild(o);
        }
        const QImage image = stage.render();
        QCOMPARE(image.pixelColor(140, 40), image.pixelColor(40, 40));
    }

    void windowShowsWhatTheStageDoesAfterEachChange()
    {
        Panel s;
        auto* holder = new DisplayObject(QStringLiteral("holder"));   // draws nothing itself
        holder->addChild(box(QStringLiteral("left"), {0, 0, 40, 40}, Qt::red));
        DisplayObject* right = box(QStringLiteral("right"), {60, 0, 40, 40}, Qt::cyan);
        holder->addChild(right);
        holder->setXY(20, 220);
        s.stage.root()->addChild(holder);
        StageView view(s.stage, true);
        // The same size as the stage, so that the window's pixels and the render can be compared
        // one to one.
        view.setFixedSize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The changes run in this order on one stage and add up, so each step starts from the
        // window the previous one left.
        const QList<std::function<void()>> changes = {
            [&] { s.star->setXY(230, 140); },           // out over the panel's corner
            [&] { s.star->setXY(180, 40); },            // and back: its old place is cleared
            [&] { s.count->setText(QStringLiteral("100 %")); },
            [&] { s.count->setText(QStringLiteral("7")); },
            [&] { s.panel->setXY(100, 20); },
            [&] { s.panel->setShadow(shadow(8, 12)); },
            [&] { holder->setXY(250, 230); },           // a container moving its children
            [&] { right->setVisible(false); },
            [&] { s.button->removeFromParent(); },
        };
        for (const auto& change : changes) {
            change();
            // Lets the event loop run so that the window can repaint before its pixels are read.
            QTest::qWait(30);
            QCOMPARE_LE(largestDifference(windowPixels(view), s.stage.render().convertToFormat(QImage::Format_RGB32)), 3);
        }
        // The last change left the button without a parent, so the test deletes it.
        delete s.button;
    }

    // A panel joining the window, its pictures made before its motion, then changed before the
    // first frame: the window shows it as it is, not as it was prepared.
    void aPanelPreparedBeforeItsMotionShowsAsTheStageDoes()
    {
        Panel s;
        // The window opens without the panel, so that the panel's first frame comes after it has
        // been prepared and changed.
        s.panel->removeFromParent();
        StageView view(s.stage, true);
        view.setFixedSize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        s.stage.root()->addChild(s.panel);
        // No event loop runs from here to the wait, so the text and the position both change
        // between the preparation and the first frame.
        s.stage.prepare(s.panel);
        s.count->setText(QStringLiteral("100 %"));
        s.panel->setXY(61, 47);
        QTest::qWait(30);
        QCOMPARE_LE(largestDifference(windowPixels(view), s.stage.render().convertToFormat(QImage::Format_RGB32)), 3);
        s.stage.prepare(nullptr);
    }

    void aSmallChangeRepaintsASmallPartOfTheWindow()
    {
        Panel s;
        // A countdown bar in a plain bar, apart from the shadowed panel.
        auto* bar = box(QStringLiteral("bar"), {0, 0, 300, 12}, Qt::yellow);
        bar->setXY(50, 260);
        s.stage.root()->addChild(bar);
        StageView view(s.stage, true);
        view.setFixedSize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        PaintArea area(view.viewport());
        // The first frames after the window shows may draw the shadowed panel once more.
        bar->setScaleX(0.95);
        // Waits for the paints this first change causes, so that they are over before the count is
        // reset and the still stage is measured.
        QTRY_VERIFY(area.pixels > 0);
        QTest::qWait(30);
        area.pixels = 0;
        QTest::qWait(30);
        QCOMPARE(area.pixels, 0);   // a still stage costs no drawing
        // The bar's right end moves from 50 + 285 = 335 to 50 + 270 = 320.
        bar->setScaleX(0.9);
        QTRY_VERIFY(area.pixels > 0);
        // The limit is 6000 pixels. Repainting the whole bar once takes 300 * 12 = 3600 and
        // passes; repainting the panel, at 240 * 160 = 38400, would not.
        QCOMPARE_LT(area.pixels, 400 * 300 / 20);
    }
};

// Supplies main(), which creates the application and runs the slots. The moc file is included
// below because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
