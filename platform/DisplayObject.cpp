// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DisplayObject.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "platform/ObjectEffect.h"

namespace {
// Unites rects, ignoring empty ones, so a lone line or an empty child does not drag in the origin.
void include(QRectF& total, bool& any, const QRectF& r)
{
    if (r.width() <= 0 && r.height() <= 0)
        return;
    total = any ? total.united(r) : r;
    any = true;
}

QTransform toParent(const DisplayObject* child)
{
    return child->transform() * QTransform::fromTranslate(child->x(), child->y());
}
}

DisplayObject::DisplayObject(const QString& name) : name_(name)
{
    setAcceptedMouseButtons(Qt::NoButton);   // input comes through the stage's own hit tests
    // Moves and turns are reported, so that a picture holding this object is redrawn there.
    setFlag(ItemSendsGeometryChanges);
}

// By the time Qt takes the object from its parent only its QGraphicsItem part is left.
DisplayObject::~DisplayObject()
{
    if (auto* parent = dynamic_cast<DisplayObject*>(parentItem()); parent && parent->pictured())
        parent->redrawPictures(rectInParent());
}

// --- tree ---------------------------------------------------------------

DisplayObject* DisplayObject::parentObject() const
{
    return qobject_cast<DisplayObject*>(QGraphicsItem::parentObject());
}

void DisplayObject::addChild(DisplayObject* child)
{
    if (!child || child == this)
        return;
    DisplayObject* previous = child->parentObject();
    if (previous && previous != this) {
        previous->frameOfChild_.remove(child);
        if (previous->pictured())
            previous->redrawPictures(child->rectInParent());
    }
    child->setZValue(nextZ_++);
    child->setParentItem(this);
}

void DisplayObject::addChildAt(DisplayObject* child, int index)
{
    if (!child || child == this)
        return;
    addChild(child);
    QList<DisplayObject*> order = children();
    order.removeOne(child);
    order.insert(std::clamp(index, 0, int(order.size())), child);
    for (int i = 0; i < order.size(); ++i)
        order[i]->setZValue(i);
    nextZ_ = double(order.size());
}

void DisplayObject::removeChild(DisplayObject* child)
{
    if (!child || child->parentObject() != this)
        return;
    frameOfChild_.remove(child);
    if (pictured())
        redrawPictures(child->rectInParent());
    child->setParentItem(nullptr);
    // Without a parent Qt keeps the item as a top-level one of the scene; detached means gone.
    if (child->scene())
        child->scene()->removeItem(child);
}

void DisplayObject::removeFromParent()
{
    if (DisplayObject* parent = parentObject())
        parent->removeChild(this);
    else if (scene())
        scene()->removeItem(this);
}

DisplayObject* DisplayObject::child(const QString& name) const
{
    for (DisplayObject* c : children())
        if (c->name() == name)
            return c;
    return nullptr;
}

DisplayObject* DisplayObject::find(const QString& dottedPath) const
{
    const QStringList parts = dottedPath.split(QLatin1Char('.'));
    DisplayObject* at = child(parts.first());
    for (qsizetype i = 1; at && i < parts.size(); ++i)
        at = at->child(parts[i]);
    return at;
}

QList<DisplayObject*> DisplayObject::children() const
{
    QList<DisplayObject*> list;
    for (QGraphicsItem* item : childItems())   // already in stacking order, bottom first
        if (auto* object = qobject_cast<DisplayObject*>(item->toGraphicsObject()))
            list.append(object);
    return list;
}

// Only the origin keeps its stage position: the object keeps its own scale and rotation.
void DisplayObject::reparentKeepingStagePosition(DisplayObject* newParent)
{
    if (!newParent || newParent == this)
        return;
    const QPointF onStage = localToStage(QPointF(0, 0));
    newParent->addChild(this);
    setPos(newParent->stageToLocal(onStage));
}

void DisplayObject::bringToFront()
{
    if (DisplayObject* parent = parentObject())
        setZValue(parent->nextZ_++);
}

// Qt takes a subtree out of the scene one item at a time, each from a list of every item of the
// scene kept in address order. Objects made one after the other mostly lie in that order, so
// children leaving last first, the deepest first, each leave from near its end: a long sentence
// clears in a time that grows with its length, not with its square.
void DisplayObject::destroy()
{
    listeners_.clear();
    hide();
    const QList<DisplayObject*> below = children();
    for (auto it = below.crbegin(); it != below.crend(); ++it)
        (*it)->destroy();
    removeFromParent();
    deleteLater();
}

// --- frames ---------------------------------------------------------------

void DisplayObject::setFrameCount(int count)
{
    frameCount_ = std::max(1, count);
    gotoFrame(frame_);
}

void DisplayObject::gotoFrame(int n)
{
    frame_ = std::clamp(n, 1, frameCount_);
    for (DisplayObject* c : children()) {
        const auto it = frameOfChild_.constFind(c);
        if (it != frameOfChild_.cend())
            c->setVisible(*it == frame_);
    }
}

void DisplayObject::showOnlyOnFrame(DisplayObject* child, int frame)
{
    if (!child || child->parentObject() != this)
        return;
    frameOfChild_.insert(child, frame);
    child->setVisible(frame == frame_);
}

bool DisplayObject::onCurrentFrame(DisplayObject* child) const
{
    const auto it = frameOfChild_.constFind(child);
    return it == frameOfChild_.cend() || *it == frame_;
}

// --- geometry ---------------------------------------------------------------

void DisplayObject::setX(double v) { setPos(v, pos().y()); }
void DisplayObject::setY(double v) { setPos(pos().x(), v); }
void DisplayObject::setXY(double x, double y) { setPos(x, y); }

void DisplayObject::setScaleX(double s)
{
    scaleX_ = s;
    applyTransform();
}

void DisplayObject::setScaleY(double s)
{
    scaleY_ = s;
    applyTransform();
}

void DisplayObject::setScale(double s)
{
    scaleX_ = scaleY_ = s;
    applyTransform();
}

void DisplayObject::setRotationDeg(double degrees)
{
    rotation_ = degrees;
    applyTransform();
}

// Scale first, then the clockwise turn (y points down, so a positive angle turns clockwise).
void DisplayObject::applyTransform()
{
    const double rad = qDegreesToRadians(rotation_);
    const double c = std::cos(rad), s = std::sin(rad);
    setTransform(QTransform(scaleX_ * c, scaleX_ * s, -scaleY_ * s, scaleY_ * c, 0, 0));
}

double DisplayObject::width() const { return transform().mapRect(contentBounds()).width(); }
double DisplayObject::height() const { return transform().mapRect(contentBounds()).height(); }

// The bounds of the turned content box are |sx|·w·|cos| + |sy|·h·|sin| wide (and
// |sx|·w·|sin| + |sy|·h·|cos| high): solve for the one scale that the size is about.
void DisplayObject::setWidth(double w)
{
    const QRectF content = contentBounds();
    const double rad = qDegreesToRadians(rotation_);
    const double byScale = content.width() * std::abs(std::cos(rad));
    if (byScale <= 1e-9)
        return;
    const double rest = std::abs(scaleY_) * content.height() * std::abs(std::sin(rad));
    const double magnitude = std::max(0.0, (w - rest) / byScale);
    setScaleX(scaleX_ < 0 ? -magnitude : magnitude);
}

void DisplayObject::setHeight(double h)
{
    const QRectF content = contentBounds();
    const double rad = qDegreesToRadians(rotation_);
    const double byScale = content.height() * std::abs(std::cos(rad));
    if (byScale <= 1e-9)
        return;
    const double rest = std::abs(scaleX_) * content.width() * std::abs(std::sin(rad));
    const double magnitude = std::max(0.0, (h - rest) / byScale);
    setScaleY(scaleY_ < 0 ? -magnitude : magnitude);
}

// Children hidden by the frame do not count; children hidden by hand do, as they may come back.
QRectF DisplayObject::contentBounds() const
{
    QRectF total;
    bool any = false;
    include(total, any, ownContentRect());
    for (DisplayObject* c : children())
        if (onCurrentFrame(c))
            include(total, any, toParent(c).mapRect(c->contentBounds()));
    return any ? total : QRectF();
}

QRectF DisplayObject::stageBounds() const { return sceneTransform().mapRect(contentBounds()); }
QPointF DisplayObject::localToStage(const QPointF& p) const { return sceneTransform().map(p); }
QPointF DisplayObject::stageToLocal(const QPointF& p) const { return sceneTransform().inverted().map(p); }

// --- colour transform and filters ---------------------------------------------

void DisplayObject::setTint(const QColor& colour, double amount)
{
    setColorTransform(ColorTransform::tint(colour, amount));
}

void DisplayObject::setColorTransform(const ColorTransform& ct)
{
    colorTransform_ = ct;
    updateEffect();
}

void DisplayObject::setShadow(const FilterParams& f)
{
    shadow_ = f;
    shadow_.enabled = true;
    updateEffect();
}

void DisplayObject::clearShadow()
{
    shadow_.enabled = false;
    updateEffect();
}

void DisplayObject::setGlow(const FilterParams& f)
{
    glow_ = f;
    glow_.enabled = true;
    updateEffect();
}

void DisplayObject::clearGlow()
{
    glow_.enabled = false;
    updateEffect();
}

// The effect costs an offscreen pass per frame, so it exists only while it changes something.
void DisplayObject::updateEffect()
{
    const bool needed = !colorTransform_.isIdentity() || shadow_.enabled || glow_.enabled;
    if (!needed) {
        if (effect_) {
            const QRectF before = rectInParent();
            prepareGeometryChange();
            setGraphicsEffect(nullptr);   // deletes it
            effect_ = nullptr;
            if (DisplayObject* parent = picturedParent())
                parent->redrawPictures(before);
        }
        return;
    }
    const QRectF before = rectInParent();
    if (!effect_) {
        effect_ = new ObjectEffect(this);
        prepareGeometryChange();   // the bounds now hold the children
        setGraphicsEffect(effect_);
    }
    effect_->setParams(colorTransform_, shadow_, glow_);
    if (DisplayObject* parent = picturedParent())
        parent->redrawPictures(before | rectInParent());
}

// --- content ------------------------------------------------------------------

void DisplayObject::graphicsChanged() { contentChanged(); }

void DisplayObject::setPicture(std::shared_ptr<QSvgRenderer> renderer, const QString& elementId, const QRectF& rect)
{
    renderer_ = std::move(renderer);
    elementId_ = elementId;
    pictureRect_ = rect;
    contentChanged();
}

QRectF DisplayObject::ownContentRect() const
{
    QRectF total;
    bool any = false;
    include(total, any, graphics_.bounds());
    if (renderer_)
        include(total, any, pictureRect_);
    return any ? total : QRectF();
}

void DisplayObject::contentChanged()
{
    prepareGeometryChange();
    bounds_ = ownContentRect();
    update();
}

void DisplayObject::update(const QRectF& rect)
{
    if (pictured())
        redrawPictures(paintedRect_ | (rect.isNull() ? boundingRect() : rect));
    QGraphicsObject::update(rect);
}

// One pixel more than the content for the antialiased edges.
QRectF DisplayObject::boundingRect() const
{
    QRectF bounds = bounds_.isNull() ? QRectF() : bounds_.adjusted(-1, -1, 1, 1);
    if (effect_)
        bounds |= childrenBoundingRect();
    return bounds;
}

void DisplayObject::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    paintedRect_ = boundingRect();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    graphics_.paint(painter);
    if (!renderer_)
        return;
    if (elementId_.isEmpty())
        renderer_->render(painter, pictureRect_);
    else
        renderer_->render(painter, elementId_, pictureRect_);
}

// --- pictures kept by effects ---------------------------------------------------------

bool DisplayObject::pictured() const { return effect_ || parentPictured(); }

bool DisplayObject::parentPictured() const
{
    for (const QGraphicsItem* p = parentItem(); p; p = p->parentItem())
        if (p->graphicsEffect())
            return true;
    return false;
}

// A window's frames draw each object from a picture Qt keeps at its current scale (made again
// when it repaints or scales, moved by whole pixels); still pictures of the stage with no window
// (screenshots) are drawn straight from the content.
bool DisplayObject::shownInWindow() const
{
    return scene() && !scene()->views().isEmpty();
}

DisplayObject* DisplayObject::picturedParent() const
{
    return parentPictured() ? dynamic_cast<DisplayObject*>(parentItem()) : nullptr;
}

QRectF DisplayObject::rectInParent() const
{
    QRectF r = boundingRect() | childrenBoundingRect() | paintedRect_;
    if (effect_)
        r = effect_->boundingRectFor(r);
    const QGraphicsItem* parent = parentItem();
    return parent ? itemTransform(parent).mapRect(r) : r;
}

// Up the tree, each effect redraws the part of its picture under the change, spread by its
// filters for the pictures above it. Its bounds hold its children, so they may have changed.
void DisplayObject::redrawPictures(const QRectF& rect)
{
    QRectF r = rect;
    for (DisplayObject* o = this; o && !r.isEmpty();) {
        if (o->effect_) {
            o->effect_->invalidate(r);
            o->prepareGeometryChange();
            r = o->effect_->boundingRectFor(r);
        }
        if (!o->parentPictured())
            return;
        QGraphicsItem* parent = o->parentItem();
        r = o->itemTransform(parent).mapRect(r);
        o = dynamic_cast<DisplayObject*>(parent);
    }
}

QVariant DisplayObject::itemChange(GraphicsItemChange change, const QVariant& value)
{
    switch (change) {
    case ItemPositionChange:
    case ItemTransformChange:
        if (parentPictured())
            movingFrom_ = rectInParent();
        break;
    case ItemPositionHasChanged:
    case ItemTransformHasChanged:
        if (DisplayObject* parent = picturedParent())
            parent->redrawPictures(movingFrom_ | rectInParent());
        movingFrom_ = QRectF();
        break;
    case ItemOpacityHasChanged:
    case ItemVisibleHasChanged:
    case ItemZValueHasChanged:
        if (DisplayObject* parent = picturedParent())
            parent->redrawPictures(rectInParent());
        break;
    case ItemSceneHasChanged:
        if (shownInWindow())
            setCacheMode(DeviceCoordinateCache);
        break;
    case ItemChildAddedChange:
        if (auto* child = dynamic_cast<DisplayObject*>(value.value<QGraphicsItem*>()); child && pictured())
            redrawPictures(child->rectInParent());
        break;
    default:
        break;
    }
    return QGraphicsObject::itemChange(change, value);
}

// --- pointer ---------------------------------------------------------------------

void DisplayObject::on(PointerEventType type, std::function<void(const PointerEvent&)> handler)
{
    listeners_.append({nextListenerId_++, type, std::move(handler)});
}

void DisplayObject::off(PointerEventType type)
{
    listeners_.removeIf([type](const Listener& l) { return l.type == type; });
}

bool DisplayObject::hasListener(PointerEventType type) const
{
    return std::any_of(listeners_.cbegin(), listeners_.cend(), [type](const Listener& l) { return l.type == type; });
}

QList<PointerEventType> DisplayObject::armedEvents() const
{
    QList<PointerEventType> armed;
    for (PointerEventType type : {PointerEventType::Tap, PointerEventType::Press, PointerEventType::Release,
                                  PointerEventType::Over, PointerEventType::Out, PointerEventType::Move})
        if (hasListener(type))
            armed.append(type);
    return armed;
}

// Handlers may remove listeners or destroy the object: run a copy, skipping listeners removed
// meanwhile, and stop if the object is gone.
void DisplayObject::dispatch(const PointerEvent& event)
{
    const QList<Listener> snapshot = listeners_;
    const QPointer<DisplayObject> self(this);
    for (const Listener& l : snapshot) {
        if (l.type != event.type)
            continue;
        const bool stillThere = std::any_of(listeners_.cbegin(), listeners_.cend(),
                                            [&l](const Listener& current) { return current.id == l.id; });
        if (!stillThere)
            continue;
        l.handler(event);
        if (!self)
            return;
    }
}

bool DisplayObject::hitsOwnContent(const QPointF& stagePoint) const
{
    bool invertible = false;
    const QPointF local = sceneTransform().inverted(&invertible).map(stagePoint);
    if (!invertible || !isVisible() || effectiveOpacity() <= 0)
        return false;
    return graphics_.contains(local) || (renderer_ && pictureRect_.contains(local));
}
