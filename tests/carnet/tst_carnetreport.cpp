// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The printed reports and the facade the interface uses: pages written, CSV and carnet files made
// from a carnet in memory as the automation mode has it.
#include <QtTest>

#include "CarnetFixtures.h"
#include "carnet/Carnet.h"
#include "carnet/CarnetReport.h"

namespace {
// Counts the page objects in the raw bytes. The `[^s]` leaves out the "/Type /Pages" nodes, which
// group pages and are not pages themselves. Latin-1 turns each byte into one character, so binary
// streams do no harm, and a file that cannot be read gives 0.
int pdfPages(const QString& file)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    const QString text = QString::fromLatin1(fileBytes(file));
    return int(text.count(page));
}

// `pupils` pupils, each with one series of three answers, one a confusion.
void fillClass(SqlCarnetStore& store, int pupils)
{
    for (int i = 0; i < pupils; ++i) {
        // Padded to two digits, as in "Élève 00" and "Élève 07", so that order by name is also
        // order by number up to 99. `reportPages` expects the first profile listed to be "Élève
        // 00".
        const Profile p = pupil(QStringLiteral("Élève %1").arg(i, 2, 10, QLatin1Char('0')));
        store.addProfile(p);
        // Series start one second apart and their answers fall within 30 ms, so the series of two
        // pupils do not overlap in time.
        const SeriesRecord s = seriesOf(p, 2, 1'780'000'000'000 + i * 1000);
        store.addSeries(s);
        store.addAnswer(answerIn(s, 1, QStringLiteral("COD"), QStringLiteral("COI"), Outcome::Wrong, s.startMs + 10));
        store.addAnswer(answerIn(s, 2, QStringLiteral("COI"), QStringLiteral("COI"), Outcome::Right, s.startMs + 20));
        store.addAnswer(answerIn(s, 3, QStringLiteral("CC"), QString(), Outcome::Partial, s.startMs + 30));
    }
}
} // namespace

// The tests of the printed pages read a SqlCarnetStore directly, and the last ones go through
// Carnet. Carnet does its writes behind the caller, so those tests wait for its signals or destroy
// it before they open its file with a store.
class TestCarnetReport : public QObject {
    Q_OBJECT
private slots:
    void reportPages_data()
    {
        QTest::addColumn<int>("pupils");
        QTest::addColumn<bool>("classWide");
        QTest::addColumn<int>("pages");
        QTest::newRow("an empty carnet still prints its three pages") << 0 << true << 3;
        QTest::newRow("one pupil: charts under the figures") << 3 << false << 2;
        QTest::newRow("a class whose table fits one page") << 12 << true << 3;
        QTest::newRow("a class of 40: the table runs onto a second page") << 40 << true << 4;
    }
    void reportPages()
    {
        QFETCH(int, pupils);
        QFETCH(bool, classWide);
        QFETCH(int, pages);
        QTemporaryDir dir;
        SqlCarnetStore store(dir.filePath(QStringLiteral("carnet.sqlite")));
        fillClass(store, pupils);
        // A row that is not class-wide needs at least one pupil, since `value(0)` of an empty list
        // gives a blank profile and the title would not match.
        const Scope scope = classWide ? Scope::classWide() : Scope::pupil(store.profiles().value(0).id);
        const ReportData report = gatherReport(store, scope);
        QCOMPARE(report.title, classWide ? QStringLiteral("Carnet de la classe") : QStringLiteral("Carnet d'Élève 00"));
        const QString file = dir.filePath(QStringLiteral("rapport.pdf"));
        // The page count is checked twice, as the function reports it and as the finished file
        // shows it.
        QCOMPARE(writeReportPdf(report, file), pages);
        QCOMPARE(pdfPages(file), pages);
    }

    // An accented capital counts as a vowel, case makes no difference, and h is treated as a
    // consonant. The name itself is printed as it was typed.
    void titleElidesBeforeAVowel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("consonant") << "Léa" << "Carnet de Léa";
        QTest::newRow("vowel") << "Adam" << "Carnet d'Adam";
        QTest::newRow("accented capital") << "Élodie" << "Carnet d'Élodie";
        QTest::newRow("lower case") << "inès" << "Carnet d'inès";
        QTest::newRow("h") << "Hugo" << "Carnet de Hugo";
    }
    void titleElidesBeforeAVowel()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QCOMPARE(carnetTitle(name), title);
    }

    void reportGathersOnlyThePupilsAnswers()
    {
        QTemporaryDir dir;
        SqlCarnetStore store(dir.filePath(QStringLiteral("carnet.sqlite")));
        fillClass(store, 4);
        const ReportData one = gatherReport(store, Scope::pupil(store.profiles().value(1).id));
        QCOMPARE(one.pupils.size(), 1);
        // Of the pupil's three answers, the wrong and the partial one count as missed.
        QCOMPARE(one.missed.size(), 2);
        QCOMPARE(one.missed[0].missed, 1);
        const ReportData all = gatherReport(store, Scope::classWide());
        QCOMPARE(all.pupils.size(), 4);
        // The four pupils got the same sentence wrong, so their misses add up on one line.
        QCOMPARE(all.missed[0].missed, 4);
        // The cells are COD answered COI and COI answered COI: right answers have a cell too,
        // while CC, left without an answered category, has none.
        QCOMPARE(all.functionConfusions.size(), 2);
    }

    void unwritablePdfSaysSo()
    {
        // Must come before the call that prints the warning. The test also fails if this warning
        // does not appear.
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        QTemporaryDir dir;
        SqlCarnetStore store(dir.filePath(QStringLiteral("carnet.sqlite")));
        QCOMPARE(writeReportPdf(gatherReport(store, Scope::classWide()), dir.filePath(QStringLiteral("absent/r.pdf"))), 0);
    }

    void closingDoesEveryWriteAskedBefore()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("carnet.sqlite"));
        {
            // No signal is awaited in this block. Its end destroys the carnet with 200 answers and
            // the end of the series just asked for, and the store opened afterwards must find them
            // all.
            Carnet carnet;
            carnet.open(file);
            const Profile lea = carnet.createProfile(QStringLiteral("Léa"), 1);
            SeriesRecord s;
            s.profileId = lea.id;
            s.id = carnet.beginSeries(s);
            for (int i = 0; i < 200; ++i)
                carnet.recordAnswer(answerIn(s, i, QStringLiteral("COD"), QString(), Outcome::Wrong, 1000 + i));
            carnet.endSeries(s.id, SeriesEnd::Quit, 0);
        }
        SqlCarnetStore store(file);
        const QList<SeriesRecord> series = store.series(Scope::classWide());
        QCOMPARE(series.size(), 1);
        QCOMPARE(series[0].questionsAsked, 200);
        QCOMPARE(series[0].end, SeriesEnd::Quit);
    }

    void facadeInMemoryKeepsASeriesAndExportsIt()
    {
        QTemporaryDir dir;
        Carnet carnet;
        QSignalSpy opened(&carnet, &Carnet::opened);
        QSignalSpy kept(&carnet, &Carnet::answerKept);
        carnet.open(QString());
        QVERIFY(opened.wait(5000));
        QVERIFY(carnet.isKeeping());
        const Profile lea = carnet.createProfile(QStringLiteral("  Léa "), 4);
        QCOMPARE(lea.firstName, QStringLiteral("Léa"));
        qint64 at = 1'780'000'000'000;
        // The same game twice, each time with COD and COI taken for each other. Each confusion is
        // therefore seen twice, which gives the "souvent" line below and four answers in all.
        for (int game : {2, 2}) {
            SeriesRecord s;
            s.profileId = lea.id;
            s.game = game;
            const QString id = carnet.beginSeries(s);
            s.id = id;
            // `at` moves on by a second with each answer, so the four have distinct times in the
            // order they were given.
            carnet.recordAnswer(answerIn(s, 1, QStringLiteral("COD"), QStringLiteral("COI"), Outcome::Wrong, at += 1000));
            carnet.recordAnswer(answerIn(s, 2, QStringLiteral("COI"), QStringLiteral("COD"), Outcome::Wrong, at += 1000));
            carnet.endSeries(id, SeriesEnd::Finished, 0);
        }
        QCOMPARE(carnet.reworkLine(lea.id),
                 QStringLiteral("À retravailler : le COD, le COI. Tu confonds souvent le COD et le COI."));
        QCOMPARE(kept.size(), 4);
        QCOMPARE(carnet.profiles().size(), 1);
        QCOMPARE(carnet.pupilSummaries().value(0).seriesFinished, 2);

        const QString csv = dir.filePath(QStringLiteral("carnet.csv"));
        QVERIFY(carnet.exportCsv(Scope::pupil(lea.id), csv));
        const QByteArray bytes = fileBytes(csv);
        QVERIFY(bytes.startsWith(csvByteOrderMark()));
        // One header line and four answers, each ended by CR LF.
        QCOMPARE(bytes.count("\r\n"), 5);
        QCOMPARE(bytes.count("Léa;Quiz des fonctions;"), 4);

        // The tablet's carnet goes to the teacher's, once however often it is imported.
        const QString exported = dir.filePath(QStringLiteral("tablette.carnet"));
        QVERIFY(carnet.exportCarnet(exported));
        Carnet teacher;
        QSignalSpy teacherOpened(&teacher, &Carnet::opened);
        teacher.open(dir.filePath(QStringLiteral("enseignant.sqlite")));
        QVERIFY(teacherOpened.wait(5000));
        // The second import of the same file finds its four answers already there and adds none.
        QCOMPARE(teacher.importCarnet(exported).answersAdded, 4);
        QCOMPARE(teacher.importCarnet(exported).answersAdded, 0);
        QCOMPARE(teacher.confusions(Scope::classWide(), CategoryKind::Function).size(), 2);
        QVERIFY(teacher.setTeacherCode(QStringLiteral("1789")));
        QVERIFY(teacher.teacherCodeIsSet());
        QVERIFY(teacher.checkTeacherCode(QStringLiteral("1789")));
        // Changing the code takes the current one, which stops working at once.
        QVERIFY(teacher.changeTeacherCode(QStringLiteral("1789"), QStringLiteral("2024")));
        QVERIFY(!teacher.checkTeacherCode(QStringLiteral("1789")));
        // The code is kept in a file of its own, named after the carnet with a suffix.
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("enseignant.sqlite.code-enseignant"))));
    }
};

// Unlike the other two tests, this one paints PDF pages, and text painting needs a GUI application
// object.
QTEST_MAIN(TestCarnetReport)
#include "tst_carnetreport.moc"
