// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help page of each game: how to play it, in a few lines, each beside a picture of the
// gesture it describes.
#include <QList>
#include <QString>

enum class HelpPicture { Tap, Hold, Drag, Keys };

struct HelpLine {
    HelpPicture picture;
    QString text;
};

struct HelpText {
    QString title;
    QList<HelpLine> lines;
};

// Game 1 to 5; an empty page for a number with no game.
HelpText helpText(int game);
