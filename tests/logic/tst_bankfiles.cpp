// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The bank checker's reading of a folder: banks checked as the folder holds them, the user's
// banks in place of the shipped ones, and a report that stays readable however bad a bank is.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "sentence/logic/BankChecker.h"

namespace {
// The tests build bank files in a temporary folder, run the bank checker over it, then compare the
// returned status and the French report with the expected ones. write() puts a file in place,
// verbBank() makes a bank with nothing to report, and check() gathers the report in a string. The
// status is 1 as soon as there is an error, and 0 when there is nothing to say or only warnings.
// Wording is matched literally, so a change of text in the checker has to be made here too. No
// state is shared: each test has its own folders and report.
void write(const QString& path, const QByteArray& content)
{
    // Banks sit in numbered subfolders such as "1/", which a fresh temporary folder lacks, and
    // opening a file for writing does not create them.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // By default a failed QVERIFY returns from this helper only: the failure is recorded, but the
    // calling test runs on without the file.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// A sound verb bank of twenty sentences, each told apart by its number.
QByteArray verbBank(const QString& subject)
{
    QByteArray xml = "<phrases>\n";
    // For k = 3 the entry reads "Le chat numéro n3 r3 s3 +dort+.": arg(k) fills all three %2 at
    // once. Several words carry the number, which keeps the twenty sentences apart when the
    // checker compares them.
    for (int k = 1; k <= 20; ++k)
        xml += QStringLiteral("<phrase>%1 numéro n%2 r%2 s%2 +dort+.</phrase>\n").arg(subject).arg(k).toUtf8();
    return xml + "</phrases>\n";
}

int check(const QString& dir, QString& report, const QString& userDir = {})
{
    // The stream is gone when the function returns, so the caller reads a finished report. Callers
    // must call check() before they look at the string.
    QTextStream out(&report);
    return runBankCheck(dir, out, userDir);
}
}

class TestBankFiles : public QObject {
    Q_OBJECT
private slots:
    void folderWithSomeBanksIsCheckedAsItStands()
    {
        QTemporaryDir dir;
        write(dir.filePath("1/niv1.xml"), verbBank("Le chat"));
        QString report;
        // Missing banks are a warning, not an error, so the status stays 0.
        QCOMPARE(check(dir.path(), report), 0);
        QVERIFY2(report.contains("1/niv1.xml : 20 phrases, rien à signaler."), qPrintable(report));
        QVERIFY2(report.contains("ATTENTION : 29 fichiers absents : 1/niv2.xml, 2/1.xml,"), qPrintable(report));
        // count() looks for the substring, so "absents" in the note is one of the two matches.
        QCOMPARE(report.count("absent"), 2);   // one note, which names the rule once
        QVERIFY2(!report.contains("ERREUR"), qPrintable(report));
        QVERIFY2(report.contains("Bilan : 1 fichier lu sur 30, 20 phrases, 0 erreur, 1 avertissement."), qPrintable(report));
    }

    // The about box's file is checked beside the banks when it is there.
    void catalogueIsCheckedWhenThere_data()
    {
        // Rows must wrap this column in QByteArray: Qt Test stores a bare literal as a QString,
        // which fits the "said" column but not this one.
        QTest::addColumn<QByteArray>("catalogue");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        QTest::newRow("sound") << QByteArray("<apropos><liens site='https://exemple.fr/'/></apropos>") << 0
                               << "apropos.xml : rien à signaler.";
        // "<apropos>" is 9 characters and "<liens>" 7, so the text ends at column 16, the place
        // the report gives. Broken XML is an error, hence status 1.
        QTest::newRow("broken") << QByteArray("<apropos><liens>") << 1
                                << "apropos.xml :\n  ERREUR : le fichier n'est pas du XML correct à la ligne 1, colonne 16 : le "
                                   "fichier s'arrête avant que toutes ses balises soient fermées : la fenêtre « À propos » et "
                                   "le catalogue n'afficheront aucun lien.";
        // The address is 13 + 100000 characters long. The expected text stops before the count,
        // and the status stays 0 because a link that cannot be used is only a warning.
        QTest::newRow("a link too long") << "<apropos><application titre='A' page='https://a.fr/" + QByteArray(100000, 'a')
                                                + "'>x</application></apropos>"
                                         << 0 << "ATTENTION : la page de l'application de la ligne 1 compte";
        QTest::newRow("not a link") << QByteArray("<apropos><liens x='javascript:alert(1)'/></apropos>") << 0
                                    << "ATTENTION : le lien x de <liens> n'est pas l'adresse d'une page web";
    }
    void catalogueIsCheckedWhenThere()
    {
        QFETCH(QByteArray, catalogue);
        QFETCH(int, status);
        QFETCH(QString, said);
        QTemporaryDir dir;
        write(dir.filePath("1/niv1.xml"), verbBank("Le chat"));
        write(dir.filePath("apropos.xml"), catalogue);
        QString report;
        QCOMPARE(check(dir.path(), report), status);
        QVERIFY2(report.contains(said), qPrintable(report));
    }

    void catalogueThatIsNoFileIsAnError()
    {
        QTemporaryDir dir;
        write(dir.filePath("1/niv1.xml"), verbBank("Le chat"));
        // mkpath() makes a folder that bears the file's name, so the path exists but cannot be
        // read as a file.
        QVERIFY(QDir().mkpath(dir.filePath("apropos.xml")));
        QString report;
        QCOMPARE(check(dir.path(), report), 1);
        QVERIFY2(report.contains("ERREUR : c'est un dossier, pas un fichier : la fenêtre « À propos »"), qPrintable(report));
    }

    void folderWithoutAnyBankFails()
    {
        QTemporaryDir dir;
        QString report;
        // One missing bank is a warning, but a folder with none at all has nothing to check and
        // must fail.
        QCOMPARE(check(dir.path(), report), 1);
        QVERIFY2(report.contains("ERREUR : ce dossier ne contient aucune banque"), qPrintable(report));
    }

    void userBankIsCheckedInPlaceOfTheShippedOne()
    {
        QTemporaryDir shipped, user;
        write(shipped.filePath("1/niv1.xml"), verbBank("Le chat"));
        write(shipped.filePath("1/niv2.xml"), verbBank("Le chien"));
        // Two marked verbs in one sentence are wrong at level 1. The shipped file of the same name
        // is sound, so the status 1 below can only come from this one.
        write(user.filePath("1/niv1.xml"), "<phrases><phrase>Le loup +hurle+ et +court+.</phrase></phrases>");
        QString report;
        QCOMPARE(check(shipped.path(), report, user.path()), 1);
        QVERIFY2(report.contains(QStringLiteral("Banques personnelles du dossier %1 : chacune remplace celle du même nom.")
                                     .arg(QDir::toNativeSeparators(user.path()))),
                 qPrintable(report));
        // The user's level 1 (two verbs, an error at level 1) is checked, not the shipped one.
        QVERIFY2(report.contains("1/niv1.xml, dossier personnel : 1 phrase, dont 1 laissée de côté par les jeux\n"), qPrintable(report));
        QVERIFY2(report.contains("Le loup +hurle+ et +court+."), qPrintable(report));
        // The user's folder has no second level, so the shipped file still stands there:
        // replacement goes file by file, not folder by folder.
        QVERIFY2(report.contains("1/niv2.xml : 20 phrases, rien à signaler."), qPrintable(report));
        QVERIFY2(!report.contains("Le chat numéro"), qPrintable(report));
    }

    void absentUserFolderIsSaidAndChangesNothing()
    {
        QTemporaryDir shipped;
        write(shipped.filePath("1/niv1.xml"), verbBank("Le chat"));
        // This path is never created. The checker must say so and go on with the shipped banks,
        // with status 0.
        const QString absent = shipped.filePath("nobody/phrasello/dataPhrasello");
        QString report;
        QCOMPARE(check(shipped.path(), report, absent), 0);
        QVERIFY2(report.contains(QStringLiteral("Pas de banques personnelles (le dossier %1 n'existe pas).").arg(absent)),
                 qPrintable(report));
        QVERIFY2(report.contains("1/niv1.xml : 20 phrases"), qPrintable(report));
    }

    // A bank of thousands of faulty entries: the first ones shown, the rest counted, the
    // summary whole.
    void reportShowsAFewProblemsPerFileAndCountsTheRest()
    {
        QTemporaryDir dir;
        const int entries = 3000;
        QByteArray xml = "<phrases>\n";
        for (int k = 1; k <= entries; ++k)
            xml += QStringLiteral("<phrase>Phrase n%1 sans verbe marqué.</phrase>\n").arg(k).toUtf8();
        write(dir.filePath("1/niv1.xml"), xml + "</phrases>\n");
        QString report;
        QCOMPARE(check(dir.path(), report), 1);
        // Keeps what follows the first mention of the bank, up to the next blank line, so that
        // problems reported for other files or in the summary are not counted.
        const QString bank = report.section(QStringLiteral("1/niv1.xml"), 1).section(QStringLiteral("\n\n"), 0, 0);
        // With MultilineOption, ^ matches at the start of each line, so each problem indented by
        // two spaces counts once.
        QCOMPARE(bank.count(QRegularExpression(QStringLiteral("^  (ERREUR|ATTENTION)"), QRegularExpression::MultilineOption)),
                 mostProblemsShownPerFile);
        // Large numbers may be grouped with a no-break space (U+00A0) or a narrow one (U+202F), so
        // both are accepted among the digits.
        const QRegularExpression rest(QStringLiteral("  \\.\\.\\. et ([\\d\\x{a0}\\x{202f}]+) autres \\(([\\d\\x{a0}\\x{202f}]+) "
                                                     "erreurs?, ([\\d\\x{a0}\\x{202f}]+) avertissements?\\)\\."));
        const QRegularExpressionMatch match = rest.match(bank);
        QVERIFY2(match.hasMatch(), qPrintable(bank.right(400)));
        // Removes the grouping spaces before the conversion, as toInt() gives 0 for a number that
        // still contains them.
        const auto number = [&match](int n) { return match.captured(n).remove(QRegularExpression("\\D")).toInt(); };
        QCOMPARE(number(1), number(2) + number(3));
        // Each of the 3000 entries lacks a verb and gives at least one error. Even if all the
        // problems shown are errors, the others must be in this count.
        QVERIFY(number(2) >= entries - mostProblemsShownPerFile);
        const QRegularExpressionMatch summary =
            QRegularExpression(QStringLiteral("Bilan : .* ([\\d\\x{a0}\\x{202f}]+) erreurs, ")).match(report);
        QVERIFY2(summary.hasMatch(), qPrintable(report.right(300)));
        QVERIFY(summary.captured(1).remove(QRegularExpression("\\D")).toInt() >= entries);
    }

    // Sentences are compared with one another up to a number a folder may hold; the others
    // are still checked on their own, and the report says where the comparing stopped.
    void comparingStopsPastTheFoldersSentences()
    {
        QTemporaryDir dir;
        QByteArray xml = "<phrases>\n";
        // Entry k stands on line k + 1, since the root tag takes the first. These 5003 entries and
        // the faulty one added after them make 5004, which is past the 5000 that are compared.
        for (int k = 1; k <= 5003; ++k)
            xml += QStringLiteral("<phrase>Le chat n%1 r%1 s%1 t%1 +dort+.</phrase>\n").arg(k).toUtf8();
        xml += "<phrase>Le chat sans verbe.</phrase>\n";
        write(dir.filePath("1/niv1.xml"), xml + "</phrases>\n");
        QString report;
        QCOMPARE(check(dir.path(), report), 1);
        // The thousands separator may be either no-break space, so both spellings of the warning
        // pass.
        QVERIFY2(report.contains(QStringLiteral("ATTENTION : le dossier compte plus de 5\u202f000 phrases : les phrases à "
                                                "partir de la 5001e de cette banque ne sont pas comparées aux autres."))
                     || report.contains(QStringLiteral("ATTENTION : le dossier compte plus de 5\u00a0000 phrases : les "
                                                       "phrases à partir de la 5001e de cette banque ne sont pas "
                                                       "comparées aux autres.")),
                 qPrintable(report.left(800)));
        // The last entry, past the comparisons, is still checked.
        QVERIFY2(report.contains(QStringLiteral("phrase 5004 (ligne 5005) : Le chat sans verbe.")), qPrintable(report.left(800)));
    }

    void entryNoPupilCouldReadIsAnError()
    {
        QTemporaryDir dir;
        // 262144 words of three letters with a space between them make 1048575 characters, about a
        // megabyte in a single entry.
        const QString words = QStringList(262144, QStringLiteral("mot")).join(QLatin1Char(' '));
        write(dir.filePath("1/niv1.xml"), ("<phrases><phrase>" + words + " +dort+.</phrase></phrases>").toUtf8());
        QString report;
        QCOMPARE(check(dir.path(), report), 1);
        QVERIFY2(report.contains("ERREUR, phrase 1 (ligne 1) : mot mot"), qPrintable(report.left(600)));
        QVERIFY2(report.contains("Cette phrase a plus de 60 mots ou de 600 signes : aucun élève ne pourrait la lire"),
                 qPrintable(report.left(600)));
        // The entry is quoted in the report, so without a cut the report would be as long as the
        // entry itself.
        QVERIFY2(report.size() < 4000, "the entry is quoted in part only");
    }
};

// Runs the tests with a QCoreApplication and no GUI. The moc file is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestBankFiles)
#include "tst_bankfiles.moc"
