// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppTimeline.h"

#include "app/About.h"
#include "app/logic/DisplayProfile.h"
#include "app/DataFolder.h"
#include "duel/Duel.h"
#include "editor/SentenceEditor.h"
#include "games/classes/ClassHunt.h"
#include "games/lab/LabGame.h"
#include "games/quizzes/QuizGame.h"
#include "games/verbs/VerbHunt.h"

AppTimeline::AppTimeline(Platform& platform, const StartSettings& start, QObject* parent)
    : GameHost(platform, parent), start_(start)
{
    about = std::make_unique<AboutScreens>(*this);
    verbs = std::make_unique<VerbHunt>(*this);
    functionQuiz = std::make_unique<QuizGame>(*this, 2);
    clauseQuiz = std::make_unique<QuizGame>(*this, 5);
    lab = std::make_unique<LabGame>(*this);
    classes = std::make_unique<ClassHunt>(*this);
    duel = std::make_unique<Duel>(*this);
    editor = std::make_unique<SentenceEditor>(*this, userDataFolder(), findBesideApplication(QStringLiteral("dataPhrasello")));
    connectKeyboard();
    const std::initializer_list<CategoryGameController*> controllers = {functionQuiz.get(), lab.get(), classes.get(),
                                                                        clauseQuiz.get()};
    for (CategoryGameController* controller : controllers)
        categoryControllers_[controller->game()] = controller;
}

AppTimeline::~AppTimeline() = default;

CategoryGameController& AppTimeline::categoryController(int game)
{
    return *categoryControllers_.value(game, functionQuiz.get());
}

void AppTimeline::start()
{
    gotoScreen(Screen::StartUp);
}

// Screen 1: the settings get their values, the scene size and the display profile are
// computed, then the tables and the rest of the state.
void AppTimeline::setUpSettingsAndTables(const StartSettings& start)
{
    settings = Settings{};
    settings.test = start.test;
    settings.modeTestData = start.modeTestData;
    settings.testData = false;
    settings.pc = start.pc;
    settings.id_police = start.dyslexiaFont ? 2 : 3;
    settings.stageWidth = start.stageWidth;
    settings.largeurScene = start.test ? 1024 : start.stageWidth;
    settings.hauteurScene = start.test ? 768 : start.stageHeight;
    const DisplayProfile profile = displayProfile(settings.largeurScene, settings.hauteurScene);
    settings.ecranLarge = profile.ecranLarge;
    settings.ecranXLarge = profile.ecranXLarge;

    settings.formatTexte.size = 32.0 * settings.stageWidth / 1024.0;
    settings.formatTexte.bold = true;
    settings.formatTexte.align = Qt::AlignLeft;
    settings.formatTexte.colour = settings.couleur;
    settings.formatTexteDP.size = (settings.ecranLarge ? 20.0 : 26.0) * settings.stageWidth / 1024.0;
    settings.formatTexteDP.bold = true;
    settings.formatTexteDP.font = QStringLiteral("Dosis");
    settings.formatTexteDP.align = Qt::AlignLeft;

    categories.clear();
    for (const CategoryGame& row : categoryGames())
        categories[row.game].selection = row.startSelection;

    chrome = Chrome{};
    loading = Loading{};
    players = {};
}
