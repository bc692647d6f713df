// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The assets the screens make by class name: each exists, has the native extent the screens
// scale it by, every named child the screens reach for (as the screens list them), the text
// fields and frames they use, and buttons that a tap at their centre reaches through the
// labels and decoration drawn on them.
#include <QtTest>
#include <memory>
#include <utility>

#include "kit/Parts.h"
#include "app/assets/Assets.h"
#include "platform/AssetLibrary.h"
#include "platform/DisplayObject.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

namespace {

struct AssetCase {
    QString className;
    QRectF extent;            // the native bounds, in the asset's own coordinates
    QStringList texts;        // paths the screens write text into
    QStringList buttons;      // paths the screens arm with taps or presses
    QStringList framed;       // paths (empty: the asset itself) with several frames...
    QList<int> frames;        // ...and how many
};

const QRectF optionsExtent(-500, -280, 1000, 560);
const QRectF threeRowOptionsExtent(-500, -310, 1000, 620);   // games 2 to 5: a third row for the level
const QRectF boxExtent(-190, -55, 380, 110);

QStringList prefixed(const QString& prefix, const QStringList& paths)
{
    QStringList out;
    for (const QString& p : paths)
        out.append(prefix + p);
    return out;
}

const QStringList fourButtons = {"bt01", "bt02", "bt03", "bt04"};

// The quizzes' check boxes answer a tap anywhere in their cell, as the options' boxes do.
QStringList quizCheckBoxes(int game)
{
    const QString holder = game == 2 ? QStringLiteral("boxFonctions1.c%1") : QStringLiteral("boxFonctions.c%1");
    QStringList boxes;
    for (int c = 1; c <= (game == 2 ? 6 : game == 5 ? 5 : 0); ++c)
        boxes << holder.arg(c);
    return boxes;
}

// The two quizzes' pieces.
QList<AssetCase> quizCases()
{
    const QRectF question(-500, -130, 1000, 260);
    return {
        {"BarreInfos2", {0, 0, 1024, 100}, {"text01", "text02", "score"}, {"btClasses"}, {"level", "clipTime"}, {2, 2}},
        {"BarreInfos5", {0, 0, 1024, 100}, {"text01", "text02", "score"}, {"btClasses"}, {"level", "clipTime"}, {2, 2}},
        {"Consigne2", {-385.5, 0, 771, 73.5}, {}, {}, {}, {}},
        {"Consigne5", {-385.5, 0, 771, 73.5}, {}, {}, {}, {}},
        {"BoxChoixEx2", question, {"val"}, {"btVrai", "btFaux"}, {}, {}},
        {"Correction2", question, {"str"}, {}, {""}, {3}},
        {"RecapFonctions", {-385.5, 0, 771, 157}, {"c1.val", "c6.val"}, {}, {}, {}},
        {"ClipRecapPropositions", {-385.5, 0, 771, 152}, {"c1.val", "c5.val"}, {}, {}, {}},
        {"FinExo2", {-431.5, -226, 863, 452}, {"t01", "t02", "t03", "scoreT"}, {"btQuitter", "btRejouer", "btClasses"}, {}, {}},
    };
}

QList<AssetCase> assetCases()
{
    QStringList gameButtons;
    for (int n = 1; n <= 5; ++n)
        gameButtons << QStringLiteral("bt0%1").arg(n);
    const QStringList questions = prefixed("boxQuestions.", fourButtons);
    const QStringList players = {"boxJoueurs.bt01", "boxJoueurs.bt02"};
    const QStringList level = {"boxNiveau.bt01", "boxNiveau.bt02"};
    const QStringList ownDelay = prefixed("boxDelai.", fourButtons);

    QList<AssetCase> cases = {
        {"FondMenu", {0, 0, 1024, 384}, {}, {}, {}, {}},
        {"MenuTop", {-512, -192, 1024, 384}, {"cocheTest.val"}, {"btAbout", "btMore", "btSon", "cocheTest"}, {"btSon"}, {2}},
        {"MenuTopPC", {-512, -192, 1024, 384}, {"cocheTest.val"}, {"btAbout", "btMore", "btSon", "btClose", "cocheTest"},
         {"btSon"}, {2}},
        {"Menu", {-512, -150, 1024, 300}, {}, gameButtons, {}, {}},
        {"ClipQuitte", {0, 0, 134, 134}, {}, {"btQuitte"}, {}, {}},
        {"BtAide", {-38, -38, 76, 76}, {}, {""}, {}, {}},
        {"BtRappel", {-84, -28, 168, 56}, {}, {""}, {}, {}},
        {"BtRappelRecap", {-58, -18, 116, 36}, {}, {""}, {}, {}},
        {"BtRappelIcone", {-18, -18, 36, 36}, {}, {""}, {}, {}},
        {"BtEcouter", {-28, -28, 56, 56}, {}, {""}, {}, {}},
        {"BarreInfos1", {0, 0, 1024, 100}, {"text01", "score"}, {}, {"level", "clipTime"}, {2, 2}},
        {"ConfirmQuit", {-260, -150, 520, 300}, {}, {"btContinuer", "btQuitter"}, {}, {}},
        {"Options1", optionsExtent, {}, questions + players + level + ownDelay << "btValider", {}, {}},
        {"Options4", threeRowOptionsExtent, {}, questions + players + level + ownDelay << "btValider", {}, {}},
        {"BoxDelai", boxExtent, {}, fourButtons, {}, {}},
        {"BoxDelaiMulti", boxExtent, {}, {"bt02", "bt03", "bt04"}, {}, {}},
        {"XMLErrror", {-225, -192, 450, 384}, {}, {}, {}, {}},
        {"XMLError2", {-225, -192, 450, 384}, {"info"}, {}, {}, {}},
        {"Consigne11", {-385.5, -61, 771, 122}, {}, {}, {""}, {2}},
        {"BtValider", {-120, -45, 240, 90}, {}, {""}, {}, {}},
        {"Correction1", {-512, -70, 1024, 140}, {}, {}, {""}, {2}},
        {"FinExo1", {-431.5, -226, 863, 452}, {"t01", "t02", "t03", "scoreT"}, {"btQuitter", "btRejouer"}, {}, {}},
    };
    for (int n = 1; n <= 5; ++n)
        cases.append({QStringLiteral("BandeauSup%1").arg(n), {0, 0, 1366, 134}, {}, {}, {}, {}});

    // The about box, the catalogue of other programs (two rows of four or five tiles), its
    // detail card and the catalogue's icons, whose origin is the middle of their top edge.
    cases.append({"About", {-431.5, -226, 863, 452}, {"version"}, {"btQuitter", "btMail", "btX", "btBS", "btVelnorac"}, {}, {}});
    for (const auto& [name, columns] : {std::pair{"AllApps", 4}, std::pair{"AllAppsX", 5}}) {
        QStringList titles, tiles{"btClose"};
        for (int n = 1; n <= 2 * columns; ++n) {
            titles << QStringLiteral("a%1.titre").arg(n);
            tiles << QStringLiteral("a%1").arg(n);
        }
        const double width = 200.0 * columns + 80;
        cases.append({name, {-width / 2, -285, width, 570}, titles, tiles, {}, {}});
    }
    cases.append({"Detail", {-260, -130, 520, 260}, {"titre", "description"}, {"btClose", "btNaviguer"}, {}, {}});
    for (int n = 1; n <= 29; ++n)
        cases.append({QStringLiteral("App%1").arg(n), {-60, 0, 120, 120}, {"lettre"}, {}, {}, {}});
    cases.append({"AppPhrasello", {-60, 0, 120, 120}, {}, {}, {}, {}});
    for (int n = 1; n <= 5; ++n)
        cases.append({QStringLiteral("Aide%1").arg(n), {-450, -290, 900, 580}, {"l1"}, {"btFermer"}, {}, {}});
    for (int n : {2, 3, 5})
        cases.append({QStringLiteral("Options%1").arg(n), threeRowOptionsExtent, {}, questions + level + ownDelay + quizCheckBoxes(n) << "btValider",
                      {}, {}});
    cases += quizCases();
    return cases;
}

DisplayObject* at(DisplayObject* root, const QString& path)
{
    return path.isEmpty() ? root : root->find(path);
}

bool near(const QRectF& a, const QRectF& b)
{
    const double tolerance = 1.5;
    return qAbs(a.left() - b.left()) <= tolerance && qAbs(a.top() - b.top()) <= tolerance
        && qAbs(a.right() - b.right()) <= tolerance && qAbs(a.bottom() - b.bottom()) <= tolerance;
}

}

class TestAssets : public QObject {
    Q_OBJECT
    AssetLibrary lib{QStringLiteral(PHRASELLO_SOURCE_DIR) + QStringLiteral("/assets")};

    // One row per asset case that has what the test looks at.
    void addCaseRows(bool (*wanted)(const AssetCase&))
    {
        QTest::addColumn<int>("index");
        const QList<AssetCase> cases = assetCases();
        for (int i = 0; i < cases.size(); ++i)
            if (wanted(cases[i]))
                QTest::newRow(qPrintable(cases[i].className)) << i;
    }

private slots:
    void initTestCase()
    {
        Fonts::ensureLoaded();
        registerAllAssets(lib);
    }

    // An asset is checked here for its extent and buttons, or by the parts its screens list.
    void everyRegisteredClassIsChecked()
    {
        QStringList checked;
        for (const AssetCase& c : assetCases())
            checked << c.className;
        for (const ScreenParts& parts : screenParts())
            checked << parts.assetClass;
        for (const QString& name : lib.classNames())
            QVERIFY2(checked.contains(name), qPrintable(name + " is registered but not checked here"));
    }

    // Every child the screens reach for, as they list it, is in the asset they look in: a
    // missing one would leave a dead button or a blank field on screen.
    void everyPartTheScreensReachForIsInItsAsset_data()
    {
        QTest::addColumn<int>("index");
        const QList<ScreenParts>& parts = screenParts();
        for (int i = 0; i < parts.size(); ++i)
            QTest::newRow(qPrintable(parts[i].assetClass)) << i;
    }
    void everyPartTheScreensReachForIsInItsAsset()
    {
        QFETCH(int, index);
        const ScreenParts& parts = screenParts().at(index);
        QVERIFY2(lib.has(parts.assetClass), qPrintable(parts.assetClass + " is not registered"));
        std::unique_ptr<DisplayObject> root(lib.create(parts.assetClass));
        for (const QString& path : parts.paths)
            QVERIFY2(root->find(path), qPrintable(parts.assetClass + " has no " + path));
    }

    void assetHasItsExtentTextsAndFrames_data()
    {
        addCaseRows([](const AssetCase&) { return true; });
    }
    void assetHasItsExtentTextsAndFrames()
    {
        QFETCH(int, index);
        const AssetCase c = assetCases().at(index);
        QVERIFY2(lib.has(c.className), qPrintable(c.className + " is not registered"));
        std::unique_ptr<DisplayObject> root(lib.create(c.className));
        QCOMPARE(root->assetClass(), c.className);
        QVERIFY2(near(root->contentBounds(), c.extent),
                 qPrintable(QStringLiteral("%1: bounds %2,%3 %4x%5").arg(c.className).arg(root->contentBounds().x())
                                .arg(root->contentBounds().y()).arg(root->contentBounds().width())
                                .arg(root->contentBounds().height())));
        for (const QString& path : c.texts)
            QVERIFY2(qobject_cast<TextField*>(root->find(path)), qPrintable(c.className + "." + path + " is no text"));
        for (int i = 0; i < c.framed.size(); ++i) {
            DisplayObject* framed = at(root.get(), c.framed[i]);
            QVERIFY(framed);
            QCOMPARE(framed->frameCount(), c.frames[i]);
        }
    }

    // A frame that showed what the others show would leave the screen saying the wrong thing.
    void eachFrameShowsSomethingOfItsOwn_data()
    {
        addCaseRows([](const AssetCase& c) { return !c.framed.isEmpty(); });
    }
    void eachFrameShowsSomethingOfItsOwn()
    {
        QFETCH(int, index);
        const AssetCase c = assetCases().at(index);
        std::unique_ptr<DisplayObject> root(lib.create(c.className));
        for (const QString& path : c.framed) {
            DisplayObject* framed = at(root.get(), path);
            QVERIFY(framed);
            QList<QList<DisplayObject*>> shown;
            for (int f = 1; f <= framed->frameCount(); ++f) {
                framed->gotoFrame(f);
                QList<DisplayObject*> visible;
                for (DisplayObject* child : framed->children())
                    if (child->isVisible())
                        visible << child;
                shown << visible;
            }
            for (int f = 0; f < shown.size(); ++f) {
                bool own = false;
                for (DisplayObject* child : shown[f]) {
                    bool elsewhere = false;
                    for (int g = 0; g < shown.size(); ++g)
                        elsewhere = elsewhere || (g != f && shown[g].contains(child));
                    own = own || !elsewhere;
                }
                QVERIFY2(own, qPrintable(QStringLiteral("%1 %2: frame %3 shows nothing of its own")
                                             .arg(c.className, path).arg(f + 1)));
            }
        }
    }

    // The screens arm buttons with mouseChildren off; a tap at the centre, or at the origin where
    // a choice box puts its dot, must reach the button and not fall through a gap or onto a label.
    void buttonsTakeATapAtTheirCentre_data()
    {
        addCaseRows([](const AssetCase& c) { return !c.buttons.isEmpty(); });
    }
    void buttonsTakeATapAtTheirCentre()
    {
        QFETCH(int, index);
        const AssetCase c = assetCases().at(index);
        Stage stage(2000, 1400);
        DisplayObject* root = lib.create(c.className);
        root->setXY(1000 - c.extent.center().x(), 700 - c.extent.center().y());
        stage.root()->addChild(root);
        // The panels' cover lets taps through once enough categories are chosen.
        if (DisplayObject* cover = root->child(QStringLiteral("bloque")))
            cover->setMouseEnabled(false);
        for (const QString& path : c.buttons) {
            DisplayObject* button = at(root, path);
            QVERIFY2(button, qPrintable(c.className + " has no " + path));
            button->setMouseChildren(false);
            for (const QPointF& p : {button->stageBounds().center(), button->localToStage({0, 0})})
                QVERIFY2(stage.hitTest(p) == button,
                         qPrintable(QStringLiteral("%1.%2 missed at %3,%4").arg(c.className, path).arg(p.x()).arg(p.y())));
        }
    }

    void coverTakesTheValidateButtonsTaps_data()
    {
        QTest::addColumn<QString>("className");
        for (int n = 2; n <= 5; ++n)
            QTest::newRow(qPrintable(QStringLiteral("Options%1").arg(n))) << QStringLiteral("Options%1").arg(n);
    }
    void coverTakesTheValidateButtonsTaps()
    {
        QFETCH(QString, className);
        Stage stage(1400, 1000);
        DisplayObject* root = lib.create(className);
        root->setXY(700, 500);
        stage.root()->addChild(root);
        DisplayObject* validate = root->child(QStringLiteral("btValider"));
        DisplayObject* cover = root->child(QStringLiteral("bloque"));
        QVERIFY(validate && cover);
        validate->setMouseChildren(false);
        cover->setMouseChildren(false);
        const QRectF button = validate->stageBounds();
        QVERIFY(cover->stageBounds().contains(button));
        for (const QPointF& p : {button.center(), button.topLeft() + QPointF(4, 4), button.bottomRight() - QPointF(4, 4)})
            QCOMPARE(stage.hitTest(p), cover);
        cover->setMouseEnabled(false);
        QCOMPARE(stage.hitTest(button.center()), validate);
    }
};

QTEST_MAIN(TestAssets)
#include "tst_assets.moc"
