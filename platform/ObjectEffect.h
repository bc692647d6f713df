// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one effect of a display object: its colour transform, drop shadow and glow, applied to
// the object and its children together. Filters work in device pixels, so a shadow keeps its
// size and direction on screen whatever the object's scale or rotation.
//
// The effect keeps its last picture of the object (filters, then the tinted object over them)
// and draws it again while only the object's position, opacity or what lies around it change.
// The picture is made again for a new scale or rotation, redone in part where the object's
// tree reports a change (a text, a child that moved), and its filters only when their
// parameters or the object's shape change. A still picture (a screenshot) is always made at
// the object's exact sub-pixel position; a window's frame may show the last picture moved by
// whole pixels, so that a sliding panel costs a copy rather than a blur a frame.
#include <QGraphicsEffect>
#include <QImage>
#include <QList>
#include <memory>

#include "platform/Filters.h"

class BackgroundJob;
class DisplayObject;

class ObjectEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit ObjectEffect(DisplayObject* owner);
    ~ObjectEffect() override;
    void setParams(const ColorTransform& ct, const FilterParams& shadow, const FilterParams& glow);
    QRectF boundingRectFor(const QRectF& sourceRect) const override;
    // Device pixels that the filters reach past the object on every side.
    int paddingInPixels() const;
    // What the object and its children draw changed within that rect (the object's coordinates).
    void invalidate(const QRectF& localRect);
    // Draws the object, its children and its filters with the painter's transform and opacity.
    // forWindow: the painter draws a frame of the window (see above).
    void paintObject(QPainter& painter, bool forWindow);
    // Makes the picture a window's frame would draw with this painter's transform, drawing
    // nothing: the object on this thread, its filters and tint on another, joined when the
    // picture is next drawn or changed.
    void prepareForWindow(QPainter& painter);

protected:
    void draw(QPainter* painter) override;

private:
    struct Picture {
        QImage filters;              // shadow and glow (null when neither is on)
        QImage composite;            // what is shown: the tinted object over its filters
        QImage outline;              // the object's own alpha, which the filters are made from
        QTransform toDevice;         // the object's transform to device pixels when it was made
        QRect deviceRect;            // where it stood then, device pixels
        QRectF source;               // the object's bounds it was made for, own coordinates
        double pixelScale = 1;
        bool valid = false;
    };
    struct Look { ColorTransform ct; FilterParams shadow, glow; };
    static double pixelScale(const QPainter& painter);
    QRectF sourceRect() const;
    bool bringUpToDate(QPainter& painter, bool forWindow, bool inBackground, QPoint& moved);
    void finishPending();
    bool filtersOn() const { return shadow_.enabled || glow_.enabled; }
    void remake(const QTransform& toDevice, const QRectF& source, double pixelScale, bool forWindow, bool inBackground);
    void refresh(bool forWindow, bool inBackground);
    // Draws again the part `area` of the picture (its pixels); with filters false the filters are
    // kept. inBackground: its filters and tint are left to a job (see prepareForWindow).
    void redraw(const QRect& area, bool withFilters, bool forWindow, bool inBackground);
    QImage paintPart(const QRect& part, bool forWindow) const;
    bool sameOutline(const QImage& object, const QPoint& at) const;
    void keepOutline(const QImage& object, const QPoint& at);
    // The picture's pixels over `changes` from the object drawn alone over `needed`.
    void compose(QImage object, const QRect& changes, const QRect& needed, bool withFilters, const Look& look);
    DisplayObject* owner_;
    ColorTransform ct_;
    FilterParams shadow_, glow_;
    Picture picture_;
    bool filtersStale_ = true;       // shadow or glow changed: every filter pixel is made again
    bool tintStale_ = true;          // the colour transform changed: the object is drawn again
    QList<QRectF> changed_;          // own coordinates, since the picture was last brought up to date
    std::unique_ptr<BackgroundJob> pending_;   // the picture's filters still being made
};
