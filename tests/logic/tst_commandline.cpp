// The program's options.
#include <QtTest>

#include "app/logic/CommandLine.h"

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void optionsAreRead()
    {
        const RunOptions o = parseRunOptions({"phrasello", "--test", "--test-data-mode", "--pc", "--window", "1920x1080",
                                              "--data", "/tmp/banks", "--seed", "42", "--drive"},
                                             false, false, "auto");
        QVERIFY(o.error.isEmpty());
        QVERIFY(o.test);
        QVERIFY(o.modeTestData);
        QCOMPARE(o.pc, std::optional<bool>(true));
        QCOMPARE(*o.window, QSize(1920, 1080));
        QCOMPARE(o.dataDir, QString("/tmp/banks"));
        QCOMPARE(*o.seed, quint64(42));
        QVERIFY(o.drive);
    }

    void buildTimeDefaultsApplyUnlessOverridden()
    {
        const RunOptions defaults = parseRunOptions({"phrasello"}, true, true, "tablet");
        QVERIFY(defaults.test);
        QVERIFY(defaults.modeTestData);
        QCOMPARE(defaults.pc, std::optional<bool>(false));
        QVERIFY(!parseRunOptions({"phrasello"}, false, false, "auto").pc.has_value());
        QCOMPARE(parseRunOptions({"phrasello", "--pc"}, false, false, "tablet").pc, std::optional<bool>(true));
    }

    void badArgumentsAreReported_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("unknown") << QStringList{"phrasello", "--fly"};
        QTest::newRow("window without size") << QStringList{"phrasello", "--window"};
        QTest::newRow("window malformed") << QStringList{"phrasello", "--window", "big"};
        QTest::newRow("seed not a number") << QStringList{"phrasello", "--seed", "abc"};
        QTest::newRow("data without folder") << QStringList{"phrasello", "--data"};
    }
    void badArgumentsAreReported()
    {
        QFETCH(QStringList, args);
        QVERIFY(!parseRunOptions(args, false, false, "auto").error.isEmpty());
    }

    void checkBanksTakesAnOptionalFolder()
    {
        QCOMPARE(*parseRunOptions({"phrasello", "--check-banks"}, false, false, "auto").checkBanks, QString());
        QCOMPARE(*parseRunOptions({"phrasello", "--check-banks", "d"}, false, false, "auto").checkBanks, QString("d"));
    }
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
