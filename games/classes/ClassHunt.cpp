#include "games/classes/ClassHunt.h"

#include "app/AppTimeline.h"
#include "app/Parts.h"
#include "app/logic/Categories.h"

void ClassHunt::setOptions4()
{
    CategoryState& classes = app_.category(4);
    classes.count = countChosen(classes.selection);
    app_.putDelayBox(false);
    app_.setUpSharedBoxes([this] { app_.quitteOptions(); }, [this] { valideOptions4(); });
    app_.setBoxJoueurs(part(app_.options.options, QStringLiteral("boxJoueurs")), 1);
    app_.setBloque(classes.count, categoryGame(4).minimumChosen);
}

void ClassHunt::valideOptions4()
{
    const bool duel = app_.options.nbJoueurs == 2;
    app_.valideOptions(duel ? Screen::ClassDuelLoading : Screen::ClassLoading, duel);
}

void ClassHunt::startSeries(bool duel)
{
    if (duel)
        app_.gotoScreen(Screen::ClassDuel);
    else
        app_.showQuestionsComingSoon();
}
