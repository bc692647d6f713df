// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SubtreePainter.h"

#include <QGraphicsItem>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include "platform/DisplayObject.h"
#include "platform/ObjectEffect.h"

namespace {
// Below this the scene does not draw an object either.
bool transparent(double opacity) { return opacity < 0.001; }

// Sets the transform and opacity outright rather than multiplying them onto the painter's, because
// both arrive already accumulated from the top object down.
void paintOwnContent(QPainter& painter, QGraphicsItem* item, const QTransform& toDevice, double opacity)
{
    if (item->flags() & QGraphicsItem::ItemHasNoContents)
        return;
    QStyleOptionGraphicsItem option;
    // The whole bounding rectangle counts as exposed, so an item that limits its painting to the
    // exposed part still draws everything.
    option.exposedRect = item->boundingRect();
    painter.save();
    painter.setWorldTransform(toDevice);
    painter.setOpacity(opacity);
    item->paint(&painter, &option, nullptr);
    painter.restore();
}

void paintItem(QPainter& painter, QGraphicsItem* item, const QTransform& toDevice, double opacity, bool forWindow,
               bool isTop);

void paintChildren(QPainter& painter, QGraphicsItem* item, const QTransform& toDevice, double opacity,
                   bool forWindow, bool behind)
{
    for (QGraphicsItem* child : item->childItems()) {
        // paintItem() comes here twice per object, once for each value of `behind`, so every
        // visible child is drawn in exactly one of the passes. childItems() is already in stacking
        // order.
        if (bool(child->flags() & QGraphicsItem::ItemStacksBehindParent) != behind || !child->isVisible())
            continue;
        // A child at 0.5 under a parent at 0.5 is drawn at 0.25.
        const double childOpacity = opacity * child->opacity();
        if (!transparent(childOpacity))
            paintItem(painter, child, child->itemTransform(item) * toDevice, childOpacity, forWindow, false);
    }
}

void paintItem(QPainter& painter, QGraphicsItem* item, const QTransform& toDevice, double opacity, bool forWindow,
               bool isTop)
{
    // The top object is drawn without its own effect: the picture being made is the one that
    // effect works from. Objects further down do go through theirs.
    auto* effect = isTop ? nullptr : qobject_cast<ObjectEffect*>(item->graphicsEffect());
    if (effect && effect->isEnabled()) {
        painter.save();
        painter.setWorldTransform(toDevice);
        painter.setOpacity(opacity);
        effect->paintObject(painter, forWindow);
        painter.restore();
        return;
    }
    // As the scene does, an object that clips its children draws them inside its shape alone.
    const bool clips = item->flags() & QGraphicsItem::ItemClipsChildrenToShape;
    auto children = [&](bool behind) {
        // The clip is set after the transform, as the shape is in the object's own coordinates,
        // and is intersected so that a clipping ancestor still counts. Restoring afterwards keeps
        // it off the object's own content.
        if (clips) {
            painter.save();
            painter.setWorldTransform(toDevice);
            painter.setClipPath(item->shape(), Qt::IntersectClip);
        }
        paintChildren(painter, item, toDevice, opacity, forWindow, behind);
        if (clips)
            painter.restore();
    };
    children(true);
    paintOwnContent(painter, item, toDevice, opacity);
    children(false);
}
}

void paintSubtree(QPainter& painter, DisplayObject* object, const QTransform& toDevice, bool forWindow)
{
    paintItem(painter, object, toDevice, 1.0, forWindow, true);
}
