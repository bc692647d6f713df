// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing with the keyboard alone: Tab, Shift+Tab and the arrow keys move a focus ring over the
// objects that take taps now, in reading order; Space or Enter taps the one in focus through
// the real hit test. The ring shows only once a key has moved it, and goes at the next touch
// or click, so a pupil who only uses touch never sees it.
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
    void hide();
    DisplayObject* focused() const { return focused_; }
    bool ringShown() const { return ring_ != nullptr; }
    // The objects that a tap reaches now, in reading order: top to bottom, then left to right.
    QList<DisplayObject*> candidates() const;
    void setRingColour(const QColor& colour) { ringColour_ = colour; }
    // Puts the ring on that object: a screen built again gives the ring back to its new object.
    void focus(DisplayObject* object);

signals:
    void focusMoved(DisplayObject* object);   // the ring went onto it (a screen reader follows)

private:
    void placeRing();
    Stage& stage_;
    QPointer<DisplayObject> focused_;
    QPointer<DisplayObject> ring_;
    QColor ringColour_ = Qt::white;
    bool tapping_ = false;            // activate() is tapping the object in focus
};
