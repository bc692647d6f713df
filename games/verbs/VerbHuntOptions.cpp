// Screen 5: the verb hunt's options (questions, delay, level, players).
#include "app/AppTimeline.h"

// Prepares the options screen with its starting choices, arms its quit and validate buttons, and
// sends the validated choice to a loading screen; the box setters come before the validate button
// is armed, so a tap finds the choices already set.
void AppTimeline::setOptions1()
{
    if (chrome.clipQuitte)
        arm(chrome.clipQuitte->child(QStringLiteral("btQuitte")), PointerEventType::Tap, [this](DisplayObject*) { quitteOptions1(); });
    options.nbNiveaux = 2;
    options.nbJoueurs = 1;
    putDelayBox(false);
    DisplayObject* panel = options.options;
    setBoxQuestions(panel->child(QStringLiteral("boxQuestions")), 2);
    setBoxDelais(options.boxDelai, 1);
    setBoxNiveau(panel->child(QStringLiteral("boxNiveau")), 1);
    setBoxJoueurs(panel->child(QStringLiteral("boxJoueurs")), 1);
    DisplayObject* validate = panel->child(QStringLiteral("btValider"));
    if (validate)
        validate->setMouseChildren(false);
    arm(validate, PointerEventType::Tap, [this](DisplayObject*) { valideOptions1(); });
}

void AppTimeline::quitteOptions1()
{
    quitteOptions();
}

void AppTimeline::valideOptions1()
{
    // Two players load through screen 7, one player through screen 6.
    if (options.nbJoueurs == 2)
        valideOptionsToDuel(7);
    else
        valideOptionsToLoading(6);
}
