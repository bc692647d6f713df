// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings kept between runs, on real files: written and read back by a new store, values
// out of range read as defaults, and a damaged file set aside whole while the program goes on.
#include <QtTest>

#include "settings/logic/SettingsStore.h"

Q_DECLARE_METATYPE(GameOptions)

namespace {
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeRaw(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}
}

class SettingsStoreTest : public QObject {
    Q_OBJECT
private slots:
    void defaultsWithoutAFile()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.filePath("sub/phrasello.conf"));
        QVERIFY(!store.wasDamaged());
        QCOMPARE(store.sentenceFont(), SentenceFont::Andika);
        QVERIFY(store.soundOn());
        QVERIFY(store.fullScreen());
        QVERIFY(!store.lastOptions("2").has_value());
    }

    void writtenThenReadBackByTheNextRun()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("phrasello/phrasello.conf");
        const GameOptions quiz{15, 3, 2, {1, 3, 6}};
        const GameOptions duel{5, 4, 1, {}};
        {
            SettingsStore store(path);
            store.setSentenceFont(SentenceFont::OpenDyslexic);
            store.setSoundOn(false);
            store.setFullScreen(false);
            store.setLastOptions("2", quiz);
            store.setLastOptions("duel4", duel);
            store.setLastOptions("9", quiz);   // no such game: nothing written
            QVERIFY(store.save());
        }
        SettingsStore next(path);
        QCOMPARE(next.sentenceFont(), SentenceFont::OpenDyslexic);
        QVERIFY(!next.soundOn());
        QVERIFY(!next.fullScreen());
        QCOMPARE(next.lastOptions("2"), std::optional<GameOptions>(quiz));
        QCOMPARE(next.lastOptions("duel4"), std::optional<GameOptions>(duel));
        QVERIFY(!next.lastOptions("9").has_value());
        QVERIFY(!next.lastOptions("1").has_value());
        QVERIFY(!contentOf(path).contains("game-9"));
    }

    // A hand-edited file: each wrong value reads as its default, the right ones are kept.
    void valuesOutOfRangeReadAsDefaults_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<GameOptions>("expected");
        QTest::newRow("all right") << QByteArray("[game-4]\nquestions=20\ndelay=2\nlevel=2\ncategories=1, 10\n")
                                   << GameOptions{20, 2, 2, {1, 10}};
        QTest::newRow("questions not a choice") << QByteArray("[game-4]\nquestions=7\nlevel=2\n")
                                                << GameOptions{10, 1, 2, {}};
        QTest::newRow("words for numbers") << QByteArray("[game-4]\nquestions=vingt\ndelay=abc\nlevel=2.5\n")
                                           << GameOptions{10, 1, 1, {}};
        QTest::newRow("delay and level out of range") << QByteArray("[game-4]\ndelay=0\nlevel=3\n")
                                                      << GameOptions{10, 1, 1, {}};
        QTest::newRow("categories: repeats, zero, words, too high")
            << QByteArray("[game-4]\ncategories=2, 2, 0, x, 99, -1, 5\n") << GameOptions{10, 1, 1, {2, 5}};
        QTest::newRow("a single category") << QByteArray("[game-4]\ncategories=3\n") << GameOptions{10, 1, 1, {3}};
    }
    void valuesOutOfRangeReadAsDefaults()
    {
        QFETCH(QByteArray, file);
        QFETCH(GameOptions, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("phrasello.conf");
        QVERIFY(writeRaw(path, file + "[General]\nsound=peut-etre\nfullScreen=0\nsentenceFont=comic\n"));
        SettingsStore store(path);
        QVERIFY(!store.wasDamaged());
        QCOMPARE(store.lastOptions("4"), std::optional<GameOptions>(expected));
        QVERIFY(store.soundOn());
        QVERIFY(store.fullScreen());
        QCOMPARE(store.sentenceFont(), SentenceFont::Andika);
    }

    // A file that is no settings file: set aside whole, defaults read, and new settings saved.
    void damagedFileSetAside_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("binary, with NUL bytes") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR[General]\nsound=false", 30);
        QTest::newRow("not UTF-8") << QByteArray("[General]\nsound=false\n\xff\xfe\xfa garbage\n");
    }
    void damagedFileSetAside()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir dir;
        const QString path = dir.filePath("phrasello.conf");
        QVERIFY(writeRaw(path, file));
        {
            SettingsStore store(path);
            QVERIFY(store.wasDamaged());
            QVERIFY(store.damageMessage().contains(store.damagedCopy()));
            QVERIFY(store.damageMessage().startsWith("Le fichier des réglages était abîmé"));
            QCOMPARE(contentOf(store.damagedCopy()), file);
            QVERIFY(store.soundOn());
            QVERIFY(!store.lastOptions("1").has_value());
            store.setSoundOn(false);
            QVERIFY(store.save());
        }
        SettingsStore next(path);
        QVERIFY(!next.wasDamaged());
        QVERIFY(!next.soundOn());
    }

    // A folder where the file should be: nothing is read, nothing crashes, saving says it failed.
    void unwritablePlace()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("phrasello.conf");
        QVERIFY(QDir().mkpath(path));
        SettingsStore store(path);
        store.setSoundOn(false);
        QVERIFY(!store.save());
        QVERIFY(QFileInfo(path).isDir());
    }
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_settingsstore.moc"
