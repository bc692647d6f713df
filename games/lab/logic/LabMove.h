// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the move tool may drop the group: before any word that is neither the dragged token,
// part of the group, nor punctuation; the place is the word whose centre is nearest the pointer.
#include <QList>
#include <QPointF>
#include <QStringList>

// The positions the token at `dragged` may be dropped before, in sentence order.
QList<int> dropTargets(const QStringList& tokens, const QList<int>& group, int dragged);

struct TargetCentre {
    int position;
    QPointF centre;   // the target block's centre, on the stage
};
// The target nearest the point, the first in sentence order on equal distances; -1 with none.
int trouverIndexProche(const QList<TargetCentre>& targets, const QPointF& point);
