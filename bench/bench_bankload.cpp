// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a bank costs once its bytes are read: parsing it and keeping the entries its game may
// ask, for a shipped bank and for one at the 4 MB size limit. Both run on the loader's thread,
// beside the reading, so the interface's thread only takes the result.
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

#include "platform/logic/DataFileRead.h"
#include "sentence/logic/EntryRules.h"

namespace {
void measure(const char* name, const QByteArray& data, const BankKind& kind)
{
    constexpr int rounds = 5;
    QElapsedTimer timer;
    qint64 reading = 0, rules = 0;
    qsizetype kept = 0;
    for (int round = 0; round < rounds; ++round) {
        timer.start();
        const BankReadResult read = readBank(data);
        reading += timer.nsecsElapsed();
        timer.start();
        kept = askableEntries(kind, read).size();
        rules += timer.nsecsElapsed();
    }
    std::printf("%-28s %8.1f kB  %7lld entries kept  read %8.2f ms, rules %8.2f ms\n", name, double(data.size()) / 1024,
                static_cast<long long>(kept), double(reading) / 1e6 / rounds, double(rules) / 1e6 / rounds);
}
}

int main()
{
    QFile shipped(QStringLiteral(PHRASELLO_SOURCE_DIR "/dataPhrasello/1/niv2.xml"));
    if (shipped.open(QIODevice::ReadOnly))
        measure("shipped verb bank, level 2", shipped.readAll(), {BankGame::VerbHunt, 2});
    QByteArray largest = "<phrases>\n";
    while (largest.size() < largestDataFile - 64)
        largest += "<phrase>Le chat du voisin +dort+ sur le mur.</phrase>\n";
    largest += "</phrases>\n";
    measure("verb bank at the size limit", largest, {BankGame::VerbHunt, 1});
    QByteArray lab = "<contenu>\n";
    while (lab.size() < largestDataFile - 64)
        lab += "<oui>+Le_petit_chat+ dort sur le canapé./13</oui>\n";
    lab += "</contenu>\n";
    measure("lab bank at the size limit", lab, {BankGame::Lab, 1});
    return 0;
}
