// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Frame costs on the manual clock, at 1920 x 1080 or the size given. A frame is the clock's work for 1/60 s plus
// what the window then paints; the same scenes are also timed with the whole scene rendered
// each frame (what a screenshot costs). Each scene runs several times from a fresh start and
// prints p50, p90, p99 and the worst frame over all of its frames, and how much of the window
// the frames repaint on average.
//   bench_frames [REPEATS] [SCENE] [window|whole] [WxH]
// SCENE: part of a scene's name, to run that one alone ("" for all); window or whole: that way
// of drawing only ("" for both); WxH: the stage's size, 1920x1080 unless given. The first line
// names the size. On two cores: taskset -c 0-1 bench_frames ...
//
// A scene is a few lines of automation commands: the way there, then the commands that start
// what is measured, and how many frames to measure.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <optional>

#include "games/lab/LabGame.h"
#include "platform/StageView.h"
#include "sentence/logic/Tokeniser.h"
#include "tests/ui/support/AppHarness.h"

namespace {
struct Scene {
    const char* name;
    QStringList setUp;   // run before the clock is watched
    QStringList start;   // run at the first measured frame
    int frames;
    QString eachFrame = {};   // run before every measured frame: "{x}" counts 4 px a frame
};

// The verb-hunt bank of the screenshots: in test-data mode the series asks these three in order.
QStringList verbBank()
{
    return {QStringLiteral("Le petit chat +dort+ au soleil."),
            QStringLiteral("Pendant les vacances d'été, mes cousins +ont_construit+ une cabane au fond du jardin, "
                           "près du vieux puits."),
            QStringLiteral("Demain, Léa +partira+ tôt.")};
}

QStringList commands(const QString& script) { return script.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

// From the menu into the verb hunt's options with test data on; `delayChoice` 2 is 30 s a question.
QStringList toVerbOptions(int delayChoice)
{
    return commands(QStringLiteral("wait 1\ntap menuTop.cocheTest\nwait 0.5\ntap menu.bt01\nwait 1\n"
                                   "tap boxDelai.bt0%1\nwait 0.5\n").arg(delayChoice));
}

QStringList answerRight(int block)
{
    return commands(QStringLiteral("tap arrayBlocs.%1\nwait 0.4\ntap btValider\nwait 0.6\n").arg(block));
}

const QString next = QStringLiteral("tap 20 400");

QList<Scene> scenes()
{
    const QStringList question = toVerbOptions(1) + QStringList{QStringLiteral("tap options.btValider"),
                                                                QStringLiteral("wait 2.5")};
    const QStringList lastAnswer = question + answerRight(3) + QStringList{next, QStringLiteral("wait 2.5")}
                                   + answerRight(7) + QStringList{next, QStringLiteral("wait 2.5")} + answerRight(3);
    return {
        {"menu -> options transition", commands(QStringLiteral("wait 1")), {QStringLiteral("tap menu.bt01")}, 60},
        {"menu button hover (glow)", commands(QStringLiteral("wait 1")), {QStringLiteral("over menu.bt02")}, 40},
        {"question entrance", toVerbOptions(1), {QStringLiteral("tap options.btValider")}, 150},
        {"results entrance and count-up", lastAnswer, {next}, 150},
        {"question with its 30 s countdown",
         toVerbOptions(2) + QStringList{QStringLiteral("tap options.btValider"), QStringLiteral("wait 2.5")}, {}, 120},
        // The lab's target group lifted by a finger and dragged along the sentence, the nearest
        // drop place lit as it goes.
        {"lab drag", commands(QStringLiteral("wait 1\ntap menu.bt03\nwait 1\ntap options.btValider\nwait 2.5\n"
                                             "tap menu.btnDeplace\nwait 0.4\n")),
         {QStringLiteral("press @group 1")}, 120, QStringLiteral("move @group+{x} 1")},
        // The function quiz's sentence and answer box coming in together (0.5 s).
        {"quiz question and answer box",
         commands(QStringLiteral("wait 1\ntap menu.bt02\nwait 1\n")), {QStringLiteral("tap options.btValider")}, 150},
        // Both players' sentences fading in and both timer bars running (30 s, the duel's default).
        {"duel: two sentences, two timers",
         toVerbOptions(1) + commands(QStringLiteral("tap options.boxJoueurs.bt02\nwait 0.5\ntap options.btValider\nwait 5.3\n")),
         {}, 120},
    };
}

struct Samples {
    QList<double> ms;
    double paintedShare = 0;   // of the window's area, summed over frames
};

double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype rank = std::clamp<qsizetype>(qsizetype(std::ceil(p / 100.0 * double(values.size()))) - 1, 0,
                                                 values.size() - 1);
    return values[rank];
}

// Counts what the window repaints, as Qt hands it the regions.
class PaintMeter : public QObject {
public:
    qint64 pixels = 0;
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                pixels += qint64(r.width()) * r.height();
        return false;
    }
};

// The queued scene update, the view's update request and its paint each take a turn of the
// loop; a turn with nothing to do costs next to nothing.
void letTheWindowPaint()
{
    for (int i = 0; i < 6; ++i)
        QCoreApplication::processEvents();
}

// "@group" stands for the middle of the lab's target group, "@group+N" for N pixels right of it.
QString expand(AppHarness& h, QString line, int frame)
{
    line.replace(QLatin1String("{x}"), QString::number(4 * frame));
    static const QRegularExpression group(QStringLiteral("@group(\\+(\\d+))?"));
    const QRegularExpressionMatch match = group.match(line);
    if (!match.hasMatch())
        return line;
    const SentenceView& view = h.app().solo().view;
    const int at = h.app().game<LabGame>(3).workbench.sentence.indicesRemplacables.value(0, 0);
    const QPointF middle = at < view.arrayBlocs.size() && view.arrayBlocs[at] ? view.arrayBlocs[at]->stageBounds().center()
                                                                               : QPointF();
    const double dx = match.captured(2).toDouble();
    return line.replace(match.capturedStart(), match.capturedLength(),
                        QStringLiteral("%1 %2").arg(middle.x() + dx).arg(middle.y() + 0.5 * dx));
}

// A scene whose way there no longer matches the program would measure something else: stop.
void execute(AppHarness& h, const QString& written, int frame = 0)
{
    const QString line = expand(h, written, frame);
    const QString answer = h.driver().execute(line);
    if (answer.startsWith(QLatin1String("error"))) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(line), qPrintable(answer));
        std::exit(1);
    }
}

void run(AppHarness& h, const Scene& scene, bool throughWindow, Samples& out)
{
    for (const QString& line : scene.setUp)
        execute(h, line);
    // No window at all for the whole-scene way: a window changes how objects are drawn.
    std::optional<StageView> view;
    PaintMeter meter;
    const QSize size(int(h.platform().stage->width()), int(h.platform().stage->height()));
    if (throughWindow) {
        view.emplace(*h.platform().stage, true);
        view->viewport()->installEventFilter(&meter);
        view->setFixedSize(size);
        view->show();
        letTheWindowPaint();
        meter.pixels = 0;
    }
    for (const QString& line : scene.start)
        execute(h, line);
    for (int i = 0; i < scene.frames; ++i) {
        QElapsedTimer t;
        t.start();
        if (!scene.eachFrame.isEmpty())
            execute(h, scene.eachFrame, i);
        h.platform().clock->advance(1.0 / Clock::framesPerSecond);
        if (throughWindow)
            letTheWindowPaint();
        else
            (void)h.platform().stage->render();
        out.ms.append(double(t.nsecsElapsed()) / 1e6);
    }
    out.paintedShare += double(meter.pixels) / (double(size.width()) * size.height());
}

void print(const char* scene, const char* how, const Samples& s, int frames)
{
    std::printf("%-34s %-12s p50 %6.2f  p90 %6.2f  p99 %6.2f  worst %6.2f ms", scene, how, percentile(s.ms, 50),
                percentile(s.ms, 90), percentile(s.ms, 99), percentile(s.ms, 100));
    if (s.paintedShare > 0)
        std::printf("   repainted %5.1f %% of the window a frame", 100.0 * s.paintedShare / frames);
    std::printf("   (%lld frames)\n", static_cast<long long>(s.ms.size()));
}

QSize stageSize(const QString& written)
{
    const QStringList sides = written.split(QLatin1Char('x'));
    const int width = sides.size() == 2 ? sides[0].toInt() : 0;
    const int height = sides.size() == 2 ? sides[1].toInt() : 0;
    return width > 0 && height > 0 ? QSize(width, height) : QSize();
}

const QString longSentence = QStringLiteral(
    "Quand le soleil +se_leva+ enfin sur la vallée, les enfants du village, qui +avaient_attendu+ "
    "ce moment toute la nuit, +coururent+ vers la rivière en criant : « Regardez, l'eau +brille+ "
    "comme de l'or ! »");

// Laying out a long sentence, restarts at smaller sizes included.
void benchLayout(const HarnessOptions& options)
{
    AppHarness h(options);
    AppTimeline& app = h.app();
    const double startSize = app.settings().formatTexte.size;
    const QStringList tokens = decoupePhrase(longSentence).tokens;
    Samples s;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer t;
        t.start();
        app.keepSentenceSize(startSize);
        app.affichePhrase(tokens);
        app.removePhrase();
        s.ms.append(double(t.nsecsElapsed()) / 1e6);
    }
    print("long sentence layout", "", s, 0);
    std::printf("long sentence: %lld blocks, %d lines, text size %.0f after restarts\n",
                static_cast<long long>(tokens.size()), app.solo().view.nombreLignes + 1, app.settings().formatTexte.size);
}
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const int repeats = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const QString way = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    const QSize size = argc > 4 ? stageSize(QString::fromLocal8Bit(argv[4])) : QSize(1920, 1080);
    if (size.isEmpty()) {
        std::fprintf(stderr, "size: WIDTHxHEIGHT, as 3840x2160\n");
        return 1;
    }
    QTemporaryDir data;
    writeFile(data.path(), QStringLiteral("1/niv1.xml"), bankXml(verbBank()));
    // The function quiz reads the shipped banks of the functions chosen at start.
    for (const char* bank : {"2/1.xml", "2/2.xml", "2/4.xml", "3/1.xml", "3/2.xml", "3/3.xml", "3/5.xml"}) {
        QFile shipped(QStringLiteral(PHRASELLO_SOURCE_DIR "/dataPhrasello/") + QString::fromLatin1(bank));
        if (shipped.open(QIODevice::ReadOnly))
            writeFile(data.path(), QString::fromLatin1(bank), shipped.readAll());
    }
    HarnessOptions options;
    options.stage = size;
    options.modeTestData = true;
    options.dataDir = data.path();
    options.seed = 5;

    std::printf("%d x %d, %d runs a scene, frame = clock work for 1/60 s + drawing\n", size.width(), size.height(),
                repeats);
    for (const Scene& scene : scenes()) {
        if (!QString::fromLatin1(scene.name).contains(only))
            continue;
        for (bool throughWindow : {true, false}) {
            if (!way.isEmpty() && way != QLatin1String(throughWindow ? "window" : "whole"))
                continue;
            Samples samples;
            for (int r = 0; r < repeats; ++r) {
                AppHarness h(options);
                run(h, scene, throughWindow, samples);
            }
            print(scene.name, throughWindow ? "window" : "whole scene", samples, scene.frames * repeats);
        }
    }
    if (only.isEmpty())
        benchLayout(options);
    return 0;
}
