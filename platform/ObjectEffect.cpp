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

// The alpha channel as floats, averaged over k x k blocks (k = 1 keeps every pixel).
std::vector<float> alphaPlane(const QImage& source, int k, int& w, int& h)
{
    w = (source.width() + k - 1) / k;
    h = (source.height() + k - 1) / k;
    std::vector<float> alpha(size_t(w) * size_t(h), 0.0f);
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        float* row = alpha.data() + size_t(y / k) * size_t(w);
        for (int x = 0; x < source.width(); ++x)
            row[x / k] += float(qAlpha(line[x]));
    }
    if (k > 1)
        for (float& a : alpha)
            a /= float(k * k);
    return alpha;
}

// Bilinear read of a plane of w x h at (fx, fy) in plane units.
float sample(const std::vector<float>& plane, int w, int h, float fx, float fy)
{
    fx = std::clamp(fx, 0.0f, float(w - 1));
    fy = std::clamp(fy, 0.0f, float(h - 1));
    const int x0 = int(fx), y0 = int(fy);
    const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
    const float tx = fx - float(x0), ty = fy - float(y0);
    const float top = plane[size_t(y0) * size_t(w) + size_t(x0)] * (1 - tx) + plane[size_t(y0) * size_t(w) + size_t(x1)] * tx;
    const float bottom = plane[size_t(y1) * size_t(w) + size_t(x0)] * (1 - tx) + plane[size_t(y1) * size_t(w) + size_t(x1)] * tx;
    return top * (1 - ty) + bottom * ty;
}

// The source's alpha, blurred, strengthened and painted in the filter's colour. A wide blur
// is worked out on a plane a few times smaller and read back smoothly: a blur that wide
// holds no detail that the smaller plane would lose.
QImage filterImage(const QImage& source, const FilterParams& f, double pixelScale)
{
    const int rx = boxRadius(f.blurX, pixelScale), ry = boxRadius(f.blurY, pixelScale);
    const int k = std::clamp(std::min(rx, ry) / 3, 1, 4);
    int w = 0, h = 0;
    std::vector<float> alpha = alphaPlane(source, k, w, h);
    const int prx = rx > 0 ? std::max(1, int(std::lround(double(rx) / k))) : 0;
    const int pry = ry > 0 ? std::max(1, int(std::lround(double(ry) / k))) : 0;
    std::vector<float> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            boxBlurLine(alpha.data() + size_t(y) * size_t(w), w, 1, prx, scratch);
        for (int x = 0; x < w; ++x)
            boxBlurLine(alpha.data() + x, h, w, pry, scratch);
    }
    QImage out(source.size(), QImage::Format_ARGB32_Premultiplied);
    const double filterAlpha = std::clamp(f.alpha, 0.0, 1.0) * f.colour.alphaF();
    const int r = f.colour.red(), g = f.colour.green(), b = f.colour.blue();
    const float step = 1.0f / float(k), shift = 0.5f / float(k) - 0.5f;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const float blurred = k == 1 ? alpha[size_t(y) * size_t(w) + size_t(x)]
                                         : sample(alpha, w, h, float(x) * step + shift, float(y) * step + shift);
            const double a = std::clamp(double(blurred) * f.strength, 0.0, 255.0) * filterAlpha;
            const int ai = int(std::lround(a));
            line[x] = qRgba(r * ai / 255, g * ai / 255, b * ai / 255, ai);
        }
    }
    return out;
}

// A filter image depends only on the source's alpha and the filter: while both stay the
// same (a text changing on an opaque panel, say), the last one serves again.
QImage cachedFilterImage(const QImage& source, const FilterParams& f, double pixelScale, ObjectEffect::FilterCache* cache)
{
    if (!cache)
        return filterImage(source, f, pixelScale);
    quint64 key = 1469598103934665603ULL;
    auto mix = [&key](quint64 v) { key = (key ^ v) * 1099511628211ULL; };
    mix(quint64(source.width()));
    mix(quint64(source.height()));
    for (double v : {f.blurX, f.blurY, f.strength, f.alpha, pixelScale})
        mix(quint64(std::llround(v * 1000.0)));
    mix(quint64(f.colour.rgba()));
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x)
            mix(quint64(qAlpha(line[x])));
    }
    if (cache->image.isNull() || cache->key != key) {
        cache->image = filterImage(source, f, pixelScale);
        cache->key = key;
    }
    return cache->image;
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
                             const FilterParams& glow, double pixelScale, FilterCache* shadowCache,
                             FilterCache* glowCache)
{
    QImage src = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(src.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    if (shadow.enabled) {
        const double rad = qDegreesToRadians(shadow.angle);
        const QPoint shift(int(std::lround(std::cos(rad) * shadow.distance * pixelScale)),
                           int(std::lround(std::sin(rad) * shadow.distance * pixelScale)));
        p.drawImage(shift, cachedFilterImage(src, shadow, pixelScale, shadowCache));
    }
    if (glow.enabled)
        p.drawImage(QPoint(0, 0), cachedFilterImage(src, glow, pixelScale, glowCache));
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
        cached_ = compose(image, ct_, shadow_, glow_, dpr, &shadowCache_, &glowCache_);
        cached_.setDevicePixelRatio(dpr);
        cachedSourceKey_ = source.cacheKey();
    }
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->drawImage(offset, cached_);
    painter->restore();
}
