// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws a display object and everything under it onto a painter of our own (the picture an
// effect keeps), as the scene draws it: stacking order, hidden and transparent objects left
// out, opacity multiplied down the tree, an object with an effect drawn through its effect.
// The object's own opacity is not applied: whoever shows the picture applies it.
#include <QTransform>

class DisplayObject;
class QPainter;

// `toDevice` maps the object's coordinates to the painter's pixels. `forWindow`: the picture
// is for a frame of the window, where an effect inside may show its last picture of an object
// moved by a fraction of a pixel (see ObjectEffect).
void paintSubtree(QPainter& painter, DisplayObject* object, const QTransform& toDevice, bool forWindow);
