// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the root asks of a game: its options panel set up, and its series started once its
// banks are in; and what the automation mode shows of it. A new game is one of these, in its own
// folder, and one row of the game table.
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

class DisplayObject;

class GameController {
public:
    virtual ~GameController() = default;
    virtual int game() const = 0;
    virtual void setOptions() = 0;              // setOptions1 .. setOptions5
    virtual void startSeries(bool duel) = 0;    // the hand-off once the banks are in
    // Escape or Ctrl+Q: the game's own panel or list on top closes first; true when one was open.
    virtual bool closeTopmost() { return false; }
    // A key the game handles itself before the focus ring (a move chosen with the arrows).
    virtual bool takeKey(int key) { Q_UNUSED(key) return false; }

    // What the automation mode shows of the game: its objects and lists of objects by field
    // name, and its fields' values.
    using NamedObjects = QList<QPair<QString, DisplayObject*>>;
    using NamedLists = QList<QPair<QString, QList<DisplayObject*>>>;
    virtual void addNamedObjects(NamedObjects& objects) const { Q_UNUSED(objects) }
    virtual void addNamedLists(NamedLists& lists) const { Q_UNUSED(lists) }
    virtual void addFields(QVariantMap& fields) const { Q_UNUSED(fields) }
};
