// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The word-block layout measured on real text fields: wrapping, spacers, the restarts one size
// smaller, forced breaks, the height cap and the placement of the sentence.
#include <QtTest>

#include "sentence/logic/Tokeniser.h"
#include "tests/ui/support/AppHarness.h"

namespace {
QStringList words(int n, const QString& word = QStringLiteral("mot"))
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << word;
    return list;
}

// Where the ink of a block ends: blocks follow one another by their text's advance, so that
// nothing of a field's blank margins shows before a comma.
double advanceEnd(AppTimeline& app, const Obj& bloc)
{
    return bloc->x() + app.solo().view.arrayTextes[bloc->property("num").toInt()]->textWidth();
}

// The first sentence "i... mot mot ... <tail>" whose layout at the starting size restarts
// smaller. A first word of 1 to 8 letters moves the tail by less than a sign's width, so that
// some length puts the sign right at a line start.
QStringList firstRestarting(AppTimeline& app, const QStringList& tail)
{
    const double start = app.settings().formatTexte.size;
    for (int n = 1; n < 40; ++n)
        for (int k = 1; k <= 8; ++k) {
            const QStringList tokens = QStringList{QString(k, QLatin1Char('i'))} + words(n) + tail;
            app.affichePhrase(tokens);
            app.removePhrase();
            const bool restarted = app.settings().formatTexte.size < start;
            app.keepSentenceSize(start);
            if (restarted)
                return tokens;
        }
    return {};
}
}

class WordBlocksTest : public QObject {
    Q_OBJECT
private slots:
    // Lines wrap before 0.9 of the width; blocks follow by their advance, spacers are 0.6 (or 0.9
    // on wide screens) of a full stop's field, and none stands before "." or "," nor after an
    // elided word or a hyphen: "matin," closes up with no gap.
    void wrapAndSpacers_data()
    {
        QTest::addColumn<QSize>("stage");
        QTest::addColumn<double>("spacerShare");
        QTest::newRow("4:3") << QSize(1024, 768) << 0.6;
        QTest::newRow("16:9") << QSize(1920, 1080) << 0.9;
    }
    void wrapAndSpacers()
    {
        QFETCH(QSize, stage);
        QFETCH(double, spacerShare);
        HarnessOptions o;
        o.stage = stage;
        AppHarness h(o);
        AppTimeline& app = h.app();
        const QStringList tokens = decoupePhrase(QStringLiteral(
            "Ce matin, l'oiseau +chante+ dans le grand arbre du jardin et les enfants +écoutent+ sans bruit, "
            "assis sur le vieux banc de bois.")).tokens;
        app.affichePhrase(tokens);
        const auto& blocs = app.solo().view.arrayBlocs;
        QCOMPARE(blocs.size(), tokens.size());
        QVERIFY(app.solo().view.nombreLignes >= 1);
        TextField* dot = app.creationMot(QStringLiteral("."));
        const double spacer = spacerShare * dot->width();
        delete dot;
        for (int i = 0; i < blocs.size(); ++i) {
            QVERIFY(advanceEnd(app, blocs[i]) < 0.9 * h.app().W());
            if (i == 0 || blocs[i]->x() == 0)
                continue;
            const QString before = app.texteDuBloc(blocs[i - 1]);
            const QString text = app.texteDuBloc(blocs[i]);
            const bool tight = text == "," || text == "." || before.endsWith('\'');
            QCOMPARE(blocs[i]->x(), advanceEnd(app, blocs[i - 1]) + (tight ? 0.0 : spacer));
        }
        // One line lower is two text sizes lower.
        const double s = app.settings().formatTexte.size;
        for (const Obj& b : blocs)
            QCOMPARE(std::fmod(b->y(), 2 * s), 0.0);
        // Centred horizontally, 60 below the middle.
        const DisplayObject* clip = app.solo().view.clipPhrase;
        QCOMPARE(clip->x(), (app.W() - clip->width()) / 2);
        QCOMPARE(clip->y(), app.H() / 2 - clip->height() / 2 + 60);
    }

    // A line that would start with a comma, or with the word after "«", is laid out again one
    // size smaller; the size is never raised again, and every token keeps one block.
    void restartsOneSizeSmaller_data()
    {
        QTest::addColumn<QStringList>("tail");
        QTest::addColumn<QString>("neverLeading");
        QTest::newRow("leading comma") << QStringList{"fin", ",", "puis", "rien", "."} << ",";
        QTest::newRow("after a guillemet") << QStringList{"«", "Bonjour", "»", "."} << "Bonjour";
    }
    void restartsOneSizeSmaller()
    {
        QFETCH(QStringList, tail);
        QFETCH(QString, neverLeading);
        AppHarness h;
        AppTimeline& app = h.app();
        const double start = app.settings().formatTexte.size;
        const QStringList tokens = firstRestarting(app, tail);
        QVERIFY2(!tokens.isEmpty(), "no sentence length puts the sign at a line start");
        app.affichePhrase(tokens);
        QCOMPARE(app.settings().formatTexte.size, start - 1);
        QCOMPARE(app.solo().view.arrayBlocs.size(), tokens.size());
        for (const Obj& b : app.solo().view.arrayBlocs)
            if (b->x() == 0 && b != app.solo().view.arrayBlocs.first())
                QVERIFY(app.texteDuBloc(b) != neverLeading);
        const double reduced = app.settings().formatTexte.size;
        app.removePhrase();
        app.affichePhrase({QStringLiteral("Court"), QStringLiteral(".")});
        QCOMPARE(app.settings().formatTexte.size, reduced);
    }

    // A line feed in a token starts a new line there, is not shown, and never restarts the
    // layout, even before a comma.
    void forcedBreak()
    {
        AppHarness h;
        AppTimeline& app = h.app();
        const double start = app.settings().formatTexte.size;
        // Tokens: Il, dort, bien, ",", "\nlongtemps", et, "\n", ",", encore, "."
        app.affichePhrase(decoupePhrase(QStringLiteral("Il +dort+ bien, \nlongtemps et \n, encore.")).tokens);
        const auto& blocs = app.solo().view.arrayBlocs;
        QCOMPARE(blocs.size(), 10);
        QCOMPARE(app.settings().formatTexte.size, start);
        QCOMPARE(app.solo().view.nombreLignes, 2);
        QCOMPARE(app.texteDuBloc(blocs[4]), QStringLiteral("longtemps"));
        QCOMPARE(blocs[4]->x(), 0.0);
        QVERIFY(blocs[4]->y() > blocs[3]->y());
        for (const auto& t : app.solo().view.arrayTextes)
            QVERIFY(!t->text().contains('\n'));
    }

    // A sentence taller than 0.35 of the scene is scaled down to that height.
    void heightIsCapped()
    {
        AppHarness h;
        AppTimeline& app = h.app();
        app.affichePhrase(words(120, QStringLiteral("longuement")) << QStringLiteral("."));
        QCOMPARE(app.solo().view.arrayBlocs.size(), 121);
        QVERIFY(qAbs(app.solo().view.clipPhrase->height() - 0.35 * app.H()) < 0.5);
    }

    // A single word wider than a line is shrunk to the line rather than leave the screen.
    void overwideWordFitsTheLine()
    {
        AppHarness h;
        AppTimeline& app = h.app();
        app.affichePhrase({QString(200, QLatin1Char('a')), QStringLiteral("dort"), QStringLiteral(".")});
        QCOMPARE(app.solo().view.arrayBlocs.size(), 3);
        QVERIFY(app.solo().view.clipPhrase->width() <= 0.9 * app.W() + 0.5);
        QVERIFY(app.solo().view.clipPhrase->x() >= 0);
    }

    // The first block shows its first letter in capitals, whatever the bank wrote.
    void firstLetterInCapitals()
    {
        AppHarness h;
        AppTimeline& app = h.app();
        app.affichePhrase(decoupePhrase(QStringLiteral("élise +a_mangé+.")).tokens);
        QCOMPARE(app.texteDuBloc(app.solo().view.arrayBlocs[0]), QStringLiteral("Élise"));
        QCOMPARE(app.texteDuBloc(app.solo().view.arrayBlocs[1]), QStringLiteral("a mangé"));
    }
};

QTEST_MAIN(WordBlocksTest)
#include "tst_wordblocks.moc"
