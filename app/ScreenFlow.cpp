// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The walk over numbered screens: each screen's entry script, run once on arrival.
#include "app/AppTimeline.h"

#include "kit/CategoryGameController.h"
#include "duel/Duel.h"
#include "editor/SentenceEditor.h"
#include "games/verbs/VerbHunt.h"

namespace {
// Title band n, the quit button and options panel n.
void addOptionsScreen(AppTimeline& app, int game)
{
    app.addTitreExo(game);
    app.addBtQuitteExo();
    app.addOptions(game);
}

void enterCategoryOptions(AppTimeline& app, int game)
{
    addOptionsScreen(app, game);
    app.categoryController(game).setOptions();
}
}

void AppTimeline::gotoScreen(Screen screen)
{
    screen_ = screen;
    switch (screen) {
    case Screen::StartUp:
        setUpSettingsAndTables(start_);
        gotoScreen(Screen::Menu);
        break;
    case Screen::Menu:
        if (closeWhenBackOnMenu_) {
            closeWhenBackOnMenu_ = false;
            closeApp();
        }
        addMenuTop();
        addMenuBottom();
        for (Player& player : players) {
            player.arrayPhrase.clear();
            player.view.longueurPhrase = 0;
            player.view.nombreLignes = 0;
        }
        break;
    case Screen::VerbOptions:
        // The backdrop comes back as the strip behind the title band, opaque again after a duel.
        backdropToStrip();
        addOptionsScreen(*this, 1);
        verbs->setOptions1();
        break;
    case Screen::VerbLoading: loadDataExo1(); break;
    case Screen::VerbDuelLoading: loadDataExoMulti(); break;
    case Screen::VerbDuel: duel->startVerbDuel(); break;
    case Screen::FunctionOptions: enterCategoryOptions(*this, 2); break;
    case Screen::FunctionLoading: loadCategoryBanks(2, false); break;
    case Screen::LabOptions: enterCategoryOptions(*this, 3); break;
    case Screen::LabLoading: loadCategoryBanks(3, false); break;
    case Screen::ClassOptions:
        // As after a verb duel, the backdrop is made opaque again on the way back from a class duel.
        backdropToStrip();
        enterCategoryOptions(*this, 4);
        break;
    case Screen::ClassLoading: loadCategoryBanks(4, false); break;
    case Screen::ClassDuelLoading: loadCategoryBanks(4, true); break;
    case Screen::ClassDuel: duel->startClassDuel(); break;
    case Screen::ClauseOptions: enterCategoryOptions(*this, 5); break;
    case Screen::ClauseLoading: loadCategoryBanks(5, false); break;
    case Screen::Editor: editor->open([this] { gotoScreen(Screen::Menu); }); break;
    case Screen::None:
        break;
    }
}
