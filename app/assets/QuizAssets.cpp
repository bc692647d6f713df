// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of the function quiz and the clause quiz: their information bars and banners, the
// answer box, the correction panel (right, wrong, time ran out), the recaps of the categories in
// play and the results panel the two games share.
#include "app/assets/Assets.h"

#include <QStringList>

#include "kit/AssetParts.h"
#include "kit/logic/CategoryGames.h"
#include "platform/AssetLibrary.h"
#include "platform/DisplayObject.h"

using namespace AssetParts;

namespace {

// The bar is measured from its own top left corner, so each x in it counts from the left edge, 0
// to 1024. The banner, answer box, correction, recaps and results are centred on x = 0 instead, so
// their left halves have negative x.
const QRectF barArea(0, 0, 1024, 100);
// The banner and the recaps hang from their top edge's middle, where the game puts them.
const QRectF bannerArea(-385.5, 0, 771, 73.5);
// Because both panels use this rectangle, they cover each other exactly when placed at the same
// point. Changing it moves the disc, the sentence and the continue pill of the correction, which
// are measured from its edges, but not the two answer buttons, whose places are fixed numbers.
const QRectF questionArea(-500, -130, 1000, 260);   // the answer box and the correction alike
const QRectF resultsArea(-431.5, -226, 863, 452);

// ---- the information bar: question, categories in play and their recap, time, score -------------

void caption(DisplayObject* bar, const QString& text, double centreX, double width)
{
    // Every caption sits at y = 27, leaving the lower part of the 100 high bar to the value,
    // centred near y = 66.
    bar->addChild(decoration(line(text, format(21, Palette::paleLilac), width, {centreX, 27})));
}

// Draws into the graphics it is given without calling graphicsChanged; the caller does that once
// after its last divider. The line runs from y = 18 to 82, the same margin above and below.
void divider(Graphics& g, double x)
{
    g.lineStyle(outlineWidth, Palette::lilac, 0.45);
    g.moveTo(x, 18);
    g.lineTo(x, barArea.bottom() - 18);
}

// The countdown: a bar the game shrinks from its full length (frame 1), or the no-limit sign
// (frame 2), in its dark track.
void addTimeSlot(AssetLibrary& lib, DisplayObject* bar, const QRectF& track)
{
    caption(bar, QStringLiteral("Temps"), track.center().x(), track.width());
    bar->addChild(decoration(panel(track, Palette::night, 1.0, false)));
    // The 8 taken off is a margin of 4 at each end of the track: a track 220 wide holds a bar of
    // 212, and the clip starts 4 right of the track's left edge.
    const double length = track.width() - 8;
    auto* clip = decoration(new DisplayObject(QStringLiteral("clipTime")));
    clip->setFrameCount(2);
    // The bar begins at local x = 0, not centred on it, so a change of the clip's horizontal scale
    // keeps the left end in place and moves only the right one.
    addOnFrame(clip, decoration(panel(QRectF(0, -10, length, 20), Palette::yellow, 1.0, false)), 1);
    addOnFrame(clip, decoration(picture(lib, QStringLiteral("no-limit"), {52, 26}, {length / 2, 0})), 2);
    clip->setXY(track.left() + 4, track.center().y());
    bar->addChild(clip);
}

// The four dividers cut the bar into five cells, 0–160, 160–430, 430–580, 580–830 and 830–1024.
// The first four contents are centred on their cells, at 80, 295, 505 and 705, so a moved divider
// means new numbers for the cells on both sides of it.
DisplayObject* barreInfos(AssetLibrary& lib, const QString& categories, const QString& countExample)
{
    auto* bar = new DisplayObject();
    drawPanel(bar->graphics(), barArea);
    for (double x : {160.0, 430.0, 580.0, 830.0})
        divider(bar->graphics(), x);
    bar->graphicsChanged();

    caption(bar, QStringLiteral("Question"), 80, 150);
    bar->addChild(decoration(line(QStringLiteral("01/10"), format(40), 150, {80, 66}, QStringLiteral("text01"))));

    caption(bar, categories, 295, 250);
    // The count gets 190 around x = 265, that is 170 to 360, and not the whole cell, because the
    // recap button stands at 395 in the same cell. Its caption above is centred on the full cell.
    bar->addChild(decoration(line(countExample, format(32), 190, {265, 66}, QStringLiteral("text02"))));
    DisplayObject* recap = roundIconButton(lib, QStringLiteral("btClasses"), QStringLiteral("info"), 50);
    recap->setXY(395, 64);
    bar->addChild(recap);

    addCycleSlot(bar, 505, 140);
    addTimeSlot(lib, bar, QRectF(595, 52, 220, 28));

    caption(bar, QStringLiteral("Score"), 922, 170);
    bar->addChild(decoration(line(QStringLiteral("0%"), format(40), 170, {922, 66}, QStringLiteral("score"))));
    return bar;
}

// ---- the banner -----------------------------------------------------------------------------------

// Its top edge tucks under the information bar: the pill starts a little lower.
DisplayObject* consigne(AssetLibrary& lib, int game)
{
    auto* root = new DisplayObject();
    setExtent(root, bannerArea);
    // The pill starts at y = 7 and is 65.5 high, so it ends at 72.5, one short of the banner's
    // lower edge. The extent set on the root remains the full banner area.
    const QRectF pill(bannerArea.left() + 2, 7, bannerArea.width() - 4, bannerArea.bottom() - 8);
    root->addChild(decoration(panel(pill, Palette::violet)));
    const double iconX = pill.left() + 36;
    root->addChild(decoration(picture(lib, gameArt(game).picture, {46, 46}, {iconX, pill.center().y()})));
    // line() is given a centre, so left-hand limits are turned into one here: text from -311.5 to
    // 363.5 is 675 wide and centred on 26.
    const double textLeft = iconX + 36, textWidth = pill.right() - 20 - textLeft;
    root->addChild(decoration(line(QStringLiteral("Lis bien la phrase, puis réponds Vrai ou Faux."), format(28),
                                   textWidth, {textLeft + textWidth / 2, pill.center().y()})));
    return root;
}

// ---- the answer box and the correction ---------------------------------------------------------------

DisplayObject* boxChoixEx2(AssetLibrary& lib)
{
    auto* root = new DisplayObject();
    drawPanel(root->graphics(), questionArea);
    root->graphicsChanged();
    root->addChild(decoration(paragraph(QStringLiteral("La phrase ci-dessus contient un attribut du sujet."),
                                        format(32), questionArea.width() - 60, {0, -62}, QStringLiteral("val"))));
    const QSizeF size(300, 96);
    DisplayObject* yes = iconTextButton(lib, QStringLiteral("btVrai"), QStringLiteral("Vrai"), QStringLiteral("check"),
                                        size, primaryButton, 38);
    // With a width of 300, centres at -190 and 190 leave 80 between the two buttons. Wider buttons
    // need centres further apart.
    yes->setXY(-190, 62);
    root->addChild(yes);
    DisplayObject* no = iconTextButton(lib, QStringLiteral("btFaux"), QStringLiteral("Faux"), QStringLiteral("close"),
                                       size, dangerButton, 38);
    no->setXY(190, 62);
    root->addChild(no);
    return root;
}

// The circle is drawn round the disc's own origin, so moving the object puts its middle on
// `centre`. The glyph must fit within the diameter of 90. The verb hunt has a smaller disc under
// the same name; both stand in unnamed namespaces, so they do not clash at link time.
DisplayObject* verdictDisc(AssetLibrary& lib, const QColor& colour, const QString& glyph, const QSizeF& glyphSize,
                           const QPointF& centre)
{
    auto* disc = decoration(new DisplayObject());
    disc->graphics().beginFill(colour);
    disc->graphics().drawEllipse(-45, -45, 90, 90);
    disc->graphics().endFill();
    disc->graphicsChanged();
    disc->addChild(decoration(picture(lib, glyph, glyphSize)));
    disc->setXY(centre.x(), centre.y());
    return disc;
}

// Frame 1 right, 2 wrong, 3 time ran out; the game writes its sentence into `str`.
DisplayObject* correction2(AssetLibrary& lib)
{
    auto* root = new DisplayObject();
    drawPanel(root->graphics(), questionArea);
    root->graphicsChanged();
    root->setFrameCount(3);
    const QPointF disc(questionArea.left() + 90, -40);
    // Disc and text are laid out from the panel's edges: the disc is at x = -410, the text starts
    // at -340 and ends at 470, which gives a width of 810.
    const double textLeft = disc.x() + 70, textWidth = questionArea.right() - 30 - textLeft;
    struct Verdict {
        QColor colour;
        QString glyph;
        QSizeF glyphSize;
        QString title;
    };
    // The order of this table is the order of the frames: entry 0 is frame 1. A further verdict
    // needs an entry here, a higher frame count and a higher loop bound together.
    const Verdict verdicts[] = {
        {Palette::green, QStringLiteral("check"), {49, 40}, QStringLiteral("Bravo, c'est juste !")},
        {Palette::red, QStringLiteral("close"), {58, 58}, QStringLiteral("Eh non, ce n'est pas ça…")},
        {Palette::yellow, QStringLiteral("hourglass"), {54, 54}, QStringLiteral("Le temps est écoulé !")},
    };
    for (int frame = 1; frame <= 3; ++frame) {
        const Verdict& v = verdicts[frame - 1];
        addOnFrame(root, verdictDisc(lib, v.colour, v.glyph, v.glyphSize, disc), frame);
        // The wrong answer's title uses redText while its disc keeps the plain red; the other two
        // titles share their disc's colour.
        addOnFrame(root, decoration(line(v.title, format(36, v.colour == Palette::red ? Palette::redText : v.colour, true,
                                                        Qt::AlignLeft),
                                         textWidth,
                                         {textLeft + textWidth / 2, -88})), frame);
    }
    // Added as a plain child instead of through addOnFrame, so one text field serves all three
    // verdicts and the game has a single `str` to write to.
    root->addChild(decoration(paragraph(QStringLiteral("Il y a bien un attribut du sujet dans cette phrase : je l'ai affiché en vert."),
                                        format(27, Palette::white, true, Qt::AlignLeft), textWidth,
                                        {textLeft + textWidth / 2, 4}, QStringLiteral("str"))));
    const QSizeF inviteSize(340, 44);
    DisplayObject* invite = panel(QRectF(-inviteSize.width() / 2, -inviteSize.height() / 2, inviteSize.width(),
                                         inviteSize.height()), Palette::night, 0.9);
    invite->addChild(decoration(line(QStringLiteral("Touche l'écran pour continuer"), format(22, Palette::cyan),
                                     inviteSize.width() - 20, {})));
    // The pill is drawn round its origin, so half its size is taken off along with the margins:
    // 500 - 24 - 170 = 306 across and 130 - 16 - 22 = 92 down.
    invite->setXY(questionArea.right() - 24 - inviteSize.width() / 2, questionArea.bottom() - 16 - inviteSize.height() / 2);
    root->addChild(decoration(invite));
    return root;
}

// ---- the recaps ------------------------------------------------------------------------------------

// The categories of a game as check boxes c1.., `columns` to a row under a heading; the game
// labels and ticks them. They open in the not-chosen look.
DisplayObject* recap(AssetLibrary& lib, int game, const QString& heading, double height, int columns,
                     double boxScale)
{
    const QRectF area(bannerArea.left(), 0, bannerArea.width(), height);
    auto* root = new DisplayObject();
    drawPanel(root->graphics(), area);
    root->graphicsChanged();
    root->addChild(decoration(line(heading, format(20, Palette::paleLilac), area.width() - 40, {0, 22})));
    // Entry 0 of the names is not a category: numbering starts at 1, hence the one taken off and
    // the loop from 1 to `count`.
    const int count = int(categoryGame(game).names.size()) - 1;
    // Division rounded up, so a last incomplete line still gets its height: 7 categories in 3
    // columns give (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const double left = area.left() + 36, columnWidth = (area.width() - 56) / columns;
    const double top = 44, pitch = (area.bottom() - 8 - top) / rows;
    for (int c = 1; c <= count; ++c) {
        // The numbers run down a column before passing to the next: with 3 rows, c1 to c3 fill the
        // first column and c4 opens the second.
        const int column = (c - 1) / rows, row = (c - 1) % rows;
        // The width is divided by the scale because setScale shrinks the box afterwards. With 2
        // columns of 357.5 and a scale of 0.8, the box is made 436.875 wide and shows as 349.5,
        // within its column. The label stays empty until the game fills it.
        DisplayObject* box = decoration(checkBox(lib, QStringLiteral("c%1").arg(c), QString(), columnWidth / boxScale - 10));
        // Both children are used without a test, so the check box must keep parts named `fond` and
        // `val`.
        box->child(QStringLiteral("fond"))->setTint(Palette::lilac);
        box->child(QStringLiteral("val"))->setTint(Palette::paleLilac);
        box->setScale(boxScale);
        box->setXY(left + column * columnWidth, top + pitch * (row + 0.5));
        root->addChild(box);
    }
    return root;
}

// ---- the results --------------------------------------------------------------------------------------

// Shared by both quizzes: what was in play, right answers, errors (wrong and too late).
DisplayObject* finExo2(AssetLibrary& lib)
{
    auto* root = new DisplayObject();
    drawPanel(root->graphics(), resultsArea);
    root->graphicsChanged();
    root->addChild(decoration(line(QStringLiteral("Partie terminée !"), format(40), 600, {0, -178})));

    // The three rows stand 66 apart, and the game finds each count by its name, t01 to t03.
    addCountRow(root, QStringLiteral("t01"), QStringLiteral("Notions en jeu"), Palette::lilac, -96);
    addCountRow(root, QStringLiteral("t02"), QStringLiteral("Bonnes réponses"), Palette::green, -30);
    addCountRow(root, QStringLiteral("t03"), QStringLiteral("Erreurs"), Palette::red, 36);

    addScore(lib, root, 215, -92, -10, 44);

    // Three buttons 236 wide with centres 270 apart leave gaps of 34 and reach from -388 to 388,
    // inside the panel's 431.5 on either side.
    const QSizeF size(236, 76);
    DisplayObject* recapButton = iconTextButton(lib, QStringLiteral("btClasses"), QStringLiteral("Notions"),
                                                QStringLiteral("info"), size, secondaryButton, 30);
    recapButton->setXY(-270, 150);
    root->addChild(recapButton);
    DisplayObject* quit = iconTextButton(lib, QStringLiteral("btQuitter"), QStringLiteral("Menu"), QStringLiteral("house"),
                                         size, secondaryButton, 30);
    quit->setXY(0, 150);
    root->addChild(quit);
    DisplayObject* replay = iconTextButton(lib, QStringLiteral("btRejouer"), QStringLiteral("Rejouer"),
                                           QStringLiteral("replay"), size, primaryButton, 30);
    replay->setXY(270, 150);
    root->addChild(replay);
    return root;
}

}

// Builders that need more than the library are wrapped in lambdas that fix the extra arguments;
// the others are passed as they are. The lambdas capture nothing and use the library handed to
// them at the call.
void registerQuizAssets(AssetLibrary& lib)
{
    lib.add(QStringLiteral("BarreInfos2"), [](AssetLibrary& l) {
        return barreInfos(l, QStringLiteral("Fonctions"), QStringLiteral("3 fonctions"));
    });
    lib.add(QStringLiteral("BarreInfos5"), [](AssetLibrary& l) {
        return barreInfos(l, QStringLiteral("Propositions"), QStringLiteral("5 choisies"));
    });
    lib.add(QStringLiteral("Consigne2"), [](AssetLibrary& l) { return consigne(l, 2); });
    lib.add(QStringLiteral("Consigne5"), [](AssetLibrary& l) { return consigne(l, 5); });
    lib.add(QStringLiteral("BoxChoixEx2"), boxChoixEx2);
    lib.add(QStringLiteral("Correction2"), correction2);
    // Three columns at full size here, two at 0.8 for the clauses below: fewer columns and a
    // smaller scale both leave more room for a label.
    lib.add(QStringLiteral("RecapFonctions"), [](AssetLibrary& l) {
        return recap(l, 2, QStringLiteral("Fonctions en jeu"), 157, 3, 1.0);
    });
    lib.add(QStringLiteral("ClipRecapPropositions"), [](AssetLibrary& l) {
        return recap(l, 5, QStringLiteral("Propositions en jeu"), 152, 2, 0.8);
    });
    lib.add(QStringLiteral("FinExo2"), finExo2);
}
