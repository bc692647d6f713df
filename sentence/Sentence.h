// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player's sentence as word blocks: laid out in a box, framed block by block, taken away.
// Each routine works on the SentenceView it is given, so the duel's two players use the same
// code on their own views.
#include <QColor>
#include <QStringList>

#include "kit/Cues.h"
#include "platform/PointerEvent.h"
#include "sentence/SentenceView.h"
#include "sentence/logic/LayoutBox.h"

class GameHost;

// Replaces what the view held with the blocks of these tokens, laid out in the box, and adds
// the container to the scene, opaque (the caller fades it in).
void layOutSentence(GameHost& app, SentenceView& view, const QStringList& tokens, const LayoutBox& box);
// Removes the container and forgets the blocks.
void removeSentence(GameHost& app, SentenceView& view);

// Takes off the gesture in force, then arms framing (FrameOne or FrameSeveral) on every block
// that is not punctuation.
void armFraming(GameHost& app, SentenceView& view, Gesture gesture);
// The tap handlers: one block at a time, or several.
void encadreUniqueBloc(GameHost& app, SentenceView& view, DisplayObject* bloc);
void encadreBlocs(GameHost& app, SentenceView& view, DisplayObject* bloc);
// Frames a block in that colour and tints it to it (the corrections show solutions with it).
void encadre1Bloc(GameHost& app, DisplayObject* bloc, const QColor& colour);
// A corrected block: the mark of its state (found, missed, wrong) drawn around it, and the
// block tinted to the state's colour, so the state reads without the colour too.
void showCorrected(GameHost& app, DisplayObject* bloc, Cue cue, const QColor& colour);
// Takes the gesture in force off the blocks.
void removeGesture(GameHost& app, SentenceView& view);

// Takes off the gesture in force, then arms underlining on every block that is not punctuation:
// one word at a time, shown by its colour alone.
void armUnderline(GameHost& app, SentenceView& view);
// The tap handler: a second tap releases the word, a tap on another word moves the underline.
void souligneBloc(GameHost& app, SentenceView& view, DisplayObject* bloc);
