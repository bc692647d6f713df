// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The helps of a question: the speaker that reads aloud and the "Rappel" button that opens a
// rule card. Both are centred on their origin and take taps as a whole.
#include "app/assets/Assets.h"

#include "kit/AssetParts.h"
#include "platform/AssetLibrary.h"
#include "platform/DisplayObject.h"

using namespace AssetParts;

namespace {
DisplayObject* btRappel(AssetLibrary& lib)
{
    const Proportion& size = HelpLayout::rappelButton;
    DisplayObject* button = iconTextButton(lib, QString(), QStringLiteral("Rappel"), QStringLiteral("rappel"),
                                           {size.width, size.height}, secondaryButton, HelpLayout::rappelTextSize);
    button->setMouseChildren(false);
    return button;
}

DisplayObject* btRappelRecap(AssetLibrary& lib)
{
    const Proportion& size = HelpLayout::recapRappelButton;
    DisplayObject* button = iconTextButton(lib, QString(), QStringLiteral("Rappel"), QStringLiteral("rappel"),
                                           {size.width, size.height}, secondaryButton, HelpLayout::recapRappelTextSize);
    button->setMouseChildren(false);
    return button;
}

// Where a recap's row leaves no room for the word: the picture alone, in a circle as high.
DisplayObject* btRappelIcone(AssetLibrary& lib)
{
    DisplayObject* button = roundIconButton(lib, QString(), QStringLiteral("rappel"), HelpLayout::recapRappelButton.height);
    button->setMouseChildren(false);
    return button;
}

DisplayObject* btEcouter(AssetLibrary& lib)
{
    DisplayObject* button = roundIconButton(lib, QString(), QStringLiteral("speaker"), HelpLayout::speakerDiameter);
    button->setMouseChildren(false);
    return button;
}
}

void registerHelpAssets(AssetLibrary& lib)
{
    lib.add(QStringLiteral("BtRappel"), btRappel);
    lib.add(QStringLiteral("BtRappelRecap"), btRappelRecap);
    lib.add(QStringLiteral("BtRappelIcone"), btRappelIcone);
    lib.add(QStringLiteral("BtEcouter"), btEcouter);
}
