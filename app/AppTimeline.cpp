// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppTimeline.h"

#include "app/About.h"
#include "app/logic/DisplayProfile.h"
#include "app/DataFolder.h"
#include "app/GameTable.h"
#include "app/KioskLock.h"
#include "carnet/Carnet.h"
#include "duel/Duel.h"
#include "editor/SentenceEditor.h"
#include "pupils/PupilScreens.h"
#include "pupils/TeacherScreens.h"

// Builds the application object with the parts it owns, decides whether the window may close, and
// gives the settings and tables their starting values. The constructor's order matters: the
// pupils' screens must exist before their teacher callbacks are set, and the keyboard is connected
// last, when every part is there. The kiosk's code question looks up the carnet when asked, not
// when built, so a code chosen later counts. start() only moves to the first screen.
AppTimeline::AppTimeline(Platform& platform, const StartSettings& start, QObject* parent)
    : GameHost(platform, parent), start_(start), launchPending_(start.launch)
{
    kiosk = std::make_unique<KioskLock>(platform, start.kiosk, [this] { closeApp(); });
    rappels_ = start.rappels;
    about = std::make_unique<AboutScreens>(*this);
    pupils = std::make_unique<PupilScreens>(*this);
    pupils->teacher->openEditor = [this] { openEditor([this] { pupils->teacher->openCarnet(); }); };
    // Leaving a locked classroom takes the teacher's code, once one has been chosen.
    kiosk->askCode = [this](std::function<void()> leave) {
        Carnet* carnet = record.carnet();
        // With no carnet or no code chosen there is nothing to ask for, so leaving is granted at
        // once.
        if (!carnet || !carnet->teacherCodeIsSet()) {
            leave();
            return;
        }
        pupils->teacher->closeGate();
        pupils->teacher->closeCarnet();
        pupils->teacher->openGate(std::move(leave));
    };
    for (const GameRow& row : gameTable())
        games_[row.game] = row.makeController(*this);
    duel = std::make_unique<Duel>(*this);
    editor = std::make_unique<SentenceEditor>(*this, userDataFolder(), findBesideApplication(QStringLiteral("dataPhrasello")));
    connectKeyboard();
}

AppTimeline::~AppTimeline()
{
    // The tween writes into announceDelay_ and its callback uses this object, so neither may
    // outlive it.
    platform_.tweens->kill(&announceDelay_);
}

bool AppTimeline::mayCloseWindow()
{
    // The lock is asked first; while it refuses, the editor is not asked at all.
    return kiosk->mayLeave() && editor->mayClose();
}

// Screen readers hear of a new screen once its entrance has faded in, so that they read it whole.
void AppTimeline::announceScreen()
{
    if (!platform_.accessibility)
        return;
    // Killing the running delay makes quick screen changes give one announcement, for the last.
    // The value going from 0 to 1 serves only as a timer.
    platform_.tweens->kill(&announceDelay_);
    announceDelay_ = {0};
    platform_.tweens->toArray(&announceDelay_, {1}, Motion::menu).onComplete([this] {
        platform_.accessibility->screenChanged();
    });
}

GameController& AppTimeline::controller(int game)
{
    const auto found = games_.find(game);
    // An unknown number gets the lowest-numbered game, so the table must hold at least one row.
    // game<>() casts this result unchecked, so its number must match its type.
    return found != games_.end() ? *found->second : *games_.begin()->second;
}

QString AppTimeline::banksFolder(int game) const
{
    const GameRow* row = gameRow(game);
    // A game without a row uses its number as folder name, 7 giving "7".
    return row ? row->banksFolder : QString::number(game);
}

void AppTimeline::start()
{
    gotoScreen(Screen::StartUp);
}

// Screen 1: the settings get their values, the scene size and the display profile are
// computed, then the tables and the rest of the state.
void AppTimeline::setUpSettingsAndTables(const StartSettings& start)
{
    settings_ = Settings{};
    settings_.test = start.test;
    settings_.modeTestData = start.modeTestData;
    settings_.testData = false;
    settings_.pc = start.pc;
    settings_.id_police = start.dyslexiaFont ? 2 : 3;
    settings_.stageWidth = start.stageWidth;
    settings_.largeurScene = start.test ? 1024 : start.stageWidth;
    settings_.hauteurScene = start.test ? 768 : start.stageHeight;
    const DisplayProfile profile = displayProfile(settings_.largeurScene, settings_.hauteurScene);
    settings_.ecranLarge = profile.ecranLarge;
    settings_.ecranXLarge = profile.ecranXLarge;

    settings_.formatTexte.size = startingSentenceSize();
    settings_.formatTexte.bold = true;
    settings_.formatTexte.align = Qt::AlignLeft;
    settings_.formatTexte.colour = settings_.couleur;
    // Scales with the stage's width: at 1280, 20 becomes 25 on a large screen and 26 becomes 32.5
    // otherwise.
    settings_.formatTexteDP.size = (settings_.ecranLarge ? 20.0 : 26.0) * settings_.stageWidth / 1024.0;
    settings_.formatTexteDP.bold = true;
    settings_.formatTexteDP.font = QStringLiteral("Dosis");
    settings_.formatTexteDP.align = Qt::AlignLeft;

    categories_.clear();
    for (const CategoryGame& row : categoryGames())
        categories_[row.game].selection = row.startSelection;

    chrome_ = Chrome{};
    loading_ = Loading{};
    players = {};
}
