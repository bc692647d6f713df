// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The marks that tell the correction's states apart without their colour: a solid frame, a
// dashed one, a crossed corner; solid and dashed lines under a quiz's group. Checked on the
// drawing itself, then on the blocks of a real level-2 correction.
#include <QTemporaryDir>
#include <QtTest>

#include "kit/Cues.h"
#include "platform/Graphics.h"
#include "tests/ui/support/AppHarness.h"

namespace {
const QRectF word(0, 0, 120, 40);

// Points along the top edge that the mark's line covers.
int coveredAlongTop(const Graphics& g)
{
    int covered = 0;
    for (double x = 4; x <= 116; x += 2)
        covered += g.contains(QPointF(x, 0)) ? 1 : 0;
    return covered;
}

Graphics drawn(Cue cue)
{
    Graphics g;
    drawCue(g, word, cue, Qt::white);
    return g;
}

enum class Mark { Solid, Dashed, Crossed };

Mark markOf(const Graphics& g)
{
    const int covered = coveredAlongTop(g);
    if (covered < 50)
        return Mark::Dashed;
    // The cross runs across the top-right corner, well inside the frame.
    return g.contains(QPointF(word.right() - 8, 8)) ? Mark::Crossed : Mark::Solid;
}
}

class CuesTest : public QObject {
    Q_OBJECT
private slots:
    void eachStateHasItsOwnMark()
    {
        QCOMPARE(markOf(drawn(Cue::Found)), Mark::Solid);
        QCOMPARE(markOf(drawn(Cue::Missed)), Mark::Dashed);
        QCOMPARE(markOf(drawn(Cue::Wrong)), Mark::Crossed);
        Graphics solid, dashed;
        drawUnderline(solid, word, true, Qt::white);
        drawUnderline(dashed, word, false, Qt::white);
        int solidCovered = 0, dashedCovered = 0;
        for (double x = 4; x <= 116; x += 2) {
            solidCovered += solid.contains(QPointF(x, word.bottom())) ? 1 : 0;
            dashedCovered += dashed.contains(QPointF(x, word.bottom())) ? 1 : 0;
        }
        QCOMPARE(solidCovered, 57);
        QVERIFY(dashedCovered > 20 && dashedCovered < 50);
    }

    // Level 2, one verb found, one missed, one word too many: each block carries its mark.
    void aCorrectionMarksEveryState()
    {
        QTemporaryDir data;
        QVERIFY(writeFile(data.path(), "1/niv2.xml", bankXml({"Quand la cloche +sonne+, les élèves +rangent+ leurs affaires."})));
        QVERIFY(writeFile(data.path(), "1/niv1.xml", bankXml({"Le chat +dort+."})));
        HarnessOptions o;
        o.dataDir = data.path();
        AppHarness h(o);
        QVERIFY(h.enterGame(1));
        QVERIFY(h.tap("options.boxNiveau.bt02"));
        h.wait(0.4);
        QVERIFY(h.tap("options.btValider"));
        h.wait(2.5);
        const SentenceView& view = h.app().solo().view;
        auto block = [&](const QString& text) -> DisplayObject* {
            for (const Obj& b : view.arrayBlocs)
                if (view.texteDuBloc(b) == text)
                    return b;
            return nullptr;
        };
        QVERIFY(block("sonne") && block("élèves") && block("rangent"));
        QVERIFY(h.platform().stage->hitTest(block("sonne")->stageBounds().center()));
        h.tapAt(block("sonne")->stageBounds().center().x(), block("sonne")->stageBounds().center().y());
        h.tapAt(block("élèves")->stageBounds().center().x(), block("élèves")->stageBounds().center().y());
        QVERIFY(h.tap("btValider"));
        h.wait(1);
        auto mark = [&](const QString& text) {
            DisplayObject* b = block(text);
            const QRectF bounds = b->contentBounds();
            // The block's drawing read in the test word's frame.
            const double sx = word.width() / bounds.right(), sy = word.height() / bounds.bottom();
            int covered = 0;
            for (double x = 4; x <= 116; x += 2)
                covered += b->graphics().contains(QPointF(x / sx, 0)) ? 1 : 0;
            if (covered < 50)
                return Mark::Dashed;
            return b->graphics().contains(QPointF(bounds.right() - 8 / sx, 8 / sy)) ? Mark::Crossed : Mark::Solid;
        };
        QCOMPARE(mark("sonne"), Mark::Solid);
        QCOMPARE(mark("rangent"), Mark::Dashed);
        QCOMPARE(mark("élèves"), Mark::Crossed);
    }
};

QTEST_MAIN(CuesTest)
#include "tst_cues.moc"
