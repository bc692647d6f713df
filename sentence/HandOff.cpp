// What runs once a game's banks are in.
#include "app/AppTimeline.h"

void AppTimeline::handOff(int game)
{
    switch (game) {
    case 1:
        counters.verbes_total = chrome.niveau == 1 ? chrome.nbQuestions : 0;
        counters.verbes_identifies = 0;
        counters.verbes_erreurs = 0;
        addBarreInfos(1);
        addConsigne1();
        chrome.numQuestion = 0;
        setQuestionsExo1();
        break;
    case 10:   // the verb duel
        duel.verbes_total1 = duel.verbes_total2 = chrome.niveau == 1 ? chrome.nbQuestions : 0;
        duel.verbes_identifies1 = duel.verbes_identifies2 = 0;
        duel.verbes_erreurs1 = duel.verbes_erreurs2 = 0;
        gotoScreen(8);
        break;
    case 40:   // the class duel
        gotoScreen(23);
        break;
    default:   // games 2 to 5: their questions are not built yet
        counters = Counters{};
        chrome.numQuestion = 0;
        showComingSoon(QStringLiteral("Les phrases sont prêtes : les questions de ce jeu arrivent bientôt."));
        break;
    }
}
