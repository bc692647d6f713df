// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Into the sentence editor from the menu or the teacher's carnet: the menu goes, and comes back
// when the editor closes, with the carnet over it when the editor was opened from there.
#include "app/AppTimeline.h"

#include "editor/SentenceEditor.h"
#include "kit/Parts.h"

void AppTimeline::openEditor(std::function<void()> backThere)
{
    if (editor->isOpen())
        return;
    backFromEditor_ = std::move(backThere);
    remove(menu_.menu);
    remove(menu_.menuTop);
    remove(menu_.fond);
    editor->onQuit = [this] { quitApplication(); };
    gotoScreen(Screen::Editor);
}
