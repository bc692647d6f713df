// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A first name as a pupil types it, key by key, on a keyboard or on the screen's keys.
#include <QString>

constexpr int firstNameLongest = 16;

// The name after one key: a letter (capital at the start and after a hyphen or a space, small
// elsewhere, whatever the key's case), a hyphen or an apostrophe after a letter, Backspace taking
// the last character off; any other key, or a letter past the longest name, leaves it as it was.
QString typeIntoFirstName(const QString& name, int qtKey);
// The same for a character tapped on the screen's keys ("é", "-", or "⌫" for Backspace).
QString tapIntoFirstName(const QString& name, const QString& keyText);
// A name may be kept once it holds a letter and ends with one.
bool firstNameIsComplete(const QString& name);
