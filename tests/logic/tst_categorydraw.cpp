// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The draw of a question's category: the weights the games use, and no category whose bank has
// run out at that question.
#include <QtTest>

#include "kit/logic/CategoryDraw.h"
#include "platform/logic/Random.h"

class TestCategoryDraw : public QObject {
    Q_OBJECT
private slots:
    // With k categories the two end ones come half as often as each one between them.
    void endCategoriesComeHalfAsOften_data()
    {
        QTest::addColumn<QList<int>>("inPlay");
        QTest::addColumn<QList<double>>("weights");
        QTest::newRow("k = 1") << QList<int>{4} << QList<double>{1.0};
        QTest::newRow("k = 2") << QList<int>{1, 3} << QList<double>{0.5, 0.5};
        QTest::newRow("k = 3") << QList<int>{1, 2, 6} << QList<double>{0.25, 0.5, 0.25};
    }
    void endCategoriesComeHalfAsOften()
    {
        QFETCH(QList<int>, inPlay);
        QFETCH(QList<double>, weights);
        Random random(11);
        const int draws = 40000;
        QList<int> counts(inPlay.size(), 0);
        for (int i = 0; i < draws; ++i)
            counts[inPlay.indexOf(drawCategory(random, inPlay, [](int) { return 21; }, 1))] += 1;
        for (int k = 0; k < inPlay.size(); ++k)
            QVERIFY2(qAbs(double(counts[k]) / draws - weights[k]) < 0.01, qPrintable(QString::number(counts[k])));
    }

    // A bank of 3 entries (and the placeholder) has none at question 4: only the others are drawn,
    // and when none has one the series ends.
    void exhaustedBanksAreNotDrawn()
    {
        Random random(3);
        const auto entriesOf = [](int category) { return category == 2 ? 4 : 8; };
        for (int i = 0; i < 200; ++i) {
            QVERIFY(drawCategory(random, {1, 2, 5}, entriesOf, 3) != -1);
            const int late = drawCategory(random, {1, 2, 5}, entriesOf, 4);
            QVERIFY(late == 1 || late == 5);
        }
        QCOMPARE(drawCategory(random, {1, 2, 5}, entriesOf, 8), -1);
        QCOMPARE(drawCategory(random, {}, entriesOf, 1), -1);
    }
};

QTEST_APPLESS_MAIN(TestCategoryDraw)
#include "tst_categorydraw.moc"
