// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/lab/logic/LabMove.h"

#include <QLineF>

#include "sentence/logic/Remplacements.h"

// Lists the words before which a dragged block may land, leaving out itself, its group and
// punctuation, and finds the one nearest a point.
QList<int> dropTargets(const QStringList& tokens, const QList<int>& group, int dragged)
{
    QList<int> targets;
    for (int i = 0; i < tokens.size(); ++i)
        if (i != dragged && !group.contains(i) && !estPonctuationLab(tokens[i]))
            targets.append(i);
    return targets;
}

int trouverIndexProche(const QList<TargetCentre>& targets, const QPointF& point)
{
    int nearest = -1;
    double best = 0;
    for (const TargetCentre& target : targets) {
        const double distance = QLineF(target.centre, point).length();
        // The strict comparison keeps the earlier target on a tie; an empty list leaves -1.
        if (nearest < 0 || distance < best) {
            nearest = target.position;
            best = distance;
        }
    }
    return nearest;
}
