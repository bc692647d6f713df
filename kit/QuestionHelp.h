// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What helps a pupil with one question: the speaker beside its sentence, which reads it aloud
// (a second press stops) and, once the correction is up, the correction's text; and on the
// correction of a wrong answer or a time-out the "Rappel" button, which opens the rule card of
// the category asked. Each player has one (GameHost::help): a duel half's stand in that half.
// While the question waits for its answer no card opens: a card read then would give the pupil
// the way to the answer without a try. A recap over the question (kit/RecapButton.h) is told
// here, so its taps are not "go on", Escape closes it after a card, and it goes when the next
// question waits for its answer or the question is over.
//
//   help.showSpeaker(player.view, player.texte);          // the question is armed
//   help.showRappel(panel, rappelCode(game, category), place, colour);   // the correction is in place
//   stage tap handler: if (help.takesTap(event)) return;  // the helps' taps are not "go on"
//   help.clear();                                         // the question is over
#include <QColor>
#include <QPointer>
#include <QString>
#include <functional>

#include "platform/Obj.h"
#include "platform/PointerEvent.h"
#include "rappels/RappelPanel.h"

class GameHost;
struct SentenceView;

class QuestionHelp {
public:
    explicit QuestionHelp(GameHost& host) : host_(host) {}

    // Where the helps go in the scene; by default on top of it (the duel keeps its halves'
    // pieces under its quit dialog).
    void setLayer(std::function<void(DisplayObject*)> addToScene) { addToScene_ = std::move(addToScene); }

    // The speaker before the sentence's first word, turned as the sentence is, reading the
    // marked sentence; where that leaves `area` (the scene when empty, a duel's half), above the
    // sentence's start. Not shown when the voice is not available.
    void showSpeaker(const SentenceView& view, const QString& markedSentence, const QRectF& area = {});
    // The correction is up: the speaker reads the texts the panel shows.
    void readCorrection(const DisplayObject* panel);
    // The "Rappel" button over the top right corner of the correction `panel`, as the panel is
    // turned; a tap opens the card of `code` in `place`, its example's group in `groupColour`.
    // Nothing when no card has that code.
    void showRappel(const DisplayObject* panel, const QString& code, const RappelPlace& place, const QColor& groupColour);
    // The card of `code` over `place`; false when a card is up already, no card has that code,
    // or the question waits for its answer.
    bool openRappel(const QString& code, const RappelPlace& place, const QColor& groupColour);
    // From the question's sentence armed (showSpeaker) to its correction (readCorrection).
    bool awaitsAnswer() const { return moment_ == Moment::Asking; }
    // The question is over: the buttons go, an open card and a recap close, the voice stops.
    void clear();

    // A recap shown over the question from `button`; `close` takes it away (once). Taps on the
    // button are the recap's until the question is over, whether the recap is shown or not.
    void recapShown(DisplayObject* recap, DisplayObject* button, std::function<void()> close);
    void recapGone(const DisplayObject* recap);
    // Escape: the recap shown closes; false when there was none.
    bool closeRecap();

    // A tap on one of the helps or on the recap, or while a card is up: the correction under it
    // does not go on.
    bool takesTap(const PointerEvent& event) const;
    // Escape: an open card closes; false when there was none.
    bool closeCard();
    bool cardShown() const { return !card_.isNull(); }
    // Ctrl+R: the question's sentence, read aloud; false when this player has none.
    bool readSentence();

    Obj speaker, rappel;
    RappelPanel* card() const { return card_; }

private:
    enum class Moment { Between, Asking, Corrected };
    void toggleReading(const QString& text);
    void closeCardAtOnce();
    void addCardSpeaker(const QString& text);
    void add(DisplayObject* obj);
    double scale() const;

    GameHost& host_;
    std::function<void(DisplayObject*)> addToScene_;
    QPointer<RappelPanel> card_;
    QPointer<DisplayObject> recap_, recapButton_;
    std::function<void()> closeRecap_;
    Moment moment_ = Moment::Between;
    QString sentenceText_;     // what the speaker and Ctrl+R read of the sentence
    QString speakerText_;      // what the speaker reads now: the sentence, then the correction
};
