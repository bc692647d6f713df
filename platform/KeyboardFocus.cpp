// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/KeyboardFocus.h"

#include <algorithm>
#include <functional>

#include "platform/Clock.h"
#include "platform/Stage.h"

namespace {
// Moves a ring over the objects that a tap would reach and taps the one it surrounds. The list of
// candidates is worked out afresh from the display tree at each key, so nothing has to be told
// when objects come, go or get covered. Focus and ring are both guarded pointers that read null
// once their object is gone, and placeRing brings the drawing in line with them after each focus
// change and on each rendered frame.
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
    // With heights 40 and 100 the limit is 20, so middles 15 apart share a row and middles 25
    // apart do not.
    return std::abs(a.center().y() - b.center().y()) < std::min(a.height(), b.height()) / 2;
}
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
        if (ring_)
            placeRing();
    });
}

KeyboardFocus::~KeyboardFocus()
{
    // The ring hangs in the stage's tree, not under this object, so it has to be taken away here.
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
                // The hit may be a child deep inside the object, such as its label, and still
                // counts for it.
                if (hit && isSelfOrAncestor(child, hit) && QRectF(0, 0, stage_.width(), stage_.height()).intersects(bounds))
                    found.append(child);
            }
            // Goes down even where the child itself takes no taps, as a plain container may hold
            // objects that do.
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
    sortInReadingOrder(found);
    return found;
}

void KeyboardFocus::move(Direction direction)
{
    const QList<DisplayObject*> list = candidates();
    if (list.isEmpty()) {
        hide();
        return;
    }
    // -1 also when the object in focus can no longer be tapped; any key then starts afresh at an
    // end of the list.
    const int at = focused_ ? int(list.indexOf(focused_.data())) : -1;
    if (at < 0) {
        focus(direction == Direction::Previous ? list.last() : list.first());
        return;
    }
    if (direction == Direction::Next || direction == Direction::Previous) {
        const int step = direction == Direction::Next ? 1 : -1;
        // Adding the size keeps the index from going negative: Previous from 0 among 5 gives (0 -
        // 1 + 5) % 5 = 4, the last.
        focus(list[(at + step + list.size()) % list.size()]);
        return;
    }
    // Arrows: the nearest object that way, lines of reading counted before distance across.
    const QPointF from = focused_->stageBounds().center();
    DisplayObject* best = nullptr;
    double bestScore = 0;
    for (DisplayObject* candidate : list) {
        if (candidate == focused_)
            continue;
        const QPointF to = candidate->stageBounds().center();
        const double dx = to.x() - from.x(), dy = to.y() - from.y();
        const bool ahead = (direction == Direction::Left && dx < -1) || (direction == Direction::Right && dx > 1)
            || (direction == Direction::Up && dy < -1) || (direction == Direction::Down && dy > 1);
        if (!ahead)
            continue;
        const bool across = direction == Direction::Left || direction == Direction::Right;
        const double along = across ? std::abs(dx) : std::abs(dy), aside = across ? std::abs(dy) : std::abs(dx);
        // Distance aside weighs three times. Going right, an object 200 away on the same line
        // scores 200 and beats one 80 away but 50 lower, which scores 230.
        const double score = along + 3 * aside;
        if (!best || score < bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    // With nothing that way the focus stays, though focusMoved is emitted again.
    focus(best ? best : focused_.data());
}

void KeyboardFocus::activate()
{
    // Checked again at the key press, since the object may have been hidden or covered since it
    // got the focus.
    if (focused_ && candidates().contains(focused_.data())) {
        const QPointF p = focused_->stageBounds().center();
        // The key's own tap is no touch: the ring stays for the next key.
        tapping_ = true;
        stage_.tap(p);
        tapping_ = false;
        // The tap's listeners may have moved, hidden or removed the object; the ring follows it or
        // is hidden.
        placeRing();
        return;
    }
    if (stage_.hasStageListener(PointerEventType::Tap))
        stage_.tap(QPointF(stage_.width() / 2, stage_.height() / 2));
}

void KeyboardFocus::hide()
{
    // Listeners run by activate() may end up here; without this check they would take the focus
    // away in the middle of the key's own tap.
    if (tapping_)
        return;
    focused_ = nullptr;
    if (ring_)
        ring_->destroy();
    // Cleared at once, so ringShown() is false from here on and the next focus() makes a new ring.
    ring_ = nullptr;
}

void KeyboardFocus::focus(DisplayObject* object)
{
    focused_ = object;
    emit focusMoved(object);
    if (!ring_) {
        ring_ = new DisplayObject(QStringLiteral("focusRing"));
        // The ring lies over its object and must not catch the tap meant for it.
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
        // Only hidden, not destroyed: it shows again once its object is seen.
        ring_->setVisible(false);
        return;
    }
    ring_->setVisible(true);
    // Repeated at each placing, as objects added later would otherwise cover the ring.
    ring_->bringToFront();
    const QRectF r = focused_->stageBounds().adjusted(-ringGap, -ringGap, ringGap, ringGap);
    // A quarter of the shorter side, at most 24. An object of 200 x 60 gives a ring of 212 x 72
    // and a radius of 18; drawRoundRect takes diameters, hence the doubling below.
    const double radius = std::min(24.0, std::min(r.width(), r.height()) / 4);
    Graphics& g = ring_->graphics();
    g.clear();
    g.lineStyle(ringWidth, ringColour_);
    g.drawRoundRect(r.x(), r.y(), r.width(), r.height(), 2 * radius, 2 * radius);
    ring_->graphicsChanged();
}
