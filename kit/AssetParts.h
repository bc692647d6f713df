// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing pieces shared by the asset builders: panels with their lilac outline,
// text fields placed by their centre, buttons with a label, round icon buttons and pictures.
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include "kit/Cues.h"
#include "kit/Look.h"
#include "platform/TextField.h"

class AssetLibrary;
class DisplayObject;
class Graphics;

// What stands for each game on its menu button and its title band (games 1 to 5).
struct GameArt {
    QString title;
    QString picture;
    QColor accent;
};
const GameArt& gameArt(int game);

namespace AssetParts {

constexpr double outlineWidth = 2.0;

// Corner radius of a rounded rectangle: about an eighth of its short side, 40 at most.
double cornerRadius(const QRectF& rect);

// A rounded rectangle whose lilac outline lies inside rect, so rect is exactly its size.
void drawPanel(Graphics& g, const QRectF& rect, const QColor& fill = Palette::deepPurple, double fillAlpha = 1.0,
               bool outline = true);
// An object that is only that panel (an asset's backdrop, a pill behind a text).
DisplayObject* panel(const QRectF& rect, const QColor& fill = Palette::deepPurple, double fillAlpha = 1.0,
                     bool outline = true);

// Gives an asset its native size: a blank rectangle that takes no taps. The code measures
// assets by their bounds, so assets whose drawing is smaller than their native size need it.
void setExtent(DisplayObject* root, const QRectF& rect);

// Makes the whole of rect take taps for object while drawing nothing, so a button whose
// drawing has gaps (a ring and its label) answers anywhere inside its area.
void addHitArea(DisplayObject* object, const QRectF& rect);

// Adds child to object, shown only while object is on that frame.
void addOnFrame(DisplayObject* object, DisplayObject* child, int frame);

// Labels and decoration take no taps, so they never steal a tap from a button.
template <class T>
T* decoration(T* object)
{
    object->setMouseEnabled(false);
    return object;
}

TextFormat format(double size, const QColor& colour = Palette::white, bool bold = true,
                  Qt::Alignment align = Qt::AlignHCenter);
// A one-line text field of fixed width whose box is centred on centre.
TextField* line(const QString& text, const TextFormat& format, double width, const QPointF& centre,
                const QString& name = {});
// A text wrapped at words inside width, its box centred on centre.
TextField* paragraph(const QString& text, const TextFormat& format, double width, const QPointF& centre,
                     const QString& name = {});

// A picture from assets/pictures, of the given size, centred on centre.
DisplayObject* picture(AssetLibrary& lib, const QString& file, const QSizeF& size, const QPointF& centre = {},
                       const QString& name = {});

struct ButtonStyle {
    QColor fill;
    QColor text;
    bool outline;
};
inline const ButtonStyle primaryButton{Palette::green, Palette::night, false};
inline const ButtonStyle secondaryButton{Palette::violet, Palette::white, true};
inline const ButtonStyle dangerButton{Palette::red, Palette::white, false};

// A rounded button centred on its origin with a centred label; with an icon, the icon
// stands left of the label and the pair is centred.
DisplayObject* textButton(const QString& name, const QString& text, const QSizeF& size, const ButtonStyle& style,
                          double textSize);
DisplayObject* iconTextButton(AssetLibrary& lib, const QString& name, const QString& text, const QString& icon,
                              const QSizeF& size, const ButtonStyle& style, double textSize);
// A category check box named `name`, its origin at the centre of its square: the square `fond`
// (white, the code tints it), the tick `coche` over it and the label `val` on its right, `width`
// wide in all. It takes taps as a whole.
DisplayObject* checkBox(AssetLibrary& lib, const QString& name, const QString& label, double width,
                        double textSize = 22);

// One entry of a correction's legend: the mark of a state (as the corrected words show it) in
// its colour, and what it means, `width` wide, standing from `left` with its middle at `y`.
DisplayObject* legendItem(Cue cue, const QColor& colour, const QString& meaning, double left, double y,
                          double width = 150);

// The level an information bar shows: `level`, one label a frame, centred on its origin.
DisplayObject* levelClip(const QStringList& labels, double textSize, double width);
// The slot of a bar 100 high showing the banks' level, Cycle 3 or Cycle 4, under its caption.
void addCycleSlot(DisplayObject* bar, double centreX, double width);

// A round deep-purple button with a white glyph in its middle (about, more apps, close).
DisplayObject* roundIconButton(AssetLibrary& lib, const QString& name, const QString& icon, double diameter);

// A count on a results panel: its label drawn on the panel, its number in the text `name`, a row
// `width` wide standing from `left` with its middle at `y`.
void addCountRow(DisplayObject* root, const QString& name, const QString& label, const QColor& mark, double y,
                 double left = -400, double width = 380);

// A results panel's score: its stars above, the rate `scoreT` and "de réussite" under it, at `x`.
void addScore(AssetLibrary& lib, DisplayObject* root, double x, double starsY, double scoreY, double labelY);

// A results panel's "Menu" (`btQuitter`) and "Rejouer" (`btRejouer`) buttons, `width` wide, at `y`,
// `spread` either side of the middle.
void addResultButtons(AssetLibrary& lib, DisplayObject* root, double y, double spread = 150, double width = 250);

}
