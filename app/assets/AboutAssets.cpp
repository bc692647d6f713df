// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The about box, the catalogue of other learning programs with its tiles and detail card, and
// the catalogue's icons.
#include "app/assets/Assets.h"

#include "kit/AssetParts.h"
#include "platform/Accessible.h"
#include "platform/AssetLibrary.h"
#include "platform/DisplayObject.h"

using namespace AssetParts;

namespace {

// Both areas are centred on the origin, 431.5 being half of 863 and 226 half of 452, so a panel is
// placed by its middle and its parts take coordinates on either side of zero.
const QRectF aboutArea(-431.5, -226, 863, 452);
const QRectF detailArea(-260, -130, 520, 260);
constexpr double tileWidth = 200, tileHeight = 200;
// How many icons are registered, as App1 to App29.
constexpr int catalogueIcons = 29;

DisplayObject* panelOf(const QRectF& area, const QColor& fill = Palette::deepPurple)
{
    auto* root = new DisplayObject();
    drawPanel(root->graphics(), area, fill);
    root->graphicsChanged();
    return root;
}

// Returns the object it was given, so that a part can be made, placed and added in one expression.
DisplayObject* placed(DisplayObject* object, double x, double y)
{
    object->setXY(x, y);
    return object;
}

// The program's name, version (`version`, written by the code), licences and credits; links
// to the maker, each hidden by the code when its address is not set.
DisplayObject* about(AssetLibrary& lib)
{
    DisplayObject* root = panelOf(aboutArea);
    // The middles of the two columns. The left one, 330 wide, spans -380 to -50; the right one,
    // 380 wide, spans 10 to 390. Both stay inside the panel's 431.5.
    const double left = -215, right = 200;
    root->addChild(decoration(picture(lib, QStringLiteral("logo"), {330, 330 * 136.0 / 480.0}, {left, -120})));
    root->addChild(decoration(line(QString(), format(26, Palette::paleLilac), 330, {left, -40}, QStringLiteral("version"))));
    root->addChild(decoration(paragraph(QStringLiteral("S'entraîner à analyser la phrase, pour les élèves de 9 à 15 ans."),
                                        format(22, Palette::white), 330, {left, 20})));

    const double textWidth = 380;
    TextField* licences = decoration(paragraph(
        QStringLiteral("Phrasello est un logiciel libre : son code est sous licence GPL-3.0 ou ultérieure ; "
                       "ses phrases, ses images et ses sons sous licence CC BY-SA 4.0."),
        format(20, Palette::white, true, Qt::AlignLeft), textWidth, {}));
    // A left-aligned paragraph is placed by its left edge, so half the width is taken from the
    // column's middle: 200 - 190 = 10.
    licences->setXY(right - textWidth / 2, -190);
    root->addChild(licences);
    TextField* credits = decoration(paragraph(
        QStringLiteral("Polices : Andika et Dosis (SIL Open Font License), OpenDyslexic (SIL Open Font "
                       "License). Réalisé avec Qt (LGPL)."),
        format(20, Palette::paleLilac, true, Qt::AlignLeft), textWidth, {}));
    credits->setXY(right - textWidth / 2, -60);
    root->addChild(credits);

    const QSizeF linkSize(180, 56);
    const double linksY = 110;
    // Links 180 wide at steps of 200 leave gaps of 20 and run from -390 to 390. The names are what
    // the code finds the buttons by; the texts are what the pupil reads.
    const struct { const char* name; const char* text; double x; } links[] = {
        {"btMail", "Écrire", -300}, {"btVelnorac", "Site web", -100}, {"btX", "X", 100}, {"btBS", "Bluesky", 300}};
    // The labels are read as UTF-8 because of accents such as the one in "Écrire", which Latin-1
    // would garble; the names are plain ASCII.
    for (const auto& link : links)
        root->addChild(placed(textButton(QString::fromLatin1(link.name), QString::fromUtf8(link.text), linkSize,
                                         secondaryButton, 24),
                              link.x, linksY));
    root->addChild(placed(textButton(QStringLiteral("btQuitter"), QStringLiteral("Fermer"), {220, 64}, primaryButton, 28),
                          -140, 183));
    root->addChild(placed(textButton(QStringLiteral("btEditeur"), QStringLiteral("Éditer les phrases"), {260, 64},
                                     secondaryButton, 26),
                          140, 183));
    return root;
}

// A tile: `fond` lights it under the pointer, `icone` holds the program's icon, `titre` its name.
DisplayObject* tile(int n)
{
    auto* tile = new DisplayObject(QStringLiteral("a%1").arg(n));
    const QRectF area(-tileWidth / 2, -tileHeight / 2, tileWidth, tileHeight);
    // The whole 200 by 200 square answers the pointer, while the light is drawn 4 units inside it
    // on every side, so neighbouring lit tiles do not touch.
    addHitArea(tile, area);
    DisplayObject* light = decoration(panel(area.adjusted(4, 4, -4, -4), Palette::violet, 1.0, true));
    light->setName(QStringLiteral("fond"));
    tile->addChild(light);
    // The slot sits at the middle of the tile's top edge, matching the icons, whose origin is at
    // the middle of theirs.
    tile->addChild(placed(decoration(new DisplayObject(QStringLiteral("icone"))), 0, -tileHeight / 2));
    TextField* title = decoration(new TextField(QStringLiteral("titre")));
    title->setFormat(format(24, Palette::white, true, Qt::AlignHCenter));
    tile->addChild(title);
    return tile;
}

// Tiles in `columns` columns, under the heading and a close button.
DisplayObject* allApps(AssetLibrary& lib, int columns, int rows)
{
    // Four columns and two rows give 880 by 570. The extra 80 is a margin of 40 on each side; the
    // extra 170 is 120 above the first row for the heading and 50 below the last.
    const double width = columns * tileWidth + 80, height = rows * tileHeight + 170;
    const QRectF area(-width / 2, -height / 2, width, height);
    DisplayObject* root = panelOf(area);
    root->addChild(decoration(line(QStringLiteral("D'autres logiciels libres pour apprendre"), format(36), width - 200,
                                   {0, area.top() + 55})));
    DisplayObject* closeCatalogue = roundIconButton(lib, QStringLiteral("btClose"), QStringLiteral("close"), 70);
    setAccessibleName(closeCatalogue, QStringLiteral("Fermer"));
    root->addChild(placed(closeCatalogue,
                          area.right() - 55, area.top() + 55));
    const double top = area.top() + 120 + tileHeight / 2;
    for (int i = 0; i < columns * rows; ++i) {
        // Centres the columns on zero: with four, they fall at -300, -100, 100 and 300. Dividing
        // by 2.0 keeps the half that whole numbers would drop. The row comes from whole division:
        // i = 5 gives row 1, column 1, and the tile named a6.
        const double x = (i % columns - (columns - 1) / 2.0) * tileWidth;
        root->addChild(placed(tile(i + 1), x, top + (i / columns) * tileHeight));
    }
    return root;
}

// One card serves for any program: `icone`, `titre` and `description` are left empty, to be filled
// in by name.
DisplayObject* detail(AssetLibrary& lib)
{
    DisplayObject* root = panelOf(detailArea);
    root->addChild(placed(decoration(new DisplayObject(QStringLiteral("icone"))), detailArea.left() + 80, -95));
    // The text column starts at -260 + 160 = -100 and is 260 - 30 + 100 = 330 wide. The title is
    // 40 narrower and ends at 190, which keeps it clear of the close button in the corner.
    const double textLeft = detailArea.left() + 160, textWidth = detailArea.right() - 30 - textLeft;
    root->addChild(decoration(line(QString(), format(34, Palette::white, true, Qt::AlignLeft), textWidth - 40,
                                   {textLeft + (textWidth - 40) / 2, -85}, QStringLiteral("titre"))));
    TextField* description = decoration(paragraph(QString(), format(25, Palette::paleLilac, true, Qt::AlignLeft),
                                                  textWidth, {}, QStringLiteral("description")));
    description->setXY(textLeft, -55);
    root->addChild(description);
    DisplayObject* closeDetail = roundIconButton(lib, QStringLiteral("btClose"), QStringLiteral("close"), 52);
    setAccessibleName(closeDetail, QStringLiteral("Fermer"));
    root->addChild(placed(closeDetail,
                          detailArea.right() - 38, detailArea.top() + 38));
    // Half of the button's 230 is added to textLeft, so its left edge lines up with the text.
    root->addChild(placed(textButton(QStringLiteral("btNaviguer"), QStringLiteral("Voir sa page"), {230, 60},
                                     primaryButton, 26),
                          textLeft + 115, 85));
    return root;
}

// A program's icon, its origin at the middle of its top edge: its initial on a tile of one of
// the palette's colours; `lettre` is written by the code. The program itself has its own picture.
DisplayObject* appIcon(int n)
{
    // The colours repeat every six icons: n = 1 and n = 7 are both cyan, and 29 is yellow. The 6
    // below must match the length of this list, and n must start at 1, since 0 would give the
    // index -1.
    static const QColor fills[] = {Palette::cyan, Palette::green, Palette::orange, Palette::blue, Palette::yellow,
                                   Palette::lilac};
    auto* icon = new DisplayObject();
    drawPanel(icon->graphics(), QRectF(-60, 0, 120, 120), fills[(n - 1) % 6], 1.0, false);
    icon->graphicsChanged();
    icon->addChild(decoration(line(QString(), format(64, Palette::night), 110, {0, 60}, QStringLiteral("lettre"))));
    return icon;
}

}

// Gives the library a builder function for each name. The two catalogues differ only in columns:
// AllApps holds 8 tiles, AllAppsX 10.
void registerAboutAssets(AssetLibrary& lib)
{
    lib.add(QStringLiteral("About"), about);
    lib.add(QStringLiteral("AllApps"), [](AssetLibrary& l) { return allApps(l, 4, 2); });
    lib.add(QStringLiteral("AllAppsX"), [](AssetLibrary& l) { return allApps(l, 5, 2); });
    lib.add(QStringLiteral("Detail"), detail);
    // `n` is captured by value, because the builder can run after the loop has ended.
    for (int n = 1; n <= catalogueIcons; ++n)
        lib.add(QStringLiteral("App%1").arg(n), [n](AssetLibrary&) { return appIcon(n); });
    lib.add(QStringLiteral("AppPhrasello"), [](AssetLibrary& l) {
        auto* icon = new DisplayObject();
        // A picture 120 high centred at y = 60 has its top edge at the origin, like the icons made
        // by appIcon, so it fits the same slot.
        icon->addChild(picture(l, QStringLiteral("phrasello-icon"), {120, 120}, {0, 60}));
        return icon;
    });
}
