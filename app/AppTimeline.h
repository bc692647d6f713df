// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one application object: it builds the games, walks the numbered screens, answers the
// keyboard and shows its state to the automation mode. What the games share is the host
// (kit/GameHost.h); each game keeps its own state and handlers in its own folder.
#include <QList>
#include <QMap>
#include <QString>
#include <memory>

#include "kit/GameHost.h"

class AboutScreens;
class Duel;
class VerbHunt;
class QuizGame;
class LabGame;
class ClassHunt;
class SentenceEditor;

class AppTimeline : public GameHost {
    Q_OBJECT
public:
    struct StartSettings {
        bool test = false;
        bool modeTestData = false;
        bool pc = false;
        bool dyslexiaFont = false;       // the sentences start in OpenDyslexic
        double stageWidth = 1024, stageHeight = 768;
    };
    AppTimeline(Platform& platform, const StartSettings& start, QObject* parent = nullptr);
    ~AppTimeline() override;

    void start();                        // screen 1, which goes on to screen 2
    int currentScreen() const override { return int(screen_); }

    // ---- the about box and the catalogue, over the menu --------------------------------------------------
    std::unique_ptr<AboutScreens> about;

    // ---- the games ------------------------------------------------------------------------------------
    std::unique_ptr<VerbHunt> verbs;
    std::unique_ptr<QuizGame> functionQuiz, clauseQuiz;
    std::unique_ptr<LabGame> lab;
    std::unique_ptr<ClassHunt> classes;
    std::unique_ptr<Duel> duel;
    std::unique_ptr<SentenceEditor> editor;
    void openEditor();                   // from the menu (app/EditorEntry.cpp)
    CategoryGameController& categoryController(int game) override;   // game 2 to 5

    // ---- the automation mode's view of the state ------------------------------------------------------
    // Objects held in fields, by field name, and lists of objects.
    QList<QPair<QString, DisplayObject*>> namedObjects() const;
    QList<QPair<QString, QList<DisplayObject*>>> namedLists() const;
    QVariantMap fieldValues() const;

    // ===== screens (app/ScreenFlow.cpp) =====
    void gotoScreen(Screen screen) override;
    void handOff(HandOff what) override;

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

    // ===== the keyboard (app/Keys.cpp) =====
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    bool backOut();                                    // Escape; false when there is nothing to back out of
    DisplayObject* gameQuitButton() const;
    void quitApplication();                            // Ctrl+Q

private:
    void setUpSettingsAndTables(const StartSettings& start);
    void connectKeyboard();
    StartSettings start_;
    QMap<int, CategoryGameController*> categoryControllers_;   // by game number
    Screen screen_ = Screen::None;
};
