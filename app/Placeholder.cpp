// A plain note for what a later version brings (the duel, the about box...). A tap anywhere
// closes it: back to the menu, or to the untouched menu when it was opened from there.
#include "app/AppTimeline.h"

#include <algorithm>

void AppTimeline::showComingSoon(const QString& message)
{
    if (placeholder.panel)
        return;
    addFondTrans();
    DisplayObject* panel = make(QStringLiteral("ComingSoon"));
    if (auto* text = qobject_cast<TextField*>(panel->child(QStringLiteral("message"))))
        text->setText(message);
    const double w = panel->width(), h = panel->height();
    const double scale = std::min(0.8 * W() / w, 0.45 * H() / h);
    panel->setScale(scale);
    panel->setXY(W() / 2, H() / 2 + h * scale / 3);
    panel->setAlpha(0);
    setShadow(panel, QColor(0x16, 0x17, 0x28), 45);
    platform_.stage->root()->addChild(panel);
    placeholder.panel = panel;

    tween(panel, 0.3).alpha(1).y(H() / 2).onComplete([this] {
        placeholder.stageTapId = platform_.stage->onStage(PointerEventType::Tap, [this](const PointerEvent&) {
            platform_.stage->offStage(placeholder.stageTapId);
            placeholder.stageTapId = 0;
            playSound(QStringLiteral("Close"));
            const bool backToMenu = screen_ != 2;
            if (chrome.fondTrans)
                tween(chrome.fondTrans, 0.3).alpha(0);
            if (backToMenu)
                slideChromeAway();
            tween(placeholder.panel, 0.3).alpha(0).onComplete([this, backToMenu] {
                remove(placeholder.panel);
                remove(chrome.fondTrans);
                if (backToMenu) {
                    remove(chrome.bandeau);
                    remove(chrome.clipQuitte);
                    remove(chrome.infos);
                    remove(menu.fond);
                    gotoScreen(2);
                }
            });
        });
    });
}
