// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Into the sentence editor from the menu: the menu goes, and comes back when the editor closes.
#include "app/AppTimeline.h"

#include "editor/SentenceEditor.h"
#include "kit/Parts.h"

void AppTimeline::openEditor()
{
    if (editor->isOpen())
        return;
    remove(menu.menu);
    remove(menu.menuTop);
    remove(menu.fond);
    editor->onQuit = [this] { quitApplication(); };
    gotoScreen(Screen::Editor);
}
