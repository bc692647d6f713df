// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tweens on the one clock: numeric properties, tint, filter parameters and lists of numbers,
// over a duration with an easing, an optional delay, update and completion callbacks.
// Start values are read when the tween starts (after its delay).
// In real time, an object shown in a window that a linear tween only moves or scales takes its
// new values on the frames where one of its edges reaches another pixel of the screen: a slow
// steady motion (a countdown's bar) repaints nothing on the frames in between, while an eased
// entrance keeps a picture a frame to its end. Its x, y and scales then read up to a pixel
// behind; killing the tween sets the values of its last frame.
#include <QList>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Filters.h"

class Clock;
class DisplayObject;

enum class Ease { QuadOut, Linear, BackOut, BackIn, QuadIn, QuadInOut };
double applyEase(Ease ease, double t);     // t in [0, 1]

enum class Prop { X, Y, ScaleX, ScaleY, Alpha, Rotation, Width, Height };

class Tween {
public:
    Tween& to(Prop prop, double value);
    Tween& x(double v) { return to(Prop::X, v); }
    Tween& y(double v) { return to(Prop::Y, v); }
    Tween& alpha(double v) { return to(Prop::Alpha, v); }
    Tween& scaleX(double v) { return to(Prop::ScaleX, v); }
    Tween& scaleY(double v) { return to(Prop::ScaleY, v); }
    Tween& scale(double v) { return to(Prop::ScaleX, v).to(Prop::ScaleY, v); }
    Tween& width(double v) { return to(Prop::Width, v); }
    Tween& height(double v) { return to(Prop::Height, v); }
    Tween& rotation(double v) { return to(Prop::Rotation, v); }
    Tween& tint(const QColor& colour, double amount = 1.0);
    Tween& colorTransform(const ColorTransform& ct);
    Tween& shadow(const FilterParams& f);     // from the current shadow (or the target at alpha 0)
    Tween& glow(const FilterParams& f);
    Tween& ease(Ease e) { ease_ = e; return *this; }
    Tween& delay(double seconds) { delay_ = seconds; return *this; }
    Tween& onUpdate(std::function<void()> f) { onUpdate_ = std::move(f); return *this; }
    Tween& onComplete(std::function<void()> f) { onComplete_ = std::move(f); return *this; }

private:
    friend class Tweens;
    struct NumberProp { Prop prop; double from = 0, to = 0; };
    bool live() const;
    bool onlyMovesOrScales() const;
    bool drivesAnything() const;
    QPointer<DisplayObject> target_;
    const void* key_ = nullptr;
    bool onList_ = false;                  // a list-of-numbers tween (no object)
    QList<double>* array_ = nullptr;       // for list-of-numbers tweens; null once taken over
    QList<double> arrayFrom_, arrayTo_;
    double duration_ = 0, delay_ = 0, elapsed_ = 0;
    bool started_ = false, finished_ = false, killed_ = false;
    Ease ease_ = Ease::QuadOut;
    std::vector<NumberProp> numbers_;
    std::optional<ColorTransform> ctTo_; ColorTransform ctFrom_;
    std::optional<FilterParams> shadowTo_; FilterParams shadowFrom_;
    std::optional<FilterParams> glowTo_; FilterParams glowFrom_;
    std::function<void()> onUpdate_, onComplete_;
    int pixelSteps_ = 0;                   // real time: pixels its edges travel (0: a frame each step)
    int shownStep_ = 0;
    std::optional<double> unshown_;        // the progress of a frame it skipped
};

class Tweens {
public:
    explicit Tweens(Clock& clock);
    ~Tweens();
    // A tween of the object; chain its properties: tweens.to(obj, 0.3).y(0).alpha(1).onComplete(...)
    Tween& to(DisplayObject* target, double seconds);
    // A tween of a list of numbers toward `values` (same length); key identifies it for kill().
    Tween& toArray(QList<double>* list, const QList<double>& values, double seconds);
    // Cancels the tweens of an object (or of a list); it stays where it is, no completion runs.
    void kill(const void* targetOrList);
    void killAll();
    bool isTweening(const void* targetOrList) const;
    int running() const;

private:
    Tween& add(std::unique_ptr<Tween> tween);
    void step(double dt);
    void start(Tween& t);
    void takeOver(const Tween& fresh);
    void render(Tween& t, double progress);
    bool showsNewPixels(Tween& t, double progress);
    void catchUp(Tween& t);
    void sweep();                           // forgets ended tweens; rests the tick when none is left
    Clock& clock_;
    int tickId_ = 0;
    bool stepping_ = false;
    std::vector<std::unique_ptr<Tween>> tweens_;
};
