// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StageView.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPointingDevice>
#include <QScreen>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "platform/Clock.h"
#include "platform/Stage.h"
#include "platform/logic/PaintBands.h"

namespace {
// Far off the stage: the pointer has left the window, so whatever it was over gets its out.
const QPointF offStage(-1e6, -1e6);
// A few full screens at 1920 x 1080.
constexpr int pictureCacheKiB = 64 * 1024;
constexpr int sweepMs = 2000;

bool synthesisedFromTouch(const QMouseEvent* e)
{
    return e->device() && e->device()->type() == QInputDevice::DeviceType::TouchScreen;
}
}

StageView::StageView(Stage& stage, bool mouseInput, Clock* clock, QWidget* parent)
    : QGraphicsView(&stage.scene(), parent), stage_(stage), clock_(clock), mouseInput_(mouseInput)
{
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setSceneRect(0, 0, stage.width(), stage.height());
    setFocusPolicy(Qt::NoFocus);
    viewport()->setMouseTracking(true);
    // A tablet takes every finger as its own touch point; a desktop build takes the mouse, and
    // a touch screen there reaches it as the mouse Qt makes of the touch.
    if (!mouseInput_)
        viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    // Only what changed is drawn again: each object reports where it was and where it is,
    // filters included (Qt sends its views these precise updates only while nothing listens to
    // the scene's own changed signal); a still screen costs no drawing at all.
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setOptimizationFlag(QGraphicsView::DontSavePainterState);   // see drawBackground
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);   // the stage's background covers all of it
    // Each object is drawn from a picture of it kept at its scale (objects joining the stage
    // later take one as they arrive): a panel sliding or fading costs a copy, its text and
    // shapes drawn once. Pictures of what is on screen must all fit in Qt's cache.
    QPixmapCache::setCacheLimit(pictureCacheKiB);
    for (QGraphicsItem* item : stage.scene().items())
        item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    // Those pictures serve frames that follow one another: every little while the pictures of
    // objects away from what was drawn meanwhile are let go (a window housekeeping delay, not
    // the game's time), so a still screen, or one where only a countdown moves, holds little.
    pictureSweep_.setSingleShot(true);
    pictureSweep_.setInterval(sweepMs);
    connect(&pictureSweep_, &QTimer::timeout, this, &StageView::releasePictures);
}

StageView::~StageView()
{
    if (movesTick_)
        clock_->removeTick(movesTick_);
}

void StageView::closeEvent(QCloseEvent* e)
{
    if (mayClose_ && !mayClose_()) {
        e->ignore();
        return;
    }
    QGraphicsView::closeEvent(e);
}

void StageView::showEvent(QShowEvent* e)
{
    QGraphicsView::showEvent(e);
    if (!clock_ || !window()->windowHandle())
        return;
    connect(window()->windowHandle(), &QWindow::screenChanged, this, &StageView::paceClockToScreen,
            Qt::UniqueConnection);
    paceClockToScreen();
}

void StageView::paceClockToScreen()
{
    if (const QScreen* screen = window()->screen())
        clock_->setFrameRate(screen->refreshRate());
}

// Setting the cache mode again drops the picture; the object is drawn into a new one when it
// is next shown. Sweeps go on while the window draws.
void StageView::releasePictures()
{
    for (QGraphicsItem* item : stage_.scene().items())
        if (item->cacheMode() == QGraphicsItem::DeviceCoordinateCache
            && !drawnSinceSweep_.intersects(mapFromScene(item->sceneBoundingRect()).boundingRect()))
            item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    if (!drawnSinceSweep_.isEmpty())
        pictureSweep_.start();
    drawnSinceSweep_ = QRect();
}

// What changed is painted piece by piece, each a paint of the view of its own clipped to one
// rectangle of at most PaintBands::maxRows rows: under such a clip Qt copies the objects'
// pictures and fills row by row on this thread, where a clip of several rectangles, or more
// rows, sends every copy to its thread pool (measured at 3840 x 2160 on two cores: the pool's
// hand-offs cost more than all the copies). Each piece draws only the objects it meets.
void StageView::paintEvent(QPaintEvent* e)
{
    const QRegion region = e->region();
    for (const QRect& piece : PaintBands::split(QList<QRect>(region.begin(), region.end()))) {
        pieceBeingPainted_ = piece;
        QPaintEvent pieceEvent(piece);
        QGraphicsView::paintEvent(&pieceEvent);
    }
    pieceBeingPainted_ = QRect();
}

// The stage's colour under the piece, then the piece's clip for the objects drawn after it (the
// view keeps the painter's state from here on: DontSavePainterState).
void StageView::drawBackground(QPainter* painter, const QRectF& rect)
{
    const QRect piece = pieceBeingPainted_.isEmpty() ? mapFromScene(rect).boundingRect() : pieceBeingPainted_;
    const QTransform sceneToViewport = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->fillRect(piece & viewport()->rect(), scene()->backgroundBrush());
    painter->setClipRect(piece, Qt::IntersectClip);
    painter->setWorldTransform(sceneToViewport);
}

// The whole scene always shows: scaled down (or up) to the window, its shape kept.
void StageView::resizeEvent(QResizeEvent* e)
{
    QGraphicsView::resizeEvent(e);
    const QSize room = viewport()->size();
    if (room.isEmpty() || stage_.width() <= 0 || stage_.height() <= 0)
        return;
    const double scale = std::min(room.width() / stage_.width(), room.height() / stage_.height());
    setTransform(QTransform::fromScale(scale, scale));
}

void StageView::toggleFullScreen()
{
    if (!isFullScreen()) {
        showFullScreen();
        return;
    }
    showInWindow();
}

void StageView::showInWindow()
{
    showNormal();
    if (const QScreen* screen = this->screen()) {
        const QSize available = screen->availableSize() * 0.8;
        resize(QSize(int(stage_.width()), int(stage_.height())).scaled(available, Qt::KeepAspectRatio));
    }
}

// In a window of another shape, the bands around the stage hide what lies off the stage (the
// backdrop raised behind the title band, panels sliding in).
void StageView::drawForeground(QPainter* painter, const QRectF& rect)
{
    const QRectF stage(0, 0, stage_.width(), stage_.height());
    if (stage.contains(rect))
        return;
    QPainterPath outside;
    outside.addRect(rect);
    QPainterPath inside;
    inside.addRect(stage);
    painter->fillPath(outside.subtracted(inside), scene()->backgroundBrush());
}

QPointF StageView::stagePoint(const QPointF& viewportPoint) const
{
    return viewportTransform().inverted().map(viewportPoint);
}

bool StageView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (mouseInput_)
            break;
        handleTouch(static_cast<QTouchEvent*>(event));
        return true;
    case QEvent::Leave:
        applyPendingMoves();
        stage_.hover(offStage);
        break;
    case QEvent::Paint:
        drawnSinceSweep_ |= static_cast<QPaintEvent*>(event)->rect();
        if (!pictureSweep_.isActive())
            pictureSweep_.start();
        break;
    default:
        break;
    }
    return QGraphicsView::viewportEvent(event);
}

// Touch points get stage ids from 1 up, the smallest free one, for as long as the finger is down.
void StageView::handleTouch(QTouchEvent* e)
{
    const bool cancelled = e->type() == QEvent::TouchCancel;
    for (const QEventPoint& point : e->points()) {
        const QPointF p = stagePoint(point.position());
        if (point.state() == QEventPoint::Pressed && !touchIds_.contains(point.id())) {
            int id = 1;
            while (std::find(touchIds_.cbegin(), touchIds_.cend(), id) != touchIds_.cend())
                ++id;
            touchIds_.insert(point.id(), id);
            applyPendingMoves();
            stage_.press(p, id);
            continue;
        }
        const auto known = touchIds_.constFind(point.id());
        if (known == touchIds_.cend())
            continue;
        const int id = *known;
        if (point.state() == QEventPoint::Released || cancelled) {
            applyPendingMoves();
            touchIds_.remove(point.id());
            stage_.release(p, id);
        } else if (point.state() == QEventPoint::Updated) {
            queueMove(p, id, true);
        }
    }
    e->accept();
}

// The scene never scrolls as a view: the wheel goes to the stage, for the lists that scroll.
void StageView::wheelEvent(QWheelEvent* e)
{
    e->accept();
    stage_.wheel(stagePoint(e->position()), e->angleDelta().y() / 120.0);
}

void StageView::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    if (!mouseInput_ && synthesisedFromTouch(e))
        return;
    const QPointF p = stagePoint(e->position());
    applyPendingMoves();
    stage_.press(p);
    updateCursor(p);
}

void StageView::mouseDoubleClickEvent(QMouseEvent* e)
{
    mousePressEvent(e);
}

void StageView::mouseMoveEvent(QMouseEvent* e)
{
    e->accept();
    if (!mouseInput_ && synthesisedFromTouch(e))
        return;
    queueMove(stagePoint(e->position()), 0, e->buttons() != Qt::NoButton);
}

void StageView::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    if (!mouseInput_ && synthesisedFromTouch(e))
        return;
    const QPointF p = stagePoint(e->position());
    applyPendingMoves();
    stage_.release(p);
    updateCursor(p);
}

void StageView::updateCursor(const QPointF& p)
{
    viewport()->setCursor(stage_.wantsHandCursor(p) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// On the manual clock (tests, the automation mode) a move reaches the stage at once, as it
// always did; in real time the frame takes the last one, so the drag shows where the pointer
// is when the picture is made. At rest the clock's first frame comes at once: no delay added.
void StageView::queueMove(const QPointF& p, int id, bool dragging)
{
    if (!clock_ || clock_->mode() == Clock::Mode::Manual) {
        applyMove(p, id, dragging);
        return;
    }
    pendingMoves_.insert(id, PendingMove{p, dragging});
    if (!movesTick_)
        movesTick_ = clock_->addTick([this](double) { applyPendingMoves(); });
}

// Before a press or a release, so that they follow the moves that came before them.
void StageView::applyPendingMoves()
{
    if (movesTick_) {
        clock_->removeTick(movesTick_);
        movesTick_ = 0;
    }
    const QHash<int, PendingMove> moves = std::exchange(pendingMoves_, {});
    for (auto it = moves.cbegin(); it != moves.cend(); ++it)
        applyMove(it->at, it.key(), it->dragging);
}

void StageView::applyMove(const QPointF& p, int id, bool dragging)
{
    if (dragging)
        stage_.move(p, id);
    else
        stage_.hover(p);
    if (id == 0)
        updateCursor(p);
}
