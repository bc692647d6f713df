// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lab's own colours, beside the shared palette: the tools' handles and drop places, the
// drop-down lists, and the tints of the choice box's rows.
#include <QColor>

#include "kit/Look.h"

namespace LabPalette {
inline const QColor handle{QRgb(0x2CCBFF)};          // a block the active tool can act on, the lifted block
inline const QColor dropPlace{QRgb(0xBDDB2C)};       // where the dragged group may land
inline const QColor rowHover{QRgb(0x9BB424)};        // a drop-down row under the pointer
inline const QColor listShadow{QRgb(0x000000)};

// A choice row's body and name for each colour name of the correction; the name is a dark
// shade of the body's hue, readable on it at 4.5:1.
struct RowTint {
    QColor fond, val;
};
inline const RowTint rouge{QColor(QRgb(0xF5CD30)), QColor(QRgb(0x6B5500))};
inline const RowTint vert{Palette::green, QColor(QRgb(0x4A5418))};
inline const RowTint bleu{Palette::cyan, QColor(QRgb(0x2E5A60))};
inline const RowTint normal{Palette::deepPurple, Palette::paleLilac};
}

namespace LabLook {
constexpr double handleAlpha = 0.08;       // the handle's fill
constexpr double liftedAlpha = 0.15;       // the lifted block's fill
constexpr double liftedOpacity = 0.8;
constexpr double liftedScale = 1.08;
constexpr double dropNeutralAlpha = 0.4;   // outline of every drop place
constexpr double dropNearestFill = 0.12;   // fill of the nearest one
constexpr double listShadowAlpha = 0.1;
constexpr double listCorner = 18;
constexpr double listTextInset = 12;       // a row's text from the list's sides
constexpr double listScreenMargin = 16;    // the list from the screen's edges
constexpr double handleCorner = 5;
}
