// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a data file from a folder anyone may have written in: only regular files inside the
// allowed folders, of a bounded size, and never waiting for ever.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <future>
#include <thread>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "platform/logic/DataFileRead.h"

namespace {
// Parent folders are made first, so a caller can name a file in a folder that does not exist yet,
// as outside/1/niv1.xml below. Truncate replaces what the file held before.
void write(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
}

// The link is symbolic and its target is not looked at, so a link to nothing or to itself can be
// made. It gives false when something already stands at the name, so a folder must be removed
// before a link takes its place.
bool link(const QString& target, const QString& at)
{
    QDir().mkpath(QFileInfo(at).path());
    return QFile::link(target, at);
}

// A folder "data" with one sound bank, a file outside it and another allowed folder "user".
struct Folders {
    // Must stay the first member: the three paths below are initialised from it, in the order of
    // declaration. Its destructor removes the whole tree at the end of the test.
    QTemporaryDir tmp;
    QString data = tmp.filePath(QStringLiteral("data"));
    QString user = tmp.filePath(QStringLiteral("user"));
    // Left out of roots(), so whatever is reached through it has to be refused.
    QString outside = tmp.filePath(QStringLiteral("outside"));
    // Each file has its own content, so the bytes a read gives back tell which folder they came
    // from.
    Folders()
    {
        write(data + QStringLiteral("/1/niv1.xml"), "<phrases/>");
        write(user + QStringLiteral("/1/niv1.xml"), "<phrases>mine</phrases>");
        write(outside + QStringLiteral("/secret.xml"), "<secret/>");
    }
    // The order counts: user comes before data, so index 0 in the folderHolding test means the
    // user's folder.
    QStringList roots() const { return {user, data}; }
};
}

// The tests that touch the disk each build their own Folders, so pipes, links and changed rights
// never pass from one to the next. Most go through readDataFile, which gives the bytes or a fault,
// then through describeFileFault for the French text shown for it. The last three need no file:
// they cover the time limit put around a read.
class TestDataFileRead : public QObject {
    Q_OBJECT
private slots:
    // What is put at data/2/1.xml, and what reading it gives.
    void eachKindOfFileGetsItsAnswer_data()
    {
        QTest::addColumn<QString>("kind");
        // The fault travels as an int; the test casts read.fault the same way before comparing.
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("said");
        QTest::newRow("a bank") << "bank" << int(FileFault::None) << "";
        QTest::newRow("nothing") << "nothing" << int(FileFault::Missing) << "fichier introuvable";
        QTest::newRow("a named pipe") << "fifo" << int(FileFault::Special) << "tube nommé (FIFO)";
        QTest::newRow("a directory") << "directory" << int(FileFault::Directory) << "c'est un dossier";
        QTest::newRow("a link to a device") << "link to /dev/zero" << int(FileFault::Outside) << "vers /dev/zero";
        QTest::newRow("a link out of the folders") << "link outside" << int(FileFault::Outside) << "hors des dossiers";
        // The last part of the path is an ordinary file here; the link is the folder above it. So
        // every part of the path has to be checked, not just its end.
        QTest::newRow("a game folder linked out") << "folder linked outside" << int(FileFault::Outside)
                                                 << "hors des dossiers";
        // The link leaves data but lands in user, and a target inside any of the allowed folders
        // is accepted.
        QTest::newRow("a link into another allowed folder") << "link to user" << int(FileFault::None) << "";
        QTest::newRow("a link to nothing") << "dangling link" << int(FileFault::BrokenLink) << "aucun fichier";
        QTest::newRow("a link to itself") << "link loop" << int(FileFault::BrokenLink) << "aucun fichier";
        QTest::newRow("far too large") << "huge" << int(FileFault::TooLarge) << "plus que les 4,0 Mo permis";
        QTest::newRow("just under the limit") << "largest" << int(FileFault::None) << "";
        // One byte over 4,0 Mo is announced as 4,1: the size is rounded up to the next tenth.
        // Rounding to the nearest would tell the user that 4,0 Mo is more than the 4,0 Mo allowed.
        QTest::newRow("just over the limit") << "one byte too many" << int(FileFault::TooLarge)
                                             << "pèse 4,1 Mo, plus que les 4,0 Mo permis";
    }
    void eachKindOfFileGetsItsAnswer()
    {
        QFETCH(QString, kind);
        QFETCH(int, fault);
        QFETCH(QString, said);
        Folders f;
        const QString at = f.data + QStringLiteral("/2/1.xml");
        // mkfifo and QFile do not create parent folders. The row "nothing" matches no branch
        // below, so it meets an existing folder without the file.
        QDir().mkpath(f.data + QStringLiteral("/2"));
        if (kind == QLatin1String("bank")) {
            write(at, "<contenu/>");
        } else if (kind == QLatin1String("fifo")) {
            // Nothing ever opens the pipe for writing, so a plain blocking open would wait here
            // without end. The row can finish only if the pipe is refused without such an open.
            QCOMPARE(::mkfifo(QFile::encodeName(at).constData(), 0644), 0);
        } else if (kind == QLatin1String("directory")) {
            QVERIFY(QDir().mkpath(at));
        } else if (kind == QLatin1String("link to /dev/zero")) {
            QVERIFY(link(QStringLiteral("/dev/zero"), at));
        } else if (kind == QLatin1String("link outside")) {
            QVERIFY(link(f.outside + QStringLiteral("/secret.xml"), at));
        } else if (kind == QLatin1String("folder linked outside")) {
            // The folder made above has to go first, as a link cannot be created over an existing
            // name.
            QVERIFY(QDir(f.data + QStringLiteral("/2")).removeRecursively());
            QVERIFY(link(f.outside, f.data + QStringLiteral("/2")));
            // Puts a real file behind the link: data/2/1.xml now leads to outside/1.xml. Without
            // it the answer could be Missing and the row would not show that the way out was
            // refused.
            write(f.outside + QStringLiteral("/1.xml"), "<contenu/>");
        } else if (kind == QLatin1String("link to user")) {
            QVERIFY(link(f.user + QStringLiteral("/1/niv1.xml"), at));
        } else if (kind == QLatin1String("dangling link")) {
            QVERIFY(link(f.data + QStringLiteral("/2/absent.xml"), at));
        } else if (kind == QLatin1String("link loop")) {
            QVERIFY(link(at, at));
        } else if (kind == QLatin1String("huge") || kind == QLatin1String("largest")
                   || kind == QLatin1String("one byte too many")) {
            const qint64 size = kind == QLatin1String("huge") ? 100 * 1024 * 1024
                : kind == QLatin1String("largest")           ? largestDataFile
                                                             : largestDataFile + 1;
            QFile file(at);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Growing the file by resize gives it its length without writing any content; the new
            // part reads as zero bytes, so the row "largest" still has data to return.
            QVERIFY(file.resize(size));
        }
        // Both ways of walking the path must give the same fault, text and data for the same file.
        for (const BeneathWalk walk : {BeneathWalk::Kernel, BeneathWalk::Components}) {
            const FileRead read = readDataFile(at, f.roots(), largestDataFile, walk);
            QCOMPARE(int(read.fault), fault);
            QVERIFY2(describeFileFault(read).contains(said), qPrintable(describeFileFault(read)));
            // A fault comes with no bytes at all, so a caller cannot parse part of a refused file
            // by mistake.
            if (read.fault == FileFault::None)
                QVERIFY(!read.data.isEmpty());
            else
                QVERIFY(read.data.isEmpty());
        }
    }

    // A device node inside the folder is refused unopened; making one takes root.
    void deviceInsideTheFolderIsRefused()
    {
        Folders f;
        const QString at = f.data + QStringLiteral("/1/niv2.xml");
        // Without the privilege to make the node the case cannot be set up, so the test is skipped
        // rather than failed.
        if (::mknod(QFile::encodeName(at).constData(), S_IFCHR | 0644, makedev(1, 5)) != 0)
            QSKIP("making a device node needs root");
        const FileRead read = readDataFile(at, f.roots());
        QCOMPARE(read.fault, FileFault::Special);
        QVERIFY2(describeFileFault(read).contains(QStringLiteral("périphérique")), qPrintable(describeFileFault(read)));
    }

    void fileWithoutReadRightsIsUnreadable()
    {
        Folders f;
        const QString at = f.data + QStringLiteral("/1/niv1.xml");
        QVERIFY(QFile::setPermissions(at, QFileDevice::WriteOwner));
        // Asks the system whether the rights really stop this user. For root they do not, and the
        // fault expected below could not occur.
        if (::access(QFile::encodeName(at).constData(), R_OK) == 0)
            QSKIP("root reads whatever the rights say");
        const FileRead read = readDataFile(at, f.roots());
        QCOMPARE(read.fault, FileFault::Unreadable);
        QVERIFY2(describeFileFault(read).contains(QStringLiteral("droits insuffisants")), qPrintable(describeFileFault(read)));
    }

    void limitCanBeLowered()
    {
        Folders f;
        // The file holds the 10 bytes of <phrases/>, over the limit of 4. The size reported is the
        // file's own, 10, not the limit or a count of bytes read.
        const FileRead read = readDataFile(f.data + QStringLiteral("/1/niv1.xml"), f.roots(), 4);
        QCOMPARE(read.fault, FileFault::TooLarge);
        QCOMPARE(read.size, qint64(10));
    }

    void firstFolderHoldingTheNameServesIt()
    {
        Folders f;
        // The result is an index into the list passed in, not a fixed folder: 0 is user here and
        // data in the next line, where the order is reversed. A name found in neither gives -1.
        QCOMPARE(folderHolding(f.roots(), QStringLiteral("1/niv1.xml")), 0);
        QCOMPARE(folderHolding({f.data, f.user}, QStringLiteral("1/niv1.xml")), 0);
        QCOMPARE(folderHolding(f.roots(), QStringLiteral("1/niv2.xml")), -1);
        // Only user gets a 2/3.xml, and its target does not exist. A search that followed links
        // would find nothing and answer -1.
        QVERIFY(link(f.data + QStringLiteral("/nowhere"), f.user + QStringLiteral("/2/3.xml")));
        // What the user put there counts, even a link to nothing: it is not the shipped file.
        QCOMPARE(folderHolding(f.roots(), QStringLiteral("2/3.xml")), 0);
    }

    // Checking a path and opening it are one act: a game folder swapped for a link to elsewhere
    // while loads run is never read through, by the kernel's walk or by components.
    void folderSwappedForALinkDuringLoadsIsNeverFollowed_data()
    {
        QTest::addColumn<int>("walk");
        QTest::newRow("the kernel's walk") << int(BeneathWalk::Kernel);
        QTest::newRow("one component at a time") << int(BeneathWalk::Components);
    }
    void folderSwappedForALinkDuringLoadsIsNeverFollowed()
    {
        QFETCH(int, walk);
        Folders f;
        // The same relative name as the real bank, so a load that followed the link would find a
        // file and bring "secret" back. Without it such a load would just fail and the test would
        // notice nothing.
        write(f.outside + QStringLiteral("/1/niv1.xml"), "<secret/>");
        const QByteArray folder = QFile::encodeName(f.data + QStringLiteral("/1"));
        const QByteArray aside = QFile::encodeName(f.data + QStringLiteral("/1.aside"));
        const QByteArray elsewhere = QFile::encodeName(f.outside + QStringLiteral("/1"));
        std::atomic<bool> stop = false;
        // One turn moves the real folder aside, puts the link in its place, then removes the link
        // and moves the folder back. The flag is read only between turns, so a normal stop leaves
        // the real folder in place, which the last check needs.
        std::thread swapper([&] {
            while (!stop) {
                if (::rename(folder.constData(), aside.constData()) != 0 || ::symlink(elsewhere.constData(), folder.constData()) != 0)
                    return;
                // Gives the loading thread a chance to run while the link stands; the second yield
                // does the same for the real folder.
                std::this_thread::yield();
                if (::unlink(folder.constData()) != 0 || ::rename(aside.constData(), folder.constData()) != 0)
                    return;
                std::this_thread::yield();
            }
        });
        int loads = 0;
        QByteArray leaked;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        // Ends after 3000 loads or 3 seconds, whichever comes first, so a slow disk cannot stretch
        // the test.
        for (; loads < 3000 && std::chrono::steady_clock::now() < deadline; ++loads) {
            const FileRead bank = readDataFile(f.data + QStringLiteral("/1/niv1.xml"), f.roots(), largestDataFile,
                                               BeneathWalk(walk));
            // The fault is not checked: between the rename and the symlink the name is briefly
            // absent, so a load may rightly fail. What counts is that the outside file's bytes
            // never arrive.
            if (bank.data.contains("secret"))
                leaked = bank.data;
        }
        stop = true;
        // The join has to come before the checks: a failing QVERIFY returns from the test, and
        // destroying a thread that is still joinable ends the program. That is why a leak is only
        // noted inside the loop.
        swapper.join();
        QVERIFY2(leaked.isEmpty(), leaked.constData());
        QVERIFY(loads > 0);
        // Once the swaps stop the folder reads again.
        QCOMPARE(readDataFile(f.data + QStringLiteral("/1/niv1.xml"), f.roots(), largestDataFile, BeneathWalk(walk)).data,
                 QByteArray("<phrases/>"));
    }

    void readOnItsOwnThreadGivesUpOnAReadThatNeverEnds()
    {
        std::promise<void> release;
        // A shared future can be copied into the lambda, so the worker keeps its own hold on it
        // after the caller has given up.
        std::shared_future<void> released = release.get_future().share();
        const std::optional<FileRead> read = readOnItsOwnThread(
            [released] {
                released.wait();
                return FileRead{};
            },
            std::chrono::milliseconds(20));
        // An empty optional means that no answer came within the 20 ms.
        QVERIFY(!read);
        // Lets the worker left waiting run to its end.
        release.set_value();
    }

    void readOnItsOwnThreadBringsTheAnswerBack()
    {
        // The long limit leaves a busy machine time to run the thread, so an empty result here
        // means that the answer was lost on its way back.
        const std::optional<FileRead> read = readOnItsOwnThread(
            [] {
                FileRead r;
                r.data = "<phrases/>";
                return r;
            },
            std::chrono::milliseconds(60000));
        QVERIFY(read);
        QCOMPARE(read->data, QByteArray("<phrases/>"));
    }

    void readGivenUpSaysSo()
    {
        // The limit goes in as 5000 ms and comes out as "5 s" in the text.
        const FileRead late = givenUp(QStringLiteral("1/niv1.xml"), std::chrono::milliseconds(5000));
        QCOMPARE(late.fault, FileFault::TimedOut);
        QCOMPARE(describeFileFault(late), QStringLiteral("le fichier n'a pas pu être lu en 5 s (dossier réseau bloqué ?)"));
    }
};

QTEST_GUILESS_MAIN(TestDataFileRead)
#include "tst_datafileread.moc"
