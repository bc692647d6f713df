// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stage: the scene of the display tree, its size, and the pointer input that reaches it.
// Input is fed in stage coordinates (by the window, a test or the automation mode) and
// delivered through real hit tests: the topmost object under the point takes it, unless an
// ancestor takes taps as a whole; then it bubbles up to the ancestors and to the stage.
#include <QGraphicsScene>
#include <QHash>
#include <QObject>
#include <functional>

#include "platform/DisplayObject.h"

class Stage : public QObject {
    Q_OBJECT
public:
    Stage(double width, double height, QObject* parent = nullptr);
    ~Stage() override;
    double width() const { return width_; }
    double height() const { return height_; }
    QGraphicsScene& scene() { return scene_; }
    DisplayObject* root() { return root_; }           // addChild here to show an object; last added is on top

    // Pointer input, stage coordinates. id 0 is the mouse; touch points are 1, 2, ...
    // A tap is a press and a release over the object that took the press (or one of its
    // children); it follows the release. Press, release, move and tap bubble from the target
    // up its ancestors, then reach the stage's listeners.
    void press(const QPointF& p, int id = 0);
    void move(const QPointF& p, int id = 0);           // a button or finger down: dragging
    void release(const QPointF& p, int id = 0);
    // The mouse moving with no button. Over and out go, without bubbling, to the nearest object
    // from the target up that listens to over or out, else to the target itself.
    void hover(const QPointF& p);
    void tap(const QPointF& p, int id = 0) { press(p, id); release(p, id); }
    // The pointer's release taps nothing (a list scrolled by it); said before or on its release.
    void cancelTap(int id);
    // The mouse wheel turned over p: notches away from the user are positive, one per click.
    void wheel(const QPointF& p, double notches) { emit wheelTurned(p, notches); }
    // Over and out sent to one object directly (the automation mode's over/out commands).
    void sendOver(DisplayObject* target);
    void sendOut(DisplayObject* target);

    // The object that a press at p would reach (after "taps as a whole"), or null for the bare stage.
    DisplayObject* hitTest(const QPointF& p) const;

    // Stage-wide listeners: tap anywhere, moves and releases (dragging). Returns an id.
    int onStage(PointerEventType type, std::function<void(const PointerEvent&)> handler);
    void offStage(int id);
    void offStage(PointerEventType type);
    bool hasStageListener(PointerEventType type) const;
    // A layer over everything (a help page): the stage's listeners set before it hear nothing
    // until it goes, so a tap that closes it does not also answer the screen below.
    void holdEarlierStageListeners() { heldBelow_ = nextStageId_; }
    void releaseStageListeners() { heldBelow_ = 0; }

    // Whether the hand cursor should show at p (the window sets its cursor from it).
    bool wantsHandCursor(const QPointF& p) const;

    QImage render() const;                              // the scene as shown, width x height

    // Makes, at the window's scale, the pictures that showing `object` needs (the shadows, glows
    // and tints of it and its children) once the current handler is done and before the next
    // frame, so that a motion starting with it does not stall on its first frame making them;
    // their blurs run on another thread meanwhile. Without a window it does nothing: still
    // pictures are made exactly when they are taken.
    void prepare(DisplayObject* object);

    // A key pressed while the scene has the keyboard (the window, or the automation mode).
    void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { emit keyPressed(qtKey, modifiers); }
    // A key let go (not the repeats of a key held down).
    void keyUp(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { emit keyReleased(qtKey, modifiers); }

signals:
    void keyPressed(int qtKey, Qt::KeyboardModifiers modifiers);
    void keyReleased(int qtKey, Qt::KeyboardModifiers modifiers);
    void pointerUsed();                                 // a press or a hover: touch and mouse are back
    void wheelTurned(QPointF p, double notches);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void deliver(PointerEventType type, DisplayObject* target, const QPointF& p, int id);
    void deliverToStage(const PointerEvent& event);
    void sendHover(PointerEventType type, DisplayObject* owner, const QPointF& p);
    DisplayObject* hoverOwner(DisplayObject* target) const;
    double width_, height_;
    mutable QGraphicsScene scene_;                     // drawing it for render() leaves it as it was
    DisplayObject* root_;
    struct Pressed { QPointer<DisplayObject> target; bool onObject = false; };
    QHash<int, Pressed> pressed_;                      // per pointer id: what the press hit
    QPointer<DisplayObject> hovered_;
    int nextStageId_ = 1;
    int heldBelow_ = 0;                                // listeners with a smaller id are held
    struct StageListener { int id; PointerEventType type; std::function<void(const PointerEvent&)> handler; };
    QList<StageListener> stageListeners_;
};
