// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Seeds for the fuzz targets from a data folder: every bank whole (for the reader and the
// checker, the checker's with the byte that puts it back in its place) and every entry alone
// (for the tokenisers and the layout, the layout's behind its three choice bytes, the lab's
// behind its bank's byte); banks as large and as deep as an author could make them; the about
// box's file; a few command lines and automation sessions.
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cstdio>

#include "platform/logic/DataFileRead.h"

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
            if (game == 3)
                put(corpus + QStringLiteral("/labentry"), char(number - 1) + entry.toUtf8());
            put(corpus + QStringLiteral("/tokenisers"), entry.toUtf8());
            put(corpus + QStringLiteral("/layout"), QByteArray("\x11\x18\x00", 3) + entry.toUtf8());
            ++entries;
        }
    }
    // At the size limit, and nested far past what any reader should walk by recursion.
    const QByteArray deep = "<phrases>" + QByteArray("<a>").repeated(60000) + "Le chat +dort+." + QByteArray("</a>").repeated(60000)
        + "</phrases>";
    QByteArray largest = "<phrases>\n";
    while (largest.size() < largestDataFile - 64)
        largest += "<phrase>Le chat du voisin +dort+ sur le mur.</phrase>\n";
    largest += "</phrases>\n";
    for (const QByteArray& bank : {deep, largest}) {
        put(corpus + QStringLiteral("/bankreader"), bank);
        put(corpus + QStringLiteral("/checker"), placeByte(1, 1) + bank);
    }
    QFile about(data + QStringLiteral("/apropos.xml"));
    if (about.open(QIODevice::ReadOnly))
        put(corpus + QStringLiteral("/catalogue"), about.readAll());
    const QList<QByteArrayList> commandLines{{"--data", "/proc"},
                                             {"--window", "1024x768", "--seed=7"},
                                             {"--check-banks=banks", "--tablet"},
                                             {"--font", "opendyslexic", "--pc", "--data=dataPhrasello"}};
    for (const QByteArrayList& arguments : commandLines)
        put(corpus + QStringLiteral("/commandline"), arguments.join('\0'));
    for (const char* session : {"wait 1\ntap menu.bt01\nwait 1\ntap options.btValider\nwait 2\ndump",
                                "wait 1\ntap menu.bt03\nwait 1\ntap options.btValider\nwait 3\ntap arrayBlocs.0\nkey Tab",
                                "press 500 400 1\nmove 520 410 1\nrelease 520 410 1\nfind menuTop\nresize 800x600"})
        put(corpus + QStringLiteral("/automation"), session);
    std::printf("%d banks, %d entries\n", banks, entries);
    return banks > 0 ? 0 : 1;
}
