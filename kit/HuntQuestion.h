// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces around a hunt's sentence: the instruction banner, the validate button that comes in
// from below and goes, and the correction panel; and the marks a correction lays on the blocks.
// The verb hunt and the word-class hunt each hold one; the duel lays the same marks per player.
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>

#include "kit/CorrectionWait.h"
#include "platform/Obj.h"
#include "platform/PointerEvent.h"

class GameHost;
struct Player;
struct SentenceView;

class HuntQuestion {
public:
    explicit HuntQuestion(GameHost& host) : host_(host), correctionWait_(host) {}

    // The banner of that asset (at that frame) comes in under the top bar.
    void addBanner(const QString& assetClass, int frame = 1);
    // The validate button comes in from below; `onInPlace` arms the question once it is there.
    void addValidate(std::function<void()> onInPlace);
    // An answer comes (validated, or the time out): with nothing marked and time left the question
    // stays open and this is false; else the quit button, the gesture and the validate button go.
    bool takeAnswer(Player& player);
    // After an answer the button leaves downward; when the pupil quits it only sinks half as far.
    void validateOut();
    void validateAway();
    // The correction panel of that asset rises, on frame 1 when right, 2 when wrong; once it is in
    // place the speaker reads it, a wrong answer's has the "Rappel" button of `rappelCode` (the
    // card's group in `groupColour`), and a tap anywhere but on them goes to `onTap`, which calls
    // `correctionOut` to go on.
    void showCorrection(const QString& assetClass, bool right, std::function<void(const PointerEvent&)> onTap,
                        const QString& rappelCode, const QColor& groupColour);
    void correctionOut();

    Obj consigne, btValider, correction;

private:
    GameHost& host_;
    CorrectionWait correctionWait_;
};

// A verb answer's marks: when right the framed blocks are found; else the wrongly framed ones are
// crossed, and every block showing a solution is found (framed) or missed (not framed).
void markVerbCorrection(GameHost& host, const SentenceView& view, const QStringList& answer,
                        const QStringList& solutions, bool right);
// A class answer's marks: the underlined blocks found or crossed; when wrong, every block bearing
// the text of a marked word is shown missed, wherever it stands.
void markClassCorrection(GameHost& host, const SentenceView& view, const QStringList& solutions, bool right);
