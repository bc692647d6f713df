// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a pupil and a teacher see of the carnet: on the menu, the pupil who plays (a pill to tap to
// change pupil) and the teacher's "Carnet" button; "Qui joue ?" with a tile per pupil, "Nouveau"
// and "Invité"; the duel's two players chosen in turn; the carnet's one line when it cannot keep
// anything. Named objects for the automation mode: see docs/automation.md.
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "carnet/logic/CarnetRecords.h"
#include "kit/GameController.h"
#include "platform/Obj.h"

class GameHost;
class PageSwipe;

// "3 réponses en attente d'envoi": what the menu's badge says to a screen reader.
QString waitingSignText(int answers);
class TeacherScreens;

class PupilScreens {
public:
    explicit PupilScreens(GameHost& app);
    ~PupilScreens();

    // ---- the menu (pupils/MenuPupil.cpp) ----
    void addToMenu(DisplayObject* menuTop);   // the pill and the Carnet button, inside the menu's top
    void disarmMenu();                         // the menu leaves for a game
    void menuInPlace();                        // after its entrance: "Qui joue ?" once a run, if pupils exist
    void showProblem(const QString& line);     // the carnet's one French line, at the foot of the menu
    void showWaiting(int answers);             // answers not yet on the school's server; 0 hides the sign

    // ---- "Qui joue ?" (pupils/WhoPlays.cpp) ----
    // `title` heads the panel ("Qui joue ?", "Joueur 1 : qui joue ?"); onChosen gets the pupil, or
    // an empty profile for Invité.
    // `rotation` turns the panels toward a duel's player at a tablet's side.
    void openWhoPlays(const QString& title, std::function<void(const Profile&)> onChosen, double rotation = 0);
    void closeWhoPlays();
    void showPage(int page);
    void openNewProfile();
    void typeKey(int qtKey);
    void tapScreenKey(const QString& keyText);
    void chooseFace(int face);
    void keepNewProfile();
    void closeNewProfile();
    bool isOpen() const;

    // ---- the duel: each half chooses its player before the countdown ----
    void chooseDuelPlayers(std::function<void()> then);

    // Keys for the panels: the name's letters, Backspace, Escape; true when taken.
    bool handleKey(int qtKey);
    void addNamedObjects(GameController::NamedObjects& objects) const;
    void addFields(QVariantMap& fields) const;

    std::unique_ptr<TeacherScreens> teacher;

private:
    void refreshPill();
    void refreshWaitingSign();
    void seatPupil(const Profile& profile);
    void armTiles();
    void refreshNewProfile();
    void finishChoice(const Profile& chosen);

    GameHost& app_;
    Obj pill_, carnetButton_, problemLine_, waitingSign_;
    int waiting_ = 0;
    Obj whoPlays_, newProfile_;
    bool offeredThisRun_ = false;
    QString problem_;
    QList<Profile> profiles_;
    int page_ = 0;
    std::unique_ptr<PageSwipe> pageSwipe_;   // a swipe across the tiles turns their page
    std::function<void(const Profile&)> onChosen_;
    QString typedName_;
    int chosenFace_ = 0;   // 0 to 11
    double rotation_ = 0;
    Profile menuPupil_;   // the menu's pupil, seated again after a duel
};
