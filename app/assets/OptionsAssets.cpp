// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The options panels of the five games and their single-choice boxes. A box button is a ring
// with its label; the box's dot, placed on a button's origin, fills the chosen ring.
#include "app/assets/Assets.h"

#include <QStringList>

#include "kit/AssetParts.h"
#include "kit/logic/CategoryGames.h"
#include "platform/AssetLibrary.h"
#include "platform/DisplayObject.h"

using namespace AssetParts;

namespace {

const QRectF boxArea(-190, -55, 380, 110);
// The boxes stand in two columns; the games choosing categories and a level have three rows.
const double leftColumn = -291, rightColumn = 291;
struct PanelGrid {
    QRectF area;
    double titleY;
    QList<double> rows;
    QPointF validate;
};
const PanelGrid twoRows{{-500, -280, 1000, 560}, -200, {-52, 108}, {0, 220}};
const PanelGrid threeRows{{-500, -310, 1000, 620}, -250, {-140, -14, 112}, {0, 238}};
const QSizeF validateSize(290, 74);
constexpr double ringRadius = 12;
constexpr double labelGap = 7;

struct ChoiceButton {
    DisplayObject* object;
    double width;          // ring and label, from the ring's left edge
};

// A choice button whose origin is the centre of its ring; its label stands right of the ring.
ChoiceButton choiceButton(int choice, const QString& label)
{
    auto* button = new DisplayObject(QStringLiteral("bt%1").arg(choice, 2, 10, QLatin1Char('0')));
    auto* text = decoration(new TextField());
    text->setFormat(format(22, Palette::white, true, Qt::AlignLeft));
    text->setText(label);
    const double width = 2 * ringRadius + labelGap + text->textWidth();
    button->graphics().lineStyle(3, Palette::lilac);
    button->graphics().beginFill(Palette::night);
    button->graphics().drawEllipse(-ringRadius, -ringRadius, 2 * ringRadius, 2 * ringRadius);
    button->graphics().endFill();
    button->graphicsChanged();
    text->setXY(ringRadius + labelGap - TextField::gutter, -text->height() / 2);
    button->addChild(text);
    return {button, width};
}

DisplayObject* dot()
{
    auto* dot = decoration(new DisplayObject(QStringLiteral("dot")));
    dot->graphics().beginFill(Palette::green);
    dot->graphics().drawEllipse(-7.5, -7.5, 15, 15);
    dot->graphics().endFill();
    dot->graphicsChanged();
    return dot;
}

// A box of buttons bt0<first>.. spread evenly under its title; the dot starts on the first.
DisplayObject* choiceBox(const QString& name, const QString& title, const QStringList& labels, int firstChoice = 1)
{
    auto* box = new DisplayObject(name);
    box->addChild(decoration(panel(boxArea, Palette::night, 0.35, false)));
    box->addChild(decoration(line(title, format(22, Palette::paleLilac), boxArea.width() - 20, {0, -30})));
    QList<ChoiceButton> buttons;
    double used = 0;
    for (int i = 0; i < labels.size(); ++i) {
        buttons << choiceButton(firstChoice + i, labels[i]);
        used += buttons.last().width;
    }
    const double inner = boxArea.width() - 16;
    const double gap = (inner - used) / (buttons.size() + 1);
    double left = -inner / 2 + gap;
    for (const ChoiceButton& button : buttons) {
        button.object->setXY(left + ringRadius, 20);
        // Each button answers up to half-way to its neighbours, so small labels stay easy to hit.
        addHitArea(button.object, QRectF(-ringRadius - gap / 2, -27, button.width + gap, 54));
        left += button.width + gap;
        box->addChild(button.object);
    }
    DisplayObject* mark = dot();
    mark->setXY(buttons.first().object->x(), buttons.first().object->y());
    box->addChild(mark);
    return box;
}

DisplayObject* questionsBox()
{
    return choiceBox(QStringLiteral("boxQuestions"), QStringLiteral("Nombre de questions"),
                     {QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20")});
}

DisplayObject* delayBox(const QString& name)
{
    return choiceBox(name, QStringLiteral("Temps par question"),
                     {QStringLiteral("Libre"), QStringLiteral("30 s"), QStringLiteral("20 s"), QStringLiteral("10 s")});
}

// A duel always has a time limit: only choices 2 to 4.
DisplayObject* delayBoxMulti()
{
    return choiceBox(QString(), QStringLiteral("Temps par question"),
                     {QStringLiteral("30 s"), QStringLiteral("20 s"), QStringLiteral("10 s")}, 2);
}

DisplayObject* playersBox()
{
    return choiceBox(QStringLiteral("boxJoueurs"), QStringLiteral("Joueurs"),
                     {QStringLiteral("1 joueur"), QStringLiteral("2 joueurs")});
}

DisplayObject* levelBox()
{
    return choiceBox(QStringLiteral("boxNiveau"), QStringLiteral("Niveau"),
                     {QStringLiteral("Niveau 1"), QStringLiteral("Niveau 2")});
}

// Games 2 to 5: the sentences of CM1–6e, or those of 5e–3e.
DisplayObject* cycleBox()
{
    return choiceBox(QStringLiteral("boxNiveau"), QStringLiteral("Niveau"),
                     {QStringLiteral("Cycle 3"), QStringLiteral("Cycle 4")});
}

void place(DisplayObject* parent, DisplayObject* child, double x, double y)
{
    child->setXY(x, y);
    parent->addChild(child);
}

DisplayObject* panelBase(const PanelGrid& grid)
{
    auto* root = new DisplayObject();
    drawPanel(root->graphics(), grid.area);
    root->graphicsChanged();
    root->addChild(decoration(line(QStringLiteral("Prépare ta partie"), format(40), 600, {0, grid.titleY})));
    return root;
}

void addValidate(DisplayObject* root, const PanelGrid& grid)
{
    DisplayObject* validate = textButton(QStringLiteral("btValider"), QStringLiteral("C'est parti !"), validateSize,
                                         primaryButton, 32);
    place(root, validate, grid.validate.x(), grid.validate.y());
}

// Lies over the validate button while the choice of categories cannot start a game.
void addCover(DisplayObject* root, const PanelGrid& grid, const QString& reason)
{
    const QSizeF size(validateSize.width() + 16, validateSize.height() + 12);
    DisplayObject* cover = panel(QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()),
                                 Palette::night, 0.94);
    cover->setName(QStringLiteral("bloque"));
    cover->addChild(decoration(paragraph(reason, format(21, Palette::paleLilac), size.width() - 24, {})));
    place(root, cover, grid.validate.x(), grid.validate.y());
}

// The room where a game's category choice stands, under its heading.
void addCategoryRoom(DisplayObject* root, const QRectF& area, const QString& heading)
{
    root->addChild(decoration(panel(area, Palette::night, 0.35, false)));
    root->addChild(decoration(line(heading, format(22, Palette::paleLilac), area.width() - 20,
                                   {area.center().x(), area.top() + 25})));
}

// The left column's room from the first row to the last, where the categories stand.
const QRectF tallRoom(leftColumn + boxArea.left(), threeRows.rows.first() + boxArea.top(), boxArea.width(),
                      threeRows.rows.last() - threeRows.rows.first() + boxArea.height());

// The delay box stands in the panel from the start; a box for two players takes its place.
DisplayObject* options1()
{
    DisplayObject* root = panelBase(twoRows);
    place(root, questionsBox(), leftColumn, twoRows.rows[0]);
    place(root, playersBox(), rightColumn, twoRows.rows[0]);
    place(root, levelBox(), leftColumn, twoRows.rows[1]);
    place(root, delayBox(QStringLiteral("boxDelai")), rightColumn, twoRows.rows[1]);
    addValidate(root, twoRows);
    return root;
}

// Games 2, 3 and 5: their categories on the left; the level, the questions and the delay on the right.
DisplayObject* categoryOptions(const QString& heading, const QString& coverReason, DisplayObject* delay)
{
    DisplayObject* root = panelBase(threeRows);
    addCategoryRoom(root, tallRoom, heading);
    place(root, cycleBox(), rightColumn, threeRows.rows[0]);
    place(root, questionsBox(), rightColumn, threeRows.rows[1]);
    place(root, delay, rightColumn, threeRows.rows[2]);
    addValidate(root, threeRows);
    addCover(root, threeRows, coverReason);
    return root;
}

// The class choice under its heading: a button to choose (frame 1, no class chosen), or how many
// are chosen, written by the game into `info`, and a button to change them (frame 2).
DisplayObject* classBox()
{
    auto* box = new DisplayObject(QStringLiteral("boxClasse"));
    box->setFrameCount(2);
    DisplayObject* choose = textButton(QStringLiteral("btChoix"), QStringLiteral("Choisir les classes"), {280, 54},
                                       secondaryButton, 24);
    choose->setY(18);
    addOnFrame(box, choose, 1);
    addOnFrame(box, decoration(line(QStringLiteral("3 classes sélectionnées"), format(22, Palette::white, true, Qt::AlignLeft),
                                    228, {boxArea.left() + 14 + 114, 18}, QStringLiteral("info"))), 2);
    DisplayObject* change = textButton(QStringLiteral("btModifChoix"), QStringLiteral("Modifier"), {118, 50},
                                       secondaryButton, 22);
    change->setXY(boxArea.right() - 12 - 59, 18);
    addOnFrame(box, change, 2);
    return box;
}

// The lab gives more time than the other games: its own delay labels.
DisplayObject* labDelayBox()
{
    return choiceBox(QStringLiteral("boxDelai"), QStringLiteral("Temps par question"),
                     {QStringLiteral("Libre"), QStringLiteral("60 s"), QStringLiteral("45 s"), QStringLiteral("30 s")});
}

// Game 3: the seven functions in two columns under their heading and the count chosen.
DisplayObject* options3(AssetLibrary& lib)
{
    DisplayObject* root = categoryOptions(QStringLiteral("Fonctions"), QStringLiteral("Choisis au moins trois fonctions."),
                                          labDelayBox());
    root->addChild(decoration(line(QStringLiteral("[0]"), format(22), 60, {tallRoom.right() - 45, tallRoom.top() + 25},
                                   QStringLiteral("count"))));
    auto* rows = new DisplayObject(QStringLiteral("boxFonctions1"));
    const QStringList names = categoryGame(3).names;
    const double top = tallRoom.top() + 55, pitch = (tallRoom.bottom() - 10 - top) / 4;
    for (int c = 1; c <= 7; ++c) {
        const int column = (c - 1) / 4, row = (c - 1) % 4;
        DisplayObject* box = checkBox(lib, QStringLiteral("c%1").arg(c), names.value(c), 170);
        box->setXY(tallRoom.left() + 34 + column * 185, top + pitch * (row + 0.5));
        rows->addChild(box);
    }
    root->addChild(rows);
    return root;
}

// Game 4: the class choice alone on the last row, over the validate button it unlocks.
DisplayObject* options4()
{
    DisplayObject* root = panelBase(threeRows);
    place(root, cycleBox(), leftColumn, threeRows.rows[0]);
    place(root, playersBox(), rightColumn, threeRows.rows[0]);
    place(root, questionsBox(), leftColumn, threeRows.rows[1]);
    place(root, delayBox(QStringLiteral("boxDelai")), rightColumn, threeRows.rows[1]);
    addCategoryRoom(root, boxArea.translated(0, threeRows.rows[2]), QStringLiteral("Classes de mots"));
    place(root, classBox(), 0, threeRows.rows[2]);
    addValidate(root, threeRows);
    addCover(root, threeRows, QStringLiteral("Choisis au moins une classe."));
    return root;
}

// The quizzes' categories in the tall room: check boxes c1.. in `holderName`, two to a row, and a
// label too long to share a row on a row of its own, below the others.
DisplayObject* quizOptions(AssetLibrary& lib, int game, const QString& heading, const QString& coverReason,
                           const QString& holderName)
{
    DisplayObject* root = categoryOptions(heading, coverReason, delayBox(QStringLiteral("boxDelai")));
    auto* holder = new DisplayObject(holderName);
    const double margin = 24, square = 32, labelGapToSquare = 10, textSize = 22;
    const double inner = tallRoom.width() - 2 * margin, half = inner / 2;
    const QStringList names = categoryGame(game).names;
    QList<int> paired, alone;
    for (int c = 1; c < names.size(); ++c) {
        TextField probe;
        probe.setFormat(format(textSize));
        probe.setText(names[c]);
        (square + labelGapToSquare + probe.textWidth() <= half - 12 ? paired : alone).append(c);
    }
    const int rows = int((paired.size() + 1) / 2 + alone.size());
    const double top = tallRoom.top() + 55, pitch = (tallRoom.bottom() - 10 - top) / rows;
    auto put = [&](int c, int row, int column, double width) {
        DisplayObject* box = checkBox(lib, QStringLiteral("c%1").arg(c), names[c], width, textSize);
        // Chosen or not, the game tints it; it opens in the not-chosen look.
        box->child(QStringLiteral("fond"))->setTint(Palette::lilac);
        box->child(QStringLiteral("val"))->setTint(Palette::paleLilac);
        // The whole cell takes the finger, not only the square and its label, up to the next cell.
        addHitArea(box, QRectF(-square / 2 - 8, -pitch / 2 + 3, width + 12, pitch - 6));
        box->setXY(tallRoom.left() + margin + square / 2 + column * half, top + pitch * (row + 0.5));
        holder->addChild(box);
    };
    for (int k = 0; k < paired.size(); ++k)
        put(paired[k], k / 2, k % 2, half - 12);
    int row = int(paired.size() + 1) / 2;
    for (int c : alone)
        put(c, row++, 0, inner);
    root->addChild(holder);
    return root;
}

}

void registerOptionsAssets(AssetLibrary& lib)
{
    lib.add(QStringLiteral("Options1"), [](AssetLibrary&) { return options1(); });
    lib.add(QStringLiteral("Options2"), [](AssetLibrary& l) {
        return quizOptions(l, 2, QStringLiteral("Fonctions"), QStringLiteral("Choisis au moins une fonction."),
                           QStringLiteral("boxFonctions1"));
    });
    lib.add(QStringLiteral("Options3"), options3);
    lib.add(QStringLiteral("Options4"), [](AssetLibrary&) { return options4(); });
    lib.add(QStringLiteral("Options5"), [](AssetLibrary& l) {
        return quizOptions(l, 5, QStringLiteral("Propositions"), QStringLiteral("Choisis au moins une proposition."),
                           QStringLiteral("boxFonctions"));
    });
    lib.add(QStringLiteral("BoxDelai"), [](AssetLibrary&) { return delayBox(QString()); });
    lib.add(QStringLiteral("BoxDelaiMulti"), [](AssetLibrary&) { return delayBoxMulti(); });
}
