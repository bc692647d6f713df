// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told about a display object: its role and its name. An object that
// takes taps is a button and a text field is static text unless its owner says otherwise; a
// pictured button gets its French name from the object that builds it, in one line:
//   setAccessible(quitButton, AccessibleRole::Button, QStringLiteral("Quitter"));
#include <QString>

class DisplayObject;

enum class AccessibleRole {
    Automatic,   // a button when it takes taps, static text when it shows text, else nothing
    Button,
    CheckBox,
    RadioButton,   // one choice of a box that holds one: says whether it is the one chosen
    StaticText,
    Word,        // a word of the sentence being analysed
    Hidden,      // never shown to a screen reader, nor anything it holds
};

void setAccessible(DisplayObject* object, AccessibleRole role, const QString& name = {});
void setAccessibleName(DisplayObject* object, const QString& name);
// A check box says whether it is ticked; its owner tells it each time it changes.
void setAccessibleChecked(DisplayObject* object, bool checked);
void setAccessibleCheckBox(DisplayObject* object, bool checked);   // both at once
void setAccessibleRadioButton(DisplayObject* object, const QString& name, bool chosen);

AccessibleRole accessibleRole(const DisplayObject* object);   // as set, Automatic when never set
QString accessibleName(const DisplayObject* object);           // as set, empty when never set
bool accessibleChecked(const DisplayObject* object);
