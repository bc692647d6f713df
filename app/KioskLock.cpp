// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KioskLock.h"

#include "platform/Platform.h"

namespace {
bool isChord(int key, Qt::KeyboardModifiers modifiers)
{
    return key == Qt::Key_Q && (modifiers & Qt::ControlModifier) && (modifiers & Qt::AltModifier);
}

// Letting go of any key of the chord stops the hold.
bool partOfChord(int key)
{
    return key == Qt::Key_Q || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr;
}
}

KioskLock::KioskLock(Platform& platform, bool locked, std::function<void()> leave, QObject* parent)
    : QObject(parent), platform_(platform), locked_(locked), leave_(std::move(leave)), hold_{0}
{
}

KioskLock::~KioskLock()
{
    platform_.tweens->kill(&hold_);
}

bool KioskLock::keyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    if (!locked_ || !isChord(key, modifiers))
        return false;
    // A key held down repeats its press: the hold already running goes on.
    if (!platform_.tweens->isTweening(&hold_)) {
        hold_ = {0};
        platform_.tweens->toArray(&hold_, {1}, holdSeconds).ease(Ease::Linear).onComplete([this] { chordHeld(); });
    }
    return true;
}

void KioskLock::keyReleased(int key)
{
    if (locked_ && partOfChord(key))
        platform_.tweens->kill(&hold_);
}

void KioskLock::chordHeld()
{
    auto leave = [this] {
        leaving_ = true;
        if (leave_)
            leave_();
    };
    if (askCode)
        askCode(leave);
    else
        leave();
}
