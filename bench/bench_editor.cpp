// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What one change costs in the sentence editor, on the largest shipped bank of each game at
// 1920 x 1080: a key typed into a sentence (the words, the markup, the preview in both fonts and
// the checker's verdict built again), a word marked, and the bank's list drawn again after a
// sentence moved (every entry checked for its error mark), a finger's move dragging the list, and
// a frame of the glide after it (the last one sets the page buttons at rest). Prints p50, p90 and
// the worst, in ms.
//   bench_editor [REPEATS]
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "editor/SentenceEditor.h"
#include "platform/Stage.h"
#include "tests/ui/support/AppHarness.h"

namespace {

void report(const char* what, QList<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double share) { return ms[std::min<qsizetype>(ms.size() - 1, qsizetype(share * ms.size()))]; };
    std::printf("%-44s p50 %6.2f  p90 %6.2f  worst %6.2f ms  (%lld)\n", what, at(0.5), at(0.9), ms.last(),
                static_cast<long long>(ms.size()));
}

double timed(const std::function<void()>& step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    return clock.nsecsElapsed() / 1e6;
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int repeats = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir personal;
    const struct { int game; int bank; const char* name; } banks[] = {
        {1, 1, "verb hunt, level 1"}, {2, 1, "function quiz, COD"}, {3, 1, "lab, subject"},
        {4, 1, "word classes, nouns"}, {5, 1, "clause quiz, relative"}};
    for (const auto& bank : banks) {
        QList<double> keys, marks, lists, drags, glides;
        for (int r = 0; r < repeats; ++r) {
            HarnessOptions options;
            options.stage = {1920, 1080};
            AppHarness h(options);
            h.app().editor = std::make_unique<SentenceEditor>(h.app(), personal.path(),
                                                               QStringLiteral(PHRASELLO_SOURCE_DIR "/dataPhrasello"));
            Automation& drive = h.driver();
            h.app().openEditor();   // as --editeur opens it: the about box's button asks for the teacher's code
            for (const QString& line : {QStringLiteral("wait 1"),
                                        QStringLiteral("tap editeurVue.jeu%1").arg(bank.game), QStringLiteral("wait 0.5"),
                                        QStringLiteral("tap editeurVue.banques.banque%1").arg(bank.bank), QStringLiteral("wait 0.5")})
                drive.execute(line);
            for (int k = 0; k < 10; ++k)
                lists.append(timed([&] { drive.execute(QStringLiteral("tap editeurVue.btDescendre")); }));
            Stage& stage = *h.platform().stage;
            const DisplayObject* list = h.obj(QStringLiteral("editeurVue.liste"));
            const QPointF from = list->localToStage(list->boundingRect().center());
            stage.press(from, 1);
            for (int k = 1; k <= 20; ++k) {
                drive.execute(QStringLiteral("wait 0.0167"));
                drags.append(timed([&] { stage.move(from - QPointF(0, 12 * k), 1); }));
            }
            stage.release(from - QPointF(0, 240), 1);
            for (int k = 0; k < 30; ++k)
                glides.append(timed([&] { drive.execute(QStringLiteral("wait 0.0167")); }));
            drive.execute(QStringLiteral("tap editeurVue.btAjouter"));
            drive.execute(QStringLiteral("wait 0.5"));
            for (const QChar c : QStringLiteral("Ce matin, nous avons visité le musée de la ville."))
                keys.append(timed([&] { drive.execute(QStringLiteral("type ") + c); }));
            for (int word = 0; word < 8; ++word)
                marks.append(timed([&] { drive.execute(QStringLiteral("tap editeurMots.%1").arg(word)); }));
            drive.execute(QStringLiteral("tap editeurDialogue.btNePasEnregistrer"));
        }
        std::printf("%s\n", bank.name);
        report("  a key typed into the sentence", keys);
        report("  a word tapped to mark it", marks);
        report("  the list after a sentence moved", lists);
        report("  a finger's move dragging the list", drags);
        report("  a frame of the glide, its end included", glides);
    }
    return 0;
}
