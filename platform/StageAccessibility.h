// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stage as a screen reader sees it: the window's accessible children are the display
// objects that carry text or take taps, in reading order, each with its role, name, state and
// place on the screen; the keyboard's focus ring is the accessible focus. While one of these
// lives, Qt's accessibility asks it about the window showing its stage and about that stage's
// objects.
#include <QList>
#include <QObject>
#include <functional>

class DisplayObject;
class QGraphicsScene;
class KeyboardFocus;
class QAccessibleEvent;
class Stage;

class StageAccessibility : public QObject {
    Q_OBJECT
public:
    enum class Role { None, Button, CheckBox, RadioButton, StaticText, Word };

    StageAccessibility(Stage& stage, KeyboardFocus& focus, QObject* parent = nullptr);
    ~StageAccessibility() override;

    Stage& stage() const { return stage_; }
    KeyboardFocus& focus() const { return focus_; }
    // What is shown to a screen reader now, in reading order. An object read as a whole (a
    // button, a check box, a word) hides what it holds: its texts are its name.
    QList<DisplayObject*> exposed() const;
    Role roleOf(const DisplayObject* object) const;
    QString nameOf(const DisplayObject* object) const;
    bool takesTaps(const DisplayObject* object) const;
    // Takes taps but none reaches it now: switched off, or under a dialog.
    bool unavailable(const DisplayObject* object) const;
    void press(DisplayObject* object) const;   // a tap at its middle, through the real hit test
    // Another screen is shown: the window's children have changed, and a screen reader reads
    // them again.
    void screenChanged();

    // Where accessibility events go: Qt's accessibility, which passes them to the screen reader
    // when one listens (a test records them instead).
    void setEventSink(std::function<void(QAccessibleEvent*)> sink) { sink_ = std::move(sink); }

    // The one that serves the stage showing that object, or null.
    static StageAccessibility* serving(const DisplayObject* object);
    static StageAccessibility* serving(const QGraphicsScene* scene);

private:
    Stage& stage_;
    KeyboardFocus& focus_;
    std::function<void(QAccessibleEvent*)> sink_;
};
