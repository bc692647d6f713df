// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The "À retravailler" line: categories missed in the series, and a confusion only when it recurs.
#include <QtTest>

#include "carnet/logic/Rework.h"

namespace {
// A series written as "COD>COI COD=COD Attribut:x": asked>answered is a confusion, asked=answered is
// right, "asked:x" is wrong with no category named, "asked:~" is partial with none named.
QList<AnswerRecord> series(const QString& markup)
{
    // The order of the tests matters: ">" is looked for first, then "=", and whatever is left is
    // read as a name with a two-character ending. Items are split at spaces, so a category name
    // cannot contain one.
    QList<AnswerRecord> answers;
    for (const QString& item : markup.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        AnswerRecord a;
        if (item.contains(QLatin1Char('>'))) {
            a.categoryAsked = item.section(QLatin1Char('>'), 0, 0);
            a.categoryAnswered = item.section(QLatin1Char('>'), 1, 1);
            a.outcome = Outcome::Wrong;
        } else if (item.contains(QLatin1Char('='))) {
            a.categoryAsked = a.categoryAnswered = item.section(QLatin1Char('='), 0, 0);
            a.outcome = Outcome::Right;
        } else {
            // chopped(2) removes ":x" or ":~", so an item must have at least two characters.
            // categoryAnswered stays unset, which makes the answer a miss but not a confusion.
            a.categoryAsked = item.chopped(2);
            a.outcome = item.endsWith(QLatin1Char('~')) ? Outcome::Partial : Outcome::Wrong;
        }
        answers << a;
    }
    return answers;
}

// Builds one series per string, oldest first; the last one is the series the line reports on.
QList<QList<AnswerRecord>> history(const QStringList& markups)
{
    QList<QList<AnswerRecord>> all;
    for (const QString& markup : markups)
        all << series(markup);
    return all;
}
} // namespace

class TestRework : public QObject {
    Q_OBJECT
private slots:
    void missedCategoriesInFirstMissedOrder()
    {
        // Attribut is missed twice but listed once, at the place of its first miss. COD comes last
        // because its first answer was right and only its fourth item is a miss.
        QCOMPARE(missedCategories(series(QStringLiteral("COD=COD Attribut>COD COI:x COD>COI Attribut:~"))),
                 QStringList({QStringLiteral("Attribut"), QStringLiteral("COI"), QStringLiteral("COD")}));
        QVERIFY(missedCategories(series(QStringLiteral("COD=COD COI=COI"))).isEmpty());
    }

    void reworkLine_data()
    {
        QTest::addColumn<QStringList>("lastSeries");
        QTest::addColumn<QString>("line");
        QTest::newRow("no series (an Invité, a first game)") << QStringList() << QString();
        // COD and COI are confused three times over two series, enough to be named, but the last
        // series has no miss and so the whole line stays empty.
        QTest::newRow("all right now, though confused before")
            << QStringList({QStringLiteral("COD>COI COD>COI"), QStringLiteral("COI>COD"), QStringLiteral("COD=COD")})
            << QString();
        QTest::newRow("missed, no category named")
            << QStringList({QStringLiteral("Nom:x Epithète:~ Nom:x")}) << QStringLiteral("À retravailler : le nom, l'épithète.");
        // This row and the next each meet one half of the rule: three times but in one series,
        // then two series but only twice. A confusion needs both.
        QTest::newRow("three times in one series is not recurring")
            << QStringList({QStringLiteral("COD>COI COD>COI COD>COI")}) << QStringLiteral("À retravailler : le COD.");
        QTest::newRow("two series but only twice")
            << QStringList({QStringLiteral("COD>COI"), QStringLiteral("COI>COD")}) << QStringLiteral("À retravailler : le COI.");
        QTest::newRow("either way round, over two series")
            << QStringList({QStringLiteral("COD>COI COI=COI"), QStringLiteral("COI>COD COD>COI")})
            << QStringLiteral("À retravailler : le COI, le COD. Tu confonds souvent le COD et le COI.");
        // Of the seven series only the last five count, so the three confusions in the first two
        // drop out.
        QTest::newRow("older than the last five series is forgotten")
            << QStringList({QStringLiteral("COD>COI COD>COI"), QStringLiteral("COD>COI"), QStringLiteral("CC=CC"),
                            QStringLiteral("CC=CC"), QStringLiteral("CC=CC"), QStringLiteral("CC=CC"),
                            QStringLiteral("CDN:x")})
            << QStringLiteral("À retravailler : le CDN.");
        // Nom and Adjectif are confused 1 + 3 = 4 times, Adverbe and Adjectif 2 + 1 = 3 times.
        // Both pairs recur over two series, but only the more frequent one is named.
        QTest::newRow("the most frequent pair wins")
            << QStringList({QStringLiteral("Nom>Adjectif Adverbe>Adjectif Adverbe>Adjectif"),
                            QStringLiteral("Adjectif>Adverbe Nom>Adjectif Nom>Adjectif Nom>Adjectif")})
            << QStringLiteral("À retravailler : l'adjectif, le nom. Tu confonds souvent le nom et l'adjectif.");
        // Both pairs reach three times. Infinitive and Participiale were last confused in the
        // third series, the other pair in the second.
        QTest::newRow("a tie goes to the latest")
            << QStringList({QStringLiteral("Relative>Conjonctive Infinitive>Participiale"),
                            QStringLiteral("Relative>Conjonctive Conjonctive>Relative Infinitive>Participiale"),
                            QStringLiteral("Participiale>Infinitive")})
            << QStringLiteral("À retravailler : la participiale. Tu confonds souvent l'infinitive et la participiale.");
    }
    void reworkLine()
    {
        QFETCH(QStringList, lastSeries);
        QFETCH(QString, line);
        // The :: is needed because the slot has the same name and would hide the free function.
        QCOMPARE(::reworkLine(history(lastSeries)), line);
    }

    void confusionCountsTimesAndSeries()
    {
        const auto confusion = recurringConfusion(history({QStringLiteral("COD>COI COD>COI"), QStringLiteral("CC=CC"),
                                                           QStringLiteral("COI>COD")}));
        // QVERIFY leaves the slot on failure, so the optional is not read when it is empty.
        QVERIFY(confusion.has_value());
        QCOMPARE(confusion->first, QStringLiteral("COD"));
        QCOMPARE(confusion->second, QStringLiteral("COI"));
        // Both directions add up: two COD>COI and one COI>COD make 3. The series in between
        // without a confusion neither counts nor resets anything.
        QCOMPARE(confusion->times, 3);
        QCOMPARE(confusion->series, 2);
    }

    void unknownCategoryKeepsItsNameInGuillemets()
    {
        // A name with no known wording is shown as it stands, with no article.
        QCOMPARE(::reworkLine(history({QStringLiteral("Niveau-2:x")})), QStringLiteral("À retravailler : « Niveau-2 »."));
    }
};

QTEST_APPLESS_MAIN(TestRework)
#include "tst_rework.moc"
