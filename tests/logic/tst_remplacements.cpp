// The lab's substitute lists as the sentence codes name them.
#include <QtTest>

#include "games/lab/logic/Remplacements.h"

class TestRemplacements : public QObject {
    Q_OBJECT
private slots:
    void codeNamesItsSubstitute_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("substitute");
        QTest::newRow("11") << 11 << "je/j'";
        QTest::newRow("13") << 13 << "il";
        QTest::newRow("18") << 18 << "ils";
        QTest::newRow("19, last subject") << 19 << "elles";
        QTest::newRow("24") << 24 << "l'";
        QTest::newRow("32") << 32 << "l'";
        QTest::newRow("34, last attribute") << 34 << "inutile(s)";
        QTest::newRow("43") << 43 << QStringLiteral("agréable(s)");
        QTest::newRow("51") << 51 << "lui";
        QTest::newRow("54") << 54 << "y";
        QTest::newRow("58, last COI") << 58 << QStringLiteral("à_eux");
        QTest::newRow("66, last CDN") << 66 << QStringLiteral("étrange(s)");
        QTest::newRow("72") << 72 << "le_matin";
        QTest::newRow("73, last CC") << 73 << QStringLiteral("régulièrement");
    }
    void codeNamesItsSubstitute()
    {
        QFETCH(int, code);
        QFETCH(QString, substitute);
        QCOMPARE(remplacantDuCode(code), substitute);
        QCOMPARE(remplacements()[code / 10][code % 10], substitute);
    }

    void codeOutsideTheListsNamesNothing_data()
    {
        QTest::addColumn<int>("code");
        for (int code : {10, 20, 25, 35, 45, 59, 67, 74, 80, 5, 0, 100, -13})
            QTest::newRow(qPrintable(QString::number(code))) << code;
    }
    void codeOutsideTheListsNamesNothing()
    {
        QFETCH(int, code);
        QVERIFY(remplacantDuCode(code).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRemplacements)
#include "tst_remplacements.moc"
