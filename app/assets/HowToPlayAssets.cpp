// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The help button, and the help page of each game ("Aide1" to "Aide5"): its title, one line a gesture beside its
// picture, and the close button. The keys are drawn as key caps.
#include "app/assets/Assets.h"

#include <algorithm>

#include "kit/AssetParts.h"
#include "kit/logic/HelpTexts.h"
#include "platform/Accessible.h"
#include "platform/AssetLibrary.h"
#include "platform/DisplayObject.h"

using namespace AssetParts;

namespace {

const QRectF pageArea(-helpPanel.width / 2, -helpPanel.height / 2, helpPanel.width, helpPanel.height);
const QSizeF pictureSize(120, 96);
// The pictures in a column a margin from the left edge, the texts beside them to the right margin.
constexpr double margin = 40, textGap = 28;
constexpr double pictureX = -helpPanel.width / 2 + margin + 60;
constexpr double textLeft = pictureX + 60 + textGap;
constexpr double textWidth = helpPanel.width / 2 - margin - textLeft;
constexpr double linesTop = -170, linesBottom = 260;
constexpr double pictureGap = 10;

// Three key caps stacked, in the picture's place.
DisplayObject* keyCaps()
{
    auto* caps = new DisplayObject();
    const QStringList keys = {QStringLiteral("Tab"), QStringLiteral("Espace"), QStringLiteral("Échap")};
    const QSizeF cap(104, 28);
    for (int i = 0; i < keys.size(); ++i) {
        const double y = (i - 1) * (cap.height() + 5);
        DisplayObject* key = decoration(panel(QRectF(-cap.width() / 2, y - cap.height() / 2, cap.width(), cap.height()),
                                              Palette::night, 1.0));
        key->addChild(decoration(line(keys[i], format(18, Palette::white), cap.width() - 8, {0, y})));
        caps->addChild(key);
    }
    return caps;
}

DisplayObject* linePicture(AssetLibrary& lib, HelpPicture kind)
{
    switch (kind) {
    case HelpPicture::Tap: return picture(lib, QStringLiteral("help-tap"), pictureSize);
    case HelpPicture::Hold: return picture(lib, QStringLiteral("help-hold"), pictureSize);
    case HelpPicture::Drag: return picture(lib, QStringLiteral("help-drag"), pictureSize);
    case HelpPicture::Keys: return keyCaps();
    }
    return new DisplayObject();
}

DisplayObject* helpPageOf(AssetLibrary& lib, int game)
{
    const HelpText page = helpText(game);
    auto* root = new DisplayObject();
    drawPanel(root->graphics(), pageArea);
    root->graphicsChanged();
    root->addChild(decoration(line(QStringLiteral("Comment jouer ?"), format(38), 600, {0, -240})));
    root->addChild(decoration(line(page.title, format(24, Palette::paleLilac), 600, {0, -198})));

    DisplayObject* close = roundIconButton(lib, QStringLiteral("btFermer"), QStringLiteral("close"), 64);
    setAccessibleName(close, QStringLiteral("Fermer"));
    close->setXY(pageArea.right() - 52, pageArea.top() + 52);
    root->addChild(close);

    const double step = (linesBottom - linesTop) / std::max<qsizetype>(1, page.lines.size());
    // A page of many lines draws its pictures smaller, so that they keep apart.
    const double pictureScale = std::min(1.0, (step - pictureGap) / pictureSize.height());
    // and its text a size smaller, so that three rows of a line fit its share of the page.
    const double textSize = page.lines.size() > 5 ? 20 : 22;
    for (int i = 0; i < page.lines.size(); ++i) {
        const double y = linesTop + (i + 0.5) * step;
        DisplayObject* pic = decoration(linePicture(lib, page.lines[i].picture));
        pic->setScale(pictureScale);
        pic->setXY(pictureX, y);
        root->addChild(pic);
        TextField* text = decoration(paragraph(page.lines[i].text, format(textSize, Palette::white, false, Qt::AlignLeft),
                                               textWidth, {textLeft + textWidth / 2, y}, QStringLiteral("l%1").arg(i + 1)));
        root->addChild(text);
    }
    return root;
}

}

void registerHowToPlayAssets(AssetLibrary& lib)
{
    // Beside the quit button of the title band, on the options and question screens.
    lib.add(QStringLiteral("BtAide"), [](AssetLibrary& l) {
        DisplayObject* button = roundIconButton(l, QStringLiteral("btAide"), QStringLiteral("help"), 76);
        setAccessibleName(button, QStringLiteral("Aide"));
        return button;
    });
    for (int game = 1; game <= 5; ++game)
        lib.add(QStringLiteral("Aide%1").arg(game), [game](AssetLibrary& l) { return helpPageOf(l, game); });
}
