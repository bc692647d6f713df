// The walk over numbered screens: each screen's entry script, run once on arrival.
#include "app/AppTimeline.h"

void AppTimeline::gotoScreen(int n)
{
    screen_ = n;
    switch (n) {
    case 1:
        setUpSettingsAndTables(start_);
        gotoScreen(2);
        break;
    case 2:
        addMenuTop();
        addMenuBottom();
        sentence.arrayPhrase.clear();
        sentence.longueurPhrase = 0;
        sentence.nombreLignes = 0;
        break;
    case 5:
        // The backdrop comes back as the strip behind the title band, opaque again after a duel.
        if (menu.fond)
            tween(menu.fond, 0.5).y(-0.65 * menu.fond->height()).alpha(1);
        addTitreExo(1);
        addBtQuitteExo();
        addOptions(1);
        setOptions1();
        break;
    case 6: loadDataExo1(); break;
    case 7: loadDataExoMulti(); break;
    case 8: showComingSoon(QStringLiteral("Le duel de la chasse aux verbes arrive bientôt.")); break;
    case 10: addTitreExo(2); addBtQuitteExo(); addOptions(2); setOptions2(); break;
    case 11: loadDataExo2(); break;
    case 15: addTitreExo(3); addBtQuitteExo(); addOptions(3); setOptions3(); break;
    case 16: loadDataExo3(); break;
    case 20:
        // As after a verb duel, the backdrop is made opaque again on the way back from a class duel.
        if (menu.fond)
            tween(menu.fond, 0.5).y(-0.65 * menu.fond->height()).alpha(1);
        addTitreExo(4); addBtQuitteExo(); addOptions(4); setOptions4();
        break;
    case 21: loadDataExo4(); break;
    case 22: loadDataExoMulti4(); break;
    case 23: showComingSoon(QStringLiteral("Le duel de la chasse aux classes arrive bientôt.")); break;
    case 25: addTitreExo(5); addBtQuitteExo(); addOptions(5); setOptions5(); break;
    case 26: loadDataExo5(); break;
    default:
        break;   // screens without an entry script
    }
}
