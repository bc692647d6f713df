// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Tweens.h"

#include <QEasingCurve>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "platform/Clock.h"
#include "platform/DisplayObject.h"

namespace {
// Delays and durations are compared with sums of frame steps: allow for rounding.
constexpr double timeSlack = 1e-9;

// `t` is not clamped: a back ease that reaches 1.1 takes a move from 0 to 100 as far as 110 before
// it settles.
double mix(double from, double to, double t) { return from + (to - from) * t; }

// Width and height are set through the scale, so they share its slot for takeovers.
Prop slotOf(Prop prop)
{
    switch (prop) {
    case Prop::Width: return Prop::ScaleX;
    case Prop::Height: return Prop::ScaleY;
    default: return prop;
    }
}

double read(const DisplayObject& obj, Prop prop)
{
    switch (prop) {
    case Prop::X: return obj.x();
    case Prop::Y: return obj.y();
    case Prop::ScaleX: return obj.scaleX();
    case Prop::ScaleY: return obj.scaleY();
    case Prop::Alpha: return obj.alpha();
    case Prop::Rotation: return obj.rotationDeg();
    case Prop::Width: return obj.width();
    case Prop::Height: return obj.height();
    }
    return 0;
}

void write(DisplayObject& obj, Prop prop, double value)
{
    switch (prop) {
    case Prop::X: obj.setX(value); break;
    case Prop::Y: obj.setY(value); break;
    case Prop::ScaleX: obj.setScaleX(value); break;
    case Prop::ScaleY: obj.setScaleY(value); break;
    case Prop::Alpha: obj.setAlpha(value); break;
    case Prop::Rotation: obj.setRotationDeg(value); break;
    case Prop::Width: obj.setWidth(value); break;
    case Prop::Height: obj.setHeight(value); break;
    }
}

// A filter that is not on yet grows from the target's own look at alpha 0.
FilterParams filterStart(const FilterParams& current, const FilterParams& target)
{
    // A filter already on starts from its current values. Otherwise colour and the other settings
    // are the target's from the first frame and only alpha grows, so nothing slides in from
    // unrelated defaults.
    if (current.enabled)
        return current;
    FilterParams from = target;
    from.enabled = true;
    from.alpha = 0;
    return from;
}

struct Placement { double x, y, scaleX, scaleY; };

Placement placementOf(const DisplayObject& obj)
{
    return {obj.x(), obj.y(), obj.scaleX(), obj.scaleY()};
}

void place(Placement& at, Prop prop, double value)
{
    switch (prop) {
    case Prop::X: at.x = value; break;
    case Prop::Y: at.y = value; break;
    case Prop::ScaleX: at.scaleX = value; break;
    case Prop::ScaleY: at.scaleY = value; break;
    default: break;
    }
}

// The object's bounds on the window's device pixels, were it placed so (as DisplayObject sets
// its transform: scales, then its turn, then its position).
QRectF deviceRect(const DisplayObject& obj, const Placement& at, const QTransform& parentToDevice)
{
    // With a turn of 90° (c = 0, s = 1) the object's x axis, stretched by scaleX, runs down the
    // parent's y axis.
    const double rad = qDegreesToRadians(obj.rotationDeg());
    const double c = std::cos(rad), s = std::sin(rad);
    const QTransform toParent(at.scaleX * c, at.scaleX * s, -at.scaleY * s, at.scaleY * c, at.x, at.y);
    return (toParent * parentToDevice).mapRect(obj.contentBounds());
}

// How many device pixels the farthest edge of the object travels from `from` to `to` in the
// first window showing it; 0 when no window shows it.
double pixelTravel(const DisplayObject& obj, const Placement& from, const Placement& to)
{
    const QList<QGraphicsView*> views = obj.scene() ? obj.scene()->views() : QList<QGraphicsView*>();
    if (views.isEmpty())
        return 0;
    const QGraphicsView& view = *views.first();
    const QGraphicsItem* parent = obj.parentItem();
    // Steps are counted in physical pixels: on a screen with a ratio of 2, a move of 10 window
    // pixels counts as 20.
    const QTransform parentToDevice = (parent ? parent->sceneTransform() : QTransform()) * view.viewportTransform()
                                      * QTransform::fromScale(view.devicePixelRatioF(), view.devicePixelRatioF());
    const QRectF a = deviceRect(obj, from, parentToDevice), b = deviceRect(obj, to, parentToDevice);
    // The largest of the four counts, as a scaled object may keep one edge still: a bar shrinking
    // by 300 pixels toward its left edge travels 300, not 0.
    return std::max({std::abs(a.left() - b.left()), std::abs(a.right() - b.right()), std::abs(a.top() - b.top()),
                     std::abs(a.bottom() - b.bottom())});
}

QEasingCurve::Type curveOf(Ease ease)
{
    switch (ease) {
    case Ease::Linear: return QEasingCurve::Linear;
    case Ease::QuadIn: return QEasingCurve::InQuad;
    case Ease::QuadOut: return QEasingCurve::OutQuad;
    case Ease::QuadInOut: return QEasingCurve::InOutQuad;
    case Ease::BackIn: return QEasingCurve::InBack;
    case Ease::BackOut: return QEasingCurve::OutBack;
    }
    return QEasingCurve::Linear;
}
}

double applyEase(Ease ease, double t)
{
    // The back eases overshoot by Qt's default 1.70158, the classic tweening figure.
    return QEasingCurve(curveOf(ease)).valueForProgress(t);
}

Tween& Tween::to(Prop prop, double value)
{
    // Setting a property twice keeps one entry with the later target, so the two never write
    // against each other.
    for (NumberProp& n : numbers_)
        if (n.prop == prop) {
            n.to = value;
            return *this;
        }
    numbers_.push_back({prop, 0, value});
    return *this;
}

Tween& Tween::tint(const QColor& colour, double amount)
{
    ctTo_ = ColorTransform::tint(colour, amount);
    return *this;
}

Tween& Tween::colorTransform(const ColorTransform& ct)
{
    ctTo_ = ct;
    return *this;
}

Tween& Tween::shadow(const FilterParams& f)
{
    shadowTo_ = f;
    return *this;
}

Tween& Tween::glow(const FilterParams& f)
{
    glowTo_ = f;
    return *this;
}

bool Tween::live() const { return !killed_ && !finished_; }

bool Tween::onlyMovesOrScales() const
{
    // An update callback rules a tween out because it is due on every frame, and so do alpha, tint
    // and filters, which change the look without moving an edge.
    return !numbers_.empty() && !ctTo_ && !shadowTo_ && !glowTo_ && !onUpdate_
        && std::all_of(numbers_.begin(), numbers_.end(), [](const NumberProp& n) {
               return n.prop == Prop::X || n.prop == Prop::Y || n.prop == Prop::ScaleX || n.prop == Prop::ScaleY;
           });
}

bool Tween::drivesAnything() const
{
    return !numbers_.empty() || ctTo_ || shadowTo_ || glowTo_ || array_;
}

Tweens::Tweens(Clock& clock) : clock_(clock) {}

Tweens::~Tweens()
{
    // The tick's callback holds a pointer to this engine, so it must not outlive it.
    if (tickId_)
        clock_.removeTick(tickId_);
}

// The engine owns the tween and deletes it once it has ended, so the returned reference is for
// chaining at once, not for keeping. A duration of 0 or less jumps to the end values on the step
// that starts it.
Tween& Tweens::to(DisplayObject* target, double seconds)
{
    auto tween = std::make_unique<Tween>();
    tween->target_ = target;
    tween->key_ = target;
    tween->duration_ = std::max(0.0, seconds);
    return add(std::move(tween));
}

// The list is held by a plain pointer, unlike an object, whose deletion step() notices. It must
// outlive the tween, or be passed to kill() before it goes.
Tween& Tweens::toArray(QList<double>* list, const QList<double>& values, double seconds)
{
    auto tween = std::make_unique<Tween>();
    tween->onList_ = true;
    tween->array_ = list;
    tween->key_ = list;
    tween->arrayTo_ = values;
    tween->duration_ = std::max(0.0, seconds);
    return add(std::move(tween));
}

Tween& Tweens::add(std::unique_ptr<Tween> tween)
{
    tweens_.push_back(std::move(tween));
    // The engine ticks only while it has tweens, so an idle screen lets the clock rest.
    if (!tickId_)
        tickId_ = clock_.addTick([this](double dt) { step(dt); });
    return *tweens_.back();
}

void Tweens::kill(const void* targetOrList)
{
    // catchUp() comes before the mark, since it does nothing for a tween that is no longer live.
    // During a step the entries stay in place, because step() is still walking the vector by
    // index; it sweeps at its end.
    for (const auto& tween : tweens_)
        if (tween->key_ == targetOrList) {
            catchUp(*tween);
            tween->killed_ = true;
        }
    if (!stepping_)
        sweep();
}

void Tweens::killAll()
{
    for (const auto& tween : tweens_) {
        catchUp(*tween);
        tween->killed_ = true;
    }
    if (!stepping_)
        sweep();
}

bool Tweens::isTweening(const void* targetOrList) const
{
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [targetOrList](const auto& t) { return t->key_ == targetOrList && t->live(); });
}

int Tweens::running() const
{
    return int(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->live(); }));
}

// Callbacks may start or kill tweens: killed ones are only marked until the frame ends, and
// tweens started during the frame take their first step on the next one.
void Tweens::step(double dt)
{
    stepping_ = true;
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // The reference is to the tween itself, not to its slot, so it stays valid when a callback
        // adds tweens and the vector reallocates.
        Tween& t = *tweens_[i];
        if (!t.live())
            continue;
        if (!t.onList_ && !t.target_) {
            t.killed_ = true;                 // its object is gone: end without completion
            continue;
        }
        // Elapsed time includes the delay. With a delay of 0.5 and a duration of 2, an elapsed 1.5
        // gives (1.5 - 0.5) / 2 = 0.5. Time past the delay within the starting frame already
        // counts toward the motion.
        t.elapsed_ += dt;
        if (!t.started_) {
            if (t.elapsed_ + timeSlack < t.delay_)
                continue;
            start(t);
            if (!t.live())
                continue;
        }
        const double linear = t.duration_ > 0 ? (t.elapsed_ - t.delay_) / t.duration_ : 1.0;
        // The last frame uses a progress of exactly 1 and skips the pixel test, so the tween
        // reaches its end values whatever the frame steps were.
        const bool last = linear >= 1.0 - timeSlack;
        const double progress = applyEase(t.ease_, last ? 1.0 : std::max(0.0, linear));
        if (!last && !showsNewPixels(t, progress))
            continue;
        render(t, progress);
        if (t.onUpdate_) {
            // A copy is called, so a callback that sets another update function on its tween does
            // not destroy the one running.
            const auto update = t.onUpdate_;
            update();
        }
        // The update callback may have killed the tween, and then its completion must not run.
        if (last && t.live()) {
            // Marked before the callback, so inside it isTweening() no longer counts this tween,
            // and a new tween of the same object finds nothing here to take over.
            t.finished_ = true;
            if (t.onComplete_) {
                const auto complete = std::move(t.onComplete_);
                complete();
            }
        }
    }
    stepping_ = false;
    sweep();
}

void Tweens::start(Tween& t)
{
    t.started_ = true;
    if (t.onList_) {
        if (t.array_)
            t.arrayFrom_ = *t.array_;
    } else {
        const DisplayObject& obj = *t.target_;
        for (Tween::NumberProp& n : t.numbers_)
            n.from = read(obj, n.prop);
        t.ctFrom_ = obj.colorTransform();
        // Only linear motion in real time is thinned out; in the clock's other modes each step is
        // rendered.
        if (clock_.mode() == Clock::Mode::RealTime && t.ease_ == Ease::Linear && t.onlyMovesOrScales()) {
            Placement to = placementOf(obj);
            for (const Tween::NumberProp& n : t.numbers_)
                place(to, n.prop, n.to);
            // Rounded up, so a travel of 0.4 pixel gives one step and 300.2 gives 301. A travel of
            // 0, as when no window shows the object, turns the skipping off.
            t.pixelSteps_ = int(std::ceil(pixelTravel(obj, placementOf(obj), to)));
        }
        if (t.shadowTo_)
            t.shadowFrom_ = filterStart(obj.shadow(), *t.shadowTo_);
        if (t.glowTo_)
            t.glowFrom_ = filterStart(obj.glow(), *t.glowTo_);
    }
    // The takeover waits for the start rather than the call that made the tween, so an older tween
    // keeps running through the new one's delay.
    takeOver(t);
}

// The tween that starts now drives its properties alone: older running tweens of the same
// object let go of them, and one left with nothing to drive ends without its completion.
void Tweens::takeOver(const Tween& fresh)
{
    for (const auto& other : tweens_) {
        Tween& old = *other;
        // Tweens still in their delay are left alone: they take over in their turn when they
        // start.
        if (&old == &fresh || old.key_ != fresh.key_ || !old.started_ || !old.live())
            continue;
        // A tween made without properties, used as a timer for its callbacks, drove nothing to
        // begin with and must not be ended here.
        const bool drove = old.drivesAnything();
        if (fresh.onList_)
            old.array_ = nullptr;
        // Compared by slot, so a new width tween stops an old scaleX one. If the old tween also
        // moved y, it goes on with y alone and still completes.
        for (const Tween::NumberProp& n : fresh.numbers_)
            std::erase_if(old.numbers_, [&n](const Tween::NumberProp& o) { return slotOf(o.prop) == slotOf(n.prop); });
        if (fresh.ctTo_)
            old.ctTo_.reset();
        if (fresh.shadowTo_)
            old.shadowTo_.reset();
        if (fresh.glowTo_)
            old.glowTo_.reset();
        if (drove && !old.drivesAnything())
            old.killed_ = true;
    }
}

// The object's edges move in step with the eased progress: a new pixel every 1/pixelSteps_ of it.
bool Tweens::showsNewPixels(Tween& t, double progress)
{
    if (t.pixelSteps_ <= 0)
        return true;
    // With 40 steps, a progress of 0.024 gives 0.96, still step 0, and is skipped; 0.026 gives
    // 1.04, step 1, and is shown.
    const int step = int(std::floor(progress * t.pixelSteps_));
    if (step == t.shownStep_) {
        t.unshown_ = progress;
        return false;
    }
    t.shownStep_ = step;
    return true;
}

void Tweens::catchUp(Tween& t)
{
    // Draws the progress that the last skipped frame would have shown, so a killed tween leaves
    // its object where time had brought it.
    if (t.live() && t.unshown_)
        render(t, *t.unshown_);
}

void Tweens::render(Tween& t, double progress)
{
    t.unshown_.reset();
    if (t.onList_) {
        if (!t.array_)
            return;
        QList<double>& list = *t.array_;
        // The shortest length rules, which also covers a list resized while the tween runs: with 5
        // numbers and 3 targets, the last two stay untouched.
        const qsizetype n = std::min({list.size(), t.arrayFrom_.size(), t.arrayTo_.size()});
        for (qsizetype i = 0; i < n; ++i)
            list[i] = mix(t.arrayFrom_[i], t.arrayTo_[i], progress);
        return;
    }
    DisplayObject* obj = t.target_;
    if (!obj)
        return;
    // Each value is worked out from the start value, not from the previous frame, so rounding does
    // not build up and skipped frames cost no accuracy.
    for (const Tween::NumberProp& n : t.numbers_)
        write(*obj, n.prop, mix(n.from, n.to, progress));
    if (t.ctTo_)
        obj->setColorTransform(ColorTransform::lerp(t.ctFrom_, *t.ctTo_, progress));
    if (t.shadowTo_)
        obj->setShadow(FilterParams::lerp(t.shadowFrom_, *t.shadowTo_, progress));
    if (t.glowTo_)
        obj->setGlow(FilterParams::lerp(t.glowFrom_, *t.glowTo_, progress));
}

void Tweens::sweep()
{
    std::erase_if(tweens_, [](const auto& t) { return !t->live(); });
    // Clearing the id makes the next add() register a new tick.
    if (tweens_.empty() && tickId_) {
        clock_.removeTick(tickId_);
        tickId_ = 0;
    }
}
