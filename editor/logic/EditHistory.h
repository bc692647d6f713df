// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bank being edited and its undo history while the editor is open: every change keeps the
// state before it, and the bank is unsaved while it differs from what was last written.
#include <QList>

#include "editor/logic/BankDocument.h"

class EditHistory {
public:
    explicit EditHistory(BankDocument document);

    const BankDocument& current() const { return states_[position_]; }
    // A change that leaves the bank as it was is no step of the history.
    void change(const BankDocument& next);
    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ + 1 < states_.size(); }
    void undo();
    void redo();

    bool unsaved() const;
    void markSaved();

private:
    QList<BankDocument> states_;
    qsizetype position_ = 0;
    QByteArray saved_;
};
