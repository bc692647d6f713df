// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One player's sentence on screen: the word blocks, what is framed or underlined, and the
// gesture in force. The one-player games use players[0]'s; the duel has one per player.
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "platform/DisplayObject.h"
#include "platform/Obj.h"
#include "platform/TextField.h"

// The gesture in force on the word blocks (the lab's tools take 1 to 4).
enum class Gesture { None = 0, FrameOne = 11, FrameSeveral = 12, Underline = 41 };

struct SentenceView {
    Obj clipPhrase;                          // the container of every block and spacer
    QList<Obj> arrayBlocs;                   // word-block holders, token order
    QList<QPointer<TextField>> arrayTextes;  // their text fields, same order
    QList<Obj> blocsEncadres;                // framed (or underlined) blocks, in the order chosen
    Gesture id_manip = Gesture::None;
    double longueurPhrase = 0;               // where the next block goes on the current line
    int nombreLignes = 0;                    // the current line, from 0

    QString texteDuBloc(const DisplayObject* bloc) const;   // the text its block shows
    QStringList textesEncadres() const;                      // the framed blocks' texts, in their order
};
