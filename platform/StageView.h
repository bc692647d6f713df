// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window: shows the stage's scene, scaled to fit the window and centred with bands of the
// stage's colour when the window has another shape (unscaled when it has the stage's size), and
// turns mouse and touch events into the stage's input (touch per touch point; with pc, mouse
// clicks). Given the clock, it paces the clock's frames to its screen and, in real time, hands
// pointer motion to the stage once a frame, at its last position (a mouse or a pen sending a
// hundred moves a second redraws no more often than the screen shows).
#include <QGraphicsView>
#include <QHash>
#include <QRect>
#include <QTimer>
#include <functional>

class Clock;
class Stage;
class QTouchEvent;

class StageView : public QGraphicsView {
    Q_OBJECT
public:
    StageView(Stage& stage, bool mouseInput, Clock* clock = nullptr, QWidget* parent = nullptr);
    ~StageView() override;
    // Full screen, or a window of 80 % of the screen that can be resized.
    void toggleFullScreen();
    void showInWindow();                    // the window of 80 % of the screen
    // Asked before the window closes (its close button, the window manager): false keeps it open.
    void setCloseGuard(std::function<bool()> mayClose) { mayClose_ = std::move(mayClose); }
protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;   // a quick second click is a press too
    void wheelEvent(QWheelEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
private:
    QPointF stagePoint(const QPointF& viewportPoint) const;
    void handleTouch(QTouchEvent* e);
    void updateCursor(const QPointF& p);
    void releasePictures();
    void paceClockToScreen();
    void queueMove(const QPointF& p, int id, bool dragging);
    void applyPendingMoves();
    void applyMove(const QPointF& p, int id, bool dragging);
    Stage& stage_;
    Clock* clock_;
    std::function<bool()> mayClose_;
    struct PendingMove { QPointF at; bool dragging; };
    QHash<int, PendingMove> pendingMoves_;    // per pointer id, the last position since the frame
    int movesTick_ = 0;                       // the clock tick that applies them, while some wait
    QTimer pictureSweep_;                     // now and then lets go of pictures not drawn lately
    QRect pieceBeingPainted_;                 // of the paint under way, viewport pixels
    QRect drawnSinceSweep_;                   // viewport pixels drawn since the last sweep
    bool mouseInput_;
    QHash<int, int> touchIds_;                // Qt's touch point id -> stage pointer id (1, 2, ...)
};
