// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Two players' sentences laid out side by side by the one-player code, each in its half of the
// scene, turned toward its player on a tablet, each framed by its own player's fingers.
#include <QtTest>

#include "sentence/logic/Tokeniser.h"
#include "sentence/Sentence.h"
#include "tests/ui/support/AppHarness.h"

namespace {
const QString entry = QStringLiteral("Le petit chat +dort+ au soleil et +rêve+ de souris grises.");

QRectF half(int player, const AppTimeline& app)
{
    return QRectF(player == 0 ? 0 : app.W() / 2, 0, app.W() / 2, app.H());
}
}

class SentenceViewsTest : public QObject {
    Q_OBJECT
private slots:
    void bothHalvesAreLaidOutByTheSameCode_data()
    {
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<double>("turn1");
        QTest::addColumn<double>("turn2");
        QTest::newRow("tablet") << true << 90.0 << -90.0;
        QTest::newRow("desktop") << false << 0.0 << 0.0;
    }
    void bothHalvesAreLaidOutByTheSameCode()
    {
        QFETCH(bool, tablet);
        QFETCH(double, turn1);
        QFETCH(double, turn2);
        AppHarness h;
        AppTimeline& app = h.app();
        const QStringList tokens = decoupePhrase(entry).tokens;
        for (int k = 0; k < 2; ++k)
            layOutSentence(app, app.players[k].view, tokens, LayoutBox::duelHalf(k, app.W(), app.H(), tablet));
        const double turns[2] = {turn1, turn2};
        for (int k = 0; k < 2; ++k) {
            const SentenceView& view = app.players[k].view;
            QCOMPARE(view.arrayBlocs.size(), tokens.size());
            QCOMPARE(view.clipPhrase->rotationDeg(), turns[k]);
            const QRectF seen = view.clipPhrase->stageBounds();
            QVERIFY2(half(k, app).contains(seen), qPrintable(QStringLiteral("player %1 leaves its half").arg(k + 1)));
            QVERIFY(qAbs(seen.center().x() - half(k, app).center().x()) < 0.5);
            QVERIFY(qAbs(seen.center().y() - app.H() / 2) < 0.5);
        }
        // The one player's sentence is untouched by the duel's.
        QVERIFY(app.solo().view.clipPhrase == app.players[0].view.clipPhrase);
    }

    // A tablet line runs along the screen's height: it holds up to 0.9 H of text.
    void tabletLinesRunAlongTheHeight()
    {
        AppHarness h;
        AppTimeline& app = h.app();
        QStringList tokens;
        for (int i = 0; i < 40; ++i)
            tokens << QStringLiteral("mot");
        layOutSentence(app, app.players[0].view, tokens, LayoutBox::duelHalf(0, app.W(), app.H(), true));
        const SentenceView& view = app.players[0].view;
        QVERIFY(view.nombreLignes >= 1);
        // Where the text of each line ends, in the sentence's own (upright) coordinates.
        double longest = 0;
        for (int i = 0; i < view.arrayBlocs.size(); ++i)
            longest = std::max(longest, view.arrayBlocs[i]->x() + view.arrayTextes[i]->textWidth());
        QVERIFY(longest < 0.9 * app.H());
        // One player's lines would reach past 0.9 H, toward 0.9 W.
        QVERIFY(longest > 0.8 * app.H());
    }

    // Each player's fingers frame only their own sentence, even at the same moment.
    void playersFrameOnlyTheirOwnBlocks()
    {
        AppHarness h;
        AppTimeline& app = h.app();
        const QStringList tokens = decoupePhrase(entry).tokens;
        for (int k = 0; k < 2; ++k) {
            SentenceView& view = app.players[k].view;
            layOutSentence(app, view, tokens, LayoutBox::duelHalf(k, app.W(), app.H(), true));
            armFraming(app, view, Gesture::FrameSeveral);
        }
        SentenceView& one = app.players[0].view;
        SentenceView& two = app.players[1].view;
        const QPointF a = one.arrayBlocs[3]->stageBounds().center();
        const QPointF b = two.arrayBlocs[5]->stageBounds().center();
        Stage& stage = *h.platform().stage;
        stage.press(a, 1);
        stage.press(b, 2);
        stage.release(b, 2);
        stage.release(a, 1);
        QCOMPARE(one.blocsEncadres.size(), 1);
        QCOMPARE(one.texteDuBloc(one.blocsEncadres.first()), QStringLiteral("dort"));
        QCOMPARE(two.blocsEncadres.size(), 1);
        QCOMPARE(two.texteDuBloc(two.blocsEncadres.first()), QStringLiteral("soleil"));
        removeGesture(app, one);
        stage.tap(a, 1);
        QCOMPARE(one.blocsEncadres.size(), 1);
        stage.tap(b, 2);
        QVERIFY(two.blocsEncadres.isEmpty());
    }
};

QTEST_MAIN(SentenceViewsTest)
#include "tst_sentenceviews.moc"
