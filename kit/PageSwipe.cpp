// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/PageSwipe.h"

#include "kit/logic/ScrollMotion.h"
#include "platform/Stage.h"

// One pointer is followed from press to release through pointer_, pressedAt_ and tap_, and the
// page turns on release, never during the move.
PageSwipe::PageSwipe(Stage& stage, std::function<void(int)> turn) : stage_(stage), turn_(std::move(turn))
{
    listeners_[0] = stage_.onStage(PointerEventType::Press, [this](const PointerEvent& e) {
        // A pointer_ of 0 or more is a swipe under way: a second finger's press is ignored until
        // the first lifts and sets it back to -1.
        if (pointer_ >= 0 || !panel_ || !e.target || !(e.target == panel_ || panel_->isAncestorOf(e.target)))
            return;
        pointer_ = e.touchId;
        tap_ = true;
        pressedAt_ = inPanel(e);
    });
    listeners_[1] = stage_.onStage(PointerEventType::Move, [this](const PointerEvent& e) {
        if (e.touchId != pointer_ || !tap_ || !leftTheTap(pressedAt_, inPanel(e)))
            return;
        // Later moves of the same gesture now return early, even if the finger comes back to where
        // it was pressed.
        tap_ = false;
        stage_.cancelTap(pointer_);
    });
    listeners_[2] = stage_.onStage(PointerEventType::Release, [this](const PointerEvent& e) {
        if (e.touchId != pointer_)
            return;
        pointer_ = -1;
        const int step = pageStepOf(pressedAt_, inPanel(e));
        if (step != 0) {
            stage_.cancelTap(e.touchId);
            turn_(step);
        }
    });
}

PageSwipe::~PageSwipe()
{
    // The listeners capture this, so they must leave the stage with it; the stage has to outlive
    // the swipe.
    for (int id : listeners_)
        stage_.offStage(id);
}

// In the panel's own units: a duel's panel is turned toward its player.
QPointF PageSwipe::inPanel(const PointerEvent& event) const
{
    return panel_ ? panel_->stageToLocal(event.stagePos) : event.stagePos;
}
