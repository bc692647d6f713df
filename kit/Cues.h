// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a corrected word shows besides its colour, so that the correction reads for a pupil who
// does not tell red from green, and in grey: a solid frame for a word found, a dashed frame for a
// word missed, a cross in the corner for a word wrongly chosen; under a quiz's group, a solid
// line after a right answer and a dashed one otherwise. The correction panels' legends draw the
// same marks beside their colours.
#include <QColor>
#include <QRectF>

class Graphics;

enum class Cue { Found, Missed, Wrong };

// The mark of that state around `rect`, in that colour.
void drawCue(Graphics& g, const QRectF& rect, Cue cue, const QColor& colour);
// A line under `rect`, solid or dashed.
void drawUnderline(Graphics& g, const QRectF& rect, bool solid, const QColor& colour);
