// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Games 2 and 5, the function quiz and the clause quiz: one game over two tables. Each question
// shows a sentence and the statement that it holds a function (or a kind of clause); the pupil
// answers Vrai or Faux before the time runs out, and the correction colours the group.
#include <QColor>
#include <QList>
#include <functional>

#include "kit/CorrectionWait.h"
#include "kit/GameController.h"
#include "kit/RecapButton.h"
#include "sentence/SentenceView.h"
#include "sentence/logic/LayoutBox.h"

class GameHost;
struct QuizTable;
enum class QuizOutcome;

class QuizGame : public GameController {
public:
    QuizGame(GameHost& app, int game);
    int game() const override { return game_; }

    // Screens 10 and 25: the options and the category check boxes.
    void setOptions() override;
    void initCaseCoche(DisplayObject* box, int category);
    void chooseFonction(DisplayObject* box, int category);   // chooseProposition of game 5
    void quitteOptions();
    void valideOptions();
    // The series, once the banks are in.
    void startSeries(bool duel) override;
    void addBarreInfos();
    void addConsigne();
    void setQuestionsExo();
    void majInfos();
    void setConsigne(int category);
    void setRepExo(DisplayObject* bt);
    void valideAutoExo();
    void valideRep();
    void colorieEx2(const QColor& couleur);
    void suiteExo();
    void quitterEnCoursExo();
    void stopExo();
    // Which categories are in play, from the recap button of the bar or of the results panel
    // (kit/RecapButton.h).
    void afficheRecap();
    void deleteRecap();
    void afficheRecapBilan();
    void deleteRecapBilan();
    // The results.
    void openBilan();
    void closeBilan();
    void rejouerExo();

    void addNamedObjects(NamedObjects& objects) const override;
    void addFields(QVariantMap& fields) const override;

    Obj consigne, boxChoix, correction, recap;
    int numF = 0;                 // the category asked
    bool bonneRep = false;        // the sentence holds a marked group
    bool repEleve = false;        // the pupil said Vrai

private:
    LayoutBox sentenceBox() const;
    double margin() const;
    QList<DisplayObject*> checkBoxes() const;
    void disarmCheckBoxes();
    void endSeries();
    void showCorrection(QuizOutcome outcome);
    void armGoOn();
    DisplayObject* barRecapButton() const;
    DisplayObject* resultsRecapButton() const;
    RecapRappels fillRecap(DisplayObject* panel, bool onResults);
    bool playing() const;         // one of this game's screens is shown

    GameHost& app_;
    int game_;
    const QuizTable& table_;
    CorrectionWait correctionWait_;
    bool recapOpens_ = false;     // the bar's recap opens: from a question's start to its answer
};
