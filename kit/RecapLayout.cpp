// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/RecapLayout.h"

#include <QLineF>
#include <QMap>
#include <algorithm>
#include <cmath>

#include "kit/GameHost.h"
#include "kit/Parts.h"
#include "kit/RecapButton.h"
#include "platform/Accessible.h"
#include "rappels/CloseButton.h"

namespace {
// A button a quarter higher than a box's square.
constexpr double rowHeightPerSquare = 1.25;

// How many stage pixels one unit of `object` spans, across and down (a recap may be stretched).
QPointF stageScale(const DisplayObject* object)
{
    const QPointF origin = object->localToStage(QPointF(0, 0));
    return {QLineF(origin, object->localToStage(QPointF(1, 0))).length(),
            QLineF(origin, object->localToStage(QPointF(0, 1))).length()};
}

// Puts `child` into `recap` centred on the stage point `centre`, `height` stage pixels high, unstretched.
void placeIn(DisplayObject* recap, DisplayObject* child, const QPointF& centre, double height)
{
    const QPointF scale = stageScale(recap);
    const double wanted = height / child->contentBounds().height();
    child->setScaleX(wanted / std::max(0.001, scale.x()));
    child->setScaleY(wanted / std::max(0.001, scale.y()));
    recap->addChild(child);
    const QPointF at = recap->stageToLocal(centre);
    const QRectF drawn = child->contentBounds();
    child->setXY(at.x() - drawn.center().x() * child->scaleX(), at.y() - drawn.center().y() * child->scaleY());
}

// The recap's own panel on the stage: the smallest of its pictures that holds every box (its
// bounds may reach past what it draws).
QRectF drawnPanel(const DisplayObject* recap)
{
    QRectF boxes;
    for (const DisplayObject* child : recap->children())
        if (part(child, QStringLiteral("fond")))
            boxes |= child->stageBounds();
    QRectF panel = recap->stageBounds();
    for (const DisplayObject* child : recap->children()) {
        const QRectF bounds = child->stageBounds();
        if (child->name().isEmpty() && bounds.contains(boxes) &&
            bounds.width() * bounds.height() < panel.width() * panel.height())
            panel = bounds;
    }
    return panel;
}

// Where a label's text ends on the stage (its field may be wider than its text).
double visibleRight(const DisplayObject* label)
{
    const auto* field = qobject_cast<const TextField*>(label);
    const QRectF bounds = label->stageBounds();
    if (!field)
        return bounds.right();
    const double shown = (field->textWidth() + 2 * TextField::gutter) * stageScale(label).x();
    return std::min(bounds.right(), bounds.left() + shown);
}

int columnOf(const QRectF& square)
{
    return int(std::lround(square.left()));
}

// Where each column's names may reach: the next column's boxes, or the panel's edge.
double columnLimit(const DisplayObject* recap, int column, double panelRight)
{
    double limit = panelRight;
    for (const DisplayObject* child : recap->children())
        if (const DisplayObject* square = part(child, QStringLiteral("fond")))
            if (square->stageBounds().left() > column + 1)
                limit = std::min(limit, square->stageBounds().left());
    return limit;
}
}

DisplayObject* addRecapClose(GameHost& app, DisplayObject* recap)
{
    const DisplayObject* square = part(recap, QStringLiteral("c1.fond"));
    const double size = square ? square->stageBounds().height() * rowHeightPerSquare
                               : HelpLayout::recapRappelButton.height * HelpLayout::scaleFor(app.W(), app.H());
    DisplayObject* bt = makeCloseButton(size);
    placeIn(recap, bt, drawnPanel(recap).topRight() + QPointF(-size * 0.75, size * 0.75), size);
    return bt;
}

QList<QPair<DisplayObject*, QString>> addRecapRappels(GameHost& app, DisplayObject* recap, const RecapRappels& rappels)
{
    struct Row { DisplayObject* box; QString code; QRectF square; double labelRight; };
    QList<Row> rows;
    for (const auto& [box, code] : rappels.boxes) {
        const DisplayObject* label = part(box, QStringLiteral("val"));
        const DisplayObject* square = part(box, QStringLiteral("fond"));
        if (label && square && findRappel(app.rappels(), code))
            rows.append({box, code, square->stageBounds(), visibleRight(label)});
    }
    if (rows.isEmpty())
        return {};
    QMap<int, double> columnRight;
    for (const Row& row : rows)
        columnRight[columnOf(row.square)] = std::max(columnRight.value(columnOf(row.square)), row.labelRight);
    const double height = rows.first().square.height() * rowHeightPerSquare;
    const double gap = height * 0.4;
    const double written = HelpLayout::recapRappelButton.widthFor(height);
    const double panelRight = drawnPanel(recap).right();
    bool fits = true;
    for (auto it = columnRight.cbegin(); it != columnRight.cend(); ++it)
        fits = fits && it.value() + gap + written + gap <= columnLimit(recap, it.key(), panelRight);
    const double width = fits ? written : height;

    QList<QPair<DisplayObject*, QString>> buttons;
    for (const Row& row : rows) {
        DisplayObject* bt = app.make(fits ? QStringLiteral("BtRappelRecap") : QStringLiteral("BtRappelIcone"));
        bt->setName(QStringLiteral("rappel_%1").arg(row.box->name()));
        const TextField* label = textPart(row.box, QStringLiteral("val"));
        setAccessibleName(bt, QStringLiteral("Rappel : %1").arg(label ? label->text() : QString()));
        const double left = columnRight.value(columnOf(row.square)) + gap;
        placeIn(recap, bt, QPointF(left + width / 2, row.square.center().y()), height);
        buttons.append({bt, row.code});
    }
    return buttons;
}
