// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rule card on screen: a veil over its place, and the card with the category's title, its
// definition, how to find it and an example whose group has the game's colour.
//
//   auto* panel = new RappelPanel(card, {sentenceFont, groupColour}, RappelPlace::fullScreen(W, H), tweens);
//   stage.root()->addChild(panel);        // or a duel half's layer
//   panel->open();                        // the veil fades in, the card rises into place (0.3 s)
//   connect(panel, &RappelPanel::closed, ...);   // the correction goes on
//
// A tap on the veil or the card closes it, as does Escape passed to handleKey(); the panel then
// fades out the way it came and destroys itself after emitting closed(). Named objects for the
// automation mode: "rappel" holds "voile" and "carte", which holds "titre", "definition",
// "pourTrouver", "manipulation", "exemple" (one text per word) and "btFermer".
#include <QColor>

#include "platform/DisplayObject.h"
#include "rappels/logic/RappelCards.h"
#include "rappels/logic/RappelLayout.h"

class TextField;
class Tweens;

struct RappelStyle {
    QString sentenceFont = QStringLiteral("Andika");   // Andika or OpenDys, as the pupil chose
    QColor groupColour;                                 // the colour the game gives the group
};

class RappelPanel : public DisplayObject {
    Q_OBJECT
public:
    RappelPanel(const RappelCard& card, const RappelStyle& style, const RappelPlace& place, Tweens& tweens);

    void open();
    void close();                          // once; later calls do nothing
    bool handleKey(int qtKey);             // Escape closes; true when the key was taken
    bool isOpen() const { return state_ == State::Open; }

    DisplayObject* card() const { return card_; }
    double cardHeight() const { return cardHeight_; }   // upright, design units

signals:
    void opened();
    void closed();

private:
    enum class State { Closed, Opening, Open, Closing };
    double addText(const QString& name, const QString& text, double top, double size, bool bold, const QColor& colour,
                   const QString& font = QStringLiteral("Dosis"));
    double addExample(const QString& marked, double top);
    void addCloseButton();
    void drawCard();
    double restY() const;                  // the card's y at rest, in the holder's coordinates
    double hiddenY() const;                // where it rises from

    RappelStyle style_;
    RappelPlace place_;
    Tweens& tweens_;
    DisplayObject* veil_ = nullptr;
    DisplayObject* holder_ = nullptr;      // at the place's centre, turned toward its reader
    DisplayObject* card_ = nullptr;
    double cardHeight_ = 0;
    State state_ = State::Closed;
};
