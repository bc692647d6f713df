// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/GameHost.h"

#include "kit/HelpPage.h"
#include "kit/QuestionHelp.h"
#include "kit/ResultsPanel.h"

// Builds the panels and helps that games share, and carries out their small verbs for making,
// tweening, arming and removing display objects. The host owns the results panel, the help page
// and one QuestionHelp per player, and each is given a reference back to it. Games read settings_
// through a const reference, so changes to the sentence size go through the verbs here.
GameHost::GameHost(Platform& platform, QObject* parent)
    : QObject(parent), record(*platform.clock), platform_(platform)
{
    results = std::make_unique<ResultsPanel>(*this);
    helpPage = std::make_unique<HelpPage>(*this);
    for (int j = 0; j < int(helps_.size()); ++j)
        helps_[j] = std::make_unique<QuestionHelp>(*this);
}

// Defined here, where the types the header only forward-declares are complete, as their
// unique_ptrs need in order to delete them.
GameHost::~GameHost() = default;

double GameHost::startingSentenceSize() const
{
    // A stage 1024 wide gives 32, one 1280 wide gives 40.
    return 32.0 * settings_.stageWidth / 1024.0;
}

void GameHost::keepSentenceSize(double size)
{
    settings_.formatTexte.size = size;
}

void GameHost::inSentenceFont(int idPolice, const std::function<void()>& draw)
{
    // All the settings are copied, so a size lowered by keepSentenceSize during draw is undone as
    // well.
    const Settings kept = settings_;
    settings_.id_police = idPolice;
    settings_.formatTexte.size = startingSentenceSize();
    draw();
    settings_ = kept;
}

DisplayObject* GameHost::make(const QString& assetClass)
{
    return platform_.assets->create(assetClass);
}

void GameHost::remove(Obj& obj)
{
    if (obj) {
        // Its tweens are killed first, so none is left moving a destroyed object.
        platform_.tweens->kill(obj.data());
        obj->destroy();
    }
    obj = nullptr;
}

Tween& GameHost::tween(DisplayObject* obj, double seconds)
{
    return platform_.tweens->to(obj, seconds);
}

void GameHost::arm(DisplayObject* obj, PointerEventType type, std::function<void(DisplayObject*)> handler, bool hand)
{
    if (!obj)
        return;
    // Arming again replaces the earlier handler for that event type instead of adding a second.
    obj->off(type);
    QPointer<DisplayObject> guard(obj);
    obj->on(type, [guard, handler](const PointerEvent&) {
        if (guard)
            handler(guard.data());
    });
    if (hand)
        obj->setButtonMode(true);
}

void GameHost::disarm(DisplayObject* obj, PointerEventType type)
{
    if (obj)
        obj->off(type);
}
