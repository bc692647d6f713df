#pragma once
// The one effect of a display object: its colour transform, drop shadow and glow, applied to
// the object and its children together. Filters work in device pixels, so a shadow keeps its
// size and direction on screen whatever the object's scale or rotation.
#include <QGraphicsEffect>
#include <QImage>

#include "platform/Filters.h"

class DisplayObject;

class ObjectEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit ObjectEffect(DisplayObject* owner);
    void setParams(const ColorTransform& ct, const FilterParams& shadow, const FilterParams& glow);
    QRectF boundingRectFor(const QRectF& sourceRect) const override;

    // The last filter image and what it was made from.
    struct FilterCache {
        quint64 key = 0;
        QImage image;
    };
    // The source with shadow, glow and colour transform, same size as the source (premultiplied).
    // `pixelScale` converts filter sizes to the image's pixels; caches let unchanged filters serve again.
    static QImage compose(const QImage& source, const ColorTransform& ct, const FilterParams& shadow,
                          const FilterParams& glow, double pixelScale = 1.0, FilterCache* shadowCache = nullptr,
                          FilterCache* glowCache = nullptr);

protected:
    void draw(QPainter* painter) override;

private:
    double paddingInPixels() const;
    DisplayObject* owner_;
    ColorTransform ct_;
    FilterParams shadow_, glow_;
    // Qt hands back the same cached source pixmap while nothing changed: reuse the composition.
    qint64 cachedSourceKey_ = 0;
    QImage cached_;
    FilterCache shadowCache_, glowCache_;
};
