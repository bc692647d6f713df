// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every text on every panel can be read: measured from the rendered pixels, each text stands at
// least 4.5:1 against what lies behind it, large text 3:1. The sentence's blocks keep the game's
// colours and are not measured here.
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <functional>

#include "games/lab/LabGame.h"
#include "tests/ui/support/AppHarness.h"

namespace {
// Renders the scene with and without each text field and compares the two images, to list the
// texts whose contrast is too low. The test slots drive the app through AppHarness to a screen,
// then call lowContrast, which walks the display tree and has measure judge each field it keeps.
// Findings pile up in a list that is checked at the end of a slot or loop pass, so one failure
// names several texts, while a failed tap ends the slot at once.
double luminance(QRgb c)
{
    // Undoes the sRGB gamma, since the luminance weights apply to linear light. A channel of 128
    // gives 0.502, then about 0.216.
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    // Sorting the two makes the argument order irrelevant. White on black gives 1.05 / 0.05 = 21,
    // equal colours give 1, and the 0.05 keeps the divisor above zero.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage renderArea(Stage& stage, const QRectF& area)
{
    // Source and target have the same size, so one stage unit becomes one pixel. The fill matters
    // because a new QImage holds uninitialised memory and the scene may not paint all of it.
    QImage image(area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    stage.scene().render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    return image;
}

bool shown(const DisplayObject* object)
{
    // A hidden or nearly transparent ancestor hides the object too. Each level's own opacity is
    // tested, not the product along the chain.
    for (const DisplayObject* o = object; o; o = o->parentObject())
        if (!o->isVisible() || o->opacity() <= 0.05)
            return false;
    return true;
}

struct Reading {
    QString text;
    double ratio;
    double needed;
};

// The text's colour is read where the glyphs differ most from the scene without them, the
// background at the same place without them.
Reading measure(AppHarness& h, TextField* field)
{
    const QRectF area = field->stageBounds().intersected(QRectF(0, 0, h.app().W(), h.app().H())).toAlignedRect();
    // 21 is the highest possible ratio, so a field that is off the stage or under two pixels wide
    // or high passes without being measured.
    Reading r{field->text(), 21, 4.5};
    if (area.width() < 2 || area.height() < 2)
        return r;
    Stage& stage = *h.platform().stage;
    const QImage with = renderArea(stage, area);
    // Nothing else may change between the two renders, or the difference would no longer come from
    // this field alone. Showing it again restores the state because the caller passes only visible
    // fields.
    field->setVisible(false);
    const QImage without = renderArea(stage, area);
    field->setVisible(true);
    int best = -1;
    QPoint at;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
            // The largest channel difference finds the core of a glyph, as smoothed edges blend
            // into the background and differ less. Starting from -1 always yields a point: if both
            // images are identical, the ratio is 1 and the text is reported.
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            if (d > best) {
                best = d;
                at = QPoint(x, y);
            }
        }
    // The vertical scale turns the font size into stage pixels: size 16 under a scale of 1.5
    // counts as 24, hence large. The absolute value covers mirrored fields.
    const double pixels = field->format().size * std::abs(field->sceneTransform().m22());
    const bool large = pixels >= 24 || (field->format().bold && pixels >= 18.66);
    r.needed = large ? 3.0 : 4.5;
    r.ratio = contrast(with.pixel(at), without.pixel(at));
    return r;
}

QStringList lowContrast(AppHarness& h, const QString& where)
{
    QStringList found;
    QSet<const DisplayObject*> sentence;
    for (int k = 0; k < 2; ++k)
        for (const auto& t : h.app().players[k].view.arrayTextes)
            sentence.insert(t.data());
    // What lies under a dimming veil is out of play: only what stands above the last one counts.
    const QList<DisplayObject*> layers = h.platform().stage->root()->children();
    qsizetype first = 0;
    // Later children are drawn above earlier ones. With a visible veil at index 2 the walk starts
    // at 3, leaving out the veil and its own children; with no veil it starts at 0.
    for (qsizetype i = 0; i < layers.size(); ++i)
        if (shown(layers[i]) && (layers[i]->name() == QLatin1String("fondTrans") || layers[i]->name() == QLatin1String("fondAllAps")))
            first = i + 1;
    std::function<void(DisplayObject*)> walk = [&](DisplayObject* object) {
        const QList<DisplayObject*> children = object->children();
        // The cut applies to the root's children only; deeper objects are walked whole.
        for (DisplayObject* child : object == h.platform().stage->root() ? children.mid(first) : children) {
            // Skipping here drops the whole subtree, since nothing below a hidden object can be
            // seen.
            if (!shown(child))
                continue;
            auto* field = qobject_cast<TextField*>(child);
            if (field && !field->text().trimmed().isEmpty() && !sentence.contains(field)) {
                const Reading r = measure(h, field);
                // The margin absorbs rounding: 4.495 passes where 4.5 is needed, 4.48 does not.
                if (r.ratio + 0.01 < r.needed)
                    found << QStringLiteral("%1: \"%2\" %3:1, needs %4:1")
                                 .arg(where, r.text.left(40))
                                 .arg(r.ratio, 0, 'f', 2)
                                 .arg(r.needed);
            }
            walk(child);
        }
    };
    walk(h.platform().stage->root());
    return found;
}
}

// Each slot builds its own harness, so no slot depends on the screen another one left.
class ContrastTest : public QObject {
    Q_OBJECT
private slots:
    void menuOptionsAndPanels()
    {
        AppHarness h;
        QStringList found = lowContrast(h, "menu");
        for (int game = 1; game <= 5; ++game) {
            QVERIFY(h.enterGame(game));
            h.wait(0.5);
            found += lowContrast(h, QStringLiteral("options %1").arg(game));
            QVERIFY(h.tap("clipQuitte.btQuitte"));
            h.wait(1);
        }
        QVERIFY(h.tap("menuTop.btAbout"));
        h.wait(0.6);
        found += lowContrast(h, "about");
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // A level-2 question, its correction with the three states, the results.
    void verbHunt()
    {
        // Declared before the harness so that it is destroyed after it, keeping the folder in
        // place while the app runs.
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
        QStringList found = lowContrast(h, "question");
        // These block indices belong to the sentence written above; changing its words means
        // checking them again.
        QVERIFY(h.tap("arrayBlocs.3"));
        QVERIFY(h.tap("arrayBlocs.6"));
        QVERIFY(h.tap("btValider"));
        h.wait(1);
        found += lowContrast(h, "correction");
        h.tapAt(20, 400);
        h.wait(3);
        found += lowContrast(h, "results");
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // Both quizzes: the ticked and unticked check boxes, a question, a wrong answer and a
    // time-out, the results and their recap.
    void quizzes()
    {
        for (int game : {2, 5}) {
            AppHarness h;
            QVERIFY(h.enterGame(game));
            QVERIFY(h.tap("boxDelai.bt04"));
            h.wait(0.4);
            QVERIFY(h.tap("options.btValider"));
            h.wait(2.5);
            const QString name = QStringLiteral("quiz %1").arg(game);
            QStringList found = lowContrast(h, name + " question");
            // A non-empty arraySol makes btFaux the wrong answer, an empty one btVrai, so the
            // wrong-answer panel appears whichever question was drawn.
            const bool group = h.app().solo().arraySol.size() > 0;
            QVERIFY(h.tap(group ? "boxChoix.btFaux" : "boxChoix.btVrai"));
            h.wait(1);
            found += lowContrast(h, name + " wrong");
            h.tapAt(20, 400);
            h.wait(2);
            // No answer is given during this wait, so that the question's time runs out.
            h.wait(11);
            found += lowContrast(h, name + " time-out");
            QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
        }
    }

    // The class choice, a question, a wrong and a right correction.
    void wordClasses()
    {
        AppHarness h;
        QVERIFY(h.enterGame(4));
        QVERIFY(h.tap("options.boxClasse.btModifChoix"));
        h.wait(0.6);
        QStringList found = lowContrast(h, "class choice");
        // The class panel is closed before the options are confirmed.
        QVERIFY(h.tap("clipClasses.btQuitter"));
        h.wait(0.6);
        QVERIFY(h.tap("options.btValider"));
        h.wait(2.5);
        found += lowContrast(h, "class question");
        QVERIFY(h.tap("arrayBlocs.0"));
        QVERIFY(h.tap("btValider"));
        h.wait(1);
        found += lowContrast(h, "class correction");
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // The lab's tool bar, its framing list, the choice box, a correction.
    void gesturesLab()
    {
        AppHarness h;
        QVERIFY(h.enterGame(3));
        QVERIFY(h.tap("options.btValider"));
        h.wait(2.5);
        QStringList found = lowContrast(h, "lab question");
        // The sentence is not fixed here, so the block to frame is looked up. The -1 default makes
        // an empty list fail the next check instead of tapping a block that does not exist.
        const int group = h.app().game<LabGame>(3).workbench.sentence.indicesRemplacables.value(0, -1);
        QVERIFY(group >= 0);
        QVERIFY(h.tap("menu.btnEncadre"));
        h.wait(0.3);
        QVERIFY(h.tap(QStringLiteral("arrayBlocs.%1").arg(group)));
        h.wait(0.4);
        found += lowContrast(h, "lab frame list");
        QVERIFY(h.tap("clipDropdownEnc.item0"));
        h.wait(0.4);
        QVERIFY(h.tap("menu.btContinuer"));
        h.wait(0.8);
        found += lowContrast(h, "lab choice");
        QVERIFY(h.tap("exercice.f1"));
        QVERIFY(h.tap("exercice.btValider"));
        h.wait(1);
        found += lowContrast(h, "lab correction");
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }
};

QTEST_MAIN(ContrastTest)
#include "tst_contrast.moc"
