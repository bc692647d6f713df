// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A plain note for what a later version brings (the duel, the about box...). A tap anywhere
// closes it: back to the menu, or to the untouched menu when it was opened from there.
#include "app/AppTimeline.h"

#include <algorithm>

#include "app/Parts.h"

void AppTimeline::showComingSoon(const QString& message)
{
    if (placeholder.panel)
        return;
    addFondTrans();
    DisplayObject* panel = make(QStringLiteral("ComingSoon"));
    if (TextField* text = textPart(panel, QStringLiteral("message")))
        text->setText(message);
    panel->setScale(std::min(0.8 * W() / panel->width(), 0.45 * H() / panel->height()));
    placeholder.panel = panel;
    enterPanel(panel, H() / 2, [this] {
        placeholder.stageTapId = platform_.stage->onStage(PointerEventType::Tap, [this](const PointerEvent&) {
            platform_.stage->offStage(placeholder.stageTapId);
            placeholder.stageTapId = 0;
            playSound(QStringLiteral("Close"));
            if (screen_ != Screen::Menu) {
                leaveForMenu({&placeholder.panel, &chrome.fondTrans, &chrome.infos});
                return;
            }
            if (chrome.fondTrans)
                tween(chrome.fondTrans, Motion::panel).alpha(0);
            tween(placeholder.panel, Motion::panel).alpha(0).onComplete([this] {
                remove(placeholder.panel);
                remove(chrome.fondTrans);
            });
        });
    });
}
