// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as one gestures-lab entry of a bank, its first byte choosing the bank: the entry
// rules decide whether the game may ask it, and an entry they let through is played as the lab
// plays it, its group framed, replaced from its code's list, moved and deleted.
#include <cstddef>
#include <cstdint>

#include "games/lab/logic/LabSentence.h"
#include "games/lab/logic/Remplacements.h"
#include "platform/logic/Random.h"
#include "sentence/logic/EntryRules.h"
#include "sentence/logic/LabCodeRules.h"
#include "sentence/logic/Tokeniser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int category = 1 + data[0] % 7;
    const QString entry = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)).trimmed();
    const BankKind bank{BankGame::Lab, category};
    checkLabCode(category, entry);
    if (!mayAsk(bank, {entry, entry, QStringLiteral("oui")}))
        return 0;

    // What the rules let through is what the lab relies on: one group and a code of this bank
    // naming a substitute.
    const LabEntry lab = splitLabEntry(entry);
    const TokenisedSentence tokens = decoupePhrase(lab.sentence);
    const int code = lab.code.toInt();
    if (lab.code.size() != 2 || code / 10 != category || remplacantDuCode(code).isEmpty() || tokens.marked.isEmpty())
        __builtin_trap();
    Random random(size);
    const QStringList options = genererOptionsRemplacement(code, {category}, random);
    if (!options.contains(remplacantDuCode(code)))
        __builtin_trap();

    LabSentence sentence;
    sentence.start(tokens.tokens, tokens.marked);
    const int group = tokens.marked.first();
    sentence.effectuerEncadrement(group, arrayEncadrement().first());
    sentence.annulerDerniereManip();
    ReplaceMemory memory;
    sentence.effectuerRemplacement(group, valeurRemplacement(options.first(), sentence.arrayPhrase, group), memory);
    sentence.deplacer(sentence.indicesRemplacables.value(0, group), 0);
    sentence.shownTokens();
    sentence.activerSuppression();
    sentence.nombreMotsEncadres();
    return 0;
}
