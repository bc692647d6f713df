// Frame costs at 1920 x 1080, on the manual clock: one frame = the clock's work for 1/60 s
// plus rendering the whole scene. Prints mean and worst frame of:
//   - the busiest transition (menu leaving, options panel arriving),
//   - one frame of the results count-up,
//   - laying out a long sentence, restarts included.
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "tests/ui/support/AppHarness.h"

namespace {
struct Figures {
    double meanMs = 0, worstMs = 0;
    int samples = 0;
};

Figures timeFrames(AppHarness& h, int frames)
{
    Figures f;
    for (int i = 0; i < frames; ++i) {
        QElapsedTimer t;
        t.start();
        h.platform().clock->advance(1.0 / Clock::framesPerSecond);
        const QImage image = h.platform().stage->render();
        const double ms = t.nsecsElapsed() / 1e6;
        f.meanMs += ms;
        f.worstMs = std::max(f.worstMs, ms);
        (void)image;
    }
    f.samples = frames;
    f.meanMs /= frames;
    return f;
}

Figures timeCalls(int repeats, const std::function<void()>& call)
{
    Figures f;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer t;
        t.start();
        call();
        const double ms = t.nsecsElapsed() / 1e6;
        f.meanMs += ms;
        f.worstMs = std::max(f.worstMs, ms);
    }
    f.samples = repeats;
    f.meanMs /= repeats;
    return f;
}

void print(const char* what, const Figures& f)
{
    std::printf("%-44s mean %7.2f ms   worst %7.2f ms   (%d samples)\n", what, f.meanMs, f.worstMs, f.samples);
}

const QString longSentence = QStringLiteral(
    "Quand le soleil +se_leva+ enfin sur la vallée, les enfants du village, qui +avaient_attendu+ "
    "ce moment toute la nuit, +coururent+ vers la rivière en criant : « Regardez, l'eau +brille+ "
    "comme de l'or ! »");
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    HarnessOptions options;
    options.stage = QSize(1920, 1080);

    {
        AppHarness h(options);
        h.wait(1.0);
        h.tap(QStringLiteral("menu.bt01"));
        print("menu to options transition, per frame", timeFrames(h, 60));
    }
    {
        AppHarness h(options);
        h.enterGame(1);
        h.tap(QStringLiteral("options.btValider"));
        h.wait(3.0);
        AppTimeline& app = h.app();
        app.chrome.score = 10;   // 100 %: five stars and the longest count-up (1.5 s)
        app.openBilan1();
        h.wait(0.31);
        print("results count-up, per frame", timeFrames(h, 90));
    }
    {
        AppHarness h(options);
        AppTimeline& app = h.app();
        const double startSize = app.settings.formatTexte.size;
        const QStringList tokens = app.decoupePhrase(longSentence);
        print("long sentence layout (affichePhrase)", timeCalls(200, [&] {
            app.settings.formatTexte.size = startSize;
            app.affichePhrase(tokens);
            app.removePhrase();
        }));
        std::printf("long sentence: %lld blocks, %d lines, text size %.0f after restarts\n",
                    static_cast<long long>(tokens.size()), app.sentence.nombreLignes + 1, app.settings.formatTexte.size);
    }
    return 0;
}
