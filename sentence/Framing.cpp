// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Framing word blocks: one at a time (verb hunt level 1) or several (level 2). Punctuation
// blocks never react. A framed block is tinted and outlined in the selection colour.
#include "kit/GameHost.h"

#include "sentence/Sentence.h"
#include "sentence/logic/Tokeniser.h"

namespace {
// Frames word blocks in answer to taps and draws the corrected state on them. armFraming puts a
// tap handler on each block that is not punctuation, and the gesture decides whether
// encadreUniqueBloc or encadreBlocs answers. Both keep two records of a choice in step, the
// block's select property and the view's blocsEncadres, while encadre1Bloc and showCorrected
// change only the look. removeGesture goes by id_manip, so that field must name the gesture really
// armed.
bool reacts(const SentenceView& view, const DisplayObject* bloc)
{
    return bloc && !estPonctuation(view.texteDuBloc(bloc));
}

// A new tint of a holder takes over from one still running.
void tintBloc(GameHost& app, DisplayObject* bloc, const QColor& colour)
{
    app.platform().tweens->kill(bloc);
    app.tween(bloc, Motion::panel).tint(colour);
}

// Leaves blocsEncadres to the caller: encadreUniqueBloc walks that list while calling this, and a
// removal here would break its loop.
void unframe(GameHost& app, DisplayObject* bloc)
{
    bloc->graphics().clear();
    bloc->graphicsChanged();
    bloc->setProperty("select", false);
    tintBloc(app, bloc, app.settings().couleur);
}

void frameChosen(GameHost& app, SentenceView& view, DisplayObject* bloc)
{
    encadre1Bloc(app, bloc, app.settings().couleurSelect);
    bloc->setProperty("select", true);
    view.blocsEncadres.append(bloc);
}
}

void encadre1Bloc(GameHost& app, DisplayObject* bloc, const QColor& colour)
{
    if (!bloc)
        return;
    // The old drawing goes before the bounds are measured, so an earlier outline cannot count in
    // the new one.
    bloc->graphics().clear();
    const QRectF bounds = bloc->contentBounds();
    bloc->graphics().lineStyle(3, colour);
    // Drawn from the holder's origin to the content's far edges: content from x = 4 to x = 50 gets
    // a frame 50 wide.
    bloc->graphics().drawRect(0, 0, bounds.right(), bounds.bottom());
    bloc->graphicsChanged();
    tintBloc(app, bloc, colour);
}

void showCorrected(GameHost& app, DisplayObject* bloc, Cue cue, const QColor& colour)
{
    if (!bloc)
        return;
    bloc->graphics().clear();
    const QRectF bounds = bloc->contentBounds();
    drawCue(bloc->graphics(), QRectF(0, 0, bounds.right(), bounds.bottom()), cue, colour);
    bloc->graphicsChanged();
    tintBloc(app, bloc, colour);
}

void armFraming(GameHost& app, SentenceView& view, Gesture gesture)
{
    // Comes before id_manip is set, since removeGesture reads the old value and then resets it to
    // None.
    removeGesture(app, view);
    view.id_manip = gesture;
    // The handlers keep this pointer, so the view must stay where it is while they are armed.
    SentenceView* v = &view;
    for (const Obj& bloc : view.arrayBlocs) {
        if (!reacts(view, bloc))
            continue;
        bloc->setMouseChildren(false);
        app.arm(bloc, PointerEventType::Tap, [&app, v, gesture](DisplayObject* b) {
            if (gesture == Gesture::FrameOne)
                encadreUniqueBloc(app, *v, b);
            else
                encadreBlocs(app, *v, b);
        });
    }
}

void encadreUniqueBloc(GameHost& app, SentenceView& view, DisplayObject* bloc)
{
    if (bloc->property("select").toBool()) {
        unframe(app, bloc);
        view.blocsEncadres.clear();
        return;
    }
    for (const Obj& framed : view.blocsEncadres)
        if (framed)
            unframe(app, framed);
    view.blocsEncadres.clear();
    frameChosen(app, view, bloc);
}

void encadreBlocs(GameHost& app, SentenceView& view, DisplayObject* bloc)
{
    if (!bloc->property("select").toBool()) {
        frameChosen(app, view, bloc);
        return;
    }
    unframe(app, bloc);
    // Removing the middle one of three framed blocks leaves the other two in the order chosen.
    const int k = arrayContientClip(view.blocsEncadres, bloc);
    if (k >= 0)
        view.blocsEncadres.removeAt(k);
}

void removeGesture(GameHost& app, SentenceView& view)
{
    switch (view.id_manip) {
    case Gesture::FrameOne:
    case Gesture::FrameSeveral:
        for (const Obj& bloc : view.arrayBlocs)
            if (reacts(view, bloc))
                app.disarm(bloc);       // the pointer cursor stays
        break;
    case Gesture::Underline:
        for (const Obj& bloc : view.arrayBlocs) {
            if (!bloc)
                continue;
            app.disarm(bloc);
            bloc->setButtonMode(false);
        }
        break;
    case Gesture::None:
        break;
    }
    view.id_manip = Gesture::None;
}

void GameHost::encadre1Bloc(DisplayObject* bloc, const QColor& colour) { ::encadre1Bloc(*this, bloc, colour); }
