// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The carnet's figures: an answer recorded on the interface's thread (p50, p99, max), the same
// answer's commit on the writer thread, and over a year of a class (100,000 answers) the teacher's
// queries and the class PDF.
//   bench_carnet_year [FOLDER]   keeps the carnet and the PDFs in FOLDER, to be looked at
#include "bench/CarnetYear.h"
#include "carnet/Carnet.h"
#include "carnet/CarnetReport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <cstdio>

namespace {
void printPercentiles(const char* what, QList<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    auto at = [&](double q) { return ns[qMin<qsizetype>(ns.size() - 1, qsizetype(q * ns.size()))] / 1000.0; };
    std::printf("%-44s p50 %8.1f µs   p99 %8.1f µs   max %8.1f µs   (%lld)\n", what, at(0.5), at(0.99),
                ns.last() / 1000.0, qlonglong(ns.size()));
}

template <typename F> double ms(F&& work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.nsecsElapsed() / 1e6;
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    QDir().mkpath(folder);

    {   // Writing answers as a game does: the interface's thread only hands them over.
        const QString file = folder + QStringLiteral("/series.sqlite");
        QFile::remove(file);
        Carnet carnet;
        carnet.open(file);
        carnet.waitForWrites();
        const Profile pupil = carnet.createProfile(QStringLiteral("Léa"), 1);
        const QString series = carnet.beginSeries({QString(), pupil.id, 2, 1, QString(), 0, 0, 0, 0, SeriesEnd::Unfinished});
        QList<qint64> calling;
        QElapsedTimer t;
        for (int i = 0; i < 2000; ++i) {
            AnswerRecord a;
            a.seriesId = series;
            a.sentence = QStringLiteral("Le chat de la voisine dort au soleil.");
            a.categoryAsked = QStringLiteral("COD");
            t.start();
            carnet.recordAnswer(a);
            calling << t.nsecsElapsed();
            // A correction every few milliseconds at most, as no pupil answers faster.
            QThread::usleep(500);
        }
        carnet.waitForWrites();
        printPercentiles("answer recorded, interface's thread", calling);
    }
    {   // The same write done where it is done: its own transaction, committed.
        SqlCarnetStore store(folder + QStringLiteral("/commit.sqlite"));
        const Profile pupil{QStringLiteral("p"), QStringLiteral("Léa"), 1, 0};
        store.addProfile(pupil);
        store.addSeries({QStringLiteral("s"), pupil.id, 2, 1, QString(), 1, 0, 0, 0, SeriesEnd::Unfinished});
        QList<qint64> commits;
        QElapsedTimer t;
        for (int i = 0; i < 2000; ++i) {
            AnswerRecord a;
            a.id = QString::number(i);
            a.seriesId = QStringLiteral("s");
            a.sentence = QStringLiteral("Le chat de la voisine dort au soleil.");
            a.categoryAsked = QStringLiteral("COD");
            t.start();
            store.addAnswer(a);
            commits << t.nsecsElapsed();
        }
        printPercentiles("answer committed, writer thread", commits);
    }

    const QString yearFile = folder + QStringLiteral("/year.sqlite");
    QFile::remove(yearFile);
    QFile::remove(yearFile + QStringLiteral("-wal"));
    {
        SqlCarnetStore generated(yearFile);
        const double fillMs = ms([&] { CarnetYear::fill(generated, 100'000); });
        std::printf("a year of a class generated: 100000 answers in %.0f ms\n", fillMs);
    }
    // Opening checks the file before anything else: on the writer thread, after the first frame.
    std::unique_ptr<SqlCarnetStore> opened;
    const double openMs = ms([&] { opened = std::make_unique<SqlCarnetStore>(yearFile); });
    std::printf("opening that carnet (version, quick check, lock): %.1f ms\n", openMs);
    SqlCarnetStore& store = *opened;
    const QString lea = store.profiles().value(0).id;
    for (const Scope& scope : {Scope::classWide(), Scope::pupil(lea)}) {
        const char* who = scope.profileId.isEmpty() ? "class" : "pupil";
        double summaries = 0, months = 0, missed = 0, confusions = 0;
        const int runs = 5;
        for (int r = 0; r < runs; ++r) {
            summaries += ms([&] { store.pupilSummaries(); });
            months += ms([&] { byMonth(store.successByDay(scope)); });
            missed += ms([&] { store.mostMissed(scope, reportMissedSentences); });
            confusions += ms([&] {
                for (CategoryKind kind : {CategoryKind::Function, CategoryKind::WordClass, CategoryKind::Clause})
                    store.confusions(scope, kind);
            });
        }
        std::printf("teacher's screen, %s: summaries %.1f ms, months %.1f ms, missed %.1f ms, confusions %.1f ms,"
                    " all %.1f ms\n", who, summaries / runs, months / runs, missed / runs, confusions / runs,
                    (summaries + months + missed + confusions) / runs);
    }
    int pages = 0;
    const double classPdf = ms([&] {
        pages = writeReportPdf(gatherReport(store, Scope::classWide()), folder + QStringLiteral("/classe.pdf"));
    });
    std::printf("class PDF: %d pages in %.0f ms\n", pages, classPdf);
    const double pupilPdf = ms([&] {
        pages = writeReportPdf(gatherReport(store, Scope::pupil(lea)), folder + QStringLiteral("/eleve.pdf"));
    });
    std::printf("pupil PDF: %d pages in %.0f ms\n", pages, pupilPdf);
    return 0;
}
