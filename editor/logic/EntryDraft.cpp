// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/logic/EntryDraft.h"

#include "sentence/logic/BankReader.h"
#include "sentence/logic/Remplacements.h"
#include "sentence/logic/Tokeniser.h"

namespace {

const QString oui = QStringLiteral("oui");
const QString non = QStringLiteral("non");

bool isQuiz(BankGame game)
{
    return game == BankGame::FunctionQuiz || game == BankGame::ClauseQuiz;
}

}

EntryDraft draftFromEntry(const BankKind& bank, const DocumentEntry& entry)
{
    EntryDraft draft;
    draft.element = entry.element;
    if (bank.game != BankGame::Lab) {
        draft.markup = entry.text;
        return draft;
    }
    // Only the lab's entries carry a code after the sentence; the other games' text is the markup
    // as it stands.
    const LabEntry lab = splitLabEntry(entry.text);
    draft.markup = lab.sentence;
    draft.writtenCode = lab.code;
    bool number = false;
    const int code = lab.code.toInt(&number);
    // A slot is taken only if entryFromDraft would write the same code again: for bank 3, "32"
    // gives slot 2 if that substitute exists, while "42" and "032" stay in writtenCode alone.
    if (number && lab.code.size() == 2 && code / 10 == bank.number && !remplacantDuCode(code).isEmpty())
        draft.substituteSlot = code % 10;
    return draft;
}

DocumentEntry entryFromDraft(const BankKind& bank, const EntryDraft& draft)
{
    if (bank.game != BankGame::Lab)
        return {draft.element, draft.markup};
    // The slot wins over the written code: slot 2 of bank 3 gives 30 + 2, "32". With slot 0 the
    // code goes back as the file had it.
    const QString code = draft.substituteSlot > 0 ? QString::number(bank.number * 10 + draft.substituteSlot)
                                                  : draft.writtenCode;
    return {draft.element, draft.markup + QLatin1Char('/') + code};
}

DocumentEntry blankEntry(const BankKind& bank, const QList<DocumentEntry>& others)
{
    // In a quiz the element is the answer, so the other entries' elements say nothing about the
    // new one.
    if (isQuiz(bank.game))
        return {oui, QString()};
    for (const DocumentEntry& other : others)
        if (!other.element.isEmpty())
            return {other.element, QString()};
    return {bank.game == BankGame::VerbHunt ? QStringLiteral("phrase") : oui, QString()};
}

bool answersOui(const EntryDraft& draft)
{
    // Any element other than "non" counts as a yes.
    return draft.element != non;
}

EntryDraft withAnswer(const EntryDraft& draft, bool answer)
{
    EntryDraft changed = draft;
    changed.element = answer ? oui : non;
    return changed;
}

QStringList substituteNames(int category)
{
    QStringList names;
    const QStringList list = remplacements().value(category);
    // Starts at 1 because slot 0 means no substitute.
    for (int slot = 1; slot < list.size(); ++slot)
        names.append(displayedText(list[slot]));
    return names;
}
