// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ObjectEffect.h"

#include <QPaintDevice>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "platform/BackgroundJob.h"
#include "platform/DisplayObject.h"
#include "platform/FilterImage.h"
#include "platform/SubtreePainter.h"

namespace {
// Past this share of the picture, changed parts are drawn again as one.
constexpr double wholeRedrawShare = 0.4;
constexpr int maxChangedRects = 8;

bool sameFilter(const FilterParams& a, const FilterParams& b)
{
    return a.enabled == b.enabled && a.colour == b.colour && a.alpha == b.alpha && a.blurX == b.blurX
        && a.blurY == b.blurY && a.strength == b.strength && a.angle == b.angle && a.distance == b.distance;
}

bool sameColorTransform(const ColorTransform& a, const ColorTransform& b)
{
    return a.multiplier == b.multiplier && a.offsetR == b.offsetR && a.offsetG == b.offsetG && a.offsetB == b.offsetB;
}

// The painter's transform to the device's pixels, leaving out where the painter draws inside
// the window (Qt adds that offset itself).
QTransform toDevicePixels(const QPainter& painter, double pixelScale)
{
    return painter.combinedTransform() * QTransform::fromScale(pixelScale, pixelScale);
}

// Same scale, turn and shear: a picture made for one fits the other, moved.
bool sameLinearPart(const QTransform& a, const QTransform& b)
{
    return a.m11() == b.m11() && a.m12() == b.m12() && a.m21() == b.m21() && a.m22() == b.m22()
        && a.m13() == b.m13() && a.m23() == b.m23() && a.m33() == b.m33();
}

QPoint shadowShift(const FilterParams& shadow, double pixelScale)
{
    const double rad = qDegreesToRadians(shadow.angle);
    return QPoint(int(std::lround(std::cos(rad) * shadow.distance * pixelScale)),
                  int(std::lround(std::sin(rad) * shadow.distance * pixelScale)));
}

QRect grown(const QRect& r, int dx, int dy) { return r.adjusted(-dx, -dy, dx, dy); }

// In premultiplied form: c' = c * multiplier + offset * alpha.
void applyColorTransform(QImage& image, const ColorTransform& ct)
{
    if (ct.isIdentity())
        return;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            if (a == 0)
                continue;
            auto channel = [&](int c, double offset) {
                return std::clamp(int(std::lround(c * ct.multiplier + offset * a / 255.0)), 0, a);
            };
            line[x] = qRgba(channel(qRed(p), ct.offsetR), channel(qGreen(p), ct.offsetG),
                            channel(qBlue(p), ct.offsetB), a);
        }
    }
}

void clear(QImage& image, const QRect& area)
{
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(area, Qt::transparent);
}
}

ObjectEffect::ObjectEffect(DisplayObject* owner)
    : QGraphicsEffect(owner), owner_(owner)
{
}

ObjectEffect::~ObjectEffect() = default;   // joins a picture still being made

void ObjectEffect::setParams(const ColorTransform& ct, const FilterParams& shadow, const FilterParams& glow)
{
    if (!sameFilter(shadow, shadow_) || !sameFilter(glow, glow_))
        filtersStale_ = true;
    if (!sameColorTransform(ct, ct_))
        tintStale_ = true;
    ct_ = ct;
    shadow_ = shadow;
    glow_ = glow;
    updateBoundingRect();
    update();
}

void ObjectEffect::invalidate(const QRectF& localRect)
{
    if (!picture_.valid || localRect.isEmpty())
        return;
    changed_.append(localRect);
    if (changed_.size() > maxChangedRects) {
        QRectF all;
        for (const QRectF& r : changed_)
            all |= r;
        changed_ = {all};
    }
}

int ObjectEffect::paddingInPixels() const
{
    int pad = 0;
    for (const FilterParams* f : {&shadow_, &glow_}) {
        if (!f->enabled)
            continue;
        const BlurSize blur = BlurSize::of(*f, 1.0);
        pad = std::max(pad, std::max(blur.reachX(), blur.reachY()) + int(std::ceil(std::abs(f->distance))) + 2);
    }
    return pad;
}

// Qt hands this rect in device pixels while a view shows the scene and in the object's own
// units otherwise; the larger of the two paddings covers both.
QRectF ObjectEffect::boundingRectFor(const QRectF& sourceRect) const
{
    const double pad = paddingInPixels();
    if (pad <= 0)
        return sourceRect;
    const QTransform t = owner_->sceneTransform();
    const double scale = std::max(0.05, std::min(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22())));
    const double margin = std::max(pad, pad / scale);
    return sourceRect.adjusted(-margin, -margin, margin, margin);
}

QRectF ObjectEffect::sourceRect() const
{
    return owner_->boundingRect() | owner_->childrenBoundingRect();
}

void ObjectEffect::draw(QPainter* painter)
{
    paintObject(*painter, painter->device() && painter->device()->devType() == QInternal::Widget);
}

void ObjectEffect::paintObject(QPainter& painter, bool forWindow)
{
    QPoint moved;
    if (!bringUpToDate(painter, forWindow, false, moved))
        return;
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1.0 / pixelScale(painter), 1.0 / pixelScale(painter)));
    painter.drawImage(picture_.deviceRect.topLeft() + moved, picture_.composite);
    painter.restore();
}

void ObjectEffect::prepareForWindow(QPainter& painter)
{
    QPoint moved;
    bringUpToDate(painter, true, true, moved);
}

double ObjectEffect::pixelScale(const QPainter& painter)
{
    return painter.device() ? painter.device()->devicePixelRatio() : 1.0;
}

// The picture made or brought up to date for the painter's transform; `moved`: by how much to
// shift it. False when there is nothing to draw.
bool ObjectEffect::bringUpToDate(QPainter& painter, bool forWindow, bool inBackground, QPoint& moved)
{
    finishPending();
    const QRectF source = sourceRect();
    if (source.isEmpty())
        return false;
    const double scale = pixelScale(painter);
    const QTransform toDevice = toDevicePixels(painter, scale);
    bool reuse = picture_.valid && picture_.source == source && picture_.pixelScale == scale
        && sameLinearPart(toDevice, picture_.toDevice);
    moved = QPoint();
    if (reuse) {
        const QPointF delta(toDevice.dx() - picture_.toDevice.dx(), toDevice.dy() - picture_.toDevice.dy());
        moved = delta.toPoint();
        const bool wholePixels = std::abs(delta.x() - moved.x()) < 1e-6 && std::abs(delta.y() - moved.y()) < 1e-6;
        reuse = wholePixels || forWindow;
    }
    if (reuse) {
        refresh(forWindow, inBackground);
    } else {
        remake(toDevice, source, scale, forWindow, inBackground);
        moved = QPoint();
    }
    return true;
}

void ObjectEffect::finishPending()
{
    if (pending_) {
        pending_->join();
        pending_.reset();
    }
}

void ObjectEffect::remake(const QTransform& toDevice, const QRectF& source, double pixelScale, bool forWindow,
                          bool inBackground)
{
    const int pad = int(std::ceil(paddingInPixels() * pixelScale));
    const QRect deviceRect = toDevice.mapRect(source).toAlignedRect().adjusted(-pad, -pad, pad, pad);
    auto fit = [&deviceRect](QImage& image, bool wanted) {
        if (!wanted)
            image = QImage();
        else if (image.size() != deviceRect.size())
            image = QImage(deviceRect.size(), QImage::Format_ARGB32_Premultiplied);
    };
    fit(picture_.composite, true);
    fit(picture_.filters, filtersOn());
    picture_.toDevice = toDevice;
    picture_.deviceRect = deviceRect;
    picture_.source = source;
    picture_.pixelScale = pixelScale;
    picture_.valid = true;
    redraw(picture_.composite.rect(), true, forWindow, inBackground);
    changed_.clear();
    filtersStale_ = tintStale_ = false;
}

// Brings the picture up to date with what changed since it was made, drawing as little as it can.
void ObjectEffect::refresh(bool forWindow, bool inBackground)
{
    const QRect whole = picture_.composite.rect();
    if (filtersStale_ || (filtersOn() != !picture_.filters.isNull())) {
        remake(picture_.toDevice, picture_.source, picture_.pixelScale, forWindow, inBackground);
        return;
    }
    const QTransform toPicture = picture_.toDevice * QTransform::fromTranslate(-picture_.deviceRect.x(), -picture_.deviceRect.y());
    QList<QRect> areas;
    qint64 pixels = 0;
    for (const QRectF& r : std::as_const(changed_)) {
        // A pixel more each way for antialiased edges.
        const QRect area = toPicture.mapRect(r).toAlignedRect().adjusted(-1, -1, 1, 1) & whole;
        if (!area.isEmpty()) {
            areas.append(area);
            pixels += qint64(area.width()) * area.height();
        }
    }
    changed_.clear();
    if (tintStale_ || pixels > wholeRedrawShare * double(whole.width()) * whole.height()) {
        redraw(whole, !areas.isEmpty(), forWindow, false);
    } else {
        for (const QRect& area : std::as_const(areas))
            redraw(area, true, forWindow, false);
    }
    tintStale_ = false;
}

// The object and its children alone over `part` of the picture.
QImage ObjectEffect::paintPart(const QRect& part, bool forWindow) const
{
    QImage object(part.size(), QImage::Format_ARGB32_Premultiplied);
    object.fill(Qt::transparent);
    QPainter p(&object);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    const QPoint origin = picture_.deviceRect.topLeft() + part.topLeft();
    paintSubtree(p, owner_, picture_.toDevice * QTransform::fromTranslate(-origin.x(), -origin.y()), forWindow);
    return object;
}

bool ObjectEffect::sameOutline(const QImage& object, const QPoint& at) const
{
    if (picture_.outline.size() != picture_.composite.size())
        return false;
    for (int y = 0; y < object.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(object.constScanLine(y));
        const uchar* kept = picture_.outline.constScanLine(at.y() + y) + at.x();
        for (int x = 0; x < object.width(); ++x)
            if (qAlpha(line[x]) != kept[x])
                return false;
    }
    return true;
}

void ObjectEffect::keepOutline(const QImage& object, const QPoint& at)
{
    if (picture_.outline.size() != picture_.composite.size()) {
        picture_.outline = QImage(picture_.composite.size(), QImage::Format_Alpha8);
        picture_.outline.fill(0);
    }
    for (int y = 0; y < object.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(object.constScanLine(y));
        uchar* kept = picture_.outline.scanLine(at.y() + y) + at.x();
        for (int x = 0; x < object.width(); ++x)
            kept[x] = uchar(qAlpha(line[x]));
    }
}

void ObjectEffect::redraw(const QRect& area, bool withFilters, bool forWindow, bool inBackground)
{
    const QRect whole = picture_.composite.rect();
    const Look look{ct_, shadow_, glow_};
    // A change that keeps the object's outline there (a text or a star over an opaque panel)
    // keeps its shadow and glow: only the area is drawn again.
    if (withFilters && filtersOn() && area != whole) {
        QImage object = paintPart(area, forWindow);
        if (sameOutline(object, area.topLeft())) {
            compose(std::move(object), area, area, false, look);
            return;
        }
    }
    const double scale = picture_.pixelScale;
    const BlurSize shadowBlur = BlurSize::of(shadow_, scale), glowBlur = BlurSize::of(glow_, scale);
    const QPoint shift = shadow_.enabled ? shadowShift(shadow_, scale) : QPoint();
    // What changes: the area, its shadow (blurred, then moved) and its glow. What that depends on:
    // the object over all of it, and within a blur's reach of where the filters read it.
    QRect changes = area;
    QRect needed = area;
    if (withFilters && filtersOn()) {
        const bool blocks = (shadow_.enabled && shadowBlur.step > 1) || (glow_.enabled && glowBlur.step > 1);
        if (blocks) {
            changes = needed = whole;   // block blurs are laid from the picture's corner
        } else {
            if (shadow_.enabled)
                changes |= grown(area, shadowBlur.reachX(), shadowBlur.reachY()).translated(shift);
            if (glow_.enabled)
                changes |= grown(area, glowBlur.reachX(), glowBlur.reachY());
            changes &= whole;
            needed = changes;
            if (shadow_.enabled)
                needed |= grown(changes.translated(-shift), shadowBlur.reachX(), shadowBlur.reachY());
            if (glow_.enabled)
                needed |= grown(changes, glowBlur.reachX(), glowBlur.reachY());
            needed &= whole;
        }
    }
    QImage object = paintPart(needed, forWindow);
    if (filtersOn())
        keepOutline(object, needed.topLeft());
    if (!inBackground) {
        compose(std::move(object), changes, needed, withFilters, look);
        return;
    }
    // The filters and the tint are plain image work of copies of the effect's parameters; the
    // picture's images are the job's until it is joined.
    pending_ = std::make_unique<BackgroundJob>(
        [this, object = std::move(object), changes, needed, withFilters, look]() mutable {
            compose(std::move(object), changes, needed, withFilters, look);
        });
}

// Writes the picture's images only and reads nothing else of the effect, whose state may change meanwhile.
void ObjectEffect::compose(QImage object, const QRect& changes, const QRect& needed, bool withFilters, const Look& look)
{
    const QRect whole = picture_.composite.rect();
    const double scale = picture_.pixelScale;
    if (withFilters && (look.shadow.enabled || look.glow.enabled)) {
        clear(picture_.filters, changes);
        QPainter p(&picture_.filters);
        p.setClipRect(changes);
        const QPoint at = needed.topLeft();
        if (look.shadow.enabled) {
            const QPoint shift = shadowShift(look.shadow, scale);
            const QRect read = changes.translated(-shift) & whole;
            p.drawImage(read.topLeft() + shift, filterImage(object, read.translated(-at), look.shadow, scale));
        }
        if (look.glow.enabled)
            p.drawImage(changes.topLeft(), filterImage(object, changes.translated(-at), look.glow, scale));
    }
    applyColorTransform(object, look.ct);
    QPainter p(&picture_.composite);
    p.setClipRect(changes);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (picture_.filters.isNull())
        p.fillRect(changes, Qt::transparent);
    else
        p.drawImage(changes.topLeft(), picture_.filters, changes);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(needed.topLeft(), object);
}
