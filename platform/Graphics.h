// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Vector drawing inside a display object: filled and outlined shapes, kept as a list
// and drawn in order; hit tests use the filled and stroked areas exactly.
#include <QColor>
#include <QList>
#include <QPainterPath>

class QPainter;

class Graphics {
public:
    void clear();
    void lineStyle(double thickness, const QColor& colour, double alpha = 1.0); // thickness 0: no outline
    void beginFill(const QColor& colour, double alpha = 1.0);
    void endFill();
    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH);
    void drawEllipse(double x, double y, double w, double h);
    void moveTo(double x, double y);
    void lineTo(double x, double y);

    bool isEmpty() const { return shapes_.isEmpty(); }
    QRectF bounds() const;                 // includes half the outline
    bool contains(const QPointF& local) const;
    void paint(QPainter* painter) const;

private:
    struct Shape {
        QPainterPath path;
        bool filled = false;
        QColor fill; double fillAlpha = 1.0;
        double lineWidth = 0; QColor line; double lineAlpha = 1.0;
        bool open = false;             // a line path that lineTo may still extend
    };
    Shape current() const;
    void addShape(const QPainterPath& path);
    void closeOpenPath();
    QList<Shape> shapes_;
    QColor fill_; double fillAlpha_ = 1.0; bool filling_ = false;
    double lineWidth_ = 0; QColor line_; double lineAlpha_ = 1.0;
    QPointF pen_;
};
