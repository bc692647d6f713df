// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/HelpPage.h"

#include <algorithm>

#include "kit/GameHost.h"
#include "kit/Parts.h"
#include "kit/logic/HelpTexts.h"

namespace {
constexpr double buttonX = -30;   // left of the quit button, in the quit clip's own units
constexpr double buttonY = 67;
constexpr double pageHeightShare = 0.9, pageWidthShare = 0.94;
}

HelpPage::HelpPage(GameHost& host) : host_(host) {}

HelpPage::~HelpPage() = default;

void HelpPage::addButton(DisplayObject* quitClip)
{
    if (!quitClip)
        return;
    button_ = host_.make(QStringLiteral("BtAide"));
    button_->setXY(buttonX, buttonY);
    button_->setMouseChildren(false);
    quitClip->addChild(button_);
    host_.arm(button_, PointerEventType::Tap, [this](DisplayObject*) {
        open(gameOfScreen(Screen(host_.currentScreen())));
    });
}

void HelpPage::open(int game)
{
    if (isOpen() || helpText(game).lines.isEmpty())
        return;
    Platform& platform = host_.platform();
    host_.playSound(QStringLiteral("Click"));
    pauseCountdown(*platform.tweens, host_.solo().countdown);

    overlay_ = new DisplayObject(QStringLiteral("fondAide"));
    overlay_->graphics().beginFill(Palette::night, 0.6);
    overlay_->graphics().drawRect(0, 0, host_.W(), host_.H());
    overlay_->graphics().endFill();
    overlay_->graphicsChanged();
    overlay_->setAlpha(0);
    platform.stage->root()->addChild(overlay_);
    host_.tween(overlay_, Motion::panel).alpha(1);

    page_ = host_.make(QStringLiteral("Aide%1").arg(game));
    page_->setName(QStringLiteral("aide"));
    // Over the dimmed title band too: the page is all there is to read.
    const double height = std::min(pageHeightShare * host_.H(), pageWidthShare * host_.W() / helpPanel.widthPerHeight());
    page_->setScale(height / page_->height());
    host_.enterPanel(page_, host_.H() / 2, {});
    DisplayObject* closeButton = part(page_, QStringLiteral("btFermer"));
    if (closeButton)
        closeButton->setMouseChildren(false);
    host_.arm(closeButton, PointerEventType::Tap, [this](DisplayObject*) { close(); });

    // The page is modal: what listened to the whole stage waits, and any tap closes the page
    // (but the one on the help button that opened it, which reaches the stage after it).
    platform.stage->holdEarlierStageListeners();
    tapId_ = platform.stage->onStage(PointerEventType::Tap, [this](const PointerEvent& event) {
        if (event.target != button_.data())
            close();
    });
}

void HelpPage::close()
{
    if (!isOpen())
        return;
    Platform& platform = host_.platform();
    platform.stage->offStage(tapId_);
    host_.playSound(QStringLiteral("Close"));
    Obj page = page_, overlay = overlay_;
    page_ = nullptr;
    overlay_ = nullptr;
    host_.disarm(part(page, QStringLiteral("btFermer")));
    host_.tween(overlay, Motion::panel).alpha(0).onComplete([this, overlay]() mutable { host_.remove(overlay); });
    // The screen below hears taps again once the page has gone: the tap that closed it is not
    // one of its own.
    host_.exitPanel(page, [this, page]() mutable {
        host_.remove(page);
        if (!isOpen())
            host_.platform().stage->releaseStageListeners();
    });
    resumeCountdown(*platform.tweens, host_.solo().countdown);
}
