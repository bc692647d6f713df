// Screens 10 and 25: the options of the function quiz and of the clause quiz. Their
// category checkboxes come with their questions; the shared boxes work now.
#include "app/AppTimeline.h"

#include "app/logic/Categories.h"

void AppTimeline::setOptions2()
{
    tables.nbFonctions = countChosen(tables.arrayFonctionSelect);
    setUpCategoryOptions(2, tables.nbFonctions, 1);
}

void AppTimeline::setOptions5()
{
    tables.nbPropositions = countChosen(tables.arrayPropositionSelect);
    setUpCategoryOptions(5, tables.nbPropositions, 1);
}
