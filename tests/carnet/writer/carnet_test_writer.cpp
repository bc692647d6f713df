// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Plays one endless series into a carnet as the program does, printing "kept ID" once each answer is
// committed, and the carnet's French line if it fails. The tests kill it, or cap the size of the
// files it may write (as a full disk would), and then read what the carnet kept.
//   carnet_test_writer CARNET [MAX_FILE_BYTES]
#include "carnet/Carnet.h"

#include <QCoreApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    if (argc > 2) {
        // Past the limit the system refuses the write (EFBIG), as it does on a full disk (ENOSPC).
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t bytes = rlim_t(QByteArray(argv[2]).toLongLong());
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    Carnet carnet;
    QObject::connect(&carnet, &Carnet::answerKept, [](const QString& id) {
        std::printf("kept %s\n", qPrintable(id));
        std::fflush(stdout);
    });
    QObject::connect(&carnet, &Carnet::problemOccurred, [&app](const QString& line) {
        std::printf("problem %s\n", line.toUtf8().constData());
        std::fflush(stdout);
        app.exit(1);
    });
    QString seriesId;
    int entry = 0;
    QTimer answerTimer;
    QObject::connect(&carnet, &Carnet::opened, [&] {
        const Profile pupil = carnet.createProfile(QStringLiteral("Léa"), 3);
        seriesId = carnet.beginSeries({QString(), pupil.id, 2, 1, QStringLiteral("COD, COI"), 0, 0, 0, 0, SeriesEnd::Unfinished});
        std::printf("series %s\n", qPrintable(seriesId));
        std::fflush(stdout);
        answerTimer.start(2);
    });
    QObject::connect(&answerTimer, &QTimer::timeout, [&] {
        AnswerRecord answer;
        answer.seriesId = seriesId;
        answer.bankFile = QStringLiteral("fonctions1.xml");
        answer.entryIndex = entry;
        // Long enough that a capped file fills within a few hundred answers.
        answer.sentence = QStringLiteral("Phrase %1 : le chat de la voisine regarde les oiseaux du jardin.").arg(entry).repeated(4);
        answer.categoryAsked = QStringLiteral("COD");
        answer.categoryAnswered = entry % 3 == 0 ? QStringLiteral("COI") : QStringLiteral("COD");
        answer.answer = entry % 3 == 0 ? QStringLiteral("Faux") : QStringLiteral("Vrai");
        answer.outcome = entry % 3 == 0 ? Outcome::Wrong : Outcome::Right;
        answer.points = answer.outcome == Outcome::Right ? 1 : 0;
        answer.timeTakenMs = 1500;
        carnet.recordAnswer(answer);
        ++entry;
    });
    QObject::connect(&carnet, &Carnet::problemOccurred, &answerTimer, &QTimer::stop);
    carnet.open(QString::fromLocal8Bit(argv[1]));
    return app.exec();
}
