// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A correction in place waits for the pupil: the speaker reads it, a wrong answer's has the
// "Rappel" button, and a tap anywhere but on them goes on. Going on takes the helps and the tap
// away, and the panel sinks below the foot as it fades. Every game's correction waits so.
#include <QColor>
#include <QString>
#include <functional>

#include "platform/PointerEvent.h"

class DisplayObject;
class GameHost;

class CorrectionWait {
public:
    explicit CorrectionWait(GameHost& host) : host_(host) {}
    // `rappelCode` names the card, whose group shows in `groupColour`.
    void arm(const DisplayObject* panel, bool right, const QString& rappelCode, const QColor& groupColour,
             std::function<void(const PointerEvent&)> onTap);
    void leave(DisplayObject* panel);

private:
    GameHost& host_;
    int stageTapId_ = 0;
};
