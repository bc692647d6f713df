// What runs once a game's banks are in.
#include "app/AppTimeline.h"

#include "games/verbs/VerbHunt.h"

// Starts what follows a load, one branch per HandOff value: the verb hunt begins its series, the
// duels change screen, and the other games reset the solo player and show a message.
void AppTimeline::handOff(HandOff what)
{
    switch (what) {
    case HandOff::VerbHunt:
        verbs->startSeries();
        break;
    case HandOff::VerbDuel:
        for (Player& player : players) {
            player.resetCounters();
            // Ten questions at level 1 give a total of 10; other levels start from 0.
            player.verbes_total = chrome.niveau == 1 ? chrome.nbQuestions : 0;
        }
        gotoScreen(Screen::VerbDuel);
        break;
    case HandOff::ClassDuel:
        gotoScreen(Screen::ClassDuel);
        break;
    case HandOff::FunctionQuiz:
    case HandOff::Lab:
    case HandOff::ClassHunt:
    case HandOff::ClauseQuiz:
        // Their questions are not built yet.
        solo().resetCounters();
        solo().numQuestion = 0;
        showComingSoon(QStringLiteral("Les phrases sont prêtes : les questions de ce jeu arrivent bientôt."));
        break;
    }
}
