#include "platform/StageView.h"

#include <QMouseEvent>
#include <QPointingDevice>
#include <QTouchEvent>
#include <algorithm>

#include "platform/Stage.h"

namespace {
// Far off the stage: the pointer has left the window, so whatever it was over gets its out.
const QPointF offStage(-1e6, -1e6);

bool synthesisedFromTouch(const QMouseEvent* e)
{
    return e->device() && e->device()->type() == QInputDevice::DeviceType::TouchScreen;
}
}

StageView::StageView(Stage& stage, bool mouseInput, QWidget* parent)
    : QGraphicsView(&stage.scene(), parent), stage_(stage), mouseInput_(mouseInput)
{
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setSceneRect(0, 0, stage.width(), stage.height());
    setFocusPolicy(Qt::NoFocus);
    viewport()->setMouseTracking(true);
    // A tablet takes every finger as its own touch point; a desktop build takes the mouse, and
    // a touch screen there reaches it as the mouse Qt makes of the touch.
    if (!mouseInput_)
        viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    // The stage says when something changed; the whole window is then drawn again, so shadows
    // and glows never leave stale edges, and a still screen costs no drawing at all.
    setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
    connect(&stage, &Stage::changed, viewport(), qOverload<>(&QWidget::update));
}

QPointF StageView::stagePoint(const QPointF& viewportPoint) const
{
    return mapToScene(viewportPoint.toPoint());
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
        stage_.hover(offStage);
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
            stage_.press(p, id);
            continue;
        }
        const auto known = touchIds_.constFind(point.id());
        if (known == touchIds_.cend())
            continue;
        const int id = *known;
        if (point.state() == QEventPoint::Released || cancelled) {
            touchIds_.remove(point.id());
            stage_.release(p, id);
        } else if (point.state() == QEventPoint::Updated) {
            stage_.move(p, id);
        }
    }
    e->accept();
}

void StageView::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    if (!mouseInput_ && synthesisedFromTouch(e))
        return;
    const QPointF p = stagePoint(e->position());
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
    const QPointF p = stagePoint(e->position());
    if (e->buttons() == Qt::NoButton)
        stage_.hover(p);
    else
        stage_.move(p);
    updateCursor(p);
}

void StageView::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    if (!mouseInput_ && synthesisedFromTouch(e))
        return;
    const QPointF p = stagePoint(e->position());
    stage_.release(p);
    updateCursor(p);
}

void StageView::updateCursor(const QPointF& p)
{
    viewport()->setCursor(stage_.wantsHandCursor(p) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}
