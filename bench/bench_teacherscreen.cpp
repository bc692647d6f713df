// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's carnet over a year of a class (30 pupils, 100,000 answers): the time from the code
// accepted to the screen drawn, for the class and for one pupil, queries and drawing together, on the
// interface's thread as the teacher waits for it.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "bench/CarnetYear.h"
#include "carnet/Carnet.h"
#include "pupils/PupilScreens.h"
#include "pupils/TeacherScreens.h"
#include "tests/ui/support/AppHarness.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("year.sqlite"));
    {
        SqlCarnetStore store(file);
        CarnetYear::fill(store, 100000);
    }
    AppHarness h;
    Carnet carnet;
    carnet.open(file);
    carnet.waitForWrites();
    h.app().record.attach(&carnet);
    TeacherScreens& teacher = *h.app().pupils->teacher;

    const int runs = 7;
    QList<double> classWide, onePupil;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        teacher.openCarnet();
        classWide << t.nsecsElapsed() / 1e6;
        t.restart();
        teacher.showScope(run % 30);
        onePupil << t.nsecsElapsed() / 1e6;
        teacher.closeCarnet();
        h.wait(1);
    }
    auto median = [](QList<double> v) { std::sort(v.begin(), v.end()); return v[v.size() / 2]; };
    std::printf("teacher's screen opened, the class      median %6.1f ms   worst %6.1f ms   (%d runs)\n",
                median(classWide), *std::max_element(classWide.cbegin(), classWide.cend()), runs);
    std::printf("teacher's screen, one pupil chosen      median %6.1f ms   worst %6.1f ms\n", median(onePupil),
                *std::max_element(onePupil.cbegin(), onePupil.cend()));
    return 0;
}
