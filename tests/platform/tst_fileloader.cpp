// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The disk file loader: reads off the interface's thread, answers later and one at a time,
// serves a name from the first folder holding it, and gives up on what cannot be read.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <future>
#include <optional>
#include <thread>
#include <sys/stat.h>

#include "platform/FileLoader.h"

namespace {
// Writes small files into temporary folders, asks a DiskFileLoader for them and checks what comes
// back, in what order and on which thread. The write helper creates the folders a path needs and
// replaces old content; loadInto stores the outcome of a load in an Answer. Answers come later, so
// a test has to turn the event loop with QTRY_VERIFY or call finishPending before it looks at
// them.
void write(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// What one load answered.
struct Answer {
    // Optional, so that an empty file that was read can be told from a load that has not answered
    // yet.
    std::optional<QByteArray> content;
    std::optional<QString> error;
    bool ended() const { return content || error; }
};

// Both callbacks write through a reference, so the Answer must live until the load has ended.
void loadInto(FileLoader& loader, const QString& path, Answer& answer)
{
    loader.load(path, [&answer](const QByteArray& c) { answer.content = c; },
                [&answer](const QString& e) { answer.error = e; });
}
}

class TestFileLoader : public QObject {
    Q_OBJECT
private slots:
    void userFolderTakesThePlaceOfTheShippedOne()
    {
        QTemporaryDir tmp;
        write(tmp.filePath("shipped/1/niv1.xml"), "shipped level 1");
        write(tmp.filePath("shipped/1/niv2.xml"), "shipped level 2");
        write(tmp.filePath("user/1/niv1.xml"), "the teacher's level 1");
        // The order of the folders is their priority: the user's comes first, so its niv1 hides
        // the shipped one, while niv2, absent there, is found in the second.
        DiskFileLoader loader({tmp.filePath("user"), tmp.filePath("shipped")});
        Answer replaced, kept;
        loadInto(loader, "/1/niv1.xml", replaced);
        loadInto(loader, "/1/niv2.xml", kept);
        QVERIFY(!replaced.ended() && !kept.ended());   // never before the caller has returned
        // Turns the event loop until both have ended or the time runs out; a plain check would
        // never let the answers in.
        QTRY_VERIFY(replaced.ended() && kept.ended());
        QCOMPARE(replaced.content, std::optional<QByteArray>("the teacher's level 1"));
        QCOMPARE(kept.content, std::optional<QByteArray>("shipped level 2"));
    }

    // Each arrives as a failure, on the event loop, however it would have blocked a plain read.
    void filesThatAreNoBanksFailWithTheirReason_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        // The reasons are fragments to be found within the message, not whole messages.
        QTest::newRow("a named pipe") << "fifo" << "tube nommé";
        QTest::newRow("a link to a device") << "device link" << "hors des dossiers de données (vers /dev/zero)";
        QTest::newRow("a directory") << "directory" << "c'est un dossier";
        QTest::newRow("a user's link out of the folders") << "outside link" << "hors des dossiers de données";
    }
    void filesThatAreNoBanksFailWithTheirReason()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir tmp;
        // A readable file of the same name waits in the second folder, so the test also shows that
        // an unusable file in the first one is reported and not silently passed over.
        write(tmp.filePath("shipped/1/niv1.xml"), "<phrases/>");
        // The content is the same as the shipped file's, so only its place outside both folders
        // can be the reason for the failure.
        write(tmp.filePath("elsewhere/niv1.xml"), "<phrases/>");
        QDir().mkpath(tmp.filePath("user/1"));
        const QString at = tmp.filePath("user/1/niv1.xml");
        // Opening a pipe nobody writes to blocks a plain read, and /dev/zero never reaches an end,
        // so both have to be recognised before reading.
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(at).constData(), 0644), 0);
        else if (kind == QLatin1String("device link"))
            QVERIFY(QFile::link("/dev/zero", at));
        else if (kind == QLatin1String("directory"))
            QVERIFY(QDir().mkpath(at));
        else
            QVERIFY(QFile::link(tmp.filePath("elsewhere/niv1.xml"), at));
        DiskFileLoader loader({tmp.filePath("user"), tmp.filePath("shipped")});
        Answer answer;
        loadInto(loader, "/1/niv1.xml", answer);
        QTRY_VERIFY(answer.ended());
        QVERIFY(!answer.content);
        // The message can be dereferenced here: the load has ended and brought no content, so an
        // error is set.
        QVERIFY2(answer.error->contains(reason), qPrintable(*answer.error));
        QVERIFY2(answer.error->contains("/1/niv1.xml"), qPrintable(*answer.error));
    }

    void readThatNeverEndsIsGivenUp()
    {
        QTemporaryDir tmp;
        write(tmp.filePath("data/1/niv1.xml"), "<phrases/>");
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        // The third argument stands in for the real read and blocks until the promise is kept, far
        // beyond the bound of 30 ms.
        DiskFileLoader loader({tmp.filePath("data")}, std::chrono::milliseconds(30),
                              [released](const QString&, const QStringList&) {
                                  released.wait();
                                  return FileRead{};
                              });
        Answer answer;
        loadInto(loader, "/1/niv1.xml", answer);
        // Returns although the read is still blocked, since the bound ends the wait.
        loader.finishPending();
        QVERIFY(answer.error);
        QVERIFY2(answer.error->contains("n'a pas pu être lu"), qPrintable(*answer.error));
        // Lets the blocked read go, but only after the checks: released sooner, it could have
        // ended by itself and proved nothing about the bound.
        release.set_value();
    }

    // A bank is checked where it was read, not on the interface's thread; the bound is the
    // read's alone, so a long check of a large bank is waited for; a failed read is never prepared.
    void preparesOffTheInterfacesThreadBeyondTheReadsBound()
    {
        QTemporaryDir tmp;
        write(tmp.filePath("data/1/niv1.xml"), "bytes");
        DiskFileLoader loader({tmp.filePath("data")}, std::chrono::milliseconds(30));
        struct Prepared {
            QString text;
            std::thread::id on;
        };
        std::optional<Prepared> arrived;
        // The first function turns the bytes into a Prepared on the loader's side, and the second
        // receives it. The 150 ms pause is five times the read's bound, so counting it in would
        // turn this load into a failure.
        loader.loadAs<Prepared>("/1/niv1.xml",
            [](const QByteArray& data) {
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
                return Prepared{QString::fromUtf8(data).toUpper(), std::this_thread::get_id()};
            },
            [&arrived](const Prepared& p) { arrived = p; }, [](const QString& e) { QFAIL(qPrintable(e)); });
        bool preparedMissing = false;
        Answer missing;
        // No such file exists, so the load must go straight to the error callback and leave the
        // flag untouched.
        loader.loadAs<int>("/1/niv9.xml", [&preparedMissing](const QByteArray&) { preparedMissing = true; return 0; },
                           [](const int&) {}, [&missing](const QString& e) { missing.error = e; });
        loader.finishPending();
        QVERIFY(arrived);
        QCOMPARE(arrived->text, QStringLiteral("BYTES"));
        // The id was taken inside the preparing function, so it names the thread that did the
        // work, not the one that received the result.
        QVERIFY(arrived->on != std::this_thread::get_id());
        QVERIFY(missing.error && missing.error->startsWith("not found"));
        QVERIFY(!preparedMissing);
    }

    // The automation mode's clock stands still: everything asked is answered when this returns,
    // answers issuing loads of their own included.
    void finishPendingAnswersEverythingAsked()
    {
        QTemporaryDir tmp;
        write(tmp.filePath("data/1/niv1.xml"), "one");
        write(tmp.filePath("data/1/niv2.xml"), "two");
        DiskFileLoader loader({tmp.filePath("data")});
        QStringList arrived;
        loader.load("/1/niv1.xml",
                    [&](const QByteArray& c) {
                        arrived << QString::fromUtf8(c);
                        // Asked from within an answer, while finishPending is already at work and
                        // after niv9 was queued.
                        loader.load("/1/niv2.xml", [&](const QByteArray& d) { arrived << QString::fromUtf8(d); }, {});
                    },
                    {});
        Answer missing;
        loadInto(loader, "/1/niv9.xml", missing);
        // One pass over the loads known at the start would miss niv2, so it has to go on until
        // nothing is left.
        loader.finishPending();
        QCOMPARE(arrived, (QStringList{"one", "two"}));
        QVERIFY(missing.error && missing.error->startsWith("not found"));
    }
};

// Gives the tests an event loop, which the answers need, without requiring a display.
QTEST_GUILESS_MAIN(TestFileLoader)
#include "tst_fileloader.moc"
