// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results panel that ends every one-player series: three counts, a percentage counting up
// from 0, up to five stars popping in one after the other, quit and replay.
#include <QList>
#include <QString>
#include <functional>

#include "kit/Screens.h"
#include "sentence/SentenceView.h"

class GameHost;

class ResultsPanel {
public:
    explicit ResultsPanel(GameHost& app) : app_(app) {}

    // Opens the panel of that asset with its three counts; once it is in place its quit and
    // replay buttons run the game's handlers.
    void openBilan(const QString& assetClass, const QList<int>& counts, std::function<void()> onQuit,
                   std::function<void()> onReplay);
    void afficheEtoileEtScore();
    void affichePoints();
    void stopAffichage();
    // Back to the menu, or for a replay to the game's options screen.
    void closeBilan(Screen next);
    void keepInCarnet(DisplayObject* panel);

    Obj bilan;
    QList<double> arrayPoints{0.0};

private:
    GameHost& app_;
    int tickId_ = 0;
};
