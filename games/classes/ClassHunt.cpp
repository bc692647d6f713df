#include "games/classes/ClassHunt.h"

#include "app/AppTimeline.h"
#include "app/Parts.h"
#include "app/logic/Categories.h"

void ClassHunt::setOptions4()
{
    CategoryState& classes = app_.category(4);
    classes.count = countChosen(classes.selection);
    app_.armQuit([this] { app_.quitteOptions(); });
    app_.options.nbJoueurs = 1;
    app_.putDelayBox(false);
    DisplayObject* panel = app_.options.options;
    app_.setBoxQuestions(part(panel, QStringLiteral("boxQuestions")), 2);
    app_.setBoxDelais(app_.options.boxDelai, 1);
    app_.setBoxJoueurs(part(panel, QStringLiteral("boxJoueurs")), 1);
    app_.setBloque(classes.count, categoryGame(4).minimumChosen);
    DisplayObject* validate = part(panel, QStringLiteral("btValider"));
    if (validate)
        validate->setMouseChildren(false);
    app_.arm(validate, PointerEventType::Tap, [this](DisplayObject*) { valideOptions4(); });
}

void ClassHunt::valideOptions4()
{
    if (app_.options.nbJoueurs == 2)
        app_.valideOptionsToDuel(Screen::ClassDuelLoading);
    else
        app_.valideOptionsToLoading(Screen::ClassLoading);
}
