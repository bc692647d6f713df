// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard: Tab, Shift+Tab and the arrows move the focus ring, Space and Enter tap what it
// holds; Escape backs out (a help page, a rule card or a recap first), Ctrl+Q quits (with the
// confirmation during a question), Ctrl+R reads the question's sentence aloud, F11 toggles full
// screen, Ctrl+M mutes the sounds and the voice, F1 opens the help page. Locked for a
// classroom, only Ctrl+Alt+Q held leaves.
#include "app/AppTimeline.h"

#include "app/About.h"
#include "app/KioskLock.h"
#include "kit/HelpPage.h"
#include "duel/Duel.h"
#include "kit/GameController.h"
#include "kit/Parts.h"
#include "kit/QuestionHelp.h"
#include "editor/SentenceEditor.h"
#include "kit/ResultsPanel.h"
#include "pupils/PupilScreens.h"

namespace {
bool armed(const DisplayObject* object)
{
    return object && object->isVisible() && object->hasListener(PointerEventType::Tap);
}

// The screens on which a series is being played (a question, its correction, its results).
bool playing(Screen screen)
{
    switch (screen) {
    case Screen::VerbLoading:
    case Screen::FunctionLoading:
    case Screen::LabLoading:
    case Screen::ClassLoading:
    case Screen::ClauseLoading:
    case Screen::VerbDuel:
    case Screen::ClassDuel:
        return true;
    default:
        return false;
    }
}
}

// The quit button of the game in play, when it answers: the title band's, or the duel's on its bar.
DisplayObject* AppTimeline::gameQuitButton() const
{
    DisplayObject* band = chrome_.clipQuitte ? chrome_.clipQuitte->child(QStringLiteral("btQuitte")) : nullptr;
    if (armed(band))
        return band;
    DisplayObject* duelQuit = chrome_.infos ? chrome_.infos->child(QStringLiteral("btQuitter")) : nullptr;
    return armed(duelQuit) ? duelQuit : nullptr;
}

void AppTimeline::connectKeyboard()
{
    Stage* stage = platform_.stage.get();
    connect(stage, &Stage::keyPressed, this, &AppTimeline::keyPressed);
    connect(stage, &Stage::keyReleased, this, [this](int key) { kiosk->keyReleased(key); });
    connect(stage, &Stage::pointerUsed, this, [this] {
        if (platform_.focus)
            platform_.focus->hide();
    });
}

void AppTimeline::keyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    if (editor->keyPressed(key, modifiers))
        return;
    KeyboardFocus* focus = platform_.focus.get();
    const bool control = modifiers & Qt::ControlModifier;
    if (kiosk->keyPressed(key, modifiers))
        return;
    if (!control && gameTakesKey(key))
        return;
    if (((control && key == Qt::Key_Q) || key == Qt::Key_Escape) && closeGamePanel())
        return;
    if (control && key == Qt::Key_Q) {
        quitApplication();
        return;
    }
    if (control && key == Qt::Key_R) {
        // The question's sentence, read aloud: the one player's, or in a duel the first half's.
        for (int j = 0; j < 2 && !help(j).readSentence(); ++j) {}
        return;
    }
    if (control && key == Qt::Key_M) {
        toggleSound();
        return;
    }
    if (pupils->handleKey(key))
        return;
    switch (key) {
    case Qt::Key_Tab: if (focus) focus->move((modifiers & Qt::ShiftModifier) ? KeyboardFocus::Direction::Previous
                                                                             : KeyboardFocus::Direction::Next); break;
    case Qt::Key_Backtab: if (focus) focus->move(KeyboardFocus::Direction::Previous); break;
    case Qt::Key_Left: if (focus) focus->move(KeyboardFocus::Direction::Left); break;
    case Qt::Key_Right: if (focus) focus->move(KeyboardFocus::Direction::Right); break;
    case Qt::Key_Up: if (focus) focus->move(KeyboardFocus::Direction::Up); break;
    case Qt::Key_Down: if (focus) focus->move(KeyboardFocus::Direction::Down); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: if (focus) focus->activate(); break;
    case Qt::Key_Escape: backOut(); break;
    case Qt::Key_F1: openHelp(); break;
    // Locked for a classroom, the program keeps the whole screen.
    case Qt::Key_F11: if (platform_.toggleFullScreen && !kiosk->locked()) platform_.toggleFullScreen(); break;
    default: break;
    }
}

bool AppTimeline::gameTakesKey(int key)
{
    for (int game = 1; game <= 5; ++game)
        if (controller(game).takeKey(key))
            return true;
    return false;
}

// A game's own panel or list over its screen (the class choice, the lab's lists).
bool AppTimeline::closeGamePanel()
{
    for (int game = 1; game <= 5; ++game)
        if (controller(game).closeTopmost())
            return true;
    return false;
}

// Escape: the dialog or panel on top closes; during a question the quit confirmation opens; on
// an options screen the game is left for the menu; on the menu nothing happens.
bool AppTimeline::backOut()
{
    auto tapOn = [this](const DisplayObject* object) {
        platform_.stage->tap(object->stageBounds().center());
        return true;
    };
    if (helpPage->isOpen()) {
        helpPage->close();
        return true;
    }
    // A rule card is on top of everything of its question.
    for (int j = 0; j < 2; ++j)
        if (help(j).closeCard())
            return true;
    if (chrome_.confirmQuitEstAffiche && armed(part(chrome_.confirmQuit, QStringLiteral("btContinuer"))))
        return tapOn(part(chrome_.confirmQuit, QStringLiteral("btContinuer")));
    if (help(0).closeRecap())
        return true;
    if (about->detail) {
        about->closeDetail();
        return true;
    }
    if (about->allApps && armed(part(about->allApps, QStringLiteral("btClose"))))
        return tapOn(part(about->allApps, QStringLiteral("btClose")));
    if (about->about && armed(part(about->about, QStringLiteral("btQuitter"))))
        return tapOn(part(about->about, QStringLiteral("btQuitter")));
    // The panels that wait for a tap anywhere (no data, missing categories).
    if (loading_.erreurPanel && platform_.stage->hasStageListener(PointerEventType::Tap)) {
        platform_.stage->tap(QPointF(W() / 2, H() / 2));
        return true;
    }
    if (results->bilan && armed(part(results->bilan, QStringLiteral("btQuitter"))))
        return tapOn(part(results->bilan, QStringLiteral("btQuitter")));
    if (duel && duel->leaveResultsOnEscape())
        return true;
    if (DisplayObject* quit = gameQuitButton())
        return tapOn(quit);
    return false;
}

// Ctrl+Q: at once, unless a question is being played; then through its quit confirmation, and
// the window closes once the game has gone back to the menu.
void AppTimeline::quitApplication()
{
    // Locked for a classroom: no way out but the teacher's.
    if (kiosk->locked())
        return;
    const DisplayObject* quit = gameQuitButton();
    if (playing(screen_) && (chrome_.confirmQuitEstAffiche || quit)) {
        closeWhenBackOnMenu_ = true;
        if (!chrome_.confirmQuitEstAffiche)
            platform_.stage->tap(quit->stageBounds().center());
        return;
    }
    closeApp();
}

// F1: the help page, where the title band shows its button.
void AppTimeline::openHelp()
{
    DisplayObject* button = chrome_.clipQuitte ? chrome_.clipQuitte->child(QStringLiteral("btAide")) : nullptr;
    if (armed(button) && !helpPage->isOpen())
        platform_.stage->tap(button->stageBounds().center());
}
