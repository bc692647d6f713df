// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of the duel: the information bars shared by the two players (tablet: a strip down
// the middle, each player's side turned toward them; desktop: a band along the top), the faces,
// the start countdown, the waiting panel and the results panels with their cups. On a tablet
// the game turns these pieces toward each player; on a desktop they stand upright.
#include "app/assets/Assets.h"

#include <QtMath>

#include "kit/AssetParts.h"
#include "duel/logic/DuelRules.h"
#include "platform/AssetLibrary.h"
#include "platform/DisplayObject.h"

using namespace AssetParts;

namespace {

// Puts obj, turned by 0 or 180 degrees, with the middle of its drawing on centre.
void centreAt(DisplayObject* obj, QPointF centre, double turn)
{
    const QPointF mid = obj->contentBounds().center();
    obj->setRotationDeg(turn);
    const QPointF origin = turn == 180 ? centre + mid : centre - mid;
    obj->setXY(origin.x(), origin.y());
}

// How J2's pieces mirror J1's: half a turn about the bar's middle, so that they face the other
// edge of the tablet, or left to right on a desktop's upright band.
enum class Mirror { Turn, Flip };

// Where J1's pieces of a bar stand, by their middles; J2's are their mirror.
struct Seat {
    QPointF face;
    QPointF counter;
    QPointF timer;          // the middle of its track
    double timerLength = 0;
    QPointF instruction;    // the class bars' "Souligne ..." row; unused when width is 0
    double instructionWidth = 0;
    double instructionSize = 0;
    double instructionLabel = 0;   // the width "Souligne" takes, right-aligned
};

constexpr double faceSide = 72;
constexpr double timerThickness = 26;

DisplayObject* faceClip(AssetLibrary& lib, const QString& name)
{
    auto* clip = decoration(new DisplayObject(name));
    auto* disc = decoration(new DisplayObject());
    disc->graphics().beginFill(Palette::night);
    disc->graphics().drawEllipse(-faceSide / 2 - 4, -faceSide / 2 - 4, faceSide + 8, faceSide + 8);
    disc->graphics().endFill();
    disc->graphicsChanged();
    clip->addChild(disc);
    clip->setFrameCount(faceCount);
    for (int n = 1; n <= faceCount; ++n)
        addOnFrame(clip, decoration(picture(lib, QStringLiteral("face-%1").arg(n, 2, 10, QLatin1Char('0')),
                                            {faceSide, faceSide})), n);
    return clip;
}

// The countdown's bar, drawn from its origin at its start: the game shrinks it toward there.
DisplayObject* timerClip(const QString& name, double length)
{
    auto* clip = decoration(new DisplayObject(name));
    clip->addChild(decoration(panel(QRectF(0, -(timerThickness - 8) / 2, length, timerThickness - 8), Palette::yellow,
                                    1.0, false)));
    return clip;
}

void addSeat(AssetLibrary& lib, DisplayObject* bar, int j, const Seat& seat, Mirror mirror)
{
    const QString n = QString::number(j + 1);
    // anchored: drawn from one end (the timer), which the mirror keeps at the outer side.
    auto put = [&](DisplayObject* obj, QPointF centre, bool anchored = false) {
        double turn = 0;
        if (j == 1 && mirror == Mirror::Turn) {
            centre = -centre;
            turn = 180;
        } else if (j == 1) {
            centre.setX(-centre.x());
            if (anchored)
                turn = 180;
        }
        centreAt(obj, centre, turn);
        bar->addChild(obj);
    };
    put(faceClip(lib, QStringLiteral("face") + n), seat.face);
    put(decoration(line(QStringLiteral("Question"), format(17, Palette::paleLilac), 120, {})), seat.counter - QPointF(0, 22));
    put(decoration(line(QStringLiteral("00/10"), format(34), 120, {}, QStringLiteral("q") + n)), seat.counter + QPointF(0, 10));

    put(decoration(panel(QRectF(0, -timerThickness / 2, seat.timerLength, timerThickness), Palette::night, 1.0, false)),
        seat.timer, true);
    put(timerClip(QStringLiteral("clipTime") + n, seat.timerLength - 8), seat.timer, true);
    if (seat.instructionWidth > 0) {
        // "Souligne" ends where the class begins. On a desktop J2's row stands in J2's half but
        // reads left to right as J1's does: it is moved, not mirrored.
        const double labelWidth = seat.instructionLabel, gap = 10, size = seat.instructionSize;
        const bool moved = j == 1 && mirror == Mirror::Flip;
        const QPointF row = moved ? QPointF(-seat.instruction.x(), seat.instruction.y()) : seat.instruction;
        const QPointF left = row - QPointF(seat.instructionWidth / 2, 0);
        auto putInRow = [&](DisplayObject* obj, const QPointF& centre) {
            if (moved) {
                centreAt(obj, centre, 0);
                bar->addChild(obj);
            } else {
                put(obj, centre);
            }
        };
        putInRow(decoration(line(QStringLiteral("Souligne"), format(size, Palette::paleLilac, true, Qt::AlignRight), labelWidth, {})),
                 left + QPointF(labelWidth / 2, 0));
        const double valWidth = seat.instructionWidth - labelWidth - gap;
        putInRow(decoration(line(QString(), format(size, Palette::white, true, Qt::AlignLeft), valWidth, {}, QStringLiteral("val") + n)),
                 left + QPointF(labelWidth + gap + valWidth / 2, 0));
    }
}

// The tablet's strip: J1's side is the half nearer J1's edge once the game turns the bar a
// quarter turn; J2's side is turned half a turn to face the other edge. The quit button, in
// the middle, belongs to both.
DisplayObject* tabletBar(AssetLibrary& lib, bool classes)
{
    const double half = classes ? 150 : 120;
    const QRectF area(-512, -half, 1024, 2 * half);
    auto* bar = new DisplayObject();
    drawPanel(bar->graphics(), area);
    bar->graphics().lineStyle(outlineWidth, Palette::lilac, 0.45);
    for (double x : {-500.0, 80.0}) {
        bar->graphics().moveTo(x, 0);
        bar->graphics().lineTo(x + 420, 0);
    }
    bar->graphicsChanged();
    Seat seat;
    const double row = classes ? 52 : 60;
    seat.face = {-445, row};
    seat.counter = {-330, row};
    seat.timer = {295, row};
    seat.timerLength = 390;
    if (classes) {
        seat.instruction = {0, 120};
        seat.instructionWidth = 960;
        seat.instructionSize = 34;
        seat.instructionLabel = 320;
    }
    for (int j = 0; j < 2; ++j)
        addSeat(lib, bar, j, seat, Mirror::Turn);
    bar->addChild(roundIconButton(lib, QStringLiteral("btQuitter"), QStringLiteral("close"), 112));
    return bar;
}

// The desktop's band along the top, its origin in the middle of its top edge: J1's side on the
// left, J2's on the right, the quit button between them.
DisplayObject* desktopBar(AssetLibrary& lib, bool classes)
{
    const QRectF area(-512, 0, 1024, classes ? 170 : 110);
    auto* bar = new DisplayObject();
    drawPanel(bar->graphics(), area);
    bar->graphicsChanged();
    Seat seat;
    seat.face = {-460, 55};
    seat.counter = {-355, 55};
    seat.timer = {-187, 55};
    seat.timerLength = 190;
    if (classes) {
        bar->graphics().lineStyle(outlineWidth, Palette::lilac, 0.45);
        bar->graphics().moveTo(-500, 108);
        bar->graphics().lineTo(500, 108);
        bar->graphics().moveTo(0, 118);
        bar->graphics().lineTo(0, 160);
        bar->graphicsChanged();
        seat.instruction = {-256, 139};
        seat.instructionWidth = 480;
        seat.instructionSize = 24;
        seat.instructionLabel = 104;
    }
    for (int j = 0; j < 2; ++j)
        addSeat(lib, bar, j, seat, Mirror::Flip);
    DisplayObject* quit = roundIconButton(lib, QStringLiteral("btQuitter"), QStringLiteral("close"), 84);
    quit->setXY(0, 55);
    bar->addChild(quit);
    return bar;
}

// The start countdown: eighteen parts round a stopwatch, lit one after another by the game. The
// tablet's is drawn half a turn round, as the game turns it the other way from the rest of its
// player's side.
DisplayObject* countdown(AssetLibrary& lib, bool turnedRound)
{
    const double turn = turnedRound ? 180 : 0;
    const auto at = [turnedRound](double x, double y) { return turnedRound ? QPointF(-x, -y) : QPointF(x, y); };
    auto* root = new DisplayObject();
    setExtent(root, QRectF(-200, -200, 400, 400));
    auto* disc = decoration(new DisplayObject());
    disc->graphics().lineStyle(outlineWidth, Palette::lilac);
    disc->graphics().beginFill(Palette::deepPurple);
    disc->graphics().drawEllipse(-196, -196, 392, 392);
    disc->graphics().endFill();
    disc->graphicsChanged();
    root->addChild(disc);
    for (int i = 1; i <= 18; ++i) {
        auto* piece = decoration(new DisplayObject(QStringLiteral("c%1").arg(i)));
        drawPanel(piece->graphics(), QRectF(-10, -26, 20, 52), Palette::lilac, 1.0, false);
        piece->graphicsChanged();
        const double angle = qDegreesToRadians(20.0 * (i - 1));
        const QPointF p = at(158 * std::sin(angle), -158 * std::cos(angle));
        piece->setRotationDeg(20.0 * (i - 1) + turn);
        piece->setXY(p.x(), p.y());
        root->addChild(piece);
    }
    DisplayObject* watch = decoration(picture(lib, QStringLiteral("countdown"), {110, 110}));
    centreAt(watch, at(0, -40), turn);
    root->addChild(watch);
    TextField* ready = decoration(line(QStringLiteral("Prépare-toi !"), format(36), 226, {}));
    centreAt(ready, at(0, 50), turn);
    root->addChild(ready);
    return root;
}

DisplayObject* waitingBadge(AssetLibrary& lib, const QPointF& centre)
{
    auto* badge = decoration(new DisplayObject());
    badge->graphics().beginFill(Palette::paleLilac);
    badge->graphics().drawEllipse(-66, -66, 132, 132);
    badge->graphics().endFill();
    badge->graphicsChanged();
    badge->addChild(decoration(picture(lib, QStringLiteral("hourglass"), {92, 92})));
    badge->setXY(centre.x(), centre.y());
    return badge;
}

const QString doneText = QStringLiteral("Bravo, tu as fini !");
const QString waitText = QStringLiteral("Attends que ton adversaire ait terminé...");

// The tablet's: long, for the game lays it along its player's edge.
DisplayObject* attenteFinish(AssetLibrary& lib)
{
    const QRectF area(-512, -180, 1024, 360);
    auto* root = new DisplayObject();
    drawPanel(root->graphics(), area);
    root->graphicsChanged();
    root->addChild(waitingBadge(lib, {-370, 0}));
    root->addChild(decoration(line(doneText, format(54, Palette::green), 660, {90, -44})));
    root->addChild(decoration(line(waitText, format(32, Palette::paleLilac), 660, {90, 40})));
    return root;
}

DisplayObject* attenteFinishPC(AssetLibrary& lib)
{
    const QRectF area(-260, -300, 520, 600);
    auto* root = new DisplayObject();
    drawPanel(root->graphics(), area);
    root->graphicsChanged();
    root->addChild(waitingBadge(lib, {0, -120}));
    root->addChild(decoration(line(doneText, format(44, Palette::green), 480, {0, 40})));
    root->addChild(decoration(paragraph(waitText, format(32, Palette::paleLilac), 420, {0, 140})));
    return root;
}

// ---- the results ----------------------------------------------------------------------------------

struct ResultRow {
    QString count;     // the count's field
    QString label;
    QColor mark;
    QString points;    // the points' field, empty for the words to find
};

QList<ResultRow> resultRows(bool verbs)
{
    QList<ResultRow> rows;
    if (verbs)
        rows.append({QStringLiteral("t01"), QStringLiteral("Verbes à trouver"), Palette::cyan, QString()});
    rows.append({QStringLiteral("t02"), verbs ? QStringLiteral("Verbes trouvés") : QStringLiteral("Mots trouvés"), Palette::green,
                 QStringLiteral("p01")});
    rows.append({QStringLiteral("t03"), QStringLiteral("Erreurs"), Palette::red, QStringLiteral("p02")});
    rows.append({QStringLiteral("t04"), QStringLiteral("Bonus de temps (s)"), Palette::yellow, QStringLiteral("p03")});
    return rows;
}

// One row: a colour mark, the label, the count, and the points it earns.
void addResultRow(DisplayObject* root, const ResultRow& row, const QRectF& area)
{
    root->addChild(decoration(panel(area, Palette::night, 0.35, false)));
    auto* swatch = decoration(panel(QRectF(-8, -8, 16, 16), row.mark, 1.0, false));
    const double y = area.center().y();
    swatch->setXY(area.left() + 22, y);
    root->addChild(swatch);
    const double labelLeft = area.left() + 42, labelWidth = area.width() - 42 - 90 - 110 - 12;
    root->addChild(decoration(line(row.label, format(25, Palette::paleLilac, true, Qt::AlignLeft), labelWidth,
                                   {labelLeft + labelWidth / 2, y})));
    root->addChild(decoration(line(QStringLiteral("0"), format(32, Palette::white, true, Qt::AlignRight), 90,
                                   {area.right() - 110 - 12 - 45, y}, row.count)));
    if (!row.points.isEmpty())
        root->addChild(decoration(line(QStringLiteral("0"), format(26, Palette::yellow, true, Qt::AlignRight), 110,
                                       {area.right() - 8 - 55, y}, row.points)));
}

// The cup: frame 1 the winner's (both players' on a tie), frame 2 the lower score's; the score
// below it on both.
DisplayObject* cup(AssetLibrary& lib, double side)
{
    auto* coupe = decoration(new DisplayObject(QStringLiteral("coupe")));
    coupe->setFrameCount(2);
    addOnFrame(coupe, decoration(picture(lib, QStringLiteral("cup-gold"), {side, side})), 1);
    addOnFrame(coupe, decoration(picture(lib, QStringLiteral("cup-silver"), {0.8 * side, 0.8 * side}, {0, 0.1 * side})), 2);
    addOnFrame(coupe, decoration(line(QStringLiteral("Bravo !"), format(34, Palette::green), 380, {0, side / 2 + 24})), 1);
    addOnFrame(coupe, decoration(line(QStringLiteral("Bien joué !"), format(34, Palette::paleLilac), 380, {0, side / 2 + 24})), 2);
    coupe->addChild(decoration(line(QStringLiteral("Score : Aucun point..."), format(30), 380, {0, side / 2 + 70},
                                    QStringLiteral("score"))));
    return coupe;
}

// The tablet's: long, laid along its player's edge, a margin kept inside its extent so that it
// stands clear of the edge it is placed against.
DisplayObject* bilanMulti(AssetLibrary& lib, bool verbs)
{
    const QRectF extent(-512, -280, 1024, 560);
    const QRectF area = extent.adjusted(18, 18, -18, -18);
    auto* root = new DisplayObject();
    setExtent(root, extent);
    root->addChild(decoration(panel(area)));
    root->addChild(decoration(line(QStringLiteral("Partie terminée !"), format(42), 700, {0, area.top() + 44})));
    const QList<ResultRow> rows = resultRows(verbs);
    const double step = 72, top = verbs ? -150 : -114;
    for (int k = 0; k < rows.size(); ++k)
        addResultRow(root, rows[k], QRectF(area.left() + 24, top + k * step - 29, 560, 58));
    DisplayObject* coupe = cup(lib, 190);
    coupe->setXY(280, -40);
    root->addChild(coupe);
    addResultButtons(lib, root, area.bottom() - 58, 170, 260);
    return root;
}

DisplayObject* bilanMultiPC(AssetLibrary& lib, bool verbs)
{
    const QRectF extent(-280, -390, 560, 780);
    const QRectF area = extent.adjusted(16, 16, -16, -16);
    auto* root = new DisplayObject();
    setExtent(root, extent);
    root->addChild(decoration(panel(area)));
    root->addChild(decoration(line(QStringLiteral("Partie terminée !"), format(40), 480, {0, area.top() + 42})));
    DisplayObject* coupe = cup(lib, 150);
    coupe->setXY(0, -218);
    root->addChild(coupe);
    const QList<ResultRow> rows = resultRows(verbs);
    const double step = 64, top = verbs ? 28 : 60;
    for (int k = 0; k < rows.size(); ++k)
        addResultRow(root, rows[k], QRectF(area.left() + 16, top + k * step - 27, area.width() - 32, 54));
    addResultButtons(lib, root, area.bottom() - 56, 120, 220);
    return root;
}

}

void registerDuelAssets(AssetLibrary& lib)
{
    lib.add(QStringLiteral("BarreInfos12"), [](AssetLibrary& l) { return tabletBar(l, false); });
    lib.add(QStringLiteral("BarreInfos42"), [](AssetLibrary& l) { return tabletBar(l, true); });
    lib.add(QStringLiteral("BarreInfoMultiPC"), [](AssetLibrary& l) { return desktopBar(l, false); });
    lib.add(QStringLiteral("BarreInfoMulti4PC"), [](AssetLibrary& l) { return desktopBar(l, true); });
    lib.add(QStringLiteral("Wait"), [](AssetLibrary& l) { return countdown(l, true); });
    lib.add(QStringLiteral("WaitPC"), [](AssetLibrary& l) { return countdown(l, false); });
    lib.add(QStringLiteral("AttenteFinish"), attenteFinish);
    lib.add(QStringLiteral("AttenteFinishPC"), attenteFinishPC);
    lib.add(QStringLiteral("BilanMulti"), [](AssetLibrary& l) { return bilanMulti(l, true); });
    lib.add(QStringLiteral("BilanMulti4"), [](AssetLibrary& l) { return bilanMulti(l, false); });
    lib.add(QStringLiteral("BilanMultiPC"), [](AssetLibrary& l) { return bilanMultiPC(l, true); });
    lib.add(QStringLiteral("BilanMulti4PC"), [](AssetLibrary& l) { return bilanMultiPC(l, false); });
}
