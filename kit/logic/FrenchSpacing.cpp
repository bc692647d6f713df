// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/logic/FrenchSpacing.h"

// Swaps the plain space for a no-break one wherever a listed pair occurs; other spaces stay.
QString frenchSpacing(const QString& text)
{
    static const QChar noBreak(0x00A0);
    QString set = text;
    // sign + 1 skips the space, leaving the mark alone.
    for (const char* sign : {" !", " ?", " :", " ;", " »"})
        set.replace(QString::fromUtf8(sign), noBreak + QString::fromUtf8(sign + 1));
    return set.replace(QStringLiteral("« "), QStringLiteral("«") + noBreak);
}
