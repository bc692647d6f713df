// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What every game screen wears: the title bands, the quit button, the information bar with
// its countdown, and the dialog that asks before a game in progress is left.
#include "app/assets/Assets.h"

#include "kit/AssetParts.h"
#include "platform/AssetLibrary.h"
#include "platform/DisplayObject.h"

using namespace AssetParts;

namespace {

const QRectF bandArea(0, 0, 1366, 134);
const QRectF barArea(0, 0, 1024, 100);
const QRectF dialogArea(-260, -150, 520, 300);

// The band lets the backdrop's strip show through; its right end stays free for the quit button.
DisplayObject* titleBand(AssetLibrary& lib, int game)
{
    const GameArt& art = gameArt(game);
    auto* root = new DisplayObject();
    setExtent(root, bandArea);
    const double mid = bandArea.height() / 2;
    root->addChild(decoration(picture(lib, art.picture, {92, 92}, {86, mid})));
    const double titleLeft = 150, titleWidth = bandArea.width() - 134 - 24 - titleLeft;
    root->addChild(decoration(line(art.title, format(58, Palette::white, true, Qt::AlignLeft), titleWidth,
                                   {titleLeft + titleWidth / 2, mid})));
    return root;
}

DisplayObject* clipQuitte(AssetLibrary& lib)
{
    auto* root = new DisplayObject();
    setExtent(root, QRectF(0, 0, 134, 134));
    DisplayObject* button = roundIconButton(lib, QStringLiteral("btQuitte"), QStringLiteral("close"), 92);
    button->setXY(67, 67);
    root->addChild(button);
    return root;
}

// A slot of the bar: a small caption above what it shows.
void caption(DisplayObject* bar, const QString& text, double centreX, double width)
{
    bar->addChild(decoration(line(text, format(21, Palette::paleLilac), width, {centreX, 27})));
}

TextField* value(const QString& name, const QString& text, double centreX, double width)
{
    return decoration(line(text, format(40), width, {centreX, 66}, name));
}

void divider(Graphics& g, double x)
{
    g.lineStyle(outlineWidth, Palette::lilac, 0.45);
    g.moveTo(x, 18);
    g.lineTo(x, barArea.bottom() - 18);
}

// The countdown: a bar growing from its left end (frame 1) that the game shrinks to nothing,
// or the no-limit sign (frame 2).
DisplayObject* clipTime(AssetLibrary& lib, double length)
{
    auto* clip = decoration(new DisplayObject(QStringLiteral("clipTime")));
    clip->setFrameCount(2);
    DisplayObject* bar = panel(QRectF(0, -10, length, 20), Palette::yellow, 1.0, false);
    addOnFrame(clip, decoration(bar), 1);
    addOnFrame(clip, decoration(picture(lib, QStringLiteral("no-limit"), {52, 26}, {length / 2, 0})), 2);
    return clip;
}

DisplayObject* barreInfos1(AssetLibrary& lib)
{
    auto* bar = new DisplayObject();
    drawPanel(bar->graphics(), barArea);
    for (double x : {200.0, 380.0, 810.0})
        divider(bar->graphics(), x);
    bar->graphicsChanged();

    caption(bar, QStringLiteral("Question"), 100, 170);
    bar->addChild(value(QStringLiteral("text01"), QStringLiteral("01/10"), 100, 170));

    caption(bar, QStringLiteral("Niveau"), 290, 160);
    DisplayObject* lv = levelClip({QStringLiteral("1"), QStringLiteral("2")}, 40, 120);
    lv->setXY(290, 66);
    bar->addChild(lv);

    const QRectF track(400, 52, 390, 28);
    caption(bar, QStringLiteral("Temps"), track.center().x(), track.width());
    bar->addChild(decoration(panel(track, Palette::night, 1.0, false)));
    DisplayObject* clip = clipTime(lib, track.width() - 8);
    clip->setXY(track.left() + 4, track.center().y());
    bar->addChild(clip);

    caption(bar, QStringLiteral("Score"), 917, 170);
    bar->addChild(value(QStringLiteral("score"), QStringLiteral("0%"), 917, 170));
    return bar;
}

// The robot peeks over the top edge once the game has lifted it there.
DisplayObject* confirmQuit(AssetLibrary& lib)
{
    auto* dialog = new DisplayObject();
    drawPanel(dialog->graphics(), dialogArea);
    dialog->graphicsChanged();
    dialog->addChild(decoration(picture(lib, QStringLiteral("robot"), {140, 140}, {0, -80}, QStringLiteral("robot"))));
    dialog->addChild(decoration(line(QStringLiteral("Veux-tu vraiment quitter ?"), format(34), 480, {0, -32})));
    dialog->addChild(decoration(line(QStringLiteral("La partie en cours s'arrêtera."), format(23, Palette::paleLilac),
                                     480, {0, 10})));
    DisplayObject* goOn = textButton(QStringLiteral("btContinuer"), QStringLiteral("Continuer"), {210, 72},
                                     primaryButton, 28);
    goOn->setXY(-120, 88);
    dialog->addChild(goOn);
    DisplayObject* quit = textButton(QStringLiteral("btQuitter"), QStringLiteral("Quitter"), {210, 72}, dangerButton, 28);
    quit->setXY(120, 88);
    dialog->addChild(quit);
    return dialog;
}

}

void registerChromeAssets(AssetLibrary& lib)
{
    for (int game = 1; game <= 5; ++game)
        lib.add(QStringLiteral("BandeauSup%1").arg(game), [game](AssetLibrary& l) { return titleBand(l, game); });
    lib.add(QStringLiteral("ClipQuitte"), clipQuitte);
    lib.add(QStringLiteral("BarreInfos1"), barreInfos1);
    lib.add(QStringLiteral("ConfirmQuit"), confirmQuit);
}
