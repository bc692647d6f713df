// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pupils' screens' geometry, in design units of a 1024 x 768 scene, scaled with the scene.
#include <QSizeF>
#include <QString>
#include <algorithm>

#include "kit/Look.h"

namespace PupilLook {
// On the menu's top, in its own coordinates: the pupil's pill between the test-data box and the
// font button, and the teacher's round "Carnet" button at the top right.
constexpr double pupilPillX = -118, pupilPillY = 152;
constexpr QSizeF pupilPill{250, 56};
// Left of the sound switch, which keeps to the right corner beside the close button.
constexpr double carnetButtonY = -126, carnetButtonXTablet = 356, carnetButtonXPc = 266;
constexpr double carnetButtonSide = 76;
// The badge on its upper right while answers wait for the school's server.
constexpr double waitingBadgeSide = 30, waitingBadgeText = 17;

// A modal's opacity on its first frame: invisible, yet above zero so that its veil takes taps.
constexpr double modalFirstAlpha = 0.004;

// The panels over the menu: a share of the scene, never more than their design size.
constexpr QSizeF panelLargest{960, 700};
constexpr double panelShare = 0.94;
constexpr double veilAlpha = 0.75;

// "Qui joue ?": tiles of a face over a first name.
constexpr QSizeF tile{132, 128};
constexpr double tileGap = 14;
constexpr double tileFace = 72;
constexpr double titleSize = 40, textSize = 24, smallTextSize = 20;

// The on-screen keys of a tablet.
constexpr QSizeF key{62, 56};
constexpr double keyGap = 8;

// The picture of one of the duel's twelve faces, by its index from 0 as the carnet keeps it.
constexpr int faceCount = 12;
inline QString faceFile(int face)
{
    return QStringLiteral("face-%1").arg(std::clamp(face, 0, faceCount - 1) + 1, 2, 10, QLatin1Char('0'));
}
}
