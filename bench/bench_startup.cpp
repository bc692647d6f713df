// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and memory of the real program: time from starting the process to the first
// rendered frame of the main menu (the answer to a `shot` sent at once in automation mode),
// and the resident memory once the menu is in place.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {
long residentKiB(qint64 pid, const char* key)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLong();
    return -1;
}

bool readAnswer(QProcess& p)
{
    while (!p.canReadLine())
        if (!p.waitForReadyRead(30000))
            return false;
    return p.readLine().startsWith("ok");
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const int runs = 5;
    double total = 0, best = 1e9;
    long rss = -1, peak = -1;
    for (int run = 0; run < runs; ++run) {
        QProcess p;
        p.setProgram(QStringLiteral(PHRASELLO_BINARY));
        p.setArguments({QStringLiteral("--drive"), QStringLiteral("--window"), QStringLiteral("1920x1080")});
        QElapsedTimer t;
        t.start();
        p.start();
        p.write(QStringLiteral("shot %1/menu.png\n").arg(dir.path()).toUtf8());
        if (!readAnswer(p)) {
            std::fprintf(stderr, "no answer from the program\n");
            return 1;
        }
        const double ms = t.nsecsElapsed() / 1e6;
        total += ms;
        best = std::min(best, ms);
        p.write("wait 2\n");
        readAnswer(p);
        rss = residentKiB(p.processId(), "VmRSS:");
        peak = residentKiB(p.processId(), "VmHWM:");
        p.write("quit\n");
        p.waitForFinished(10000);
    }
    std::printf("start to first menu frame (1920 x 1080): mean %.0f ms, best %.0f ms over %d runs\n", total / runs, best, runs);
    std::printf("memory at the menu: resident %ld KiB, peak %ld KiB\n", rss, peak);
    return 0;
}
