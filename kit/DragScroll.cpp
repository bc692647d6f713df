// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/DragScroll.h"

#include <QPainterPath>
#include <cmath>

#include "platform/Platform.h"

// Scrolls a clipped list by finger, wheel or call, and builds rows as they come into view. A press
// on the window starts a drag; its release may start a glide, which a clock tick carries on until
// its duration is out. Drag moves, glides, wheel turns and scrollTo all go through setOffset,
// which clamps offset_ and has layOut place the rows. A drag and a glide do not overlap: a press
// stops the glide, and a new one starts only after endDrag. Until show gives a window, presses and
// wheel turns do nothing.
ScrollWindow::ScrollWindow(const QString& name, const QSizeF& size, double corner)
    : DisplayObject(name), size_(size), corner_(corner)
{
    // The clip follows shape(), so rows are cut at the rounded corners too.
    setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    contentChanged();
}

QRectF ScrollWindow::ownContentRect() const
{
    return DisplayObject::ownContentRect() | QRectF(QPointF(0, 0), size_);
}

bool ScrollWindow::hitsOwnContent(const QPointF& stagePoint) const
{
    if (DisplayObject::hitsOwnContent(stagePoint))
        return true;
    // The gaps between rows and the empty space under a short list count as hits, so a drag can
    // start there; the cut-off corners do not.
    return isVisible() && effectiveOpacity() > 0 && shape().contains(stageToLocal(stagePoint));
}

QPainterPath ScrollWindow::shape() const
{
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), size_), corner_, corner_);
    return path;
}

// The press is heard from the stage: a window listening to it would be a button to the keyboard's
// ring and to a screen reader.
DragScroll::DragScroll(Platform& platform) : platform_(platform)
{
    pressListener_ = platform_.stage->onStage(PointerEventType::Press, [this](const PointerEvent& event) {
        if (window_ && event.target && (event.target == window_ || window_->isAncestorOf(event.target)))
            pressed(event);
    });
    wheel_ = QObject::connect(platform_.stage.get(), &Stage::wheelTurned,
                              [this](QPointF at, double notches) { wheelTurned(at, notches); });
}

DragScroll::~DragScroll()
{
    // The callbacks registered on the stage and the clock capture this, so each has to come off
    // before the object goes.
    QObject::disconnect(wheel_);
    platform_.stage->offStage(pressListener_);
    endDrag();
    stopGlide();
}

void DragScroll::show(ScrollWindow* window, int rowCount, double rowPitch, std::function<DisplayObject*(int)> buildRow)
{
    window_ = window;
    rowCount_ = std::max(0, rowCount);
    // At least 1, because layOut and rowsInView divide by the pitch.
    rowPitch_ = std::max(1.0, rowPitch);
    buildRow_ = std::move(buildRow);
    // The old rows are only forgotten here, not destroyed: they stay with the window they were
    // added to.
    shown_.clear();
    offset_ = std::clamp(offset_, 0.0, furthest());
    layOut();
}

double DragScroll::furthest() const
{
    return window_ ? furthestOffset(rowCount_ * rowPitch_, window_->size().height()) : 0;
}

void DragScroll::scrollTo(double offset)
{
    stopGlide();
    setOffset(offset);
}

void DragScroll::reveal(int row)
{
    if (!window_ || row < 0 || row >= rowCount_)
        return;
    stopGlide();
    // With a pitch of 40 and a window 100 high at offset 0, row 3 spans 120 to 160, so the offset
    // becomes 60. A row already whole in view moves nothing.
    const double top = row * rowPitch_;
    if (top < offset_)
        setOffset(top);
    else if (top + rowPitch_ > offset_ + window_->size().height())
        setOffset(top + rowPitch_ - window_->size().height());
}

int DragScroll::rowsInView() const
{
    return window_ ? std::max(1, int(window_->size().height() / rowPitch_)) : 1;
}

QList<DisplayObject*> DragScroll::rowsShown() const
{
    // A QHash keeps no order, so the row numbers are sorted to give the rows from top to bottom.
    QList<int> rows = shown_.keys();
    std::sort(rows.begin(), rows.end());
    QList<DisplayObject*> objects;
    for (int k : rows)
        if (DisplayObject* row = shown_[k].row)
            objects.append(row);
    return objects;
}

// A finger landing on a gliding list stops it there, and taps nothing.
void DragScroll::pressed(const PointerEvent& event)
{
    // A second finger is ignored while the first one holds the list.
    if (drag_)
        return;
    Stage& stage = *platform_.stage;
    if (glideTick_) {
        stopGlide();
        stage.cancelTap(event.touchId);
    }
    drag_.emplace(offset_, furthest(), fingerAt(event), platform_.clock->now());
    offsetAtPress_ = offset_;
    pointer_ = event.touchId;
    stageListeners_[0] = stage.onStage(PointerEventType::Move, [this](const PointerEvent& e) { moved(e); });
    stageListeners_[1] = stage.onStage(PointerEventType::Release, [this](const PointerEvent& e) { released(e); });
}

// Over the list itself: a panel over it takes the wheel.
void DragScroll::wheelTurned(const QPointF& stagePoint, double notches)
{
    const DisplayObject* hit = platform_.stage->hitTest(stagePoint);
    // A positive notch count lowers the offset, toward the top; a turn too small to round to one
    // row is ignored.
    const int rows = -int(std::lround(notches * ScrollMotion::wheelRows));
    if (!window_ || drag_ || !hit || !(hit == window_ || window_->isAncestorOf(hit)) || rows == 0)
        return;
    // At an end of the list the clamp leaves the offset as it was, and onSettled is not called.
    const double before = offset_;
    scrollTo(offset_ + rows * rowPitch_);
    if (offset_ != before && onSettled)
        onSettled();
}

void DragScroll::moved(const PointerEvent& event)
{
    if (!drag_ || event.touchId != pointer_)
        return;
    setOffset(drag_->moveTo(fingerAt(event), platform_.clock->now()));
    if (!drag_->isTap())
        platform_.stage->cancelTap(pointer_);
}

void DragScroll::released(const PointerEvent& event)
{
    if (!drag_ || event.touchId != pointer_)
        return;
    const Glide glide = drag_->release(fingerAt(event), platform_.clock->now());
    if (!drag_->isTap())
        platform_.stage->cancelTap(pointer_);
    // The glide and the tap test are taken before this, since endDrag discards drag_ and pointer_.
    endDrag();
    setOffset(glide.from);
    // With a glide, onSettled waits for its last tick; without one, it runs only if the list has
    // moved since the press.
    if (glide.duration > 0)
        startGlide(glide);
    else if (offset_ != offsetAtPress_ && onSettled)
        onSettled();
}

// In the window's own units, which the rows move by: a panel may be scaled or turned on the stage.
QPointF DragScroll::fingerAt(const PointerEvent& event) const
{
    return window_ ? window_->stageToLocal(event.stagePos) : event.stagePos;
}

void DragScroll::endDrag()
{
    for (int& id : stageListeners_) {
        if (id)
            platform_.stage->offStage(id);
        id = 0;
    }
    drag_.reset();
    pointer_ = -1;
}

void DragScroll::startGlide(const Glide& glide)
{
    glide_ = glide;
    glideElapsed_ = 0;
    glideTick_ = platform_.clock->addTick([this](double dt) {
        glideElapsed_ += dt;
        setOffset(glideOffsetAt(glide_, glideElapsed_));
        // The glide is stopped before onSettled runs, so a handler that scrolls finds none in
        // progress.
        if (glideElapsed_ >= glide_.duration) {
            stopGlide();
            if (onSettled)
                onSettled();
        }
    });
}

void DragScroll::stopGlide()
{
    if (glideTick_)
        platform_.clock->removeTick(glideTick_);
    glideTick_ = 0;
}

void DragScroll::setOffset(double offset)
{
    offset_ = std::clamp(offset, 0.0, furthest());
    layOut();
}

// The rows that reach into the window are there, in their places; the others are gone.
void DragScroll::layOut()
{
    if (!window_)
        return;
    const double height = window_->size().height();
    const int first = std::max(0, int(std::floor(offset_ / rowPitch_)));
    // With a pitch of 40, a height of 100 and an offset of 20, rows 0 to 2 are in view: row 3
    // starts exactly on the lower edge and is left out. An empty list gives -1, and no row is
    // built.
    const int last = std::min(rowCount_ - 1, int(std::ceil((offset_ + height) / rowPitch_)) - 1);
    for (auto it = shown_.begin(); it != shown_.end();) {
        // A row destroyed elsewhere leaves a null pointer; its entry is dropped so that the loop
        // below can build it again.
        if (it.key() < first || it.key() > last || !it->row) {
            if (it->row)
                it->row->destroy();
            it = shown_.erase(it);
        } else {
            ++it;
        }
    }
    for (int k = first; k <= last; ++k) {
        if (!shown_.contains(k)) {
            DisplayObject* row = buildRow_ ? buildRow_(k) : nullptr;
            // A row that could not be built leaves its place empty and is asked for again at the
            // next layout.
            if (!row)
                continue;
            window_->addChild(row);
            // The y the row was built with is kept as its base, and each position is worked out
            // from it afresh: base 5, row 3, pitch 40 and offset 60 give 65.
            shown_.insert(k, {row, row->y()});
        }
        const ShownRow& shown = shown_[k];
        shown.row->setY(shown.top + k * rowPitch_ - offset_);
    }
}
