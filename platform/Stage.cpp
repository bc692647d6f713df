// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Stage.h"

#include "platform/ObjectEffect.h"

#include <QGraphicsView>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QtMath>
#include <algorithm>

namespace {
const QColor nightBackground(0x27, 0x29, 0x46);

bool shown(const DisplayObject* object) { return object->isVisible() && object->opacity() > 0; }

// The children of an object that clips them are hit only where they show.
bool clipsAway(const DisplayObject* object, const QPointF& p)
{
    return (object->flags() & QGraphicsItem::ItemClipsChildrenToShape) && !object->shape().contains(object->stageToLocal(p));
}

// Whether the point falls on drawn content anywhere in the subtree, whatever mouseEnabled says.
bool subtreeHits(const DisplayObject* object, const QPointF& p)
{
    if (!shown(object))
        return false;
    if (object->hitsOwnContent(p))
        return true;
    if (clipsAway(object, p))
        return false;
    const QList<DisplayObject*> children = object->children();
    return std::any_of(children.crbegin(), children.crend(), [&p](const DisplayObject* c) { return subtreeHits(c, p); });
}

// Topmost first. An object that takes taps as a whole answers for its whole subtree; objects
// with mouseEnabled false let the point through to what lies under them.
DisplayObject* targetIn(DisplayObject* object, const QPointF& p)
{
    if (!shown(object))
        return nullptr;
    if (!object->mouseChildren())
        return object->mouseEnabled() && subtreeHits(object, p) ? object : nullptr;
    const QList<DisplayObject*> children = clipsAway(object, p) ? QList<DisplayObject*>() : object->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        if (DisplayObject* target = targetIn(*it, p))
            return target;
    return object->mouseEnabled() && object->hitsOwnContent(p) ? object : nullptr;
}

bool isSelfOrAncestor(const DisplayObject* ancestor, const DisplayObject* object)
{
    for (const DisplayObject* o = object; o; o = o->parentObject())
        if (o == ancestor)
            return true;
    return false;
}
}

Stage::Stage(double width, double height, QObject* parent)
    : QObject(parent), width_(width), height_(height), root_(new DisplayObject(QStringLiteral("root")))
{
    // Hit tests walk the display tree themselves; the scene's index would only cost on every move.
    scene_.setItemIndexMethod(QGraphicsScene::NoIndex);
    scene_.setSceneRect(0, 0, width, height);
    scene_.setBackgroundBrush(nightBackground);
    scene_.addItem(root_);
    // The view hands key presses to its scene; they come here whatever holds the scene's focus.
    scene_.installEventFilter(this);
}

bool Stage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &scene_ && event->type() == QEvent::KeyPress) {
        auto* press = static_cast<QKeyEvent*>(event);
        // A text being edited takes the keys it uses (letters, the caret, paste) before the program.
        if (QGraphicsItem* item = scene_.focusItem(); item && (item->flags() & QGraphicsItem::ItemAcceptsInputMethod)) {
            press->ignore();
            scene_.sendEvent(item, press);
            if (press->isAccepted())
                return true;
        }
        key(press->key(), press->modifiers());
        return true;
    }
    if (watched == &scene_ && event->type() == QEvent::KeyRelease) {
        const auto* release = static_cast<QKeyEvent*>(event);
        if (!release->isAutoRepeat())
            keyUp(release->key(), release->modifiers());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

Stage::~Stage() = default;

DisplayObject* Stage::hitTest(const QPointF& p) const
{
    DisplayObject* target = targetIn(root_, p);
    return target == root_ ? nullptr : target;
}

void Stage::press(const QPointF& p, int id)
{
    emit pointerUsed();
    DisplayObject* target = hitTest(p);
    pressed_.insert(id, {target, target != nullptr});
    deliver(PointerEventType::Press, target, p, id);
}

void Stage::move(const QPointF& p, int id)
{
    deliver(PointerEventType::Move, hitTest(p), p, id);
}

void Stage::release(const QPointF& p, int id)
{
    DisplayObject* target = hitTest(p);
    const bool wasPressed = pressed_.contains(id);
    // What hears the release may still take its tap away (cancelTap).
    deliver(PointerEventType::Release, target, p, id);
    const Pressed pressed = pressed_.take(id);
    if (!wasPressed)
        return;
    if (!pressed.onObject) {
        if (!target)
            deliver(PointerEventType::Tap, nullptr, p, id);
    } else if (pressed.target && isSelfOrAncestor(pressed.target, target)) {
        deliver(PointerEventType::Tap, pressed.target, p, id);
    }
}

void Stage::cancelTap(int id)
{
    if (const auto it = pressed_.find(id); it != pressed_.end())
        *it = {nullptr, true};
}

DisplayObject* Stage::hoverOwner(DisplayObject* target) const
{
    for (DisplayObject* o = target; o && o != root_; o = o->parentObject())
        if (o->hasListener(PointerEventType::Over) || o->hasListener(PointerEventType::Out))
            return o;
    return target;
}

void Stage::hover(const QPointF& p)
{
    emit pointerUsed();
    DisplayObject* owner = hoverOwner(hitTest(p));
    if (owner == hovered_)
        return;
    const QPointer<DisplayObject> previous = hovered_;
    hovered_ = owner;
    if (previous)
        sendHover(PointerEventType::Out, previous, p);
    // An out handler may have moved the pointer's object away meanwhile.
    if (owner && hovered_ == owner)
        sendHover(PointerEventType::Over, owner, p);
}

void Stage::sendOver(DisplayObject* target)
{
    if (!target)
        return;
    hovered_ = target;
    sendHover(PointerEventType::Over, target, target->stageBounds().center());
}

void Stage::sendOut(DisplayObject* target)
{
    if (!target)
        return;
    if (hovered_ == target)
        hovered_ = nullptr;
    sendHover(PointerEventType::Out, target, target->stageBounds().center());
}

void Stage::sendHover(PointerEventType type, DisplayObject* owner, const QPointF& p)
{
    PointerEvent event;
    event.type = type;
    event.stagePos = p;
    event.target = owner;
    event.currentTarget = owner;
    owner->dispatch(event);
}

// The way up is fixed before any handler runs, as handlers may take objects out of the tree.
void Stage::deliver(PointerEventType type, DisplayObject* target, const QPointF& p, int id)
{
    PointerEvent event;
    event.type = type;
    event.stagePos = p;
    event.touchId = id;
    event.target = target;
    QList<QPointer<DisplayObject>> path;
    for (DisplayObject* o = target; o; o = o->parentObject())
        path.append(o);
    for (const QPointer<DisplayObject>& o : path) {
        if (!o)
            continue;
        event.currentTarget = o;
        o->dispatch(event);
    }
    event.currentTarget = nullptr;
    deliverToStage(event);
}

void Stage::deliverToStage(const PointerEvent& event)
{
    const QList<StageListener> snapshot = stageListeners_;
    for (const StageListener& l : snapshot) {
        if (l.type != event.type || l.id < heldBelow_)
            continue;
        const bool stillThere = std::any_of(stageListeners_.cbegin(), stageListeners_.cend(),
                                            [&l](const StageListener& current) { return current.id == l.id; });
        if (stillThere)
            l.handler(event);
    }
}

int Stage::onStage(PointerEventType type, std::function<void(const PointerEvent&)> handler)
{
    const int id = nextStageId_++;
    stageListeners_.append({id, type, std::move(handler)});
    return id;
}

void Stage::offStage(int id)
{
    stageListeners_.removeIf([id](const StageListener& l) { return l.id == id; });
}

void Stage::offStage(PointerEventType type)
{
    stageListeners_.removeIf([type](const StageListener& l) { return l.type == type; });
}

bool Stage::hasStageListener(PointerEventType type) const
{
    return std::any_of(stageListeners_.cbegin(), stageListeners_.cend(),
                       [type](const StageListener& l) { return l.type == type; });
}

bool Stage::wantsHandCursor(const QPointF& p) const
{
    for (const DisplayObject* o = hitTest(p); o; o = o->parentObject())
        if (o->buttonMode() && (o->hasListener(PointerEventType::Tap) || o->hasListener(PointerEventType::Press)))
            return true;
    return false;
}

QImage Stage::render() const
{
    QImage image(qCeil(width_), qCeil(height_), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    const QRectF area(0, 0, width_, height_);
    scene_.render(&painter, area, area);
    return image;
}

namespace {
void preparePictures(QGraphicsItem* item, const QGraphicsView& view, QPainter& painter)
{
    if (auto* effect = qobject_cast<ObjectEffect*>(item->graphicsEffect())) {
        painter.setWorldTransform(item->deviceTransform(view.viewportTransform()));
        effect->prepareForWindow(painter);   // its picture covers its children
        return;
    }
    for (QGraphicsItem* child : item->childItems())
        preparePictures(child, view, painter);
}
}

// After the handler that shows the object has built the rest of it (its texts, its stars), and
// before the next frame: the painter of a one-pixel scratch image carries the window's transform,
// each effect makes its picture for it (its filters on another thread), and the first frame that
// shows the object only moves it. A frame that comes first makes the pictures as it draws.
void Stage::prepare(DisplayObject* object)
{
    if (!object || scene_.views().isEmpty())
        return;
    QTimer::singleShot(0, this, [this, target = QPointer<DisplayObject>(object)] {
        const QList<QGraphicsView*> views = scene_.views();
        if (!target || views.isEmpty())
            return;
        const QGraphicsView& view = *views.first();
        QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
        scratch.setDevicePixelRatio(view.devicePixelRatioF());
        QPainter painter(&scratch);
        preparePictures(target, view, painter);
    });
}
