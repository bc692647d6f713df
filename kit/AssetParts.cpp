// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/AssetParts.h"

#include <algorithm>

#include "platform/Accessible.h"
#include "platform/AssetLibrary.h"
#include "platform/DisplayObject.h"
#include "platform/Graphics.h"

// Builds the panels, buttons, check boxes, score and count rows of the games out of drawn shapes,
// text fields and library pictures. drawPanel gives the shapes their common corners and outline;
// line, paragraph and picture place their content by its centre, and the larger builders combine
// them. Builders that return an object leave it to the caller to attach, while those that take a
// root attach their parts themselves. Names such as btQuitter, fiveStars or scoreT are how the
// results code finds these parts, so a name must change on both sides at once.
const GameArt& gameArt(int game)
{
    static const GameArt games[] = {
        {QStringLiteral("Chasse aux verbes"), QStringLiteral("game-verbes"), Palette::cyan},
        {QStringLiteral("Quiz des fonctions"), QStringLiteral("game-fonctions"), Palette::green},
        {QStringLiteral("Labo des manipulations"), QStringLiteral("game-manipulations"), Palette::blue},
        {QStringLiteral("Chasse aux classes de mots"), QStringLiteral("game-classes"), Palette::orange},
        {QStringLiteral("Quiz des propositions"), QStringLiteral("game-propositions"), Palette::yellow},
    };
    // A number below 1 gives the first game and one above 5 the last, so the index stays within
    // the array.
    return games[std::clamp(game, 1, 5) - 1];
}

namespace AssetParts {

double cornerRadius(const QRectF& rect)
{
    // Large panels keep a moderate corner so that what they hold does not crowd it.
    return std::min(std::min(rect.width(), rect.height()) / 8.0, 40.0);
}

void drawPanel(Graphics& g, const QRectF& rect, const QColor& fill, double fillAlpha, bool outline)
{
    // A stroke lies half on each side of its path. Moving the path in by half the width keeps the
    // whole outline inside rect.
    const double inset = outline ? outlineWidth / 2 : 0.0;
    const QRectF r = rect.adjusted(inset, inset, -inset, -inset);
    // drawRoundRect takes the corner's full width and height, hence twice the radius.
    const double d = 2 * cornerRadius(rect);
    g.lineStyle(outline ? outlineWidth : 0, Palette::lilac);
    g.beginFill(fill, fillAlpha);
    g.drawRoundRect(r.x(), r.y(), r.width(), r.height(), d, d);
    g.endFill();
    // Resets the line style, so that shapes drawn later into the same graphics do not inherit the
    // outline.
    g.lineStyle(0, Palette::lilac);
}

DisplayObject* panel(const QRectF& rect, const QColor& fill, double fillAlpha, bool outline)
{
    auto* object = new DisplayObject();
    drawPanel(object->graphics(), rect, fill, fillAlpha, outline);
    object->graphicsChanged();
    return object;
}

// Gives root the extent of rect whatever else it holds, through a fully transparent rectangle. It
// goes in at index 0, behind the children already there.
void setExtent(DisplayObject* root, const QRectF& rect)
{
    auto* extent = decoration(new DisplayObject());
    extent->graphics().beginFill(Palette::night, 0.0);
    extent->graphics().drawRect(rect.x(), rect.y(), rect.width(), rect.height());
    extent->graphics().endFill();
    extent->graphicsChanged();
    root->addChildAt(extent, 0);
}

// Unlike setExtent, this draws into the object's own graphics and adds no child, so the
// transparent shape belongs to the object that is to receive the tap. It follows the rounded
// corners of a panel of the same size.
void addHitArea(DisplayObject* object, const QRectF& rect)
{
    const double d = 2 * cornerRadius(rect);
    object->graphics().beginFill(Palette::night, 0.0);
    object->graphics().drawRoundRect(rect.x(), rect.y(), rect.width(), rect.height(), d, d);
    object->graphics().endFill();
    object->graphicsChanged();
}

void addOnFrame(DisplayObject* object, DisplayObject* child, int frame)
{
    object->addChild(child);
    object->showOnlyOnFrame(child, frame);
}

TextFormat format(double size, const QColor& colour, bool bold, Qt::Alignment align)
{
    TextFormat f;
    f.size = size;
    f.colour = colour;
    f.bold = bold;
    f.align = align;
    return f;
}

namespace {
// The height is read from the field, so the format, the width and the text must be set before this
// is called; a later change of text could leave the field off centre.
void centreOn(TextField* field, const QPointF& centre, double width)
{
    field->setXY(centre.x() - width / 2, centre.y() - field->height() / 2);
}
}

// Makes a field of fixed width centred on a point. The alignment in the format then places the
// text within that width.
TextField* line(const QString& text, const TextFormat& format, double width, const QPointF& centre,
                const QString& name)
{
    auto* field = new TextField(name);
    field->setFormat(format);
    field->setFixedWidth(width);
    field->setText(text);
    centreOn(field, centre, width);
    return field;
}

// As line, but the text wraps at width, so the height that centreOn reads depends on how many
// lines the text takes.
TextField* paragraph(const QString& text, const TextFormat& format, double width, const QPointF& centre,
                     const QString& name)
{
    auto* field = new TextField(name);
    field->setFormat(format);
    field->setWrapWidth(width);
    field->setText(text);
    centreOn(field, centre, width);
    return field;
}

DisplayObject* picture(AssetLibrary& lib, const QString& file, const QSizeF& size, const QPointF& centre,
                       const QString& name)
{
    // The rectangle is centred on the object's own origin, so setXY places the middle of the
    // picture, and scaling it, as the stars of the results do, grows it from its middle.
    const QRectF rect(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    DisplayObject* object = lib.picture(file, rect, name);
    object->setXY(centre.x(), centre.y());
    return object;
}

namespace {
DisplayObject* buttonBase(const QString& name, const QSizeF& size, const ButtonStyle& style)
{
    auto* button = new DisplayObject(name);
    // Drawn around the origin, so a button's position is its centre and its content can be placed
    // from 0.
    drawPanel(button->graphics(), QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()),
              style.fill, 1.0, style.outline);
    button->graphicsChanged();
    return button;
}
}

DisplayObject* textButton(const QString& name, const QString& text, const QSizeF& size, const ButtonStyle& style,
                          double textSize)
{
    DisplayObject* button = buttonBase(name, size, style);
    // The text field is 16 narrower than the button, which leaves 8 free on each side. The empty
    // centre is the origin, the middle of the button.
    button->addChild(decoration(line(text, format(textSize, style.text), size.width() - 16, {})));
    return button;
}

DisplayObject* iconTextButton(AssetLibrary& lib, const QString& name, const QString& text, const QString& icon,
                              const QSizeF& size, const ButtonStyle& style, double textSize)
{
    DisplayObject* button = buttonBase(name, size, style);
    const double iconSide = textSize * 1.2;
    const double gap = 10;
    auto* label = new TextField();
    // No fixed width is set here: the label's own text width is needed to centre the icon and the
    // text as one group.
    label->setFormat(format(textSize, style.text, true, Qt::AlignLeft));
    label->setText(text);
    // With text size 30 the icon is 36 wide; with a gap of 10 and a text of 120, left is -83. The
    // icon is then centred at -65 and the text begins at -37.
    const double left = -(iconSide + gap + label->textWidth()) / 2;
    button->addChild(decoration(picture(lib, icon, {iconSide, iconSide}, {left + iconSide / 2, 0})));
    // The field starts one gutter further left, so that the text itself, not the field's edge,
    // falls at the computed place.
    label->setXY(left + iconSide + gap - TextField::gutter, -label->height() / 2);
    button->addChild(decoration(label));
    return button;
}

DisplayObject* roundIconButton(AssetLibrary& lib, const QString& name, const QString& icon, double diameter)
{
    auto* button = new DisplayObject(name);
    const double inset = outlineWidth / 2;
    button->graphics().lineStyle(outlineWidth, Palette::lilac);
    button->graphics().beginFill(Palette::deepPurple);
    // Drawn inside the diameter by half the outline on each side, as in drawPanel, so the finished
    // circle is no wider than asked.
    button->graphics().drawEllipse(-diameter / 2 + inset, -diameter / 2 + inset, diameter - 2 * inset,
                                   diameter - 2 * inset);
    button->graphics().endFill();
    button->graphicsChanged();
    const double glyph = diameter * 0.6;
    button->addChild(decoration(picture(lib, icon, {glyph, glyph})));
    // What a screen reader says of the picture; a button that means something else says so.
    static const QHash<QString, QString> spoken{{QStringLiteral("close"), QStringLiteral("Quitter")},
                                                {QStringLiteral("info"), QStringLiteral("Rappel")},
                                                {QStringLiteral("more-apps"), QStringLiteral("Autres logiciels libres")}};
    // An icon missing from the table gets an empty spoken text from value().
    setAccessible(button, AccessibleRole::Button, spoken.value(icon));
    return button;
}

DisplayObject* checkBox(AssetLibrary& lib, const QString& name, const QString& label, double width, double textSize)
{
    constexpr double side = 32;
    auto* box = new DisplayObject(name);
    // The box takes the tap as a whole, not its square, tick or label.
    box->setMouseChildren(false);
    DisplayObject* square = decoration(panel(QRectF(-side / 2, -side / 2, side, side), Palette::white));
    square->setName(QStringLiteral("fond"));
    box->addChild(square);
    box->addChild(decoration(picture(lib, QStringLiteral("check"), {24.7, 20}, {0, 0}, QStringLiteral("coche"))));
    // The origin is the middle of the square, so the label starts at 26. For a width of 300 it is
    // 258 wide and ends at 284, which is 300 from the square's left edge. The lower bound keeps a
    // narrow box from giving a negative width.
    const double labelLeft = side / 2 + 10, labelWidth = std::max(0.0, width - side - 10);
    box->addChild(decoration(line(label, format(textSize, Palette::white, true, Qt::AlignLeft), labelWidth,
                                  {labelLeft + labelWidth / 2, 0}, QStringLiteral("val"))));
    // Reaches 4 beyond the square and the label on every side, and covers the gap between them, so
    // a tap there counts too.
    addHitArea(box, QRectF(-side / 2 - 4, -side / 2 - 4, width + 8, side + 8));
    return box;
}

DisplayObject* legendItem(Cue cue, const QColor& colour, const QString& meaning, double left, double y, double width)
{
    auto* item = decoration(new DisplayObject());
    // The swatch spans 2 to 32 and the meaning starts at 44; its centre is given as 44 + width / 2
    // because line places a field by its middle.
    const QRectF swatch(2, -12, 30, 24);
    item->graphics().beginFill(colour, 0.3);
    item->graphics().drawRect(swatch.x(), swatch.y(), swatch.width(), swatch.height());
    item->graphics().endFill();
    drawCue(item->graphics(), swatch, cue, colour);
    item->graphicsChanged();
    item->addChild(decoration(line(meaning, format(22, Palette::paleLilac, true, Qt::AlignLeft), width,
                                   {44 + width / 2, 0})));
    item->setXY(left, y);
    return item;
}

void addCountRow(DisplayObject* root, const QString& name, const QString& label, const QColor& mark, double y,
                 double left, double width)
{
    // y is the middle of the row, so the swatch, the label and the count can share it.
    const QRectF row(left, y - 27, width, 54);
    root->addChild(decoration(panel(row, Palette::night, 0.35, false)));
    auto* swatch = decoration(panel(QRectF(-8, -8, 16, 16), mark, 1.0, false));
    swatch->setXY(row.left() + 24, y);
    root->addChild(swatch);
    // The label is 240 wide and starts 44 from the row's left edge, hence a centre at 44 + 120.
    root->addChild(decoration(line(label, format(26, Palette::paleLilac, true, Qt::AlignLeft), 240,
                                   {row.left() + 44 + 120, y})));
    // The count alone carries the name, by which its text is replaced later. It is 90 wide and
    // right-aligned, ending 16 before the row's edge, so numbers of different lengths line up on
    // their full stop.
    root->addChild(decoration(line(QStringLiteral("0."), format(34, Palette::white, true, Qt::AlignRight), 90,
                                   {row.right() - 16 - 45, y}, name)));
}

namespace {

// The five stars of a results panel, `fiveStars`: empty ones drawn, the earned ones `s1`..`s5`
// hidden until they pop in.
DisplayObject* fiveStars(AssetLibrary& lib)
{
    auto* stars = decoration(new DisplayObject(QStringLiteral("fiveStars")));
    constexpr double side = 47, step = 64;
    for (int k = 1; k <= 5; ++k) {
        // Centres the row on the third star: the five stand at -128, -64, 0, 64 and 128.
        const QPointF at(step * (k - 3), 0);
        stars->addChild(decoration(picture(lib, QStringLiteral("star-empty"), {side, side}, at)));
        // Added after the empty star at the same point, so it covers that one when it appears. The
        // names s1 to s5 follow the order in which the stars pop in.
        DisplayObject* star = decoration(picture(lib, QStringLiteral("star"), {side, side}, at, QStringLiteral("s%1").arg(k)));
        star->setAlpha(0);
        stars->addChild(star);
    }
    return stars;
}

}

void addScore(AssetLibrary& lib, DisplayObject* root, double x, double starsY, double scoreY, double labelY)
{
    DisplayObject* stars = fiveStars(lib);
    stars->setXY(x, starsY);
    root->addChild(stars);
    // Starts at "0 %", the value from which the count-up runs, and in the same form as the texts
    // that replace it.
    root->addChild(decoration(line(QStringLiteral("0 %"), format(64), 300, {x, scoreY}, QStringLiteral("scoreT"))));
    root->addChild(decoration(line(QStringLiteral("de réussite"), format(24, Palette::paleLilac), 300, {x, labelY})));
}

void addResultButtons(AssetLibrary& lib, DisplayObject* root, double y, double spread, double width)
{
    DisplayObject* quit = iconTextButton(lib, QStringLiteral("btQuitter"), QStringLiteral("Menu"), QStringLiteral("house"),
                                         {width, 76}, secondaryButton, 30);
    // The two buttons stand at equal distances on either side of x = 0, so root is expected to
    // have its origin in the middle.
    quit->setXY(-spread, y);
    root->addChild(quit);
    DisplayObject* replay = iconTextButton(lib, QStringLiteral("btRejouer"), QStringLiteral("Rejouer"),
                                           QStringLiteral("replay"), {width, 76}, primaryButton, 30);
    replay->setXY(spread, y);
    root->addChild(replay);
}

DisplayObject* levelClip(const QStringList& labels, double textSize, double width)
{
    auto* level = decoration(new DisplayObject(QStringLiteral("level")));
    level->setFrameCount(int(labels.size()));
    // Frames count from 1 and the list from 0, so frame n shows labels[n - 1].
    for (int n = 1; n <= labels.size(); ++n)
        addOnFrame(level, decoration(line(labels[n - 1], format(textSize), width, {0, 0})), n);
    return level;
}

void addCycleSlot(DisplayObject* bar, double centreX, double width)
{
    bar->addChild(decoration(line(QStringLiteral("Niveau"), format(21, Palette::paleLilac), width, {centreX, 27})));
    // Frame 1 shows "Cycle 3" and frame 2 "Cycle 4". The labels sit at the clip's origin, so
    // moving the clip under the caption places both.
    DisplayObject* level = levelClip({QStringLiteral("Cycle 3"), QStringLiteral("Cycle 4")}, 32, width);
    level->setXY(centreX, 66);
    bar->addChild(level);
}

}
