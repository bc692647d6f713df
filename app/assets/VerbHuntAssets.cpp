// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The verb hunt's pieces: the instruction banner of each level, the validate button, the
// correction panel (right, wrong), and the results panel that counts, scores and stars.
#include "app/assets/Assets.h"

#include <QStringList>

#include "kit/AssetParts.h"
#include "platform/AssetLibrary.h"
#include "platform/DisplayObject.h"

using namespace AssetParts;

namespace {

// All three areas are centred on the origin in both directions, so the banner reaches from y = -61
// to 61, unlike the quizzes' banner, which hangs from y = 0.
const QRectF bannerArea(-385.5, -61, 771, 122);
const QRectF correctionArea(-512, -70, 1024, 140);
const QRectF resultsArea(-431.5, -226, 863, 452);

// The game lays the banner so that its upper part would lie under the information bar:
// only its lower part is drawn.
DisplayObject* consigne11(AssetLibrary& lib)
{
    auto* root = new DisplayObject();
    // The extent covers the full banner although the pill fills only y = -6 to 58, so the object's
    // declared area does not depend on what is drawn in it.
    setExtent(root, bannerArea);
    const QRectF pill(bannerArea.left() + 2, -6, bannerArea.width() - 4, 64);
    root->addChild(decoration(panel(pill, Palette::violet)));
    const double iconX = pill.left() + 40;
    root->addChild(decoration(picture(lib, QStringLiteral("game-verbes"), {50, 50}, {iconX, pill.center().y()})));
    // One text per frame, read at index frame - 1: frame 1 asks for a single verb, frame 2 for all
    // of them. List, frame count and loop bound must change together.
    const QStringList texts = {QStringLiteral("Encadre le verbe conjugué, puis valide."),
                               QStringLiteral("Encadre tous les verbes conjugués, puis valide.")};
    root->setFrameCount(2);
    // The text runs from -303.5, right of the picture, to 363.5, so it is 667 wide and centred on
    // x = 30.
    const double textLeft = iconX + 40, textWidth = pill.right() - 20 - textLeft;
    for (int frame = 1; frame <= 2; ++frame)
        addOnFrame(root, decoration(line(texts[frame - 1], format(29), textWidth,
                                         {textLeft + textWidth / 2, pill.center().y()})), frame);
    return root;
}

// The button itself is the asset's root; no panel or holder is put round it.
DisplayObject* btValider(AssetLibrary& lib)
{
    return iconTextButton(lib, QString(), QStringLiteral("Valider"), QStringLiteral("check"), {240, 90},
                          primaryButton, 36);
}

// A radius of 34 instead of the quizzes' 45, since this correction is a strip only 140 high.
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

DisplayObject* correction1(AssetLibrary& lib)
{
    auto* root = new DisplayObject();
    setExtent(root, correctionArea);
    // The visible panel is inset by 12 at the sides and 4 above and below, giving -500 to 500 by
    // -66 to 66 inside the declared extent.
    root->addChild(decoration(panel(correctionArea.adjusted(12, 4, -12, -4))));
    root->setFrameCount(2);
    const double discX = correctionArea.left() + 84, textLeft = discX + 56;

    addOnFrame(root, verdictDisc(lib, Palette::green, QStringLiteral("check"), {37, 30}, {discX, 0}), 1);
    // The centre lies half the width of 460 right of textLeft, so the sentence's box starts
    // exactly at textLeft, -372, and ends at 88, clear of the pill that starts at 152.
    addOnFrame(root, decoration(line(QStringLiteral("Bravo, c'est juste !"), format(40, Palette::green, true, Qt::AlignLeft),
                                     460, {textLeft + 230, 0})), 1);

    addOnFrame(root, verdictDisc(lib, Palette::red, QStringLiteral("close"), {44, 44}, {discX, 0}), 2);
    // Raised to y = -24, where frame 1 has its sentence at 0, to make room for the legend at y =
    // 28.
    addOnFrame(root, decoration(line(QStringLiteral("Pas tout à fait..."), format(38, Palette::redText, true, Qt::AlignLeft),
                                     460, {textLeft + 230, -24})), 2);
    // The legend explains the three cues of a corrected sentence; its items start 170 apart, at
    // -372, -202 and -32.
    addOnFrame(root, legendItem(Cue::Found, Palette::green, QStringLiteral("trouvé"), textLeft, 28, 110), 2);
    addOnFrame(root, legendItem(Cue::Missed, Palette::cyan, QStringLiteral("oublié"), textLeft + 170, 28, 110), 2);
    addOnFrame(root, legendItem(Cue::Wrong, Palette::red, QStringLiteral("en trop"), textLeft + 340, 28, 110), 2);

    // The game moves `toucheEcran` to y = -100 on frame 2, which would lift it over the sentence;
    // its pill hangs 100 below its origin, so it stays in the panel's right end on both frames.
    const QSizeF inviteSize(330, 48);
    DisplayObject* pill = panel(QRectF(-inviteSize.width() / 2, -inviteSize.height() / 2, inviteSize.width(),
                                       inviteSize.height()), Palette::night, 0.9);
    pill->addChild(decoration(line(QStringLiteral("Touche l'écran pour continuer"), format(22, Palette::cyan),
                                   inviteSize.width() - 20, {})));
    // This 100 and the -100 given to `toucheEcran` below cancel out, leaving the pill centred on y
    // = 0. Change one and the other must follow, as must the y the game sets.
    pill->setY(100);
    auto* invite = new DisplayObject(QStringLiteral("toucheEcran"));
    invite->addChild(decoration(pill));
    invite->setXY(correctionArea.right() - 30 - inviteSize.width() / 2, -100);
    // A plain child of the root, not bound to a frame, because both verdicts end with the same
    // invitation.
    root->addChild(decoration(invite));
    return root;
}

DisplayObject* finExo1(AssetLibrary& lib)
{
    auto* root = new DisplayObject();
    drawPanel(root->graphics(), resultsArea);
    root->graphicsChanged();
    root->addChild(decoration(line(QStringLiteral("Partie terminée !"), format(40), 600, {0, -178})));

    // Same row positions and score placement as the quizzes' results, so the two panels match; a
    // move here should be repeated there.
    addCountRow(root, QStringLiteral("t01"), QStringLiteral("Verbes à trouver"), Palette::cyan, -96);
    addCountRow(root, QStringLiteral("t02"), QStringLiteral("Verbes trouvés"), Palette::green, -30);
    addCountRow(root, QStringLiteral("t03"), QStringLiteral("Erreurs"), Palette::red, 36);

    addScore(lib, root, 215, -92, -10, 44);
    addResultButtons(lib, root, 150);
    return root;
}

}

// Each builder takes just the library, so it can be registered directly; one with further
// parameters would need a lambda round it.
void registerVerbHuntAssets(AssetLibrary& lib)
{
    lib.add(QStringLiteral("Consigne11"), consigne11);
    lib.add(QStringLiteral("BtValider"), btValider);
    lib.add(QStringLiteral("Correction1"), correction1);
    lib.add(QStringLiteral("FinExo1"), finExo1);
}
