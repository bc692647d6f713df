// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of the gestures lab: the tool bar and its buttons (idle, on, and the frame tool's
// "already framed"), the box of three functions to choose from with its verdicts, the
// time-out correction, the recap of the functions in play, the banner and the results panel.
// The information bar, BarreInfos2, is the function quiz's.
#include "app/assets/Assets.h"

#include <QStringList>

#include "kit/AssetParts.h"
#include "kit/logic/CategoryGames.h"
#include "games/lab/LabLook.h"
#include "platform/AssetLibrary.h"
#include "platform/DisplayObject.h"

using namespace AssetParts;

namespace {

// The tool bar, the choice box and the time-out correction share one size: each takes the
// place of the one before.
const QRectF stepArea(-500, -85, 1000, 170);
const QRectF bannerArea(-385.5, -36.75, 771, 73.5);
const QRectF recapArea(-420, 0, 840, 215);
const QRectF resultsArea(-431.5, -226, 863, 452);
const QSizeF toolSize(140, 130);
constexpr double iconSide = 52;

// The invitation that ends every correction.
DisplayObject* tapInvite(const QSizeF& size)
{
    DisplayObject* pill = panel(QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()), Palette::night,
                                0.9);
    pill->addChild(decoration(paragraph(QStringLiteral("Touche l'écran pour continuer"), format(21, Palette::cyan),
                                        size.width() - 20, {})));
    return decoration(pill);
}

// One look of a tool button: its body, its icon and its label.
DisplayObject* toolLook(AssetLibrary& lib, const QString& icon, const QString& label, const QColor& fill,
                        const QColor& ink, bool outline)
{
    auto* look = decoration(new DisplayObject());
    look->addChild(decoration(panel(QRectF(-toolSize.width() / 2, -toolSize.height() / 2, toolSize.width(),
                                           toolSize.height()), fill, 1.0, outline)));
    DisplayObject* glyph = decoration(picture(lib, icon, {iconSide, iconSide}, {0, -22}));
    if (ink != Palette::white)
        glyph->setTint(ink);
    look->addChild(glyph);
    look->addChild(decoration(line(label, format(24, ink), toolSize.width() - 12, {0, 38})));
    return look;
}

// A tool: frame 1 idle, frame 2 on; the frame tool has frame 3, the group already framed.
DisplayObject* toolButton(AssetLibrary& lib, const QString& name, const QString& label, const QString& icon,
                          bool canBeDone = false)
{
    auto* button = new DisplayObject(name);
    button->setFrameCount(canBeDone ? 3 : 2);
    addOnFrame(button, toolLook(lib, icon, label, Palette::violet, Palette::white, true), 1);
    addOnFrame(button, toolLook(lib, icon, label, Palette::blue, Palette::night, false), 2);
    if (canBeDone) {
        DisplayObject* done = toolLook(lib, icon, QStringLiteral("Encadré"), Palette::night, Palette::paleLilac, true);
        DisplayObject* tick = decoration(picture(lib, QStringLiteral("check"), {24.7, 20}, {44, -44}));
        tick->setTint(Palette::green);
        done->addChild(tick);
        addOnFrame(button, done, 3);
    }
    addHitArea(button, QRectF(-toolSize.width() / 2, -toolSize.height() / 2, toolSize.width(), toolSize.height()));
    return button;
}

DisplayObject* boxExo3(AssetLibrary& lib)
{
    auto* root = new DisplayObject();
    drawPanel(root->graphics(), stepArea);
    root->graphicsChanged();
    const double gap = 12, y = 0;
    double x = stepArea.left() + 22 + toolSize.width() / 2;
    const struct { const char* name; QString label; const char* icon; bool canBeDone; } tools[] = {
        {"btnSupprime", QStringLiteral("Supprimer"), "tool-delete", false},
        {"btnEncadre", QStringLiteral("Encadrer"), "tool-frame", true},
        {"btnDeplace", QStringLiteral("Déplacer"), "tool-move", false},
        {"btnRemplace", QStringLiteral("Remplacer"), "tool-replace", false},
    };
    for (const auto& tool : tools) {
        DisplayObject* button = toolButton(lib, QString::fromLatin1(tool.name), tool.label,
                                           QString::fromLatin1(tool.icon), tool.canBeDone);
        button->setXY(x, y);
        root->addChild(button);
        x += toolSize.width() + gap;
    }
    // Undo and continue stand apart from the four gestures.
    const double dividerX = x - gap / 2 + 6;
    root->graphics().lineStyle(outlineWidth, Palette::lilac, 0.45);
    root->graphics().moveTo(dividerX, stepArea.top() + 24);
    root->graphics().lineTo(dividerX, stepArea.bottom() - 24);
    root->graphicsChanged();
    x += 24;
    DisplayObject* undo = new DisplayObject(QStringLiteral("btnAnnule"));
    undo->addChild(toolLook(lib, QStringLiteral("tool-undo"), QStringLiteral("Annuler"), Palette::violet, Palette::white, true));
    addHitArea(undo, QRectF(-toolSize.width() / 2, -toolSize.height() / 2, toolSize.width(), toolSize.height()));
    undo->setXY(x, y);
    root->addChild(undo);

    const QSizeF goOnSize(180, toolSize.height());
    auto* goOn = new DisplayObject(QStringLiteral("btContinuer"));
    auto* look = decoration(panel(QRectF(-goOnSize.width() / 2, -goOnSize.height() / 2, goOnSize.width(),
                                         goOnSize.height()), Palette::green, 1.0, false));
    look->addChild(decoration(picture(lib, QStringLiteral("arrow-next"), {iconSide, iconSide}, {0, -22})));
    look->addChild(decoration(line(QStringLiteral("Continuer"), format(26, Palette::night), goOnSize.width() - 12, {0, 38})));
    goOn->addChild(look);
    goOn->setXY(stepArea.right() - 22 - goOnSize.width() / 2, y);
    root->addChild(goOn);
    return root;
}

// A candidate of the choice box: its body `fond` and its name `val`, both drawn white so that
// the game's tints give them their colours; the outline stays lilac whatever the tint.
DisplayObject* choiceRow(const QString& name, const QSizeF& size)
{
    auto* row = new DisplayObject(name);
    const QRectF body(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    DisplayObject* fond = decoration(panel(body, Palette::white, 1.0, false));
    fond->setName(QStringLiteral("fond"));
    fond->setTint(Palette::deepPurple);
    row->addChild(fond);
    auto* ring = decoration(new DisplayObject());
    ring->graphics().lineStyle(outlineWidth, Palette::lilac);
    const double d = 2 * cornerRadius(body);
    ring->graphics().drawRoundRect(body.x() + 1, body.y() + 1, body.width() - 2, body.height() - 2, d, d);
    ring->graphicsChanged();
    row->addChild(ring);
    TextField* val = decoration(line(QString(), format(28), size.width() - 16, {}, QStringLiteral("val")));
    val->setTint(Palette::paleLilac);
    row->addChild(val);
    return row;
}

DisplayObject* boxChoix3(AssetLibrary& lib)
{
    auto* root = new DisplayObject();
    drawPanel(root->graphics(), stepArea);
    root->graphicsChanged();
    root->setFrameCount(3);
    const double headY = -45, rowY = 35;
    addOnFrame(root, decoration(line(QStringLiteral("Quelle est la fonction du groupe en bleu ?"), format(28),
                                     stepArea.width() - 60, {0, headY})), 1);
    addOnFrame(root, decoration(line(QStringLiteral("Bravo, c'est juste !"), format(32, Palette::green),
                                     stepArea.width() - 60, {0, headY})), 2);
    addOnFrame(root, decoration(paragraph(QString(), format(22), stepArea.width() - 80, {0, headY}, QStringLiteral("str"))),
               3);

    const QSizeF rowSize(220, 60), validateSize(200, 60);
    const double rowGap = 16, validateGap = 28;
    const double used = 3 * rowSize.width() + 2 * rowGap + validateGap + validateSize.width();
    double x = -used / 2 + rowSize.width() / 2;
    for (int k = 1; k <= 3; ++k) {
        DisplayObject* row = choiceRow(QStringLiteral("f%1").arg(k), rowSize);
        row->setXY(x, rowY);
        root->addChild(row);
        x += rowSize.width() + rowGap;
    }
    const double validateX = used / 2 - validateSize.width() / 2;
    DisplayObject* validate = iconTextButton(lib, QStringLiteral("btValider"), QStringLiteral("Valider"),
                                             QStringLiteral("check"), validateSize, primaryButton, 28);
    validate->setXY(validateX, rowY);
    addOnFrame(root, validate, 1);
    // Once the answer is judged the validate button gives way to the invitation to go on.
    for (int frame = 2; frame <= 3; ++frame) {
        DisplayObject* invite = tapInvite({validateSize.width() + 20, validateSize.height()});
        invite->setXY(validateX - 10, rowY);
        addOnFrame(root, invite, frame);
    }
    return root;
}

DisplayObject* correction3(AssetLibrary& lib)
{
    auto* root = new DisplayObject();
    drawPanel(root->graphics(), stepArea);
    root->graphicsChanged();
    const double discX = stepArea.left() + 70;
    auto* disc = decoration(new DisplayObject());
    disc->graphics().beginFill(Palette::red);
    disc->graphics().drawEllipse(-36, -36, 72, 72);
    disc->graphics().endFill();
    disc->graphicsChanged();
    disc->addChild(decoration(picture(lib, QStringLiteral("clock"), {46, 46})));
    disc->setXY(discX, -12);
    root->addChild(disc);
    const double textLeft = discX + 60, textWidth = stepArea.right() - 30 - textLeft;
    root->addChild(decoration(line(QStringLiteral("Le temps est écoulé !"), format(30, Palette::redText, true, Qt::AlignLeft),
                                   textWidth, {textLeft + textWidth / 2, -48})));
    root->addChild(decoration(paragraph(QString(), format(24, Palette::white, true, Qt::AlignLeft), textWidth,
                                        {textLeft + textWidth / 2, 4}, QStringLiteral("str"))));
    DisplayObject* invite = tapInvite({330, 44});
    invite->setXY(stepArea.right() - 30 - 165, 55);
    root->addChild(invite);
    return root;
}

// Never seen (the lab shows no instruction); its place and width anchor the recap.
DisplayObject* consigne3(AssetLibrary& lib)
{
    auto* root = new DisplayObject();
    setExtent(root, bannerArea);
    root->addChild(decoration(panel(bannerArea.adjusted(2, 2, -2, -2), Palette::violet)));
    root->addChild(decoration(picture(lib, QStringLiteral("game-manipulations"), {44, 44},
                                      {bannerArea.left() + 40, 0})));
    root->addChild(decoration(line(QStringLiteral("Manipule le groupe en bleu, puis trouve sa fonction."), format(26),
                                   bannerArea.width() - 110, {25, 0})));
    return root;
}

// The functions of the lab, ticked or not by the game; its origin at its top centre, so that
// it hangs under the place it is put at.
DisplayObject* recapFonctions3(AssetLibrary& lib)
{
    auto* root = new DisplayObject();
    drawPanel(root->graphics(), recapArea);
    root->graphicsChanged();
    root->addChild(decoration(line(QStringLiteral("Fonctions en jeu"), format(26, Palette::paleLilac),
                                   recapArea.width() - 40, {0, 34})));
    const QStringList names = categoryGame(3).names;
    for (int c = 1; c <= 7; ++c) {
        const int column = (c - 1) % 4, rowIndex = (c - 1) / 4;
        DisplayObject* box = checkBox(lib, QStringLiteral("c%1").arg(c), names.value(c), 180, 24);
        box->setXY(recapArea.left() + 50 + column * 195, 100 + rowIndex * 64);
        root->addChild(box);
    }
    return root;
}

// The function recap is shown while the pointer is over this button, or the finger on it.
DisplayObject* recapButton(AssetLibrary& lib, double diameter)
{
    return roundIconButton(lib, QStringLiteral("btClasses"), QStringLiteral("info"), diameter);
}

DisplayObject* finExo3(AssetLibrary& lib)
{
    auto* root = new DisplayObject();
    drawPanel(root->graphics(), resultsArea);
    root->graphicsChanged();
    root->addChild(decoration(line(QStringLiteral("Partie terminée !"), format(40), 600, {0, -178})));

    addCountRow(root, QStringLiteral("t01"), QStringLiteral("Fonctions en jeu"), Palette::blue, -96);
    addCountRow(root, QStringLiteral("t02"), QStringLiteral("Bonnes réponses"), Palette::green, -30);
    addCountRow(root, QStringLiteral("t03"), QStringLiteral("Erreurs"), Palette::red, 36);
    DisplayObject* recap = recapButton(lib, 48);
    recap->setXY(14, -96);
    root->addChild(recap);

    addScore(lib, root, 215, -92, -10, 44);
    addResultButtons(lib, root, 150);
    return root;
}

}

void registerLabAssets(AssetLibrary& lib)
{
    lib.add(QStringLiteral("BoxExo3"), boxExo3);
    lib.add(QStringLiteral("BoxChoix3"), boxChoix3);
    lib.add(QStringLiteral("Correction3"), correction3);
    lib.add(QStringLiteral("Consigne3"), consigne3);
    lib.add(QStringLiteral("RecapFonctions3"), recapFonctions3);
    lib.add(QStringLiteral("FinExo3"), finExo3);
}
