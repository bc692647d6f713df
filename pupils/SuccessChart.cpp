// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupils/SuccessChart.h"

#include "kit/AssetParts.h"
#include "carnet/logic/CategoryWording.h"

using namespace AssetParts;

namespace {
// Colours told apart on the dark well, in the order lines take them.
const QList<QColor> lineColours = {Palette::cyan, Palette::green, Palette::orange, Palette::redText, Palette::blue,
                                   Palette::yellow};
// Room kept around the plot: the percentages on the left, then under the plot the month names and,
// lowest, the legend. `dot` is a diameter.
constexpr double axisWidth = 46, legendHeight = 34, monthsHeight = 24, dot = 9;
}

// Lines and dots go into the root's own graphics, texts become its children, and graphicsChanged
// is called once the drawing is complete. Each series must hold one entry per month of
// chart.months, because its percents are read by the month's index.
DisplayObject* successChart(const SuccessChartData& chart, const QSizeF& size)
{
    auto* root = decoration(new DisplayObject(QStringLiteral("courbes")));
    drawPanel(root->graphics(), QRectF(0, 0, size.width(), size.height()), Palette::night, 0.6, false);
    // For a size of 705 x 222 the plot is 639 x 150, from (46, 14) down to y = 164; the months
    // then reach 188 and the legend takes the last 34.
    const QRectF plot(axisWidth, 14, size.width() - axisWidth - 20, size.height() - 14 - monthsHeight - legendHeight);
    Graphics& g = root->graphics();
    for (int percent : {0, 50, 100}) {
        // The y axis points down, so a percentage is taken off the bottom: in a plot from 14 to
        // 164, 50 % lies at 89.
        const double y = plot.bottom() - plot.height() * percent / 100.0;
        g.lineStyle(1, Palette::lilac, percent == 0 ? 0.8 : 0.35);
        g.moveTo(plot.left(), y);
        g.lineTo(plot.right(), y);
        root->addChild(decoration(line(QStringLiteral("%1 %").arg(percent), format(14, Palette::paleLilac, false), 44,
                                       {axisWidth / 2, y})));
    }
    if (chart.months.isEmpty()) {
        // This way out skips the end of the method, so it has to announce the axis lines itself.
        root->graphicsChanged();
        root->addChild(decoration(line(QStringLiteral("Pas encore de réponse."), format(20, Palette::paleLilac), plot.width(),
                                       plot.center())));
        return root;
    }
    const int count = int(chart.months.size());
    auto xOf = [&](int month) {
        // A single month stands in the middle, since the spread would divide by zero. Otherwise
        // the first and last months keep 10 units from the plot's sides.
        return count == 1 ? plot.center().x() : plot.left() + 10 + (plot.width() - 20) * month / (count - 1);
    };
    // A name under every month while they fit, under every other one beyond.
    const int labelStep = count > 12 ? 2 : 1;
    // The year under the first month and under each January, so that two Septembers read apart.
    for (int m = 0; m < count; m += labelStep) {
        const QDate month = chart.months[m];
        // With every other month named, January may fall on a skipped place, and February then
        // carries the year. Thirteen months from October name October, December, February and so
        // on, so the year shows at February.
        const bool withYear = m == 0 || month.month() == 1 || (labelStep == 2 && month.month() == 2);
        const QString label = shortMonthName(month) + (withYear ? QStringLiteral(" %1").arg(month.year()) : QString());
        root->addChild(decoration(line(label, format(14, Palette::paleLilac, false), withYear ? 84 : 56,
                                       {xOf(m), plot.bottom() + monthsHeight / 2 + 2})));
    }
    double legendX = axisWidth;
    for (int l = 0; l < chart.lines.size(); ++l) {
        const ChartLine& series = chart.lines[l];
        // After the sixth line the colours start again from the first.
        const QColor colour = lineColours.value(l % lineColours.size());
        std::optional<QPointF> previous;
        for (int m = 0; m < count; ++m) {
            // A month without a figure gets no dot and leaves `previous` alone, so the line runs
            // straight from the last known month to the next. A month at 0 % is different: it has
            // a figure and gets its dot on the base line.
            if (!series.percents[m])
                continue;
            const QPointF at(xOf(m), plot.bottom() - plot.height() * *series.percents[m] / 100.0);
            if (previous) {
                g.lineStyle(3, colour);
                g.moveTo(previous->x(), previous->y());
                g.lineTo(at.x(), at.y());
            }
            // The 3-unit stroke of the segment must not carry over to the outline of the dot.
            g.lineStyle(0, colour);
            g.beginFill(colour);
            g.drawEllipse(at.x() - dot / 2, at.y() - dot / 2, dot, dot);
            g.endFill();
            previous = at;
        }
        auto* label = new TextField();
        label->setFormat(format(16, colour, true, Qt::AlignLeft));
        label->setText(QStringLiteral("● ") + categoryTitle(series.category));
        // Format and text are set first because the label's height places it here and its width
        // places the next one.
        label->setXY(legendX, size.height() - legendHeight + (legendHeight - label->height()) / 2 - 2);
        root->addChild(decoration(label));
        legendX += label->width() + 18;
    }
    root->graphicsChanged();
    return root;
}
