// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/KeyboardFocus.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "platform/Clock.h"
#include "platform/Stage.h"

namespace {
constexpr double ringGap = 6, ringWidth = 4;

bool takesTaps(const DisplayObject* object)
{
    return object->hasListener(PointerEventType::Tap) || object->hasListener(PointerEventType::Press);
}

// Visible all the way up, and not faded out.
bool seen(const DisplayObject* object)
{
    for (const DisplayObject* o = object; o; o = o->parentObject())
        if (!o->isVisible() || o->opacity() <= 0.05)
            return false;
    return true;
}

bool isSelfOrAncestor(const DisplayObject* ancestor, const DisplayObject* object)
{
    for (const DisplayObject* o = object; o; o = o->parentObject())
        if (o == ancestor)
            return true;
    return false;
}

// Two objects stand on one line of reading when their middles are closer in height than half
// the smaller of them.
bool sameRow(const QRectF& a, const QRectF& b)
{
    return std::abs(a.center().y() - b.center().y()) < std::min(a.height(), b.height()) / 2;
}

// Lines of reading top to bottom, each left to right.
bool rowBefore(const QRectF& a, const QRectF& b)
{
    if (!sameRow(a, b))
        return a.center().y() < b.center().y();
    return a.center().x() < b.center().x();
}

const char* const columnsProperty = "focusReadsInColumns";

// The column containers holding the object, outermost first.
QList<const DisplayObject*> columnContainers(const DisplayObject* object)
{
    QList<const DisplayObject*> found;
    for (const DisplayObject* o = object->parentObject(); o; o = o->parentObject())
        if (o->property(columnsProperty).toBool())
            found.prepend(o);
    return found;
}

const DisplayObject* childHolding(const DisplayObject* container, const DisplayObject* object)
{
    const DisplayObject* o = object;
    while (o->parentObject() != container)
        o = o->parentObject();
    return o;
}

// Inside a column container: what stands across its middle above the columns, the left column
// top to bottom, the right one, then what stands across below.
bool columnBefore(const DisplayObject* container, const DisplayObject* a, const DisplayObject* b)
{
    const QRectF whole = container->stageBounds();
    auto place = [&whole](const DisplayObject* child) {
        const QRectF box = child->stageBounds();
        const bool across = std::abs(box.center().x() - whole.center().x()) < whole.width() / 6;
        const int phase = !across ? 1 : box.center().y() < whole.center().y() ? 0 : 2;
        const int column = across || box.center().x() < whole.center().x() ? 0 : 1;
        return std::make_tuple(phase, column, box.top());
    };
    const auto pa = place(a), pb = place(b);
    if (pa != pb)
        return pa < pb;
    return rowBefore(a->stageBounds(), b->stageBounds());
}
}

bool KeyboardFocus::readsBefore(const DisplayObject* a, const DisplayObject* b) const
{
    if (halvesSplit_) {
        auto half = [this](const DisplayObject* o) {
            const double middle = stage_.width() / 2, x = o->stageBounds().center().x();
            return x < middle - 1 ? 1 : x > middle + 1 ? 2 : 0;
        };
        if (half(a) != half(b))
            return half(a) < half(b);
    }
    const QList<const DisplayObject*> ca = columnContainers(a), cb = columnContainers(b);
    int level = 0;
    for (; level < ca.size() && level < cb.size() && ca[level] == cb[level]; ++level) {
        const DisplayObject *ga = childHolding(ca[level], a), *gb = childHolding(ca[level], b);
        if (ga != gb)
            return columnBefore(ca[level], ga, gb);
    }
    if (level == 0) {
        // Different units of reading: a container is read as one block among the rest.
        const QRectF ua = (ca.isEmpty() ? a : ca[0])->stageBounds(), ub = (cb.isEmpty() ? b : cb[0])->stageBounds();
        if (rowBefore(ua, ub) || rowBefore(ub, ua))
            return rowBefore(ua, ub);
    }
    return rowBefore(a->stageBounds(), b->stageBounds());
}

void KeyboardFocus::readInColumns(DisplayObject* container)
{
    if (container)
        container->setProperty(columnsProperty, true);
}

void sortInReadingOrder(QList<DisplayObject*>& objects)
{
    std::stable_sort(objects.begin(), objects.end(), [](DisplayObject* a, DisplayObject* b) {
        const QRectF ra = a->stageBounds(), rb = b->stageBounds();
        if (!sameRow(ra, rb))
            return ra.center().y() < rb.center().y();
        return ra.center().x() < rb.center().x();
    });
}

KeyboardFocus::KeyboardFocus(Stage& stage, Clock& clock, QObject* parent) : QObject(parent), stage_(stage)
{
    // The ring follows its object as it moves; frames run only while something moves.
    connect(&clock, &Clock::frameRendered, this, [this] {
        if (!ring_)
            return;
        if (!focused_ || !seen(focused_)) {
            // The object went away: the ring goes on to what followed it, once there is one.
            const QList<DisplayObject*> list = candidates();
            if (DisplayObject* next = successorOfLost(list)) {
                focus(next);
                rehomed_ = true;
                return;
            }
        }
        placeRing();
    });
}

KeyboardFocus::~KeyboardFocus()
{
    if (ring_)
        ring_->destroy();
}

QList<DisplayObject*> KeyboardFocus::candidates() const
{
    QList<DisplayObject*> found;
    std::function<void(DisplayObject*)> walk = [&](DisplayObject* object) {
        for (DisplayObject* child : object->children()) {
            if (child == ring_.data())
                continue;
            if (takesTaps(child) && seen(child)) {
                // Only what a tap at its middle would reach: nothing lies over it.
                const QRectF bounds = child->stageBounds();
                DisplayObject* hit = stage_.hitTest(bounds.center());
                if (hit && isSelfOrAncestor(child, hit) && QRectF(0, 0, stage_.width(), stage_.height()).intersects(bounds))
                    found.append(child);
            }
            walk(child);
        }
    };
    walk(stage_.root());
    // A parent that takes taps as a whole comes before what it holds; duplicates of a subtree
    // whose hit goes to the parent are dropped.
    found.erase(std::remove_if(found.begin(), found.end(),
                               [&](DisplayObject* o) {
                                   for (DisplayObject* p = o->parentObject(); p; p = p->parentObject())
                                       if (found.contains(p) && !p->mouseChildren())
                                           return true;
                                   return false;
                               }),
                found.end());
    std::stable_sort(found.begin(), found.end(),
                     [this](const DisplayObject* a, const DisplayObject* b) { return readsBefore(a, b); });
    return found;
}

void KeyboardFocus::move(Direction direction)
{
    const QList<DisplayObject*> list = candidates();
    if (list.isEmpty()) {
        hide();
        return;
    }
    const int at = focused_ ? int(list.indexOf(focused_.data())) : -1;
    if (at < 0) {
        DisplayObject* next = successorOfLost(list);
        focus(next ? next : direction == Direction::Previous ? list.last() : list.first());
        return;
    }
    if (direction == Direction::Next || direction == Direction::Previous) {
        const int step = direction == Direction::Next ? 1 : -1;
        focus(list[(at + step + list.size()) % list.size()]);
        return;
    }
    const QRectF from = focused_->stageBounds();
    const bool across = direction == Direction::Left || direction == Direction::Right;
    QList<DisplayObject*> ahead;
    for (DisplayObject* candidate : list) {
        const QPointF to = candidate->stageBounds().center();
        const double dx = to.x() - from.center().x(), dy = to.y() - from.center().y();
        const bool otherLine = !sameRow(from, candidate->stageBounds());
        if ((direction == Direction::Left && dx < -1) || (direction == Direction::Right && dx > 1)
            || (direction == Direction::Up && dy < -1 && otherLine) || (direction == Direction::Down && dy > 1 && otherLine))
            ahead.append(candidate);
    }
    auto along = [&](DisplayObject* o) {
        const QPointF d = o->stageBounds().center() - from.center();
        return across ? std::abs(d.x()) : std::abs(d.y());
    };
    auto aside = [&](DisplayObject* o) {
        const QPointF d = o->stageBounds().center() - from.center();
        return across ? std::abs(d.y()) : std::abs(d.x());
    };
    // The nearest that way, lines of reading counted before distance across.
    DisplayObject* best = nullptr;
    for (DisplayObject* candidate : ahead)
        if (!best || along(candidate) + 3 * aside(candidate) < along(best) + 3 * aside(best))
            best = candidate;
    if (!across) {
        // Up and down step to the next line when it is close (a sentence's lines), however short
        // it is, rather than to a longer one beyond it.
        DisplayObject* nearestLine = nullptr;
        for (DisplayObject* candidate : ahead)
            if (!nearestLine || along(candidate) < along(nearestLine))
                nearestLine = candidate;
        if (nearestLine && along(nearestLine) < 2 * std::max(from.height(), nearestLine->stageBounds().height())) {
            best = nearestLine;
            for (DisplayObject* candidate : ahead)
                if (sameRow(candidate->stageBounds(), nearestLine->stageBounds()) && aside(candidate) < aside(best))
                    best = candidate;
        }
    }
    focus(best ? best : focused_.data());
}

void KeyboardFocus::activate()
{
    // The ring went on by itself while the scene waits for a tap anywhere (a correction): the
    // key gives that tap, as it would have before the ring moved.
    if (rehomed_ && stage_.hasStageListener(PointerEventType::Tap)) {
        stage_.tap(QPointF(stage_.width() / 2, stage_.height() / 2));
        return;
    }
    if (focused_ && candidates().contains(focused_.data())) {
        const QPointer<DisplayObject> activated = focused_;
        const QPointF p = activated->stageBounds().center();
        // The tap is a pointer's as far as the stage knows; the ring is the keyboard's and stays.
        activating_ = true;
        stage_.tap(p);
        activating_ = false;
        const QList<DisplayObject*> list = candidates();
        if (focused_ && focused_ != activated && list.contains(focused_.data()))
            placeRing();   // the tap put the ring somewhere of its own (a list's first row)
        else if (activated && list.contains(activated.data()))
            focus(activated);
        else if (DisplayObject* next = successorOfLost(list)) {
            focus(next);
            rehomed_ = true;
        }
        else
            placeRing();
        return;
    }
    if (stage_.hasStageListener(PointerEventType::Tap))
        stage_.tap(QPointF(stage_.width() / 2, stage_.height() / 2));
}

// What followed the object in focus when the ring last moved, still there to take taps.
DisplayObject* KeyboardFocus::successorOfLost(const QList<DisplayObject*>& list) const
{
    if (!ring_ || list.isEmpty())
        return nullptr;
    const int lost = lastFocusIndex_;
    if (lost < 0)
        return nullptr;
    for (int i = lost + 1; i < lastOrder_.size(); ++i)
        if (lastOrder_[i] && list.contains(lastOrder_[i].data()))
            return lastOrder_[i];
    return list.first();
}

void KeyboardFocus::focusOn(DisplayObject* object)
{
    if (object)
        focus(object);
}

void KeyboardFocus::hide()
{
    if (activating_)
        return;
    focused_ = nullptr;
    lastOrder_.clear();
    lastFocusIndex_ = -1;
    if (ring_)
        ring_->destroy();
    ring_ = nullptr;
}

void KeyboardFocus::focus(DisplayObject* object)
{
    focused_ = object;
    rehomed_ = false;
    const QList<DisplayObject*> list = candidates();
    lastOrder_.clear();
    for (DisplayObject* o : list)
        lastOrder_.append(o);
    lastFocusIndex_ = int(list.indexOf(object));
    emit focusMoved(object);
    if (!ring_) {
        ring_ = new DisplayObject(QStringLiteral("focusRing"));
        ring_->setMouseEnabled(false);
        stage_.root()->addChild(ring_);
    }
    placeRing();
}

void KeyboardFocus::placeRing()
{
    if (!ring_)
        return;
    if (!focused_ || !seen(focused_)) {
        ring_->setVisible(false);
        return;
    }
    ring_->setVisible(true);
    ring_->bringToFront();
    const QRectF r = focused_->stageBounds().adjusted(-ringGap, -ringGap, ringGap, ringGap);
    const double radius = std::min(24.0, std::min(r.width(), r.height()) / 4);
    Graphics& g = ring_->graphics();
    g.clear();
    g.lineStyle(ringWidth, ringColour_);
    g.drawRoundRect(r.x(), r.y(), r.width(), r.height(), 2 * radius, 2 * radius);
    ring_->graphicsChanged();
}
