// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Game 3, the gestures lab: the pupil probes a blue group of each sentence with four gestures
// (the workbench), then names its function among three; corrections, results.
#include <QList>
#include <functional>

#include "kit/CorrectionWait.h"
#include "kit/GameController.h"
#include "kit/RecapButton.h"
#include "games/lab/LabLook.h"
#include "kit/Cues.h"
#include "games/lab/LabWorkbench.h"
#include "sentence/SentenceView.h"

class GameHost;

class LabGame : public GameController {
public:
    explicit LabGame(GameHost& app) : workbench(app), app_(app), correctionWait_(app) {}
    int game() const override { return 3; }

    // ---- screen 15: the options; the lab needs three functions in play ----
    void setOptions() override;
    void initCaseCoche3(DisplayObject* row, int category);
    void chooseFonction3(DisplayObject* row);
    void valideOptions3();
    void quitteOptions3();

    // ---- the series ----
    void startSeries(bool duel) override;
    void addBarreInfos3();
    void addConsigne3();
    void setQuestionsExo3();
    void majInfos3();
    void afficheRecapFonctions3();
    void deleteRecapFonctions3();

    // ---- the function choice and the correction ----
    void gotoChoixRepE3();
    void selectRepE3(DisplayObject* row);
    void valideReponse3();
    void valideAutoExo3();
    void valideRep3();
    // A row's body and name take the tint over 0.3 s; then `done` runs.
    void colorieRep3(DisplayObject* row, const LabPalette::RowTint& colour, std::function<void()> done = {});
    void markRow(DisplayObject* row, Cue cue, const QColor& colour);
    void suiteExo3();

    // ---- quitting ----
    void quitterEnCoursExo3();
    void stopExo3();

    // ---- the results ----
    void openBilan3();
    void afficheRecapFonctions4();
    void deleteRecapFonctions4();
    void closeBilan3();
    void rejouerExo3();

    bool closeTopmost() override { return workbench.closeOpenList(); }
    bool takeKey(int key) override { return workbench.takeMoveKey(key); }
    void addNamedObjects(NamedObjects& objects) const override;
    void addFields(QVariantMap& fields) const override;

    LabWorkbench workbench;
    Obj consigne, exercice, correction, about;
    int etape3 = 1;
    int numF = 0;
    QList<int> arrayRep{0};
    QList<int> candidats;        // the functions the choice box's rows f1, f2, f3 show

private:
    QString nameOf(int category) const;
    void countChanged();                        // `count` and the cover follow the choice
    void setLabCountTime(int choice);
    void disarmFunctionRows();
    void placeOnToolBarSpot(DisplayObject* panel);
    void disarmChoice();
    void endManipulation();                     // continue, time-out or quit in step 1
    void showTimeOutCorrection(Obj& leaving);   // a time-out without an answer
    void armGoOn(bool right);     // the correction is in place: a tap goes on
    bool choseRight() const;      // the function chosen in the list is the blue group's
    void endSeries();
    void armRecapButton(DisplayObject* button, bool onResults);
    RecapRappels recapRappels() const;
    void initCaseCocheE3(DisplayObject* recap);
    GameHost& app_;
    CorrectionWait correctionWait_;
    bool choiceArriving_ = false;               // the box is taking the tool bar's place
    double toolBarY_ = 0;                       // where the tool bar stands, and the box after it
};
