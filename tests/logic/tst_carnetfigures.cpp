// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "pupils/logic/CarnetFigures.h"

namespace {
// Pins the arithmetic and the French wording of the carnet's figures, from class totals to file
// stems and the import message. This helper fills a summary's id and counts and leaves its other
// fields at their defaults. The summaries go through carnetFigures, which adds them up or picks
// one pupil by id, and figuresLine turns the result into the sentence compared.
PupilSummary pupil(const QString& id, int series, int finished, qint64 ms, int answers, double points)
{
    PupilSummary s;
    s.profile.id = id;
    s.seriesPlayed = series;
    s.seriesFinished = finished;
    s.timeSpentMs = ms;
    s.answers = answers;
    s.points = points;
    return s;
}
}

class TestCarnetFigures : public QObject {
    Q_OBJECT
private slots:
    void classSumsItsPupilsAndAPupilIsAlone()
    {
        const QList<PupilSummary> pupils = {pupil("a", 3, 2, 600000, 30, 15), pupil("b", 1, 1, 65 * 60000, 10, 9)};
        const CarnetFigures all = carnetFigures(pupils, {});
        QCOMPARE(all.pupils, 2);
        QCOMPARE(all.series, 4);
        // 10 + 65 minutes make 1 h 15, and 15 + 9 points over 40 answers make 60 %. The rate comes
        // from the sums: averaging the pupils' own 50 % and 90 % would give 70 %.
        QCOMPARE(figuresLine(all), QString("4 séries (3 finies) · 1 h 15 de jeu · 40 réponses · 60 % de réussite"));
        QCOMPARE(figuresLine(carnetFigures(pupils, "b")), QString("1 série (1 finie) · 1 h 05 de jeu · 10 réponses · 90 % de réussite"));
        // An unknown id gives figures without series, which read as a sentence of their own
        // instead of a row of zeros.
        QCOMPARE(figuresLine(carnetFigures(pupils, "nobody")), QString("Aucune série jouée pour l'instant."));
        // A year of a class: thousands apart, as French writes them.
        const CarnetFigures year = carnetFigures({pupil("c", 10000, 9990, 0, 100000, 77000)}, {});
        QVERIFY2(figuresLine(year).startsWith(QString::fromUtf8("10\u202F000 séries (9\u202F990 finies)")), qPrintable(figuresLine(year)));
        QVERIFY2(figuresLine(year).contains(QString::fromUtf8("100\u202F000 réponses")), qPrintable(figuresLine(year)));
    }

    void durationsReadAsWords_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("words");
        QTest::newRow("seconds") << qint64(59999) << "moins d'une minute";
        // The spare 500 ms are dropped, not rounded up.
        QTest::newRow("minutes") << qint64(12 * 60000 + 500) << "12 min";
        QTest::newRow("an hour") << qint64(60 * 60000) << "1 h 00";
    }
    void durationsReadAsWords()
    {
        QFETCH(qint64, ms);
        QTEST(durationWords(ms), "words");
    }

    // Cut to the most met categories; the right answers (the diagonal) count as meetings too.
    void confusionTableKeepsTheMostMet()
    {
        const QList<ConfusionCell> cells = {{"COD", "COD", 8}, {"COD", "COI", 5}, {"COI", "COD", 2},
                                            {"Sujet", "Sujet", 1}, {"CC", "COI", 1}};
        const ConfusionTable table = confusionTable(cells, 2);
        QCOMPARE(table.axis, (QStringList{"COD", "COI"}));
        // Rows follow a cell's first field and columns its second, both in axis order, so COD with
        // COI, 5 times, sits at [0][1]. No cell pairs COI with itself, hence the 0.
        QCOMPARE(table.counts, (QList<QList<int>>{{8, 5}, {2, 0}}));
        QCOMPARE(table.largest, 8);
        QVERIFY(confusionTable({}, 5).axis.isEmpty());
    }

    void longSentencesAreCutAtAWord()
    {
        QCOMPARE(elidedSentence("Le chat dort.", 20), QString("Le chat dort."));
        // The limit of 16 falls inside "dort", so the cut goes back to the space before it: 13
        // signs and the ellipsis make 14.
        QCOMPARE(elidedSentence("Le petit chat dort au soleil.", 16), QString("Le petit chat…"));
    }

    void fileStemsArePlain_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("stem");
        QTest::newRow("accents and spaces") << "Carnet de Léa" << "carnet-de-lea";
        QTest::newRow("apostrophe and cedilla") << "Carnet d'Françoise" << "carnet-d-francoise";
        QTest::newRow("nothing left") << "!!!" << "carnet";
    }
    void fileStemsArePlain()
    {
        QFETCH(QString, title);
        QTEST(fileStem(title), "stem");
    }

    void importSummaryCountsAndNamesRefusals()
    {
        QCOMPARE(importSummary(2, 1, 140, {}), QString("2 carnets importés : 1 élève et 140 réponses ajoutés."));
        QCOMPARE(importSummary(0, 0, 0, {"x.phrasello-carnet"}), QString("Aucun carnet importé. Illisible : x.phrasello-carnet."));
    }
};

QTEST_APPLESS_MAIN(TestCarnetFigures)
#include "tst_carnetfigures.moc"
