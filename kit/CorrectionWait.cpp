// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/CorrectionWait.h"

#include "kit/GameHost.h"
#include "kit/Look.h"
#include "kit/QuestionHelp.h"

// Puts the helps and one stage-wide tap listener over a correction, then takes both away again.
// arm and leave share stageTapId_, where zero means no listener is held; arming a second time
// replaces the first listener, so one tap is not answered twice.
void CorrectionWait::arm(const DisplayObject* panel, bool right, const QString& rappelCode, const QColor& groupColour,
                         std::function<void(const PointerEvent&)> onTap)
{
    Stage& stage = *host_.platform().stage;
    if (stageTapId_)
        stage.offStage(stageTapId_);
    QuestionHelp& help = host_.help(0);
    help.readCorrection(panel);
    if (!right)
        help.showRappel(panel, rappelCode, RappelPlace::fullScreen(host_.W(), host_.H()), groupColour);
    // The helps see each tap first, and onTap gets only those they do not take.
    stageTapId_ = stage.onStage(PointerEventType::Tap, [&help, onTap = std::move(onTap)](const PointerEvent& event) {
        if (!help.takesTap(event))
            onTap(event);
    });
}

void CorrectionWait::leave(DisplayObject* panel)
{
    host_.help(0).clear();
    host_.platform().stage->offStage(stageTapId_);
    stageTapId_ = 0;
    if (panel)
        host_.tween(panel, Motion::panel).y(host_.H() + QuestionLayout::correctionRestShare * panel->height()).alpha(0);
}
