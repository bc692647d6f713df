// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupils/Modal.h"

#include <algorithm>

#include "app/assets/AssetParts.h"
#include "kit/GameHost.h"
#include "pupils/PupilLook.h"

double modalScale(const GameHost& app, const QSizeF& designSize)
{
    return std::min(PupilLook::panelShare * app.W() / designSize.width(),
                    PupilLook::panelShare * app.H() / designSize.height());
}

DisplayObject* openModal(GameHost& app, const QString& name, const QSizeF& designSize)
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
    card->setScale(modalScale(app, designSize));
    card->setXY(app.W() / 2, app.H() / 2);
    card->setShadow(Shadows::drop(Palette::panelShadow));
    modal->addChild(card);
    modal->setAlpha(0);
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
