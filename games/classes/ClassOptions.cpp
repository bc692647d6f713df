// Screen 20: the word-class hunt's options (questions, delay, players; the class choice
// comes with its questions).
#include "app/AppTimeline.h"

#include "app/logic/Categories.h"

void AppTimeline::setOptions4()
{
    tables.nbClasses = countChosen(tables.arrayClasseSelect);
    if (chrome.clipQuitte)
        arm(chrome.clipQuitte->child(QStringLiteral("btQuitte")), PointerEventType::Tap, [this](DisplayObject*) { quitteOptions(); });
    options.nbJoueurs = 1;
    putDelayBox(false);
    DisplayObject* panel = options.options;
    setBoxQuestions(panel->child(QStringLiteral("boxQuestions")), 2);
    setBoxDelais(options.boxDelai, 1);
    setBoxJoueurs(panel->child(QStringLiteral("boxJoueurs")), 1);
    setBloque(tables.nbClasses, 1);
    DisplayObject* validate = panel->child(QStringLiteral("btValider"));
    if (validate)
        validate->setMouseChildren(false);
    arm(validate, PointerEventType::Tap, [this](DisplayObject*) { valideOptions4(); });
}

void AppTimeline::valideOptions4()
{
    if (options.nbJoueurs == 2)
        valideOptionsToDuel(22);
    else
        valideOptionsToLoading(21);
}
