// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// On the menu: a small badge on the Carnet button with the answers not yet on the school's server.
#include "pupils/PupilScreens.h"

#include "kit/AssetParts.h"
#include "kit/GameHost.h"
#include "platform/Accessible.h"
#include "pupils/PupilLook.h"

using namespace AssetParts;

QString waitingSignText(int answers)
{
    return answers == 1 ? QStringLiteral("1 réponse en attente d'envoi")
                        : QStringLiteral("%1 réponses en attente d'envoi").arg(answers);
}

void PupilScreens::showWaiting(int answers)
{
    waiting_ = answers;
    refreshWaitingSign();
}

void PupilScreens::refreshWaitingSign()
{
    app_.remove(waitingSign_);
    if (!carnetButton_ || waiting_ <= 0 || !carnetButton_->parentObject())
        return;
    // Beside the button, not in it: the button keeps its taps and its name, the badge is read apart.
    auto* sign = decoration(new DisplayObject(QStringLiteral("attenteEnvoi")));
    const double side = PupilLook::waitingBadgeSide;
    const QString count = waiting_ > 999 ? QStringLiteral("999+") : QString::number(waiting_);
    const double width = std::max(side, side * (0.45 + 0.3 * count.size()));
    sign->graphics().lineStyle(2, Palette::white);
    sign->graphics().beginFill(Palette::orange);
    sign->graphics().drawRoundRect(-width / 2, -side / 2, width, side, side, side);
    sign->graphics().endFill();
    sign->graphicsChanged();
    sign->addChild(decoration(line(count, format(PupilLook::waitingBadgeText, Palette::night), width, {})));
    setAccessible(sign, AccessibleRole::StaticText, waitingSignText(waiting_));
    const double corner = PupilLook::carnetButtonSide / 2 * 0.72;
    sign->setXY(carnetButton_->x() + corner, carnetButton_->y() - corner);
    carnetButton_->parentObject()->addChild(sign);
    waitingSign_ = sign;
}
