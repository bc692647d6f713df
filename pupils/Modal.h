// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A panel over the whole scene: a veil that takes every tap under it, and a card in the middle,
// drawn at its design size and scaled to the scene. The pupils' and the teacher's panels are these.
#include <QSizeF>
#include <functional>

#include "platform/Obj.h"

class GameHost;

// Named `name`, holding "voile" and "carte"; it fades in. The card's origin is its centre. A card
// turned a quarter (90 or -90 degrees) faces a duel's player at a tablet's side.
DisplayObject* openModal(GameHost& app, const QString& name, const QSizeF& designSize, double rotation = 0);
DisplayObject* modalCard(DisplayObject* modal);
// Fades out, then goes; `then` runs once it is gone.
void closeModal(GameHost& app, Obj& modal, std::function<void()> then = {});
// The card's scale for the scene: its design size at most, a margin around it always.
double modalScale(const GameHost& app, const QSizeF& designSize, double rotation = 0);
