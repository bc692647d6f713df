// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a bank: the new file whole or the old one whole, the previous version kept beside it.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <unistd.h>

#include "editor/logic/AtomicSave.h"

namespace {

const char* childFlag = "--write-then-wait";

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(absent)");
}

void write(const QString& path, const QByteArray& data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
}

// The child writes a large new bank and stops before the rename, telling the parent it got there.
int writeThenWait(const QString& path)
{
    const QByteArray big(4 << 20, 'x');
    saveAtomically(path, big, [] {
        std::fputs("written\n", stdout);
        std::fflush(stdout);
        for (;;)
            ::pause();
    });
    return 0;
}

}

class TestEditorSave : public QObject {
    Q_OBJECT
private slots:
    void saveReplacesTheFileAndKeepsThePreviousOne()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("deep/er/2/1.xml");
        QVERIFY(saveAtomically(path, "première").ok);
        QCOMPARE(contentOf(path), QByteArray("première"));
        QVERIFY(!QFile::exists(backupPathOf(path)));
        QVERIFY(saveAtomically(path, "seconde").ok);
        QCOMPARE(contentOf(path), QByteArray("seconde"));
        QCOMPARE(contentOf(backupPathOf(path)), QByteArray("première"));
        QVERIFY(saveAtomically(path, "troisième").ok);
        QCOMPARE(contentOf(backupPathOf(path)), QByteArray("seconde"));
        // Nothing is left behind in the folder but the bank and its backup.
        QCOMPARE(QDir(dir.filePath("deep/er/2")).entryList(QDir::Files | QDir::Hidden), (QStringList{"1.xml", "1.xml.bak"}));
    }

    void aFolderThatCannotBeWrittenIsSaidInFrench()
    {
        QTemporaryDir dir;
        write(dir.filePath("plain"), "a file, not a folder");
        const SaveResult result = saveAtomically(dir.filePath("plain/1.xml"), "x");
        QVERIFY(!result.ok);
        QVERIFY2(result.error.startsWith(QStringLiteral("Impossible de créer le dossier")), qPrintable(result.error));
    }

    void aSaveKilledBeforeTheRenameLeavesTheOldFileWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("1.xml");
        const QByteArray old = "<phrases>\n  <phrase>Il +dort+.</phrase>\n</phrases>\n";
        write(path, old);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(childFlag), path});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForReadyRead(20000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("written"));
        // The temporary file is whole on the disk, beside the bank, when the process dies.
        const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(before.size(), 2);
        child.kill();
        QVERIFY(child.waitForFinished());
        QCOMPARE(contentOf(path), old);
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], childFlag) == 0)
        return writeThenWait(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TestEditorSave test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_editorsave.moc"
