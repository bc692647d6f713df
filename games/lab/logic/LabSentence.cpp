// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/lab/logic/LabSentence.h"

#include <algorithm>
#include <functional>

#include "games/lab/logic/Capitals.h"

// A "_" inside either half is shown as a space. The replacement works on the joined copy, so the
// pair keeps its own text for effectuerEncadrement.
QString FramePair::label() const
{
    QString shown = first + QStringLiteral("...") + second;
    return shown.replace(QLatin1Char('_'), QLatin1Char(' '));
}

const QList<FramePair>& arrayEncadrement()
{
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference.
    static const QList<FramePair> pairs = {
        {QStringLiteral("C'est"), QStringLiteral("qui")},    {QStringLiteral("C'est"), QStringLiteral("que")},
        {QStringLiteral("C'est"), QStringLiteral("à/de")},   {QStringLiteral("Ce sont"), QStringLiteral("qui")},
        {QStringLiteral("Ce sont"), QStringLiteral("que")},  {QStringLiteral("Ce sont"), QStringLiteral("à/de")},
    };
    return pairs;
}

// Entry 0 is written to all four history lists, which must stay in step: index n of each describes
// the same moment. nbManip at 0 makes that entry the floor that undo can't go below. The lexicon
// is left as it was.
void LabSentence::start(const QStringList& tokens, const QList<int>& indices)
{
    arrayPhrase = tokens;
    indicesRemplacables = indices;
    arrayHistorique = {tokens};
    arrayHistoriqueIndices = {indices};
    arrayHistoriqueTypes = {GesteInitial};
    arrayHistoriqueEncadre = {false};
    nbManip = 0;
    dejaEncadre = false;
}

namespace {
// Writes at an index that may lie just past the end, or over an entry left by an undone gesture.
// With 3 entries, index 3 grows the list and index 1 overwrites.
template <class T>
void putAt(QList<T>& list, int index, const T& value)
{
    while (list.size() <= index)
        list.append(T{});
    list[index] = value;
}
}

// Call it after the sentence, the group and dejaEncadre have changed, since it stores them as they
// are now. After two gestures and one undo nbManip is 1, so the next gesture overwrites entry 2.
void LabSentence::sauvegarderEtat(int kind)
{
    nbManip += 1;
    putAt(arrayHistorique, nbManip, arrayPhrase);
    putAt(arrayHistoriqueIndices, nbManip, indicesRemplacables);
    putAt(arrayHistoriqueTypes, nbManip, kind);
    putAt(arrayHistoriqueEncadre, nbManip, dejaEncadre);
}

// Only nbManip goes down. The entry above stays in the lists until a later gesture writes over it.
bool LabSentence::annulerDerniereManip()
{
    if (nbManip <= 0)
        return false;
    nbManip -= 1;
    arrayPhrase = arrayHistorique.value(nbManip);
    indicesRemplacables = arrayHistoriqueIndices.value(nbManip);
    dejaEncadre = arrayHistoriqueEncadre.value(nbManip, false);
    return true;
}

bool LabSentence::estRemplacable(int position) const
{
    return indicesRemplacables.contains(position);
}

bool LabSentence::activerSuppression()
{
    if (indicesRemplacables.isEmpty())
        return false;
    // Removing from the highest position down keeps the lower ones valid. With the group at 1 and
    // 2, taking 1 out first would bring the token at 2 down to 1, and the next removal would hit
    // the wrong word.
    QList<int> highestFirst = indicesRemplacables;
    std::sort(highestFirst.begin(), highestFirst.end(), std::greater<int>());
    for (int position : highestFirst)
        if (isPosition(position))
            arrayPhrase.removeAt(position);
    // Cleared before the state is recorded, so the new entry has no group. The entry below still
    // holds the positions, and undo brings them back.
    indicesRemplacables.clear();
    sauvegarderEtat(GesteSuppression);
    return true;
}

bool LabSentence::effectuerEncadrement(int position, const FramePair& pair)
{
    if (!isPosition(position))
        return false;
    // The group's names keep their capitals inside the frame.
    arrayPhrase[position] = pair.first.toLower() + QLatin1Char('_') + awayFromHead(arrayPhrase[position], lexicon)
        + QLatin1Char('_') + pair.second;
    dejaEncadre = true;
    sauvegarderEtat(GesteEncadrement);
    return true;
}

// The test against the current token ignores case, so "Il" over "il" is refused and adds no
// history entry.
bool LabSentence::effectuerRemplacement(int position, const QString& value, ReplaceMemory& memory)
{
    if (!isPosition(position) || value.compare(arrayPhrase[position], Qt::CaseInsensitive) == 0)
        return false;
    // Only the first replacement fills the memory. Later ones would otherwise store a substitute
    // as the original value.
    if (!memory.premierRemplacementFait) {
        memory.valeurOriginaleRemp = arrayPhrase[position];
        memory.premierRemplacementFait = true;
    }
    // The whole token goes, frame words included; nothing around it agrees or elides.
    arrayPhrase[position] = awayFromHead(value, lexicon);
    dejaEncadre = false;
    sauvegarderEtat(GesteRemplacement);
    return true;
}

bool LabSentence::deplacer(int from, int before)
{
    if (!isPosition(from) || !isPosition(before) || from == before)
        return false;
    QString token = arrayPhrase.takeAt(from);
    // Taking the token out moves the later ones down by one. Moving 1 before 4 inserts at 3;
    // moving 4 before 1 inserts at 1.
    const int insertAt = before > from ? before - 1 : before;
    // At the head the token keeps its case: the layout shows token 0 with a capital anyway.
    if (before != 0)
        token = awayFromHead(token, lexicon);
    arrayPhrase.insert(insertAt, token);
    // Group positions follow their tokens in two steps, the removal and then the insertion. Moving
    // 1 before 4 sends position 1 to 3, position 3 to 2, and leaves 4 at 4 (down to 3, then up
    // again).
    for (int& position : indicesRemplacables) {
        if (position == from) {
            position = insertAt;
            continue;
        }
        const int afterTake = position > from ? position - 1 : position;
        position = afterTake >= insertAt ? afterTake + 1 : afterTake;
    }
    sauvegarderEtat(GesteDeplacement);
    return true;
}

int LabSentence::nombreMotsEncadres() const
{
    int words = 0;
    // "c'est_Marie_qui" counts 3. Empty pieces are skipped, so a doubled "_" adds no word.
    for (int position : indicesRemplacables)
        if (isPosition(position))
            words += int(arrayPhrase[position].split(QLatin1Char('_'), Qt::SkipEmptyParts).size());
    return words;
}

QStringList LabSentence::shownTokens() const
{
    QStringList shown = arrayPhrase;
    if (arrayHistorique.isEmpty() || arrayHistorique.first().isEmpty() || shown.isEmpty())
        return shown;
    // The comparison is with the token that began the question, from history entry 0, not with the
    // previous gesture. "Le", "chat", "dort" turned into "dort", "Le", "chat" is shown with "le",
    // while arrayPhrase itself stays unchanged.
    const QString first = arrayHistorique.first().first();
    // The first word is still at the head: the layout gives it its capital.
    if (shown.first() == first || first.isEmpty() || !first.front().isUpper())
        return shown;
    for (qsizetype i = 1; i < shown.size(); ++i)
        if (shown[i] == first) {
            shown[i] = awayFromHead(first, lexicon);
            break;
        }
    return shown;
}
