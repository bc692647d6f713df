// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one application object: it builds the games, walks the numbered screens, answers the
// keyboard and shows its state to the automation mode. What the games share is the host
// (kit/GameHost.h); each game keeps its own state and handlers in its own folder.
#include <QList>
#include <QMap>
#include <QString>
#include <map>
#include <memory>

#include "app/logic/CommandLine.h"
#include "kit/GameHost.h"

class AboutScreens;
class PupilScreens;
class Duel;
class SentenceEditor;
class KioskLock;

class AppTimeline : public GameHost {
    Q_OBJECT
public:
    struct StartSettings {
        bool test = false;
        bool modeTestData = false;
        bool pc = false;
        bool dyslexiaFont = false;       // the sentences start in OpenDyslexic
        double stageWidth = 1024, stageHeight = 768;
        std::optional<LaunchTarget> launch;   // that game's options open once the menu is in
        bool kiosk = false;                   // the classroom lock
        QList<RappelCard> rappels;       // the rule cards, the teacher's over the shipped ones
    };
    AppTimeline(Platform& platform, const StartSettings& start, QObject* parent = nullptr);
    ~AppTimeline() override;

    void start();                        // screen 1, which goes on to screen 2
    int currentScreen() const override { return int(screen_); }

    // ---- the about box and the catalogue, over the menu --------------------------------------------------
    std::unique_ptr<AboutScreens> about;
    std::unique_ptr<PupilScreens> pupils;   // who plays, and the teacher's carnet

    // ---- the games, one controller per row of the game table, and the duel of games 1 and 4 ----------
    GameController& controller(int game) override;   // game 1 to 5
    template <class Game>
    Game& game(int n) { return static_cast<Game&>(controller(n)); }
    std::unique_ptr<Duel> duel;
    std::unique_ptr<SentenceEditor> editor;
    // From the menu or the teacher's carnet (app/EditorEntry.cpp); backThere runs over the menu once it closes.
    void openEditor(std::function<void()> backThere = {});
    QString banksFolder(int game) const override;

    // ---- the automation mode's view of the state ------------------------------------------------------
    // Objects held in fields, by field name, and lists of objects.
    QList<QPair<QString, DisplayObject*>> namedObjects() const;
    QList<QPair<QString, QList<DisplayObject*>>> namedLists() const;
    QVariantMap fieldValues() const;

    // ===== screens (app/ScreenFlow.cpp) =====
    void gotoScreen(Screen screen) override;

    // ===== main menu (app/MainMenu.cpp) =====
    void addMenuTop();
    void addMenuBottom();
    void initCaseCocheModeTest();
    void changeModeTest();
    void initBoutonPolice();
    void changePolice();
    void closeApp();
    void btMenuOver(DisplayObject* bt);
    void btMenuOUT(DisplayObject* bt);
    void goExo(DisplayObject* bt);
    void openAbout();
    void openAllApps();
    void initBoutonSon();
    void toggleSound();                                 // the menu's sound button and Ctrl+M
    bool hasCloseButton() const;
    void launchIfAsked();                               // --launch, once the menu has come in

    // ===== the keyboard (app/Keys.cpp) =====
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    bool gameTakesKey(int key);                        // a game's own use of a key, before the ring's
    bool closeGamePanel();                             // a game's own panel or list on top closes
    bool backOut();                                    // Escape; false when there is nothing to back out of
    void openHelp();                                   // F1
    DisplayObject* gameQuitButton() const;
    void quitApplication();                            // Ctrl+Q
    std::unique_ptr<KioskLock> kiosk;
    bool mayCloseWindow();                             // false while the classroom lock holds or the editor asks

private:
    void setUpSettingsAndTables(const StartSettings& start);
    void connectKeyboard();
    void announceScreen();                             // to a screen reader, once the screen is in
    void chooseTwoPlayers();
    StartSettings start_;
    std::optional<LaunchTarget> launchPending_;
    QList<double> announceDelay_{0};
    std::map<int, std::unique_ptr<GameController>> games_;   // by game number
    Screen screen_ = Screen::None;
    std::function<void()> backFromEditor_;   // where the editor returns to, over the menu
};
