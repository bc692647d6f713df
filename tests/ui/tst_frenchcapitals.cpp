// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The lab's capital rule on the system's French dictionary: ordinary words lose the capital
// that the head of a sentence gave them, names keep theirs; and without a dictionary.
#include <QtTest>

#include "games/lab/FrenchLexicon.h"

class FrenchCapitalsTest : public QObject {
    Q_OBJECT
private slots:
    void awayFromTheHead_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("away");
        QTest::newRow("preposition") << "En" << "en";
        QTest::newRow("accented capital") << QStringLiteral("À_la_maison") << QStringLiteral("à_la_maison");
        QTest::newRow("Selon") << "Selon_lui" << "selon_lui";
        QTest::newRow("a title said as a name") << "Papa" << "papa";
        QTest::newRow("a day") << "Dimanche" << "dimanche";
        QTest::newRow("elided article") << "L'arbre" << "l'arbre";
        QTest::newRow("elided, typographic apostrophe") << QStringLiteral("L\u2019école") << QStringLiteral("l\u2019école");
        QTest::newRow("a museum") << "Louvre" << "Louvre";
        QTest::newRow("a city that is also a plural") << "Paris" << "Paris";
        QTest::newRow("a first name that is also a noun") << "Pierre" << "Pierre";
        QTest::newRow("a name the dictionary lacks") << "Malik" << "Malik";
        QTest::newRow("names inside a group untouched") << QStringLiteral("Le_musée_du_Louvre") << QStringLiteral("le_musée_du_Louvre");
        QTest::newRow("already lower") << "le_chat" << "le_chat";
    }
    void awayFromTheHead()
    {
        QFETCH(QString, token);
        QFETCH(QString, away);
        if (!lexicon_.available())
            QSKIP("hunspell-fr is not installed (setup.sh installs it)");
        QCOMPARE(awayFromHead(token, &lexicon_), away);
    }

    // Without a dictionary no word is a name: every capital of the head goes, elided or not,
    // and what is already lower stays.
    void withoutADictionaryEveryHeadWordIsOrdinary_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("away");
        QTest::newRow("ordinary") << "Dimanche" << "dimanche";
        QTest::newRow("a name too") << "Paris" << "paris";
        QTest::newRow("elided") << "L'arbre" << "l'arbre";
        QTest::newRow("inside a group") << "Le_musée_du_Louvre" << "le_musée_du_Louvre";
        QTest::newRow("empty") << "" << "";
    }
    void withoutADictionaryEveryHeadWordIsOrdinary()
    {
        QFETCH(QString, token);
        QFETCH(QString, away);
        QCOMPARE(awayFromHead(token, nullptr), away);
    }

private:
    FrenchLexicon lexicon_;   // read once for the whole table
};

QTEST_APPLESS_MAIN(FrenchCapitalsTest)
#include "tst_frenchcapitals.moc"
