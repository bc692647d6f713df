// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lab's drop-down lists (frame pairs, substitutes): rows of Dosis text on a deep-purple
// body, opened just under a word block, kept inside the screen.
#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <functional>

class GameHost;
class DisplayObject;
class TextField;

struct DropdownRow {
    QString text;      // as shown
    QColor colour;
};

// A text field for a row: single line, sized from the left, inert, in the lists' style.
TextField* creationMotDP(GameHost& app, const QString& text);

// The list of these rows under the block, on top of everything; a tap on row i runs choose(i).
DisplayObject* openDropdown(GameHost& app, DisplayObject* bloc, const QList<DropdownRow>& rows,
                            std::function<void(int)> choose);

// Whether the stage point falls on what the object or its children draw.
bool drawnAt(const DisplayObject* object, const QPointF& stagePoint);
