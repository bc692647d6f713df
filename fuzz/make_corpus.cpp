// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Seeds for the fuzz targets from a data folder: every bank whole (for the reader and the
// checker, the checker's with the byte that puts it back in its place) and every entry alone
// (for the tokenisers and the layout, the layout's behind its three choice bytes).
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cstdio>

#include "sentence/logic/BankReader.h"

namespace {
void put(const QString& dir, const QByteArray& content)
{
    QDir().mkpath(dir);
    QFile file(dir + QLatin1Char('/') + QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex()));
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

// The byte fuzz_checker reads as the bank's place: game folder g, bank n.
char placeByte(int game, int number)
{
    const int banks[] = {2, 6, 7, 10, 5};
    return char(game - 1 + 5 * ((number - 1) % banks[game - 1]));
}
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_corpus DATA_FOLDER CORPUS_FOLDER\n");
        return 2;
    }
    const QString data = QString::fromLocal8Bit(argv[1]), corpus = QString::fromLocal8Bit(argv[2]);
    int banks = 0, entries = 0;
    QDirIterator it(data, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bank = file.readAll();
        const int game = QFileInfo(path).dir().dirName().toInt();
        const int number = QFileInfo(path).baseName().remove(QStringLiteral("niv")).toInt();
        if (game < 1 || game > 5 || number < 1)
            continue;
        put(corpus + QStringLiteral("/bankreader"), bank);
        put(corpus + QStringLiteral("/checker"), placeByte(game, number) + bank);
        ++banks;
        for (const QString& entry : readBank(bank).entries) {
            put(corpus + QStringLiteral("/tokenisers"), entry.toUtf8());
            put(corpus + QStringLiteral("/layout"), QByteArray("\x11\x18\x00", 3) + entry.toUtf8());
            ++entries;
        }
    }
    std::printf("%d banks, %d entries\n", banks, entries);
    return banks > 0 ? 0 : 1;
}
