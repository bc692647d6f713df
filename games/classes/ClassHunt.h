// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Game 4, the word-class hunt: each question names a class drawn among those chosen and shows a
// sentence of that class's bank; the pupil underlines one word of the class and validates, or
// lets the time run out. Alone here; the duel takes the same classes and underline gesture.
#include "kit/GameController.h"
#include "kit/HuntQuestion.h"
#include "sentence/SentenceView.h"

class GameHost;

class ClassHunt : public GameController {
public:
    explicit ClassHunt(GameHost& app) : question(app), app_(app) {}
    int game() const override { return 4; }

    // screen 20: questions, players, delay and the class choice
    void setOptions() override { setOptions4(); }
    void setOptions4();
    void quitteOptions4();
    void valideOptions4();
    void choixClasses();
    void initCaseCocheE4(DisplayObject* box);
    void chooseClasse(DisplayObject* box);
    void closeChoixClasses();
    // the series, once the banks are in (the duel goes to its own screen)
    void startSeries(bool duel) override;
    void addBarreInfos4();
    void addConsigne4();
    void setQuestionsExo4();
    void majInfos4();
    void setConsigne4(int classe);
    void addManipSoulignerBloc4();
    void valideExo4();
    void valideAutoExo4();
    void valideRep4();
    void suiteExo4();
    void quitterEnCoursExo4();
    void stopExo4();
    // the recap of the chosen classes, on the bar and on the results panel
    void afficheRecapClasses();
    void deleteRecapClasses();
    void afficheRecapClasses2();
    void deleteRecapClasses2();
    // the results
    void openBilan4();
    void closeBilan4();
    void rejouerExo4();

    bool closeTopmost() override;
    void addNamedObjects(NamedObjects& objects) const override;
    void addFields(QVariantMap& fields) const override;

    Obj clipClasses, recapClasses;
    int classe = 0;                       // the class the current question asks for

private:
    HuntQuestion question;                // the banner, validate button and correction
    void showClassBox();                  // the options panel's class box, by the classes chosen
    void disarmClassBox();
    void endSeries();                     // the chrome fades, then the results
    // The recap button waiting to open the recap, or holding it open (kit/RecapButton.h).
    void armRecap(DisplayObject* bt, void (ClassHunt::*open)());
    void holdRecap(DisplayObject* bt, void (ClassHunt::*close)());
    void disarmRecap(DisplayObject* bt);
    DisplayObject* makeRecap();           // the recap panel, its boxes set, not yet shown
    GameHost& app_;
};
