// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a bank: read as the game reads it, never a crash, a hang or an unbounded cost.
#include <cstddef>
#include <cstdint>

#include "sentence/logic/BankReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const BankReadResult bank = readBank(bytes);
    if (bank.ok == !bank.error.isEmpty())
        __builtin_trap();   // a reading either succeeds or says why it did not
    for (const QString& entry : bank.entries) {
        tooLongToRead(entry);
        const LabEntry lab = splitLabEntry(entry);
        if (lab.sentence.contains(QLatin1Char('/')))
            __builtin_trap();
    }
    return 0;
}
