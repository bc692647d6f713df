#pragma once
// The window: shows the stage's scene unscaled from its top-left corner and turns mouse and
// touch events into the stage's input (touch per touch point; with pc, mouse clicks).
#include <QGraphicsView>

class Stage;

class StageView : public QGraphicsView {
    Q_OBJECT
public:
    StageView(Stage& stage, bool mouseInput, QWidget* parent = nullptr);
protected:
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
private:
    void updateCursor(const QPointF& p);
    Stage& stage_;
    bool mouseInput_;
};
