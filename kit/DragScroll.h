// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list of rows of one height, seen through a window that clips them and scrolled by a finger
// or a mouse drag: the rows follow it pixel for pixel, glide on after a flick on the one clock,
// and stop on the list's ends. A press that stays within a tap's slop still taps the row under
// it; one that goes further never does. The mouse wheel over the list scrolls it three rows a
// notch, and its page buttons through scrollTo. Only the rows in view exist: the list builds each
// one as it comes in.
#include <QHash>
#include <QPointer>
#include <functional>
#include <optional>

#include "kit/logic/ScrollMotion.h"
#include "platform/DisplayObject.h"

struct Platform;

// The window a list's rows show through: a rectangle from (0, 0), its corners rounded as the
// panel holding it, that clips them, where a press anywhere starts a drag. What it draws itself
// (the list's panel) is not clipped.
class ScrollWindow : public DisplayObject {
    Q_OBJECT
public:
    ScrollWindow(const QString& name, const QSizeF& size, double corner = 0);
    QSizeF size() const { return size_; }
    bool hitsOwnContent(const QPointF& stagePoint) const override;
    QPainterPath shape() const override;

protected:
    QRectF ownContentRect() const override;

private:
    QSizeF size_;
    double corner_;
};

class DragScroll {
public:
    explicit DragScroll(Platform& platform);
    ~DragScroll();
    DragScroll(const DragScroll&) = delete;
    DragScroll& operator=(const DragScroll&) = delete;

    // The list built again: `window`, in its place, shows `rowCount` rows `rowPitch` apart.
    // buildRow(k) makes row k as if it stood first, unscrolled, and the scroller moves it down
    // to its place. The offset is kept from the list shown before, within the new one's ends.
    void show(ScrollWindow* window, int rowCount, double rowPitch, std::function<DisplayObject*(int row)> buildRow);
    // After a finger's drag, its glide or the wheel has moved the list and it is at rest (its
    // page buttons may answer otherwise now).
    std::function<void()> onSettled;

    double offset() const { return offset_; }
    double furthest() const;
    bool atTop() const { return offset_ <= 0; }
    bool atEnd() const { return offset_ >= furthest(); }
    // At once, without a glide (the page buttons, a new list).
    void scrollTo(double offset);
    // The least scroll that shows row k whole.
    void reveal(int row);
    int rowsInView() const;                 // the whole rows the window holds: a page
    QList<DisplayObject*> rowsShown() const; // top to bottom

private:
    void pressed(const PointerEvent& event);
    void wheelTurned(const QPointF& stagePoint, double notches);
    void moved(const PointerEvent& event);
    void released(const PointerEvent& event);
    QPointF fingerAt(const PointerEvent& event) const;
    void endDrag();
    void startGlide(const Glide& glide);
    void stopGlide();
    void setOffset(double offset);
    void layOut();
    Platform& platform_;
    QPointer<ScrollWindow> window_;
    int rowCount_ = 0;
    double rowPitch_ = 1;
    std::function<DisplayObject*(int)> buildRow_;
    struct ShownRow { QPointer<DisplayObject> row; double top = 0; };
    QHash<int, ShownRow> shown_;
    double offset_ = 0;
    // The finger (or mouse) on the list, while it is down.
    std::optional<FingerDrag> drag_;
    int pointer_ = -1;
    double offsetAtPress_ = 0;
    int pressListener_ = 0;
    QMetaObject::Connection wheel_;
    int stageListeners_[2] = {0, 0};   // the finger's moves and its release, while it is down
    int glideTick_ = 0;
    double glideElapsed_ = 0;
    Glide glide_;
};
