// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The round "×" that closes a rule card, and a recap held open: its top left corner at the
// origin, `diameter` wide, named "btFermer".
class DisplayObject;

DisplayObject* makeCloseButton(double diameter);
