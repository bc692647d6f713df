// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The carnet with a school's server: 10,000 answers waiting on a device sent to a local PostgreSQL,
// while the calling thread runs 60 frames a second and records answers (its longest call and its
// longest frame); then, over a year of a class on the server (100,000 answers), the class report.
//   tools/with-postgres.sh build/bench_carnet_server
#include "bench/CarnetYear.h"
#include "carnet/Carnet.h"
#include "carnet/CarnetReport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {
template <typename F> double ms(F&& work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.nsecsElapsed() / 1e6;
}

constexpr double frameBudgetMs = 1000.0 / 60;

// A device's carnet with `answers` waiting for the server, as after a day without the network.
void fillWaiting(const QString& file, int answers, quint32 seed)
{
    SqlCarnetStore device(file);
    device.setQueueingForServer(true);
    CarnetYear::fill(device, answers, seed);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const ServerAddressParse parsed = parseServerAddress(qEnvironmentVariable("PHRASELLO_TEST_POSTGRES"));
    if (!parsed.ok) {
        std::printf("no server: run it as tools/with-postgres.sh %s\n", argv[0]);
        return 1;
    }
    const ServerAddress server = parsed.address;
    QTemporaryDir folder;

    {   // 10,000 answers waiting, sent while frames run on the calling thread.
        const QString file = folder.filePath(QStringLiteral("tablette.sqlite"));
        fillWaiting(file, 10'000, 7);
        Carnet carnet;
        QElapsedTimer clock;
        clock.start();
        carnet.openWithServer(file, server, QString());
        carnet.waitForWrites();
        const Profile pupil = carnet.createProfile(QStringLiteral("Léa"), 1);
        const QString series = carnet.beginSeries({QString(), pupil.id, 2, 1, QString(), 0, 0, 0, 0, SeriesEnd::Unfinished, 0});
        double longestCallMs = 0, longestFrameMs = 0, sentMs = 0;
        int frames = 0, overBudget = 0;
        qint64 lastFrame = clock.nsecsElapsed();
        QTimer frame;
        frame.setTimerType(Qt::PreciseTimer);
        QObject::connect(&frame, &QTimer::timeout, [&] {
            const qint64 at = clock.nsecsElapsed();
            const double gap = (at - lastFrame) / 1e6;
            lastFrame = at;
            longestFrameMs = std::max(longestFrameMs, gap);
            overBudget += gap > 2 * frameBudgetMs;
            QElapsedTimer call;
            call.start();
            // A frame's worth of the carnet: the menu's sign, and now and then a correction.
            const int waiting = carnet.answersWaiting();
            if (++frames % 20 == 0) {
                AnswerRecord a;
                a.seriesId = series;
                a.sentence = QStringLiteral("Le chat de la voisine dort au soleil.");
                carnet.recordAnswer(a);
            }
            longestCallMs = std::max(longestCallMs, call.nsecsElapsed() / 1e6);
            if (waiting == 0 && frames > 2 && sentMs == 0)
                sentMs = clock.nsecsElapsed() / 1e6;
            if (sentMs > 0)
                QCoreApplication::quit();
        });
        frame.start(int(frameBudgetMs));
        QTimer::singleShot(60'000, &app, &QCoreApplication::quit);
        app.exec();
        std::printf("10000 waiting answers sent to the server: %.0f ms (over %d frames)\n", sentMs, frames);
        std::printf("calling thread: longest carnet call %.3f ms, longest frame gap %.1f ms, %d gaps over %.1f ms\n",
                    longestCallMs, longestFrameMs, overBudget, 2 * frameBudgetMs);
    }

    {   // A year of a class on the server, sent from one device in batches, then the class report.
        const QString file = folder.filePath(QStringLiteral("annee.sqlite"));
        fillWaiting(file, 100'000, 2026);
        SqlCarnetStore device(file);
        SqlCarnetStore school(server);
        int sent = 0;
        const double sendMs = ms([&] {
            for (OutboxBatch batch = device.waitingBatch(5000); !batch.isEmpty(); batch = device.waitingBatch(5000)) {
                if (!school.mergeBatch(batch) || !device.forgetSent(batch.marks))
                    break;
                sent += batch.answers.size();
            }
        });
        std::printf("a year of a class sent to the server: %d answers in %.0f ms\n", sent, sendMs);
        double reportMs = 0;
        const int runs = 3;
        for (int r = 0; r < runs; ++r)
            reportMs += ms([&] { gatherReport(school, Scope::classWide()); });
        std::printf("the class report on the server over %d answers: %.0f ms\n", sent, reportMs / runs);
        const QString lea = school.profiles().value(0).id;
        std::printf("a pupil's report on the server: %.0f ms\n", ms([&] { gatherReport(school, Scope::pupil(lea)); }));
    }
    return 0;
}
