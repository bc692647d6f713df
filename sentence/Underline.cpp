// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Underlining one word of a sentence (the word-class hunt, alone or in the duel). The underline
// is the word's colour alone: nothing is drawn, so the correction's colours replace it cleanly.
#include "kit/GameHost.h"

#include "sentence/Sentence.h"
#include "sentence/logic/Tokeniser.h"

namespace {
// A new tint of a holder takes over from one still running.
void tintBloc(GameHost& app, DisplayObject* bloc, const QColor& colour)
{
    app.platform().tweens->kill(bloc);
    app.tween(bloc, Motion::panel).tint(colour);
}

void release(GameHost& app, DisplayObject* bloc)
{
    bloc->setProperty("select", false);
    tintBloc(app, bloc, app.settings().couleur);
}
}

void armUnderline(GameHost& app, SentenceView& view)
{
    removeGesture(app, view);
    view.id_manip = Gesture::Underline;
    SentenceView* v = &view;
    for (const Obj& bloc : view.arrayBlocs) {
        if (!bloc || estPonctuation(view.texteDuBloc(bloc)))
            continue;
        bloc->setMouseChildren(false);
        app.arm(bloc, PointerEventType::Tap, [&app, v](DisplayObject* b) { souligneBloc(app, *v, b); });
    }
}

void souligneBloc(GameHost& app, SentenceView& view, DisplayObject* bloc)
{
    const bool wasUnderlined = bloc->property("select").toBool();
    for (const Obj& underlined : view.blocsEncadres)
        if (underlined)
            release(app, underlined);
    view.blocsEncadres.clear();
    if (wasUnderlined)
        return;
    bloc->setProperty("select", true);
    view.blocsEncadres.append(bloc);
    tintBloc(app, bloc, app.settings().couleurSelect);
}
