// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// French puts a space before ! ? : ; and inside « », that a line never breaks: those spaces
// become no-break spaces.
QString frenchSpacing(const QString& text);
