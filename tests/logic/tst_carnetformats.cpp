// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The carnet's plain rules: the teacher's code hash, CSV fields, month buckets and success.
#include <QtTest>

#include "carnet/logic/CsvFormat.h"
#include "carnet/logic/Progress.h"
#include "carnet/logic/TeacherCode.h"

// Checks the exact text and bytes the carnet's rules produce, through free functions that share no
// state between tests. A teacher's code is checked for shape, then hashed with a salt and compared
// with the stored hash. Answers become CSV one field at a time, and the whole export is then split
// again to check its layout. Daily counts are folded into months, from which the success rate is
// worked out.
class TestCarnetFormats : public QObject {
    Q_OBJECT
private slots:
    // Published PBKDF2-HMAC-SHA256 vectors: the hash is the standard one, not a home-made variant.
    void pbkdf2MatchesPublishedVectors_data()
    {
        QTest::addColumn<int>("iterations");
        QTest::addColumn<QByteArray>("hex");
        QTest::newRow("1") << 1 << QByteArray("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
        // The second iteration is the first to combine two HMAC rounds, so this row catches a
        // chaining mistake that a single iteration cannot show.
        QTest::newRow("2") << 2 << QByteArray("ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
        QTest::newRow("4096") << 4096 << QByteArray("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
    }
    void pbkdf2MatchesPublishedVectors()
    {
        QFETCH(int, iterations);
        QFETCH(QByteArray, hex);
        QCOMPARE(pbkdf2Sha256("password", "salt", iterations).toHex(), hex);
    }

    void teacherCodeMatchesOnlyItself()
    {
        // The salt is random and not kept by the test, so the stored value must itself carry what
        // teacherCodeMatches needs to repeat the hash.
        const CodeHash stored = hashTeacherCode(QStringLiteral("2741"), randomSalt(), 1000);
        QVERIFY(teacherCodeMatches(QStringLiteral("2741"), stored));
        QVERIFY(!teacherCodeMatches(QStringLiteral("2740"), stored));
        QVERIFY(!teacherCodeMatches(QString(), stored));
        // Same code, another salt: another hash, so a stolen hash says nothing of another carnet's.
        QVERIFY(hashTeacherCode(QStringLiteral("2741"), randomSalt(), 1000).hash != stored.hash);
    }

    void teacherCodeIsFourDigits_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("valid");
        // Leading zeros count: a code is text, and reading it as a number would shorten this one
        // to 42.
        QTest::newRow("four digits") << "0042" << true;
        QTest::newRow("three") << "123" << false;
        QTest::newRow("five") << "12345" << false;
        QTest::newRow("letter") << "12a4" << false;
        // Unicode classes these as digits too, so a check built on QChar::isDigit would let them
        // through; just 0 to 9 are accepted.
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("١٢٣٤") << false;
        QTest::newRow("space") << "12 4" << false;
    }
    void teacherCodeIsFourDigits()
    {
        QFETCH(QString, code);
        QFETCH(bool, valid);
        QCOMPARE(isValidTeacherCode(code), valid);
    }

    void csvFieldQuotesOnlyWhatNeedsIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        // The separator is the semicolon, so a comma needs no quotes.
        QTest::newRow("plain, with a comma") << "Le chat, noir" << "Le chat, noir";
        QTest::newRow("separator") << "COD; COI" << "\"COD; COI\"";
        QTest::newRow("quotes doubled") << "« Il a dit \"oui\" »" << "\"« Il a dit \"\"oui\"\" »\"";
        QTest::newRow("line break") << "un\ndeux" << "\"un\ndeux\"";
        // A spreadsheet may run a cell that starts with = or - as a formula; the apostrophe put in
        // front makes it plain text.
        QTest::newRow("formula disarmed") << "=SOMME(A1)" << "'=SOMME(A1)";
        QTest::newRow("minus disarmed") << "-1" << "'-1";
        QTest::newRow("leading space kept") << " Il" << "\" Il\"";
        QTest::newRow("empty") << "" << "";
    }
    void csvFieldQuotesOnlyWhatNeedsIt()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(csvField(text), field);
    }

    void csvHasMarkHeaderAndOneRowPerAnswer()
    {
        AnswerExportRow row;
        row.pupil = QStringLiteral("Zoé");
        row.series.game = 2;
        row.answer.sentence = QStringLiteral("Il mange une pomme ; elle lit.");
        row.answer.points = 0.5;
        row.answer.outcome = Outcome::Partial;
        row.answer.timeTakenMs = 2250;
        const QByteArray csv = answersCsv({row, row});
        QVERIFY(csv.startsWith(csvByteOrderMark()));
        // The first three bytes are the UTF-8 byte order mark. The line break that ends the last
        // row would leave an empty piece, which SkipEmptyParts drops, so the header and two rows
        // make 3.
        const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith(QStringLiteral("Élève;Jeu;Niveau;")));
        QCOMPARE(lines[0].count(QLatin1Char(';')), csvColumns().size() - 1);
        QVERIFY(lines[1].startsWith(QStringLiteral("Zoé;Quiz des fonctions;")));
        QVERIFY(lines[1].contains(QStringLiteral(";\"Il mange une pomme ; elle lit.\";")));
        // The semicolons on both sides pin whole fields: points and seconds take a decimal comma,
        // and 2250 ms is written 2,25.
        QVERIFY(lines[1].contains(QStringLiteral(";en partie juste;0,5;2,25;non;")));
    }

    void daysFoldIntoCalendarMonths()
    {
        // 2026-01-31 and 2026-02-01 are neighbours but not in the same month.
        const qint64 jan31 = QDate(1970, 1, 1).daysTo(QDate(2026, 1, 31));
        // Each entry gives kind, category, day, questions asked and points. The third falls on 1
        // January and joins the first: 4 + 1 asked, 3 + 1 points. The last has the same name but
        // another kind, so it stays a separate row, sorted after the Function ones.
        const QList<CategoryMonth> months = byMonth({
            {CategoryKind::Function, QStringLiteral("COD"), jan31, 4, 3},
            {CategoryKind::Function, QStringLiteral("COD"), jan31 + 1, 2, 0.5},
            {CategoryKind::Function, QStringLiteral("COD"), jan31 - 30, 1, 1},
            {CategoryKind::WordClass, QStringLiteral("COD"), jan31, 5, 5},
        });
        QCOMPARE(months.size(), 3);
        QCOMPARE(months[0].month, QDate(2026, 1, 1));
        QCOMPARE(months[0].asked, 5);
        QCOMPARE(months[0].points, 4.0);
        QCOMPARE(months[1].month, QDate(2026, 2, 1));
        QCOMPARE(successPercent(months[1].points, months[1].asked), 25);
        QCOMPARE(months[2].kind, CategoryKind::WordClass);
        // With nothing asked the rate is 0, not a division by zero.
        QCOMPARE(successPercent(0, 0), 0);
    }
};

QTEST_APPLESS_MAIN(TestCarnetFormats)
#include "tst_carnetformats.moc"
