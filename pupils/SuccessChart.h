// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's chart of success per category month by month, drawn in the program's style: a dark
// well, the 0, 50 and 100 % lines, a coloured line with dots per category and its legend under it.
#include <QSizeF>

#include "pupils/logic/ChartSeries.h"

class DisplayObject;

// Named "courbes", its top left corner at its origin, `size` wide and high, legend included.
DisplayObject* successChart(const SuccessChartData& chart, const QSizeF& size);
