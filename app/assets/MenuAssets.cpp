// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: the backdrop, the title art with its round buttons and the test-data box,
// and the five game buttons.
#include "app/assets/Assets.h"

#include "kit/AssetParts.h"
#include "platform/Accessible.h"
#include "platform/AssetLibrary.h"
#include "platform/DisplayObject.h"

using namespace AssetParts;

namespace {

const QRectF topArea(-512, -192, 1024, 384);
const QRectF bottomArea(-512, -150, 1024, 300);
const QSizeF gameButtonSize(184, 270);

// A stretched backdrop: it is made for the scene's width and half its height, whatever their ratio.
// During a game its lower part is the strip behind the title band, on every screen width: the
// band itself draws no background, so no seam shows where a narrow band ends.
DisplayObject* fondMenu(AssetLibrary& lib)
{
    auto* root = decoration(new DisplayObject());
    root->addChild(decoration(lib.picture(QStringLiteral("fond-menu"), QRectF(0, 0, 1024, 384))));
    auto* edge = decoration(new DisplayObject());
    // A filled strip rather than a stroke, whose caps would widen the backdrop's bounds.
    edge->graphics().beginFill(Palette::lilac, 0.6);
    edge->graphics().drawRect(0, 384 - outlineWidth, 1024, outlineWidth);
    edge->graphics().endFill();
    edge->graphicsChanged();
    root->addChild(edge);
    return root;
}

// The test-data switch: a box that turns green with a tick, and a label that says the mode.
DisplayObject* testDataBox(AssetLibrary& lib)
{
    const QRectF area(-150, -28, 300, 56);
    const double boxX = area.left() + 32;
    auto* box = new DisplayObject(QStringLiteral("cocheTest"));
    drawPanel(box->graphics(), area, Palette::night, 0.45, false);
    box->graphicsChanged();

    DisplayObject* square = decoration(panel(QRectF(-16, -16, 32, 32), Palette::white));
    square->setName(QStringLiteral("fond"));
    square->setX(boxX);
    box->addChild(square);
    box->addChild(decoration(picture(lib, QStringLiteral("check"), {24.7, 20}, {boxX, 0}, QStringLiteral("coche"))));

    const double labelLeft = boxX + 28;
    const double labelWidth = area.right() - 12 - labelLeft;
    box->addChild(decoration(line(QStringLiteral("Mode test désactivé..."), format(22, Palette::white, true, Qt::AlignLeft),
                                  labelWidth, {labelLeft + labelWidth / 2, 0}, QStringLiteral("val"))));
    return box;
}

// The sound switch: frame 1 shows the sound on, frame 2 the sound cut; the game names it.
DisplayObject* soundButton(AssetLibrary& lib, double diameter)
{
    DisplayObject* button = roundIconButton(lib, QStringLiteral("btSon"), QStringLiteral("sound-on"), diameter);
    button->setFrameCount(2);
    button->showOnlyOnFrame(button->children().last(), 1);
    const double glyph = 0.6 * diameter;
    addOnFrame(button, decoration(picture(lib, QStringLiteral("sound-off"), {glyph, glyph})), 2);
    return button;
}

DisplayObject* menuTop(AssetLibrary& lib, bool withClose)
{
    auto* root = new DisplayObject();
    setExtent(root, topArea);
    root->addChild(decoration(picture(lib, QStringLiteral("logo"), {620, 620 * 136.0 / 480.0}, {0, -22})));
    root->addChild(decoration(line(QStringLiteral("La grammaire, ça se joue !"), format(30, Palette::paleLilac), 700,
                                   {0, 90})));

    DisplayObject* about = roundIconButton(lib, QStringLiteral("btAbout"), QStringLiteral("info"), 76);
    setAccessibleName(about, QStringLiteral("À propos"));
    about->setXY(-446, -126);
    root->addChild(about);
    DisplayObject* more = roundIconButton(lib, QStringLiteral("btMore"), QStringLiteral("more-apps"), 76);
    more->setXY(-356, -126);
    root->addChild(more);
    // The sound switch keeps to the right corner, beside the close button when there is one.
    DisplayObject* sound = soundButton(lib, 76);
    sound->setXY(withClose ? 356 : 446, -126);
    root->addChild(sound);
    if (withClose) {
        DisplayObject* close = roundIconButton(lib, QStringLiteral("btClose"), QStringLiteral("close"), 76);
        close->setXY(446, -126);
        root->addChild(close);
    }

    DisplayObject* coche = testDataBox(lib);
    coche->setXY(-330, 152);
    root->addChild(coche);

    // The sentences' font, for a teacher to change: its label `val` is written by the game, in
    // the font it names.
    const QSizeF fontSize(390, 56);
    DisplayObject* font = panel(QRectF(-fontSize.width() / 2, -fontSize.height() / 2, fontSize.width(),
                                       fontSize.height()), Palette::night, 0.45, false);
    font->setName(QStringLiteral("btPolice"));
    font->setMouseChildren(false);
    font->addChild(decoration(line(QStringLiteral("Aa"), format(26, Palette::cyan), 50, {-fontSize.width() / 2 + 36, 0})));
    font->addChild(decoration(line(QString(), format(21, Palette::white, true, Qt::AlignLeft), 300,
                                   {-fontSize.width() / 2 + 70 + 150, 0}, QStringLiteral("val"))));
    font->setXY(300, 152);
    root->addChild(font);
    return root;
}

// A game card: its picture folds away under the pointer and a play mark shows in its place.
DisplayObject* gameButton(AssetLibrary& lib, int game)
{
    const GameArt& art = gameArt(game);
    const QSizeF size = gameButtonSize;
    auto* button = new DisplayObject(QStringLiteral("bt%1").arg(game, 2, 10, QLatin1Char('0')));
    drawPanel(button->graphics(), QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()));
    button->graphics().beginFill(art.accent, 0.18);
    button->graphics().drawEllipse(-70, -120, 140, 140);
    button->graphics().endFill();
    button->graphicsChanged();

    const QPointF artCentre(0, -50);
    button->addChild(decoration(picture(lib, art.picture, {116, 116}, artCentre, QStringLiteral("anime"))));
    DisplayObject* mark = decoration(picture(lib, QStringLiteral("play"), {96, 96}, artCentre, QStringLiteral("coche")));
    mark->setAlpha(0);
    button->addChild(mark);
    button->addChild(decoration(paragraph(art.title, format(25), size.width() - 20, {0, 80})));
    return button;
}

DisplayObject* menuBottom(AssetLibrary& lib)
{
    auto* root = new DisplayObject();
    setExtent(root, bottomArea);
    for (int game = 1; game <= 5; ++game) {
        DisplayObject* button = gameButton(lib, game);
        button->setXY(200.0 * (game - 3), 0);
        root->addChild(button);
    }
    return root;
}

}

void registerMenuAssets(AssetLibrary& lib)
{
    lib.add(QStringLiteral("FondMenu"), fondMenu);
    lib.add(QStringLiteral("MenuTop"), [](AssetLibrary& l) { return menuTop(l, false); });
    lib.add(QStringLiteral("MenuTopPC"), [](AssetLibrary& l) { return menuTop(l, true); });
    lib.add(QStringLiteral("Menu"), menuBottom);
}
