// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place for the program's colours, shadows and durations, used by the assets and the
// screens alike.
#include <QColor>
#include <algorithm>

#include "platform/Filters.h"

namespace Palette {
inline const QColor night{QRgb(0x272946)};       // dimming overlay, wells
inline const QColor deepPurple{QRgb(0x44367D)};  // panels
inline const QColor violet{QRgb(0x584698)};      // backdrops, secondary buttons
inline const QColor lilac{QRgb(0x9E95DA)};       // outlines, glows
inline const QColor paleLilac{QRgb(0xC3B8E2)};   // secondary text
inline const QColor green{QRgb(0xC9DB70)};       // right, chosen
inline const QColor red{QRgb(0xE64540)};         // wrong
inline const QColor redText{QRgb(0xFF8F89)};     // wrong, written on a panel: the same hue, readable at 4.5:1
inline const QColor yellow{QRgb(0xF4CC2F)};      // warning, time
inline const QColor cyan{QRgb(0x9BE4EE)};        // selection, missed verbs
inline const QColor orange{QRgb(0xEFB22F)};      // missed group in the quizzes
inline const QColor blue{QRgb(0x79C8F4)};        // the lab's target group
inline const QColor white{QRgb(0xFFFFFF)};       // sentence text
inline const QColor panelShadow{QRgb(0x161728)};
inline const QColor validateShadow{QRgb(0x3B2F66)};
inline const QColor menuShadow{QRgb(0x352A5C)};
inline const QColor recapShadow{QRgb(0x3C2F67)};   // the recaps laid over an instruction banner
}

// How long things take to enter and leave, in seconds.
namespace Motion {
constexpr double panel = 0.3;        // panels, banners, buttons, tints: the rule
constexpr double menu = 0.5;         // the menu's exit, the backdrop, the question's validate button
constexpr double sentenceFadeIn = 1.0;
constexpr double dialogClose = 0.5;
}

// Where the backdrop stands behind the title band: its lower 35 % stays in view.
constexpr double backdropStripRise = 0.65;

// A drawing's proportions: its size at one scale, from which one side gives the other.
struct Proportion {
    double width, height;
    constexpr double heightFor(double w) const { return w * height / width; }
    constexpr double widthFor(double h) const { return h * width / height; }
    constexpr double widthPerHeight() const { return width / height; }
};

// A question's instruction banner: its drawing's proportions, and how far down it comes in and
// rests, in title-band heights.
struct BannerPlace {
    Proportion shape;
    double startBands, restBands;
};

// Where a question stands: the instruction banner under the top bar, the validate button and
// the correction panel at the foot. A hunt's sentence keeps clear of all three.
namespace QuestionLayout {
constexpr BannerPlace huntBanner{{771, 122}, 3, 1.85};
constexpr BannerPlace flatBanner{{771, 73.5}, 2.5, 1.7};   // the quizzes' and the lab's
constexpr double barPerBand = 0.75;                // the information bar: 75 % of the title band
constexpr double bannerWidthPerBar = 0.9;          // the banner spans 90 % of the top bar
constexpr double validatePerBanner = 0.8;          // the validate button: 80 % of the banner's height
constexpr Proportion correction{1024, 140};        // the correction panel, as wide as the title band
constexpr double correctionRestShare = 0.55;       // its centre, that share of its height above the foot
constexpr double bannerShareOfStage = 0.1;         // the banner's height when there is none yet
}

// The results panels and the class-choice panel.
constexpr Proportion finalPanel{863, 452};
// A game's help page.
constexpr Proportion helpPanel{900, 580};
// The "À retravailler" strip under a results panel, in the panel's design units.
namespace ResultsLook {
constexpr double reworkWidth = 820, reworkTextSize = 22, reworkPadding = 20, reworkGap = 14;
}

namespace Shadows {
inline FilterParams filter(const QColor& colour, double alpha, double blur, double strength, double angle, double distance)
{
    FilterParams f;
    f.enabled = true;
    f.colour = colour;
    f.alpha = alpha;
    f.blurX = f.blurY = blur;
    f.strength = strength;
    f.angle = angle;
    f.distance = distance;
    return f;
}

// A drop shadow of that colour at 0.8, blurred 6 x 6 at distance 5: panels (panelShadow at 45°)
// and validate buttons (validateShadow at 45°).
inline FilterParams drop(const QColor& colour, double angle = 45) { return filter(colour, 0.8, 6, 1, angle, 5); }

// A main-menu button at rest, and under the pointer (the shadow turns into a glow).
inline FilterParams menuRest() { return filter(Palette::menuShadow, 1, 8, 1, 45, 10); }
inline FilterParams menuGlow() { return filter(Palette::lilac, 1, 20, 2, 0, 0); }
}

// The helps of a question: the speaker beside its sentence and the "Rappel" button over the
// correction of a wrong answer. Sizes for a 1024 x 768 scene, scaled with its shorter side.
namespace HelpLayout {
constexpr Proportion rappelButton{168, 56};
constexpr double rappelTextSize = 26;
// The one beside a category's name in a recap: its height is a recap's row, its text larger for it.
constexpr Proportion recapRappelButton{116, 36};
constexpr double recapRappelTextSize = 20;
constexpr double speakerDiameter = 56;
constexpr double gap = 10;                 // between a help and what it stands beside
constexpr double edgeMargin = 16;          // the closest a help comes to the scene's edge
inline double scaleFor(double sceneWidth, double sceneHeight)
{
    return std::min(sceneWidth / 1024.0, sceneHeight / 768.0);
}
}
