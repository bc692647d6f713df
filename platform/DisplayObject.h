// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A node of the display tree: a named object made from a named asset, with named
// children, numbered frames, a whole-object tint, drop-shadow and glow filters,
// vector drawing, and pointer listeners. Positions are those of the object's own
// origin in its parent's coordinates; rotation is in degrees, clockwise.
#include <QGraphicsObject>
#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

#include "platform/Filters.h"
#include "platform/Graphics.h"
#include "platform/PointerEvent.h"

class QSvgRenderer;
class ObjectEffect;

class DisplayObject : public QGraphicsObject {
    Q_OBJECT
public:
    explicit DisplayObject(const QString& name = {});
    ~DisplayObject() override;

    // --- identity -------------------------------------------------------
    QString name() const { return name_; }
    void setName(const QString& name) { name_ = name; }
    QString assetClass() const { return assetClass_; }
    void setAssetClass(const QString& className) { assetClass_ = className; }

    // --- tree -----------------------------------------------------------
    DisplayObject* parentObject() const;
    void addChild(DisplayObject* child);                 // on top of its siblings
    void addChildAt(DisplayObject* child, int index);    // 0 is the bottom
    void removeChild(DisplayObject* child);              // detached, not deleted
    void removeFromParent();
    DisplayObject* child(const QString& name) const;     // direct child of that name, or null
    DisplayObject* find(const QString& dottedPath) const;// "box.bt01": child of child
    QList<DisplayObject*> children() const;              // bottom to top
    // Moves the object under newParent, keeping where its origin stands on the stage (its own
    // scale and rotation stay as they are).
    void reparentKeepingStagePosition(DisplayObject* newParent);
    void bringToFront();                                 // top of its siblings
    // Removes the object from the tree and deletes it (and its children) later on the event loop.
    void destroy();

    // --- frames (1-based) --------------------------------------------------
    int frame() const { return frame_; }
    int frameCount() const { return frameCount_; }
    void setFrameCount(int count);
    void gotoFrame(int n);                               // clamped to 1..frameCount
    // The child is shown only while the object is on that frame.
    void showOnlyOnFrame(DisplayObject* child, int frame);

    // --- geometry ----------------------------------------------------------
    double x() const { return pos().x(); }
    double y() const { return pos().y(); }
    void setX(double v);
    void setY(double v);
    void setXY(double x, double y);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double s);
    void setScaleY(double s);
    void setScale(double s);                             // both
    double rotationDeg() const { return rotation_; }
    void setRotationDeg(double degrees);
    double alpha() const { return opacity(); }
    void setAlpha(double a) { setOpacity(a); }
    // Size of the bounds in the parent's coordinates; setting it sets the scale.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);
    QRectF contentBounds() const;                        // own content and children, own coordinates
    QRectF stageBounds() const;
    QPointF localToStage(const QPointF& p) const;
    QPointF stageToLocal(const QPointF& p) const;

    // --- colour transform and filters ---------------------------------------
    // At amount 1 every pixel takes the colour and keeps its alpha.
    void setTint(const QColor& colour, double amount = 1.0);
    void setColorTransform(const ColorTransform& ct);
    ColorTransform colorTransform() const { return colorTransform_; }
    void setShadow(const FilterParams& f);
    void clearShadow();
    const FilterParams& shadow() const { return shadow_; }
    void setGlow(const FilterParams& f);
    void clearGlow();
    const FilterParams& glow() const { return glow_; }

    // --- vector drawing ------------------------------------------------------
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    void graphicsChanged();                              // call after drawing

    // --- picture content: an SVG file (or one element of it) drawn into rect ---
    void setPicture(std::shared_ptr<QSvgRenderer> renderer, const QString& elementId, const QRectF& rect);
    bool hasPicture() const { return bool(renderer_); }

    // --- pointer ---------------------------------------------------------------
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool on) { mouseEnabled_ = on; }
    // With mouseChildren false the object takes taps as a whole: hits on its children are its own.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool on) { mouseChildren_ = on; }
    bool buttonMode() const { return buttonMode_; }      // hand cursor while the pointer is over it
    void setButtonMode(bool on) { buttonMode_ = on; }
    void on(PointerEventType type, std::function<void(const PointerEvent&)> handler); // adds a listener
    void off(PointerEventType type);                     // removes every listener of that type
    bool hasListener(PointerEventType type) const;
    QList<PointerEventType> armedEvents() const;
    void dispatch(const PointerEvent& event);            // runs this object's listeners of that type
    // True when the stage point falls on drawn content of this object itself (not its children).
    virtual bool hitsOwnContent(const QPointF& stagePoint) const;

    // --- QGraphicsItem ----------------------------------------------------------
    // With an effect the bounds hold the children too: they are drawn as one picture.
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // Repaints as QGraphicsItem's update does, and tells the effects keeping a picture of it.
    void update(const QRectF& rect = QRectF());
    void update(qreal x, qreal y, qreal w, qreal h) { update(QRectF(x, y, w, h)); }

protected:
    virtual QRectF ownContentRect() const;               // own drawing, without children
    void applyTransform();
    void updateEffect();
    // Call after the own content changed size (graphics, picture): repaints and re-reads the bounds.
    void contentChanged();
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    bool onCurrentFrame(DisplayObject* child) const;   // false when the frame hides it
    // The effects that keep a picture of this object, its own and its ancestors', draw again
    // what lies in rect (own coordinates).
    void redrawPictures(const QRectF& rect);
    bool pictured() const;                              // an effect from here up keeps a picture
    bool parentPictured() const;
    DisplayObject* picturedParent() const;              // the parent, when a picture holds it
    QRectF rectInParent() const;                        // all it draws, filters too, parent's coordinates
    bool shownInWindow() const;
    QString name_;
    QString assetClass_;
    int frame_ = 1;
    int frameCount_ = 1;
    QHash<DisplayObject*, int> frameOfChild_;
    double scaleX_ = 1.0, scaleY_ = 1.0, rotation_ = 0.0;
    ColorTransform colorTransform_;
    FilterParams shadow_;
    FilterParams glow_;
    ObjectEffect* effect_ = nullptr;
    Graphics graphics_;
    std::shared_ptr<QSvgRenderer> renderer_;
    QString elementId_;
    QRectF pictureRect_;
    bool mouseEnabled_ = true;
    bool mouseChildren_ = true;
    bool buttonMode_ = false;
    struct Listener { int id; PointerEventType type; std::function<void(const PointerEvent&)> handler; };
    QList<Listener> listeners_;
    int nextListenerId_ = 1;
    double nextZ_ = 0;                                   // z of the next child added on top
    QRectF bounds_;                                      // own content rect, as Qt last saw it
    QRectF paintedRect_;                                 // own bounds when last painted
    QRectF movingFrom_;                                  // rectInParent() before a move or turn
};
