#include "platform/ObjectEffect.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <vector>

#include "platform/DisplayObject.h"

namespace {
// Box radius of one pass; three passes come close to a gaussian.
int boxRadius(double blur, double pixelScale) { return std::max(0, int(std::lround(blur * pixelScale / 2.0))); }

void boxBlurLine(float* data, int count, int stride, int radius, std::vector<float>& scratch)
{
    if (radius <= 0 || count <= 0)
        return;
    scratch.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        scratch[size_t(i)] = data[i * stride];
    const float norm = 1.0f / float(2 * radius + 1);
    float sum = 0;
    for (int i = 0; i <= std::min(radius, count - 1); ++i)
        sum += scratch[size_t(i)];
    for (int i = 0; i < count; ++i) {
        data[i * stride] = sum * norm;
        const int enter = i + radius + 1;
        const int leave = i - radius;
        if (enter < count)
            sum += scratch[size_t(enter)];
        if (leave >= 0)
            sum -= scratch[size_t(leave)];
    }
}

// The source's alpha, blurred, strengthened and painted in the filter's colour.
QImage filterImage(const QImage& source, const FilterParams& f, double pixelScale)
{
    const int w = source.width(), h = source.height();
    std::vector<float> alpha(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[size_t(y) * size_t(w) + size_t(x)] = float(qAlpha(line[x]));
    }
    const int rx = boxRadius(f.blurX, pixelScale), ry = boxRadius(f.blurY, pixelScale);
    std::vector<float> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            boxBlurLine(alpha.data() + size_t(y) * size_t(w), w, 1, rx, scratch);
        for (int x = 0; x < w; ++x)
            boxBlurLine(alpha.data() + x, h, w, ry, scratch);
    }
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    const double filterAlpha = std::clamp(f.alpha, 0.0, 1.0) * f.colour.alphaF();
    const int r = f.colour.red(), g = f.colour.green(), b = f.colour.blue();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double a = std::clamp(double(alpha[size_t(y) * size_t(w) + size_t(x)]) * f.strength, 0.0, 255.0) * filterAlpha;
            const int ai = int(std::lround(a));
            line[x] = qRgba(r * ai / 255, g * ai / 255, b * ai / 255, ai);
        }
    }
    return out;
}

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
}

ObjectEffect::ObjectEffect(DisplayObject* owner)
    : QGraphicsEffect(owner), owner_(owner)
{
}

void ObjectEffect::setParams(const ColorTransform& ct, const FilterParams& shadow, const FilterParams& glow)
{
    ct_ = ct;
    shadow_ = shadow;
    glow_ = glow;
    cachedSourceKey_ = 0;
    updateBoundingRect();
    update();
}

double ObjectEffect::paddingInPixels() const
{
    double pad = 0;
    for (const FilterParams* f : {&shadow_, &glow_}) {
        if (!f->enabled)
            continue;
        const double blur = 3.0 * std::max(boxRadius(f->blurX, 1.0), boxRadius(f->blurY, 1.0));
        pad = std::max(pad, blur + std::abs(f->distance) + 2.0);
    }
    return pad;
}

QRectF ObjectEffect::boundingRectFor(const QRectF& sourceRect) const
{
    const double pad = paddingInPixels();
    if (pad <= 0)
        return sourceRect;
    // The padding is in pixels; in local units it grows as the object is drawn smaller.
    const QTransform t = owner_->sceneTransform();
    const double scale = std::max(0.05, std::min(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22())));
    const double local = pad / scale;
    return sourceRect.adjusted(-local, -local, local, local);
}

QImage ObjectEffect::compose(const QImage& source, const ColorTransform& ct, const FilterParams& shadow,
                             const FilterParams& glow, double pixelScale)
{
    QImage src = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(src.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    if (shadow.enabled) {
        const double rad = qDegreesToRadians(shadow.angle);
        const QPoint shift(int(std::lround(std::cos(rad) * shadow.distance * pixelScale)),
                           int(std::lround(std::sin(rad) * shadow.distance * pixelScale)));
        p.drawImage(shift, filterImage(src, shadow, pixelScale));
    }
    if (glow.enabled)
        p.drawImage(QPoint(0, 0), filterImage(src, glow, pixelScale));
    applyColorTransform(src, ct);
    p.drawImage(QPoint(0, 0), src);
    p.end();
    return out;
}

void ObjectEffect::draw(QPainter* painter)
{
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (source.isNull())
        return;
    if (source.cacheKey() != cachedSourceKey_ || cached_.isNull()) {
        const double dpr = source.devicePixelRatio();
        QImage image = source.toImage();
        image.setDevicePixelRatio(1.0);
        cached_ = compose(image, ct_, shadow_, glow_, dpr);
        cached_.setDevicePixelRatio(dpr);
        cachedSourceKey_ = source.cacheKey();
    }
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawImage(offset, cached_);
    painter->restore();
}
