// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of the word-class hunt: the class-choice panel, the information bar with its class
// count and recap button, the instruction banner, the correction panel (right, wrong), the recap
// of the chosen classes and the results panel.
#include "app/assets/Assets.h"

#include <QStringList>

#include "kit/AssetParts.h"
#include "kit/logic/CategoryGames.h"
#include "games/classes/logic/ClassTable.h"
#include "platform/AssetLibrary.h"
#include "platform/DisplayObject.h"
#include "platform/Graphics.h"

using namespace AssetParts;

namespace {

const QRectF barArea(0, 0, 1024, 100);
const QRectF bannerArea(-385.5, -61, 771, 122);
const QRectF correctionArea(-512, -70, 1024, 140);
const QRectF panelArea(-431.5, -226, 863, 452);
// The recap lies where the banner lies, twice as tall; like the banner it draws nothing in its
// upper part, which would lie under the information bar.
const QRectF recapArea(bannerArea.left(), bannerArea.top(), bannerArea.width(), 2 * bannerArea.height());
constexpr double bannerPillTop = -6, bannerPillHeight = 64;

QString className(int classe)
{
    return categoryGame(4).names.value(classe);
}

// The check boxes c1 to c10, the first half of the classes in the left column.
void addClassBoxes(AssetLibrary& lib, DisplayObject* root, const QPointF& firstBox, double columnWidth, double pitch,
                   double textSize, double scale = 1)
{
    constexpr int rows = (classCount + 1) / 2;
    for (int classe = 1; classe <= classCount; ++classe) {
        const int column = (classe - 1) / rows, row = (classe - 1) % rows;
        DisplayObject* box = checkBox(lib, QStringLiteral("c%1").arg(classe), className(classe),
                                      (columnWidth - 20) / scale, textSize);
        box->setScale(scale);
        box->setXY(firstBox.x() + column * columnWidth, firstBox.y() + row * pitch);
        root->addChild(box);
    }
}

// ---- the class-choice panel -----------------------------------------------------------------

DisplayObject* clipClasses(AssetLibrary& lib)
{
    auto* root = new DisplayObject();
    drawPanel(root->graphics(), panelArea);
    root->graphicsChanged();
    root->addChild(decoration(line(QStringLiteral("Quelles classes de mots ?"), format(38), 700, {0, -184})));
    root->addChild(decoration(line(QStringLiteral("Coche les classes à chercher dans les phrases."),
                                   format(22, Palette::paleLilac), 700, {0, -142})));
    addClassBoxes(lib, root, {-372, -92}, 400, 52, 24);
    DisplayObject* done = iconTextButton(lib, QStringLiteral("btQuitter"), QStringLiteral("Terminé"),
                                         QStringLiteral("check"), {250, 70}, primaryButton, 30);
    done->setXY(0, 180);
    root->addChild(done);
    return root;
}

// ---- the information bar ----------------------------------------------------------------------

void caption(DisplayObject* bar, const QString& text, double centreX, double width,
             const QColor& colour = Palette::paleLilac)
{
    bar->addChild(decoration(line(text, format(21, colour), width, {centreX, 27})));
}

void divider(Graphics& g, double x)
{
    g.lineStyle(outlineWidth, Palette::lilac, 0.45);
    g.moveTo(x, 18);
    g.lineTo(x, barArea.bottom() - 18);
}

// The countdown: a bar the game shrinks to nothing (frame 1), or the no-limit sign (frame 2).
DisplayObject* clipTime(AssetLibrary& lib, double length)
{
    auto* clip = decoration(new DisplayObject(QStringLiteral("clipTime")));
    clip->setFrameCount(2);
    addOnFrame(clip, decoration(panel(QRectF(0, -10, length, 20), Palette::yellow, 1.0, false)), 1);
    addOnFrame(clip, decoration(picture(lib, QStringLiteral("no-limit"), {52, 26}, {length / 2, 0})), 2);
    return clip;
}

// The class count sits on the recap button: the pupil presses where the number of classes is.
DisplayObject* barreInfos4(AssetLibrary& lib)
{
    auto* bar = new DisplayObject();
    drawPanel(bar->graphics(), barArea);
    for (double x : {170.0, 410.0, 560.0, 810.0})
        divider(bar->graphics(), x);
    bar->graphicsChanged();

    caption(bar, QStringLiteral("Question"), 85, 150);
    bar->addChild(decoration(line(QStringLiteral("01/10"), format(40), 150, {85, 66}, QStringLiteral("text01"))));

    const QRectF classes(182, 8, 216, 84);
    DisplayObject* recap = panel(classes, Palette::violet);
    recap->setName(QStringLiteral("btClasses"));
    recap->setMouseChildren(false);
    recap->addChild(decoration(picture(lib, QStringLiteral("info"), {32, 32}, {classes.right() - 26, classes.center().y()})));
    bar->addChild(recap);
    const double countX = classes.left() + (classes.width() - 40) / 2;
    // On the lighter button the caption is white, to stay as readable as the others.
    caption(bar, QStringLiteral("Classes"), countX, 150, Palette::white);
    bar->addChild(decoration(line(QStringLiteral("3 classes"), format(32), 160, {countX, 64}, QStringLiteral("text02"))));

    addCycleSlot(bar, 485, 140);

    const QRectF track(575, 52, 220, 28);
    caption(bar, QStringLiteral("Temps"), track.center().x(), track.width());
    bar->addChild(decoration(panel(track, Palette::night, 1.0, false)));
    DisplayObject* clip = clipTime(lib, track.width() - 8);
    clip->setXY(track.left() + 4, track.center().y());
    bar->addChild(clip);

    caption(bar, QStringLiteral("Score"), 917, 170);
    // No score before the first correction.
    bar->addChild(decoration(line(QStringLiteral("–"), format(40), 170, {917, 66}, QStringLiteral("score"))));
    return bar;
}

// ---- the instruction banner -------------------------------------------------------------------

// "Souligne" and, in the selection colour, the class the game writes into `val`.
DisplayObject* consigne4(AssetLibrary& lib)
{
    auto* root = new DisplayObject();
    setExtent(root, bannerArea);
    const QRectF pill(bannerArea.left() + 2, bannerPillTop, bannerArea.width() - 4, bannerPillHeight);
    root->addChild(decoration(panel(pill, Palette::violet)));
    const double iconX = pill.left() + 40, midY = pill.center().y();
    root->addChild(decoration(picture(lib, QStringLiteral("game-classes"), {50, 50}, {iconX, midY})));

    auto* verb = decoration(new TextField());
    verb->setFormat(format(29, Palette::white, true, Qt::AlignLeft));
    verb->setText(QStringLiteral("Souligne"));
    const double verbLeft = iconX + 40;
    verb->setXY(verbLeft - TextField::gutter, midY - verb->height() / 2);
    root->addChild(verb);

    const double valLeft = verbLeft + verb->textWidth() + 10, valWidth = pill.right() - 20 - valLeft;
    root->addChild(decoration(line(QStringLiteral("un adjectif"), format(29, Palette::cyan, true, Qt::AlignLeft),
                                   valWidth, {valLeft - TextField::gutter + valWidth / 2, midY}, QStringLiteral("val"))));
    return root;
}

// ---- the correction panel -----------------------------------------------------------------------

DisplayObject* verdictDisc(AssetLibrary& lib, const QColor& colour, const QString& glyph, const QSizeF& glyphSize,
                           const QPointF& centre)
{
    auto* disc = decoration(new DisplayObject());
    disc->graphics().beginFill(colour);
    disc->graphics().drawEllipse(-34, -34, 68, 68);
    disc->graphics().endFill();
    disc->graphicsChanged();
    disc->addChild(decoration(picture(lib, glyph, glyphSize)));
    disc->setXY(centre.x(), centre.y());
    return disc;
}

// The game lifts `toucheEcran` to y = -100 on frame 2; its pill hangs 100 below its origin, so it
// stays in the panel's right end on both frames.
DisplayObject* touchInvite()
{
    const QSizeF size(330, 48);
    DisplayObject* pill = panel(QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()),
                                Palette::night, 0.9);
    pill->addChild(decoration(line(QStringLiteral("Touche l'écran pour continuer"), format(22, Palette::cyan),
                                   size.width() - 20, {})));
    pill->setY(100);
    auto* invite = new DisplayObject(QStringLiteral("toucheEcran"));
    invite->addChild(decoration(pill));
    invite->setXY(correctionArea.right() - 30 - size.width() / 2, -100);
    return decoration(invite);
}

DisplayObject* correction4(AssetLibrary& lib)
{
    auto* root = new DisplayObject();
    setExtent(root, correctionArea);
    root->addChild(decoration(panel(correctionArea.adjusted(12, 4, -12, -4))));
    root->setFrameCount(2);
    const double discX = correctionArea.left() + 84, textLeft = discX + 56;

    addOnFrame(root, verdictDisc(lib, Palette::green, QStringLiteral("check"), {37, 30}, {discX, 0}), 1);
    addOnFrame(root, decoration(line(QStringLiteral("Bravo, c'est juste !"), format(40, Palette::green, true, Qt::AlignLeft),
                                     460, {textLeft + 230, 0})), 1);

    addOnFrame(root, verdictDisc(lib, Palette::red, QStringLiteral("close"), {44, 44}, {discX, 0}), 2);
    addOnFrame(root, decoration(line(QStringLiteral("Pas tout à fait..."), format(38, Palette::redText, true, Qt::AlignLeft),
                                     460, {textLeft + 230, -24})), 2);
    addOnFrame(root, legendItem(Cue::Missed, Palette::green, QStringLiteral("les mots à trouver"), textLeft, 28, 200), 2);
    addOnFrame(root, legendItem(Cue::Wrong, Palette::red, QStringLiteral("ton choix"), textLeft + 260, 28, 150), 2);

    root->addChild(touchInvite());
    return root;
}

// ---- the recap of the chosen classes ------------------------------------------------------------

// A display only: it lets the pointer through to the button that holds it open.
DisplayObject* recapClasses(AssetLibrary& lib)
{
    auto* root = new DisplayObject();
    setExtent(root, recapArea);
    // Its corners are the banner's, so that none of the banner shows round them.
    const QRectF body(recapArea.left() + 2, bannerPillTop, recapArea.width() - 4, recapArea.bottom() - 2 - bannerPillTop);
    auto* card = decoration(new DisplayObject());
    const double corner = 2 * cornerRadius(QRectF(body.topLeft(), QSizeF(body.width(), bannerPillHeight)));
    card->graphics().lineStyle(outlineWidth, Palette::lilac);
    card->graphics().beginFill(Palette::deepPurple);
    card->graphics().drawRoundRect(body.x() + outlineWidth / 2, body.y() + outlineWidth / 2, body.width() - outlineWidth,
                                   body.height() - outlineWidth, corner, corner);
    card->graphics().endFill();
    card->graphicsChanged();
    root->addChild(card);
    // Smaller boxes than in the class-choice panel: five rows fit the banner's height twice.
    addClassBoxes(lib, root, {body.left() + 36, body.top() + 26}, 380, 34, 25, 0.8);
    root->setMouseEnabled(false);
    root->setMouseChildren(false);
    return root;
}

// ---- the results panel ------------------------------------------------------------------------------

DisplayObject* finExo4(AssetLibrary& lib)
{
    auto* root = new DisplayObject();
    drawPanel(root->graphics(), panelArea);
    root->graphicsChanged();
    root->addChild(decoration(line(QStringLiteral("Partie terminée !"), format(40), 600, {0, -170})));

    // The recap of the classes, laid over the panel's top, hides the title and the count of
    // classes (the button beside it holds it open) and leaves the other counts in view.
    addCountRow(root, QStringLiteral("t01"), QStringLiteral("Classes choisies"), Palette::cyan, -72, -380, 360);
    addCountRow(root, QStringLiteral("t02"), QStringLiteral("Bonnes réponses"), Palette::green, -9, -380, 360);
    addCountRow(root, QStringLiteral("t03"), QStringLiteral("Erreurs"), Palette::red, 54, -380, 360);
    DisplayObject* recap = roundIconButton(lib, QStringLiteral("btClasses"), QStringLiteral("info"), 48);
    recap->setXY(18, -72);
    root->addChild(recap);

    addScore(lib, root, 225, -70, 8, 60);
    addResultButtons(lib, root, 150);
    return root;
}

}

void registerClassAssets(AssetLibrary& lib)
{
    lib.add(QStringLiteral("ClipClasses"), clipClasses);
    lib.add(QStringLiteral("BarreInfos4"), barreInfos4);
    lib.add(QStringLiteral("Consigne4"), consigne4);
    lib.add(QStringLiteral("Correction4"), correction4);
    lib.add(QStringLiteral("RecapClasses"), recapClasses);
    lib.add(QStringLiteral("FinExo4"), finExo4);
}
