// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the voice is given: the sentence the pupil sees, never its markup, the grammar's
// abbreviations as words, the punctuation kept for the pauses.
#include <QtTest>

#include "rappels/logic/RappelCards.h"
#include "voice/logic/SpokenText.h"

class TestSpokenText : public QObject {
    Q_OBJECT
private slots:
    void markupNeverReachesTheVoice_data()
    {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("framed group") << "Il +a_mangé+ des nouilles." << "Il a mangé des nouilles.";
        QTest::newRow("joined words") << "Une +pomme_de_terre+ cuit." << "Une pomme de terre cuit.";
        QTest::newRow("hyphen sign") << "Ma grand*mère +arrive+-t-elle ?" << "Ma grand-mère arrive-t-elle ?";
        QTest::newRow("written line break") << "Le chat dort\\nsur le lit." << "Le chat dort sur le lit.";
        QTest::newRow("line feed") << "Le chat dort\nsur le lit." << "Le chat dort sur le lit.";
        QTest::newRow("lab code") << "+Le_facteur+ passe à midi./13" << "Le facteur passe à midi.";
        QTest::newRow("score stays") << "Tu as 15/20" << "Tu as 15/20";
        QTest::newRow("punctuation kept") << "+Aïe+ ! « Viens , vite ; » dit-il…"
                                          << "Aïe ! « Viens , vite ; » dit-il…";
        QTest::newRow("elided word") << "Elle s'+est_réveillée+ tôt." << "Elle s'est réveillée tôt.";
        QTest::newRow("abbreviations") << "Il y a bien un COD, pas de COI ni de CDN."
                                       << "Il y a bien un complément d'objet direct, pas de complément d'objet "
                                          "indirect ni de complément du nom.";
        QTest::newRow("longest first") << "Un CCL et un CC."
                                       << "Un complément circonstanciel de lieu et un complément circonstanciel.";
        QTest::newRow("whole words only") << "L'ACCENT, Cc, cc, CODE, COD." << "L'ACCENT, Cc, cc, CODE, complément "
                                                                              "d'objet direct.";
        QTest::newRow("elided article before") << "l'attribut, d'COD" << "l'attribut, d'COD";
        QTest::newRow("abbreviation in brackets after its name") << "Le complément du nom (CDN) précise."
                                                                 << "Le complément du nom précise.";
        QTest::newRow("empty") << "" << "";
    }
    void markupNeverReachesTheVoice()
    {
        QFETCH(QString, marked);
        QFETCH(QString, spoken);
        const QString said = spokenText(marked);
        QCOMPARE(said, spoken);
    }

    void aCardIsReadInItsOrderWithPauses()
    {
        const RappelCard card{QStringLiteral("cod"), QStringLiteral("Le complément d'objet direct (COD)"),
                              QStringLiteral("Le COD complète le verbe"), QStringLiteral("Pose « quoi ? »."),
                              QStringLiteral("Il lit +un_livre+."), 0};
        QCOMPARE(spokenCard(card), QStringLiteral("Le complément d'objet direct. Le "
                                                  "complément d'objet direct complète le verbe. Pour le trouver : "
                                                  "Pose « quoi ? ». Exemple : Il lit un livre."));
    }
};

QTEST_GUILESS_MAIN(TestSpokenText)
#include "tst_spokentext.moc"
