// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recap button ("i" on the information bar, "Notions" on the results) and the recap of the
// categories in play that it shows:
// - pointing at the button shows the recap while the pointer stays on the button or the recap;
// - a press held longer than recapHoldSeconds shows it until the press ends;
// - a quick tap, or Space or Return on the button, keeps it open until the button is tapped
//   again, or the recap's own "×", or Escape;
// - each ticked category has a small "Rappel" beside its name, which opens its rule card over
//   the recap; the recap then stays open as after a tap. Not while the question waits for its
//   answer (kit/QuestionHelp.h): a recap opened then has none.
#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class DisplayObject;
class GameHost;

constexpr double recapHoldSeconds = 0.3;

// The boxes of a recap that get a "Rappel" (each a box `c`i with its label `val` and square
// `fond`), the code of each one's card, and the colour of the cards' example group.
struct RecapRappels {
    QList<QPair<DisplayObject*, QString>> boxes;
    QColor groupColour;
};

// The button waits to show the recap; `open` shows it and calls armRecapClosing.
void armRecapOpening(GameHost& app, DisplayObject* button, std::function<void()> open);
// The recap is shown; `close` takes it away and arms the opening again.
void armRecapClosing(GameHost& app, DisplayObject* button, DisplayObject* recap, std::function<void()> close,
                     const RecapRappels& rappels);
void disarmRecapButton(GameHost& app, DisplayObject* button);
