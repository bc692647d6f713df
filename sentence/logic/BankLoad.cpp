// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sentence/logic/BankLoad.h"

#include <algorithm>

// Keeps the tally of a load that covers several categories. start sets the requested list and
// empties both stores, then arrived and failed file each category into one of them through the
// same guard, so a category is never in both. finished compares the two stores with the request,
// and outcome relies on it before judging what came in. The two free functions turn the leftovers
// into French text for display.
void BankLoad::start(const QList<int>& requested)
{
    requested_ = requested;
    missing_.clear();
    banks_.clear();
}

// A request ends once: a second arrival or failure of the same category, or news of a category
// that was never requested, changes nothing.
static bool canEnd(const QList<int>& requested, const QList<int>& missing, const QMap<int, QStringList>& banks,
    int category)
{
    return requested.contains(category) && !missing.contains(category) && !banks.contains(category);
}

void BankLoad::arrived(int category, const QStringList& entries)
{
    if (canEnd(requested_, missing_, banks_, category))
        banks_.insert(category, entries);
}

void BankLoad::failed(int category)
{
    if (canEnd(requested_, missing_, banks_, category))
        missing_.append(category);
}

// An empty request counts as finished at once, since all_of holds for an empty list; outcome then
// gives NoData.
bool BankLoad::finished() const
{
    return std::all_of(requested_.begin(), requested_.end(),
        [this](int category) { return banks_.contains(category) || missing_.contains(category); });
}

BankLoad::Outcome BankLoad::outcome() const
{
    if (!finished())
        return Outcome::Pending;
    // Tested before missing_, so a load where everything failed is NoData and not Partial. A bank
    // that arrived with no entries still counts as arrived.
    if (banks_.isEmpty())
        return Outcome::NoData;
    return missing_.isEmpty() ? Outcome::Complete : Outcome::Partial;
}

int BankLoad::loadingSuccess() const
{
    return int(banks_.size());
}

QList<int> BankLoad::missing() const
{
    return missing_;
}

// Categories still pending are kept too, since only recorded failures are dropped.
QList<int> BankLoad::categoriesAfterDismiss() const
{
    QList<int> kept;
    for (int category : requested_)
        if (!missing_.contains(category))
            kept.append(category);
    std::sort(kept.begin(), kept.end());
    return kept;
}

QString missingCategoriesText(const QStringList& names, const QList<int>& missing)
{
    QStringList shown;
    for (int category : missing)
        if (category >= 1 && category < names.size())
            shown.append(names[category]);
    if (shown.isEmpty())
        return QString();
    return shown.join(QStringLiteral(" ; ")) + QLatin1Char('.');
}

QString unreadFilesText(const QStringList& shipped, const QStringList& own)
{
    QStringList lines;
    if (!shipped.isEmpty())
        lines.append((shipped.size() == 1 ? QStringLiteral("Fichier illisible : ") : QStringLiteral("Fichiers illisibles : "))
                     + shipped.join(QStringLiteral(", ")));
    if (!own.isEmpty()) {
        lines.append((own.size() == 1 ? QStringLiteral("Votre propre fichier est illisible : ")
                                      : QStringLiteral("Vos propres fichiers sont illisibles : "))
                     + own.join(QStringLiteral(", ")));
        lines.append(QStringLiteral("La commande « phrasello --check-banks » en explique la raison."));
    }
    return lines.join(QLatin1Char('\n'));
}
