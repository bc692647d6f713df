// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What runs once the verb bank is in.
#include "app/AppTimeline.h"

#include "games/verbs/VerbHunt.h"

void AppTimeline::handOff(HandOff what)
{
    switch (what) {
    case HandOff::VerbHunt:
        verbs->startSeries();
        break;
    case HandOff::VerbDuel:
        for (Player& player : players) {
            player.resetCounters();
            player.verbes_total = chrome.niveau == 1 ? chrome.nbQuestions : 0;
        }
        gotoScreen(Screen::VerbDuel);
        break;
    }
}
