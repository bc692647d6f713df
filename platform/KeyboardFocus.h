// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing with the keyboard alone: Tab, Shift+Tab and the arrow keys move a focus ring over the
// objects that take taps now, in reading order; Space or Enter taps the one in focus through
// the real hit test, and the ring stays on it (or on what follows it, when it goes away). The
// ring shows only once a key has moved it, and goes at the next touch or click, so a pupil who
// only uses touch never sees it.
#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>

#include "platform/DisplayObject.h"

class Clock;
class Stage;

// Top to bottom, then left to right, as a pupil reads the screen.
void sortInReadingOrder(QList<DisplayObject*>& objects);

class KeyboardFocus : public QObject {
    Q_OBJECT
public:
    enum class Direction { Next, Previous, Left, Right, Up, Down };

    KeyboardFocus(Stage& stage, Clock& clock, QObject* parent = nullptr);
    ~KeyboardFocus() override;

    void move(Direction direction);
    // Taps the object in focus; with none, taps the middle of the scene when the scene waits
    // for a tap anywhere ("touch the screen to go on").
    void activate();
    // The ring goes (a touch or a click came); a tap made by activate() keeps it.
    void hide();
    // Puts the ring on an object that takes taps now (a list's row just opened, say).
    void focusOn(DisplayObject* object);
    DisplayObject* focused() const { return focused_; }
    bool activating() const { return activating_; }   // the tap under way is the keyboard's
    bool ringShown() const { return ring_ != nullptr; }
    // The objects that a tap reaches now, in reading order: top to bottom, then left to right;
    // what a column container holds is read column by column, and with the halves split the
    // left half is read whole before the right one.
    QList<DisplayObject*> candidates() const;
    void setRingColour(const QColor& colour) { ringColour_ = colour; }
    // Puts the ring on that object: a screen built again gives the ring back to its new object.
    void focus(DisplayObject* object);
    // The container's children (the boxes of an options panel, the check boxes of a box) are
    // read as columns: each column top to bottom, then the next; what stands across the middle
    // comes before or after them.
    static void readInColumns(DisplayObject* container);
    // Two players side by side: the left half of the stage, then the right.
    void setHalvesSplit(bool split) { halvesSplit_ = split; }

signals:
    void focusMoved(DisplayObject* object);   // the ring went onto it (a screen reader follows)

private:
    bool readsBefore(const DisplayObject* a, const DisplayObject* b) const;
    void placeRing();
    DisplayObject* successorOfLost(const QList<DisplayObject*>& list) const;
    Stage& stage_;
    QPointer<DisplayObject> focused_;
    QPointer<DisplayObject> ring_;
    // The order the ring was last moved in, to find what follows an object that went away.
    QList<QPointer<DisplayObject>> lastOrder_;
    int lastFocusIndex_ = -1;
    QColor ringColour_ = Qt::white;
    bool activating_ = false;
    bool rehomed_ = false;   // the ring went on to a successor by itself, not by a key
    bool halvesSplit_ = false;
};
