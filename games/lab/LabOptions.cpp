// Screen 15: the gestures lab's options. It offers three functions to choose from in each
// question, so it needs three in play.
#include "app/AppTimeline.h"

#include "app/logic/Categories.h"

void AppTimeline::setOptions3()
{
    tables.nbFonctions3 = countChosen(tables.arrayFonctionSelect3);
    setUpCategoryOptions(3, tables.nbFonctions3, 3);
}
