// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The duel: two pupils on one screen, each in their half (turned toward them on a tablet), playing the verb
// hunt (screen 8) or the word-class hunt (screen 23) at once, each at their own pace. What a
// player has of the sentence and its counters lives in app.players[j]; what the duel adds per
// player (its buttons, panels, time bonus, end check) in seats[j]. J1 is j = 0, J2 is j = 1:
// each ...J1 / ...J2 pair of handlers is one handler taking j.
#include <QList>
#include <QPair>
#include <QRectF>
#include <QString>
#include <QVariantMap>
#include <array>
#include <functional>

#include "duel/logic/DuelRules.h"
#include "sentence/SentenceView.h"
#include "sentence/logic/LayoutBox.h"

class GameHost;
class DisplayObject;

class Duel {
public:
    explicit Duel(GameHost& app) : app_(app) {}

    void startVerbDuel();    // screen 8: initMulti, then initWait
    void startClassDuel();   // screen 23: creationQuestionMulti4, initMulti4, initWait4

    // ---- the frame (duel/DuelFrame.cpp), shared by both games ------------------------------
    void initMulti();                       // and initMulti4: the bar is the game's
    void initWait();
    void waiting(DisplayObject* cible, int j);
    void finSerie(int j);                   // the end of player j's series
    void effaceAvantBilan();
    void quitterMultiEncours();
    void stopExoMulti();                    // stopExoMulti1 and stopExoMulti4

    // ---- one player's question (duel/DuelQuestions.cpp), both games ------------------------
    void valideRepJ(int j);                 // the validate button (valideRep4J1... too)
    void valideAutoRepJ(int j);             // the player's time-out
    void suiteJ(int j);                     // a tap in the player's half ends the correction
    // the verb duel
    void setQuestionsJ(int j);
    void validationJ(int j);
    // the class duel (duel/DuelClassQuestions.cpp)
    void creationQuestionMulti4();
    void setQuestions4J(int j);
    void setConsigne4J(int j, int classe);
    void validation4J(int j);

    // ---- the results (duel/DuelResults.cpp) -------------------------------------------------
    void afficheBilan();
    void listenerBilan();
    void quitterMulti();
    void rejouerMulti();
    bool leaveResultsOnEscape();            // the results panels answering: quitterMulti, true

    // What the automation mode shows of the duel, under the fields' own names.
    void addNamedObjects(QList<QPair<QString, DisplayObject*>>& objects) const;
    void addNamedLists(QList<QPair<QString, QList<DisplayObject*>>>& lists) const;
    void addFields(QVariantMap& fields) const;

    // What the duel adds to a player's sentence and counters.
    struct Seat {
        Obj countdown;                      // the start countdown
        Obj btValider, correction, zone;    // the question's button, its correction, the tap to go on
        Obj attente, bilan;                 // the waiting panel, the results panel
        int id_face = 0;
        int timeTenths = 0;                 // time1 / time2: the time bonus, in tenths of a second
        bool finJeu = false;
        int myInterval = 0;                 // the end check on the clock, 0 when none
        int classe = 0;                     // the class duel: the class of the current question
    };
    std::array<Seat, 2> seats;
    QList<ClassDuelQuestion> array4Duo;     // the class duel's questions, from index 1
    int game = 1;                           // 1: verbs, 4: classes

private:
    bool tablet() const;
    DisplayObject* bar() const;
    DisplayObject* barPart(const QString& name) const;
    // Player j's half of the scene, less the bar's strip.
    QRectF half(int j) const;
    LayoutBox sentenceBox(int j) const;
    // A tablet's validate button lies along the player's edge: its height and its distance from that edge.
    double tabletButtonHeight(int j) const;
    double tabletButtonInset(int j) const;
    // The shared opening of a question: counter, timer bar refilled, sentence laid out and fading
    // in, validate button; onReady runs once the button is in.
    void openQuestion(int j, const QString& texte, std::function<void()> onReady);
    void armValidate(int j);                // the button, the time-out flag and the countdown
    void removeManipJ(int j);               // removeManipJ1 / removeManip4J1: the gesture off, and the hand
    // The shared end of a validation: the button shrinks away, the time bonus, the correction.
    void closeQuestion(int j, bool right);
    void showCorrection(int j, bool right);
    void cancelChecks();
    void removeHalves();
    void splitFocusInHalves(bool split);    // the keyboard reads one player's half, then the other's                    // every element of either half
    // Adds a piece of a half to the scene, under the quit dialog's overlay while it is up.
    void show(DisplayObject* obj);
    void placeHelps();
    GameHost& app_;
};
