// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/logic/EditHistory.h"

namespace {
// Enough for an afternoon's editing; the oldest steps go first.
constexpr qsizetype mostSteps = 500;
}

// saved_ reads states_, which works because states_ is declared before it. A bank just opened
// therefore counts as saved.
EditHistory::EditHistory(BankDocument document) : states_{std::move(document)}, saved_(states_.front().serialised()) {}

void EditHistory::change(const BankDocument& next)
{
    if (next.serialised() == current().serialised())
        return;
    // After an undo, a new change drops the states that could have been redone.
    states_.resize(position_ + 1);
    states_.append(next);
    // One state is added at a time, so removing one keeps the limit.
    if (states_.size() > mostSteps)
        states_.removeFirst();
    position_ = states_.size() - 1;
}

void EditHistory::undo()
{
    if (canUndo())
        --position_;
}

void EditHistory::redo()
{
    if (canRedo())
        ++position_;
}

bool EditHistory::unsaved() const
{
    return current().serialised() != saved_;
}

void EditHistory::markSaved()
{
    saved_ = current().serialised();
}
