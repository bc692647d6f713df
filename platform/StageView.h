// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window: shows the stage's scene, scaled to fit the window and centred with bands of the
// stage's colour when the window has another shape (unscaled when it has the stage's size), and
// turns mouse and touch events into the stage's input (touch per touch point; with pc, mouse
// clicks).
#include <QGraphicsView>
#include <QHash>
#include <QTimer>

class Stage;
class QTouchEvent;

class StageView : public QGraphicsView {
    Q_OBJECT
public:
    StageView(Stage& stage, bool mouseInput, QWidget* parent = nullptr);
    // Full screen, or a window of 80 % of the screen that can be resized.
    void toggleFullScreen();
    void showInWindow();                    // the window of 80 % of the screen
protected:
    void resizeEvent(QResizeEvent* e) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;   // a quick second click is a press too
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
private:
    QPointF stagePoint(const QPointF& viewportPoint) const;
    void handleTouch(QTouchEvent* e);
    void updateCursor(const QPointF& p);
    void releasePictures();
    Stage& stage_;
    QTimer pictureSweep_;                     // now and then lets go of pictures not drawn lately
    QRect drawnSinceSweep_;                   // viewport pixels drawn since the last sweep
    bool mouseInput_;
    QHash<int, int> touchIds_;                // Qt's touch point id -> stage pointer id (1, 2, ...)
};
