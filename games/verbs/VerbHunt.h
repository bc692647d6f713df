// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Game 1, the verb hunt: frame the conjugated verb (level 1) or every conjugated verb
// (level 2) of each sentence, validate or let the time run out, read the correction.
#include "kit/GameController.h"
#include "kit/HuntQuestion.h"

class GameHost;

class VerbHunt : public GameController {
public:
    explicit VerbHunt(GameHost& app) : question(app), app_(app) {}
    int game() const override { return 1; }
    void setOptions() override { setOptions1(); }
    void startSeries(bool duel) override;   // the duel goes to its own screen

    // screen 5: the options
    void setOptions1();
    void quitteOptions1();
    void valideOptions1();
    // the series, once the bank is in
    void addConsigne1();
    void setQuestionsExo1();
    void valideExo1();
    void valideAutoExo1();
    void valideRep1();
    void suiteExo1();
    void quitterEnCoursExo1();
    void stopExo1();
    // the results
    void openBilan1();
    void closeBilan1();
    void rejouerExo1();

    void addNamedObjects(NamedObjects& objects) const override;

private:
    HuntQuestion question;   // the banner, validate button and correction
    GameHost& app_;
};
