// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupils/Modal.h"

#include <algorithm>
#include <cmath>

#include "kit/AssetParts.h"
#include "kit/GameHost.h"
#include "pupils/PupilLook.h"

double modalScale(const GameHost& app, const QSizeF& designSize, double rotation)
{
    const bool turned = std::abs(std::remainder(rotation, 180.0)) > 45;
    const QSizeF room = turned ? QSizeF(app.H(), app.W()) : QSizeF(app.W(), app.H());
    return std::min(PupilLook::panelShare * room.width() / designSize.width(),
                    PupilLook::panelShare * room.height() / designSize.height());
}

DisplayObject* openModal(GameHost& app, const QString& name, const QSizeF& designSize, double rotation)
{
    auto* modal = new DisplayObject(name);
    auto* veil = new DisplayObject(QStringLiteral("voile"));
    veil->graphics().beginFill(Palette::night, PupilLook::veilAlpha);
    veil->graphics().drawRect(0, 0, app.W(), app.H());
    veil->graphics().endFill();
    veil->graphicsChanged();
    // The veil answers taps with nothing, so nothing under it answers them.
    veil->on(PointerEventType::Tap, [](const PointerEvent&) {});
    modal->addChild(veil);
    DisplayObject* card = AssetParts::panel(QRectF(-designSize.width() / 2, -designSize.height() / 2, designSize.width(),
                                                   designSize.height()));
    card->setName(QStringLiteral("carte"));
    card->setScale(modalScale(app, designSize, rotation));
    card->setRotationDeg(rotation);
    card->setXY(app.W() / 2, app.H() / 2);
    card->setShadow(Shadows::drop(Palette::panelShadow));
    modal->addChild(card);
    // Fading in from just above nothing, not from nothing: a transparent object takes no tap, and
    // the veil must stop taps from its first frame, or the menu under it answers them.
    modal->setAlpha(PupilLook::modalFirstAlpha);
    app.platform().stage->root()->addChild(modal);
    app.tween(modal, Motion::panel).alpha(1);
    return modal;
}

DisplayObject* modalCard(DisplayObject* modal)
{
    return modal ? modal->child(QStringLiteral("carte")) : nullptr;
}

void closeModal(GameHost& app, Obj& modal, std::function<void()> then)
{
    if (!modal) {
        if (then)
            then();
        return;
    }
    DisplayObject* leaving = modal;
    modal = nullptr;
    Obj held(leaving);
    app.tween(leaving, Motion::panel).alpha(0).onComplete([&app, held, then]() mutable {
        app.remove(held);
        if (then)
            then();
    });
}
