// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Screen 15: how many questions, how much time (the lab's own 60, 45 and 30 s) and which of
// the seven functions; at least three must be chosen.
#include "games/lab/LabGame.h"

#include "kit/GameHost.h"
#include "kit/CheckBoxes.h"
#include "kit/Parts.h"

namespace {
// Shared by the count's colour and the cover, so the two change at the same number.
constexpr int minimumFunctions = 3;
}

void LabGame::setOptions()
{
    // The shared set-up comes before any part is looked up in the options panel.
    app_.setUpCategoryOptions(game());
    DisplayObject* panel = app_.options().options;
    app_.armQuit([this] { quitteOptions3(); });
    app_.arm(part(panel, QStringLiteral("btValider")), PointerEventType::Tap, [this](DisplayObject*) { valideOptions3(); });
    // The shared box gives the other games' times; the lab takes its own after every press.
    for (int choice = 1; choice <= 4; ++choice)
        app_.arm(part(app_.options().boxDelai, QStringLiteral("bt%1").arg(choice, 2, 10, QLatin1Char('0'))),
                 PointerEventType::Press, [this](DisplayObject* bt) {
                     app_.changeDelais(bt);
                     setLabCountTime(app_.boxChoice(app_.options().boxDelai));
                 });
    DisplayObject* rows = part(panel, QStringLiteral("boxFonctions1"));
    const QStringList names = categoryGame(game()).names;
    for (int c = 1; c <= 7; ++c) {
        DisplayObject* row = part(rows, QStringLiteral("c%1").arg(c));
        if (!row)
            continue;
        // The category number is the index into names, so entry 0 is not used by any row; a
        // missing name gives an empty label.
        if (TextField* val = textPart(row, QStringLiteral("val")))
            val->setText(names.value(c));
        initCaseCoche3(row, c);
    }
    // Run once after the rows are set, so the count and cover are right before the first tap.
    countChanged();
}

// Choice 3, for example, allows 45 s per question; a choice outside 2 to 4 leaves the allowed time
// untouched here.
void LabGame::setLabCountTime(int choice)
{
    switch (choice) {
    case 2: app_.allowSecondsPerQuestion(60); break;
    case 3: app_.allowSecondsPerQuestion(45); break;
    case 4: app_.allowSecondsPerQuestion(30); break;
    default: break;   // no limit: no countdown runs
    }
}

void LabGame::initCaseCoche3(DisplayObject* row, int category)
{
    // With its children out of the way, the row itself receives the tap, and chooseFonction3
    // relies on the row's name.
    row->setMouseChildren(false);
    row->setProperty("category", category);
    // A category absent from the selection reads as 0 and is shown as not chosen.
    if (app_.category(game()).selection.value(category) == 1) {
        showChosen(app_, row);
    } else {
        hideTickAtOnce(app_, row);
        showNotChosen(app_, row);
    }
    app_.arm(row, PointerEventType::Tap, [this](DisplayObject* r) { chooseFonction3(r); });
}

void LabGame::chooseFonction3(DisplayObject* row)
{
    // The category comes from the row's name: "c4" without its first letter gives 4. An empty
    // result means there is no new state to show, so the row and count stay as they are.
    const std::optional<bool> chosen = app_.toggleCategory(game(), row->name().mid(1).toInt());
    if (!chosen)
        return;
    if (*chosen)
        showChosen(app_, row);
    else
        showNotChosen(app_, row);
    countChanged();
}

// Recounts from the selection instead of adding or subtracting one. Two chosen functions show
// "[2]" in yellow, three show "[3]" in green. The cover is updated even if the panel has no count
// field.
void LabGame::countChanged()
{
    const int chosen = app_.recountCategories(game());
    if (TextField* count = textPart(app_.options().options, QStringLiteral("count"))) {
        count->setText(QStringLiteral("[%1]").arg(chosen));
        count->setTint(chosen < minimumFunctions ? Palette::yellow : Palette::green);
    }
    app_.setBloque(chosen, minimumFunctions);
}

// Both ways out of the screen, validating and quitting, pass through here before the shared code
// takes over, so no row tap can change the selection afterwards.
void LabGame::disarmFunctionRows()
{
    DisplayObject* rows = part(app_.options().options, QStringLiteral("boxFonctions1"));
    for (int c = 1; c <= 7; ++c)
        app_.disarm(part(rows, QStringLiteral("c%1").arg(c)));
}

void LabGame::valideOptions3()
{
    disarmFunctionRows();
    app_.valideOptions(Screen::LabLoading, false);
}

void LabGame::quitteOptions3()
{
    disarmFunctionRows();
    app_.quitteOptions();
}
