// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The manipulation step of a lab question: the working sentence on screen with its group in
// blue, the tool bar, the four tools (delete, frame, replace, move) of which at most one is on,
// and undo. The gestures themselves are the plain functions of LabSentence; this class arms
// the blocks, shows the lists and the drag, and lays the sentence out again after each one.
#include <QPointF>
#include <QStringList>

#include "games/lab/logic/LabSentence.h"
#include "platform/PointerEvent.h"
#include "sentence/SentenceView.h"

class GameHost;

// The active tool (`id_manip`), kept in the sentence view's gesture field.
enum LabTool { OutilAucun = 0, OutilEncadrement = 1, OutilRemplacement = 2, OutilDeplacement = 3,
               OutilSuppression = 4 };

class LabWorkbench {
public:
    explicit LabWorkbench(GameHost& app);

    // The question's sentence as first shown (history entry 0), with no tool on and the
    // replace tool's memory reset to the group's first value.
    void start(const QStringList& tokens, const QList<int>& indices, const QString& firstGroup);

    // ---- the working sentence ----
    void affichePhrase3();
    void colorerMotsRemplacables();
    void reafficherPhrase();
    int nombreMotsEncadres() const { return sentence.nombreMotsEncadres(); }

    // ---- the tool bar ----
    void initBoutonsE3();
    void removeToolHandlers();   // the four tools' buttons stop answering
    void onBtnSupprimeClick();
    void onBtnEncadreClick();
    void onBtnDeplaceClick();
    void onBtnRemplaceClick();
    void desactiverTousModes();
    void annulerDerniereManip();
    void activerSuppression();

    // ---- the frame tool ----
    void activerEncadrement();
    void desactiverEncadrement();
    void onMotEncadrableClick(DisplayObject* bloc);
    void afficherDropdownEnc(DisplayObject* bloc);
    void fermerDropdownEnc();
    void effectuerEncadrement(int row);

    // ---- the replace tool ----
    void activerRemplacement();
    void desactiverRemplacement();
    void onMotRemplacableClick(DisplayObject* bloc);
    void afficherDropdown(DisplayObject* bloc);
    void fermerDropdown();
    bool closeOpenList();   // a replace or frame list open: it closes, true
    void effectuerRemplacement(const QString& label);

    // ---- the move tool ----
    void activerDeplacement();
    void desactiverDeplacement();
    void onDragStart(DisplayObject* bloc, const PointerEvent& event);
    void onDragMove(const PointerEvent& event);
    void onDragStop(const PointerEvent& event);
    void dropAt(int target);                  // the lifted block lands before that word, or goes back (-1)
    // A key during a move from the keyboard: the arrows choose the drop place, Return drops,
    // Escape puts the block back; false when no such move is under way.
    bool takeMoveKey(int key);
    void annulerDragEnCours();
    void surlignerCiblesDepot(bool on);

    int idManip() const;

    LabSentence sentence;
    ReplaceMemory memory;
    QStringList array_remplace;
    Obj menu;                                // the tool bar BoxExo3
    Obj clipDropdown, clipDropdownEnc;       // the open replace and frame lists
    Obj clipDragged;
    int indexMotCible = -1, indexMotCibleEnc = -1, indexDragSource = -1;
    double offsetDragX = 0, offsetDragY = 0;   // the pointer's offset from the lifted block's origin

private:
    SentenceView& view();
    void setIdManip(int tool);
    void refreshFrameButton();
    void showToolFrame(const char* button, int frame);
    QList<DisplayObject*> groupBlocks();      // the blocks of the target group, on screen
    void surligner(DisplayObject* bloc, bool on);
    void clearHandles();
    void watchOutsideTaps();                  // a tap outside an open list closes it
    void stopWatchingOutsideTaps();
    void onClickExterieur(const PointerEvent& event);
    void closeLists();
    // The drop places of the block being dragged and their centres on the stage.
    QList<int> dropPlaces() const;
    int nearestDropPlace(const QPointF& stagePoint) const;
    void outlineDropPlaces(int nearest);
    void stopDragListeners();

    GameHost& app_;
    int outsideTapId_ = 0;
    int dragMoveId_ = 0, dragReleaseId_ = 0;
    int dragTouchId_ = 0;                     // the finger (or 0, the mouse) that lifted the block
    int nearestShown_ = -2;
    bool movingByKeys_ = false;               // the block was lifted from the keyboard
    QPointF liftedFrom_;                      // the block's place in the sentence container
};
