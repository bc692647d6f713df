// Framing word blocks: one at a time (verb hunt level 1) or several (level 2). Punctuation
// blocks never react. A framed block is tinted and outlined in the selection colour.
#include "app/AppTimeline.h"

#include "sentence/logic/Tokeniser.h"

namespace {
bool reacts(const AppTimeline& app, DisplayObject* bloc)
{
    return bloc && !estPonctuation(app.texteDuBloc(bloc));
}
}

// A new tint of a holder takes over from one still running.
static void tintBloc(AppTimeline& app, DisplayObject* bloc, const QColor& colour)
{
    app.platform().tweens->kill(bloc);
    app.tween(bloc, 0.3).tint(colour);
}

static void unframe(AppTimeline& app, DisplayObject* bloc)
{
    bloc->graphics().clear();
    bloc->graphicsChanged();
    bloc->setProperty("select", false);
    tintBloc(app, bloc, app.settings.couleur);
}

void AppTimeline::encadre1Bloc(DisplayObject* bloc, const QColor& colour)
{
    if (!bloc)
        return;
    bloc->graphics().clear();
    const QRectF bounds = bloc->contentBounds();
    bloc->graphics().lineStyle(3, colour);
    bloc->graphics().drawRect(0, 0, bounds.right(), bounds.bottom());
    bloc->graphicsChanged();
    tintBloc(*this, bloc, colour);
}

static void armFraming(AppTimeline& app, int idManip, void (AppTimeline::*handler)(DisplayObject*))
{
    app.removeManip();
    app.sentence.id_manip = idManip;
    for (const Obj& bloc : app.sentence.arrayBlocs) {
        if (!reacts(app, bloc))
            continue;
        bloc->setMouseChildren(false);
        app.arm(bloc, PointerEventType::Tap, [&app, handler](DisplayObject* b) { (app.*handler)(b); });
    }
}

void AppTimeline::addManipEncadrer1bloc() { armFraming(*this, 11, &AppTimeline::encadreUniqueBloc); }
void AppTimeline::addManipEncadrerBlocs() { armFraming(*this, 12, &AppTimeline::encadreBlocs); }

void AppTimeline::encadreUniqueBloc(DisplayObject* bloc)
{
    if (bloc->property("select").toBool()) {
        unframe(*this, bloc);
        sentence.blocsEncadres.clear();
        return;
    }
    for (const Obj& framed : sentence.blocsEncadres)
        if (framed)
            unframe(*this, framed);
    sentence.blocsEncadres.clear();
    encadre1Bloc(bloc, settings.couleurSelect);
    bloc->setProperty("select", true);
    sentence.blocsEncadres.append(bloc);
}

void AppTimeline::encadreBlocs(DisplayObject* bloc)
{
    if (bloc->property("select").toBool()) {
        unframe(*this, bloc);
        for (int k = int(sentence.blocsEncadres.size()) - 1; k >= 0; --k)
            if (sentence.blocsEncadres[k] == bloc) {
                sentence.blocsEncadres.removeAt(k);
                break;
            }
        return;
    }
    encadre1Bloc(bloc, settings.couleurSelect);
    bloc->setProperty("select", true);
    sentence.blocsEncadres.append(bloc);
}

void AppTimeline::removeManip()
{
    const int id = sentence.id_manip;
    if (id == 11 || id == 12) {
        for (const Obj& bloc : sentence.arrayBlocs)
            if (reacts(*this, bloc))
                disarm(bloc);       // the pointer cursor stays
    } else if (id == 41) {
        for (const Obj& bloc : sentence.arrayBlocs) {
            if (!bloc)
                continue;
            disarm(bloc);
            bloc->setButtonMode(false);
        }
    }
    sentence.id_manip = 0;
}
