// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The panels a game shows when its banks cannot all be read.
// Each waits for a tap anywhere, so each says so at its foot.
#include "app/assets/Assets.h"

#include "kit/AssetParts.h"
#include "platform/AssetLibrary.h"
#include "platform/DisplayObject.h"

using namespace AssetParts;

namespace {

const QRectF errorArea(-225, -192, 450, 384);

DisplayObject* panelOf(const QRectF& area)
{
    auto* root = new DisplayObject();
    drawPanel(root->graphics(), area);
    root->graphicsChanged();
    return root;
}

void addInvite(DisplayObject* root, const QString& text, double y, double width)
{
    root->addChild(decoration(line(text, format(21, Palette::cyan), width, {0, y}, QStringLiteral("invite"))));
}

// `fichiers` names the files that could not be read, for the teacher; it grows downwards, down
// to the `invite` at the foot.
TextField* unreadFiles(double width, double top)
{
    TextField* files = decoration(paragraph(QString(), format(18, Palette::yellow), width, {}, QStringLiteral("fichiers")));
    files->setXY(-width / 2, top);
    return files;
}

DisplayObject* noData(AssetLibrary& lib)
{
    DisplayObject* root = panelOf(errorArea);
    const double width = errorArea.width() - 50;
    root->addChild(decoration(picture(lib, QStringLiteral("no-data"), {104, 104}, {0, -118})));
    root->addChild(decoration(line(QStringLiteral("Pas de phrases..."), format(34), width, {0, -24})));
    root->addChild(decoration(paragraph(QStringLiteral("Les phrases de ce jeu n'ont pas pu être lues."),
                                        format(23, Palette::paleLilac), width, {0, 30})));
    root->addChild(unreadFiles(width, 76));
    addInvite(root, QStringLiteral("Touche l'écran pour revenir au menu."), 160, width);
    return root;
}

// `info` is filled with the names of the missing categories; it grows downwards from its top.
DisplayObject* missingCategories(AssetLibrary& lib)
{
    DisplayObject* root = panelOf(errorArea);
    const double width = errorArea.width() - 50;
    root->addChild(decoration(picture(lib, QStringLiteral("no-data"), {88, 88}, {0, -128})));
    root->addChild(decoration(line(QStringLiteral("Il manque des phrases"), format(32), width, {0, -56})));
    root->addChild(decoration(line(QStringLiteral("Ces catégories n'ont pas pu être lues :"),
                                   format(21, Palette::paleLilac), width, {0, -18})));
    TextField* info = decoration(paragraph(QString(), format(26, Palette::yellow), width, {}, QStringLiteral("info")));
    info->setXY(-width / 2, 4);
    root->addChild(info);
    root->addChild(unreadFiles(width, 112));
    addInvite(root, QStringLiteral("Touche l'écran pour jouer avec les autres."), 160, width);
    return root;
}

}

void registerLoadingAssets(AssetLibrary& lib)
{
    lib.add(QStringLiteral("XMLErrror"), noData);
    lib.add(QStringLiteral("XMLError2"), missingCategories);
}
