// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The rule cards: reading rappels.xml, one card for every category a game asks for, the checks
// the bank checker makes of them, and the teacher's cards laid over the shipped ones.
#include <QtTest>

#include "kit/logic/CategoryGames.h"
#include "platform/logic/DataFileRead.h"
#include "rappels/logic/RappelBudget.h"
#include "rappels/logic/RappelCards.h"
#include "rappels/logic/RappelChecks.h"
#include "rappels/logic/RappelLayout.h"
#include "sentence/logic/BankChecker.h"
#include "sentence/logic/BankReader.h"
#include "voice/logic/SpokenText.h"

namespace {

// Checks the rule cards from file to screen: reading the XML, laying a teacher's cards over the
// shipped ones, finding faults, cutting the example into words and scaling the card to its place.
// Most tests start from the sound cards built by the helpers below, spoil one thing and look for
// the matching complaint. Tests that need files write them with fileOf and write into temporary
// folders, which vanish at the end of the test. This constant names the real data folder, which is
// only read, by the tests on the shipped cards and banks.
const QString shippedFolder = QStringLiteral(PHRASELLO_SOURCE_DIR "/dataPhrasello");

// Drops the reader's error: a file that does not parse gives an empty list here. The test of the
// shipped cards would then fail on the missing codes.
QList<RappelCard> shippedCards()
{
    const FileRead file = readDataFile(shippedFolder + QStringLiteral("/rappels.xml"), {shippedFolder});
    return readRappels(file.data).cards;
}

// The texts are the same whatever the code, so two cards of a set differ by their code alone. The
// example marks a single group of one word, which passes the checks under each code, even for
// games that want one block. The values follow the field order of RappelCard, ending with the
// line, 0 for a card that comes from no file.
RappelCard soundCard(const QString& code)
{
    return {code, QStringLiteral("Le complément d'objet direct (COD)"),
            QStringLiteral("Le COD complète le verbe sans préposition."),
            QStringLiteral("Pose la question « quoi ? » après le verbe."),
            QStringLiteral("Mon voisin +répare+ sa moto."), 0};
}

QByteArray fileOf(const QList<RappelCard>& cards)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rappels>\n";
    for (const RappelCard& card : cards)
        xml += QStringLiteral("  <rappel code=\"%1\" titre=\"%2\">\n    <definition>%3</definition>\n"
                              "    <manipulation>%4</manipulation>\n    <exemple>%5</exemple>\n  </rappel>\n")
                   .arg(card.code, card.titre.toHtmlEscaped(), card.definition.toHtmlEscaped(),
                        card.manipulation.toHtmlEscaped(), card.exemple.toHtmlEscaped())
                   .toUtf8();
    return xml + "</rappels>\n";
}

// One card per known code, hence a set with nothing missing and nothing written twice.
QList<RappelCard> soundSet()
{
    QList<RappelCard> cards;
    for (const QString& code : allRappelCodes())
        cards.append(soundCard(code));
    return cards;
}

// Must return void, because QVERIFY leaves the function with a bare return. That ends this helper
// only: the test is marked as failed, yet its caller goes on. The file is closed, and so flushed,
// when the object goes out of scope, before the test reads it back.
void write(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Joins the messages one per line, to search them in one go and to show them when a check fails.
QString messages(const QList<RappelProblem>& problems)
{
    QStringList lines;
    for (const RappelProblem& problem : problems)
        lines.append(problem.message);
    return lines.join(QLatin1Char('\n'));
}

// A text of that many lines of the body's width, words of eight letters.
QString linesOfText(int lines)
{
    // A word and its space take 9 characters, and the last word of a line needs no space, hence
    // the + 1. With a width of 50, (50 + 1) / 9 gives 5 words, 44 characters; a sixth would need
    // 53. Wrapping therefore gives exactly the number of lines asked for.
    QStringList words;
    const int perLine = (RappelBudget::bodyCharactersPerLine + 1) / 9;
    for (int i = 0; i < lines * perLine; ++i)
        words.append(QStringLiteral("abcdéfgh"));
    return words.join(QLatin1Char(' '));
}

}

class TestRappels : public QObject {
    Q_OBJECT
private slots:
    // Ties the games' category lists to the card codes in both directions: each category has a
    // known code, and a number past the last one gives an empty string.
    void everyCategoryOfEveryGameHasACode()
    {
        // For game 1 the second argument is a level, 1 or 2, rather than a category, so it is
        // checked apart from the loop.
        for (int level = 1; level <= 2; ++level)
            QVERIFY(!rappelCode(1, level).isEmpty());
        QVERIFY(rappelCode(1, 3).isEmpty());
        for (const CategoryGame& game : categoryGames()) {
            // Starts at 1 because categories are numbered from 1; the entry at index 0 is passed
            // over.
            for (int category = 1; category < game.names.size(); ++category)
                QVERIFY2(allRappelCodes().contains(rappelCode(game.game, category)),
                         qPrintable(QStringLiteral("game %1, %2").arg(game.game).arg(game.names[category])));
            QVERIFY(rappelCode(game.game, int(game.names.size())).isEmpty());
        }
        // The two function games name the same functions under different numbers.
        QCOMPARE(rappelCode(2, 1), QStringLiteral("cod"));
        // The COD is category 1 in game 2 but 2 in game 3, so a category number means nothing
        // without its game.
        QCOMPARE(rappelCode(3, 2), QStringLiteral("cod"));
        QCOMPARE(rappelCode(3, 1), QStringLiteral("sujet"));
        QCOMPARE(rappelCode(0, 1), QString());
        // A new code has to change this figure, and it needs a shipped card too, or the test of
        // the shipped set fails.
        QCOMPARE(allRappelCodes().size(), 24);
    }

    // The reader trims the code, turns a line break and its indentation into one space, and skips
    // elements it does not know, inside a card or beside it.
    void readsEachCardWithItsTextsAndLine()
    {
        const QByteArray xml = "<rappels>\n<!-- une note -->\n"
                               "<rappel code=\" cod \" titre=\"Le COD\">\n"
                               "  <definition>Il complète\n   le verbe.</definition>\n"
                               "  <manipulation>Pose «\u00a0quoi\u00a0?\u00a0».</manipulation>\n"
                               "  <exemple>Il lit +un livre+.</exemple>\n"
                               "  <remarque>ignorée</remarque>\n</rappel>\n"
                               "<autre/>\n<rappel code=\"nom\" titre=\"Le nom\"/>\n</rappels>";
        const RappelReadResult read = readRappels(xml);
        QVERIFY(read.ok);
        QCOMPARE(read.cards.size(), 2);
        QCOMPARE(read.cards[0].code, QStringLiteral("cod"));
        QCOMPARE(read.cards[0].definition, QStringLiteral("Il complète le verbe."));
        // The no-break spaces that keep the signs with their words are kept.
        QCOMPARE(read.cards[0].manipulation, QStringLiteral("Pose «\u00a0quoi\u00a0?\u00a0»."));
        QCOMPARE(read.cards[0].exemple, QStringLiteral("Il lit +un livre+."));
        QCOMPARE(read.cards[0].line, 3);
        QCOMPARE(read.cards[1].titre, QStringLiteral("Le nom"));
        // A card without its texts is still read. Missing texts are for checkRappelCard to report,
        // not for the reader.
        QVERIFY(read.cards[1].definition.isEmpty());
    }

    void badXmlIsExplainedInFrench_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("said");
        QTest::addColumn<int>("line");
        QTest::newRow("unclosed") << QByteArray("<rappels>\n<rappel code=\"cod\">\n</rappels>")
                                  << QStringLiteral("est fermée par </rappels>") << 3;
        QTest::newRow("lone ampersand") << QByteArray("<rappels>\n<rappel code=\"cod\" titre=\"A & B\"/></rappels>")
                                        << QStringLiteral("&amp;") << 2;
        // The byte E9 is "é" in Latin-1. Followed by a plain "t" it is not valid UTF-8.
        QTest::newRow("not UTF-8") << QByteArray("<rappels>\n<rappel titre=\"\xe9t\xe9\"/></rappels>")
                                   << QStringLiteral("UTF-8") << 2;
    }
    void badXmlIsExplainedInFrench()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, said);
        QFETCH(int, line);
        const RappelReadResult read = readRappels(xml);
        QVERIFY(!read.ok);
        // One bad spot costs the whole file: no half-read list is handed over.
        QVERIFY(read.cards.isEmpty());
        QVERIFY2(read.error.contains(said), qPrintable(read.error));
        QCOMPARE(read.line, line);
    }

    // The overlay replaces by code and never adds: "cod" takes the teacher's text, "coi" keeps its
    // own, and the unknown "cos" is dropped, which leaves the size unchanged.
    void teacherCardsTakeThePlaceOfShippedOnes()
    {
        RappelCard mine = soundCard(QStringLiteral("cod"));
        mine.definition = QStringLiteral("Ma définition.");
        const RappelCard unknown = soundCard(QStringLiteral("cos"));
        const QList<RappelCard> cards = overlaidRappels(soundSet(), {mine, unknown});
        QCOMPARE(cards.size(), allRappelCodes().size());
        QCOMPARE(findRappel(cards, QStringLiteral("cod"))->definition, QStringLiteral("Ma définition."));
        QCOMPARE(findRappel(cards, QStringLiteral("coi"))->definition, soundCard(QStringLiteral("coi")).definition);
        QCOMPARE(findRappel(cards, QStringLiteral("cos")), nullptr);
    }

    void theGameReadsTheTeachersCardsOverTheShippedOnes()
    {
        QTemporaryDir shipped, teacher, broken;
        write(shipped.path() + QStringLiteral("/rappels.xml"), fileOf(soundSet()));
        RappelCard mine = soundCard(QStringLiteral("coi"));
        mine.definition = QStringLiteral("Ma définition.");
        write(teacher.path() + QStringLiteral("/rappels.xml"), fileOf({mine}));
        write(broken.path() + QStringLiteral("/rappels.xml"), "<rappels><rappel code=\"coi\">");
        // The order of the folders is their priority: the teacher's comes first and wins over the
        // shipped one after it.
        const QList<RappelCard> cards = loadRappels({teacher.path(), shipped.path()});
        QCOMPARE(cards.size(), allRappelCodes().size());
        QCOMPARE(findRappel(cards, QStringLiteral("coi"))->definition, QStringLiteral("Ma définition."));
        // A teacher's file that does not parse leaves the shipped cards as they are.
        QCOMPARE(findRappel(loadRappels({broken.path(), shipped.path()}), QStringLiteral("coi"))->definition,
                 soundCard(QStringLiteral("coi")).definition);
        // With no shipped set below, the teacher's single card is all there is; nothing fills in
        // the other codes.
        QCOMPARE(loadRappels({teacher.path()}).size(), 1);
        QVERIFY(loadRappels({broken.path()}).isEmpty());
    }

    // At width 10, "abcd efghi" is 4 + 1 + 5 = 10 characters and fits on one line, while one
    // letter more makes two.
    void wrappedLinesBreakAtSpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("lines");
        QTest::newRow("empty") << QString() << 10 << 0;
        QTest::newRow("exactly full") << QStringLiteral("abcd efghi") << 10 << 1;
        QTest::newRow("one over") << QStringLiteral("abcd efghij") << 10 << 2;
        // The middle word has 13 letters for a width of 10. It is not cut but takes a line to
        // itself, pushing "cd" to a third.
        QTest::newRow("long word alone") << QStringLiteral("ab abcdefghijklm cd") << 10 << 3;
        // Runs of spaces and line breaks count as one space, and those at the ends as none: "ab
        // cd" is 5 characters and just fits.
        QTest::newRow("spaces collapsed") << QStringLiteral("  ab \n  cd  ") << 5 << 1;
    }
    void wrappedLinesBreakAtSpaces()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, lines);
        QCOMPARE(wrappedLines(text, width), lines);
    }

    // Each row puts one bad value in one field of a sound card, so the complaint can come from
    // nothing else. The figures in the expected messages also pin the budgets: a title one sign
    // over the limit has 45, which sets the limit at 44.
    void cardFaultsAreFound_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("said");
        QTest::newRow("no title") << "titre" << QString() << QStringLiteral("pas de titre");
        QTest::newRow("no definition") << "definition" << QString() << QStringLiteral("pas de définition");
        QTest::newRow("no manipulation") << "manipulation" << QString() << QStringLiteral("comment trouver");
        QTest::newRow("no example") << "exemple" << QString() << QStringLiteral("pas d'exemple");
        QTest::newRow("title too long") << "titre" << QString(RappelBudget::titleCharacters + 1, QLatin1Char('a'))
                                        << QStringLiteral("le titre a 45 signes");
        // Definition and manipulation share one budget. The definition fills the 9 lines allowed
        // and the sound manipulation adds one, which makes the 10 of the message.
        QTest::newRow("body too long") << "definition" << linesOfText(RappelBudget::bodyLines)
                                       << QStringLiteral("prennent 10 lignes");
        QTest::newRow("example too long")
            << "exemple" << QStringLiteral("Le grand chien noir de mes voisins ronge +un os+ au fond du jardin chaque "
                                           "soir, puis il dort.")
            << QStringLiteral("l'exemple prend 3 lignes");
        QTest::newRow("unpaired sign") << "exemple" << QStringLiteral("Il lit +un livre.")
                                       << QStringLiteral("dans l'exemple");
        QTest::newRow("no group marked") << "exemple" << QStringLiteral("Il lit un livre.")
                                         << QStringLiteral("aucun groupe n'est balisé");
    }
    void cardFaultsAreFound()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, said);
        RappelCard card = soundCard(QStringLiteral("cod"));
        // The pointers and the names below must stay in the same order, since the position of a
        // name picks the field to overwrite. A row has to use one of these four names: indexOf
        // returns -1 for another.
        QString* texts[] = {&card.titre, &card.definition, &card.manipulation, &card.exemple};
        const QStringList fields{"titre", "definition", "manipulation", "exemple"};
        *texts[fields.indexOf(field)] = value;
        const QList<RappelProblem> problems = checkRappelCard(card);
        QVERIFY2(messages(problems).contains(said), qPrintable(messages(problems)));
        // Taking the first problem needs a list that is not empty, which the search just above has
        // established.
        QCOMPARE(problems.first().severity, Severity::Error);
        QCOMPARE(problems.first().code, QStringLiteral("cod"));
    }

    // The other side of the limits: a title of exactly 44 signs, and 8 lines of definition plus 1
    // of manipulation, 9 in all, raise no problem.
    void aCardAtTheBudgetPasses()
    {
        RappelCard card = soundCard(QStringLiteral("cod"));
        card.titre = QString(RappelBudget::titleCharacters, QLatin1Char('a'));
        card.definition = linesOfText(RappelBudget::bodyLines - 1);
        QVERIFY(checkRappelCard(card).isEmpty());
    }

    // The code of a card decides which game's rules its example must meet, so the same example can
    // pass under one code and fail under another.
    void theExampleIsCheckedAsItsGameReadsIt()
    {
        // A word-class hunt taps one block: a group of two words is two targets to write apart.
        RappelCard card = soundCard(QStringLiteral("nom"));
        card.exemple = QStringLiteral("Le +petit chat+ dort.");
        QVERIFY2(!checkRappelCard(card).isEmpty(), "a two-word target in a block game");
        card.exemple = QStringLiteral("Le petit +chat+ dort.");
        QVERIFY2(checkRappelCard(card).isEmpty(), qPrintable(messages(checkRappelCard(card))));
        // The verb hunt's first level has one verb.
        card = soundCard(QStringLiteral("verbe1"));
        card.exemple = QStringLiteral("Il +court+ et +saute+.");
        QVERIFY(messages(checkRappelCard(card)).contains(QStringLiteral("au niveau 1")));
        // Only the code changes: the example with two verbs refused for "verbe1" is accepted for
        // "verbe2".
        card.code = QStringLiteral("verbe2");
        QVERIFY(checkRappelCard(card).isEmpty());
    }

    void theSetNamesMissingUnknownAndTwiceWrittenCards()
    {
        QList<RappelCard> cards = soundSet();
        // A set with one card taken out, one written twice and one unknown. Exactly three problems
        // are expected, so each fault is reported once and raises no second complaint.
        cards.removeIf([](const RappelCard& c) { return c.code == QStringLiteral("interjection"); });
        cards.append(soundCard(QStringLiteral("cod")));
        cards.append(soundCard(QStringLiteral("cos")));
        const QList<RappelProblem> problems = checkRappelCards(cards);
        QCOMPARE(problems.size(), 3);
        const QString said = messages(problems);
        QVERIFY2(said.contains(QStringLiteral("aucune fiche pour le code « interjection »")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("déjà le code « cod »")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("« cos »")), qPrintable(said));
    }

    // A word is glued when no space parts it from the one before, as the comma after "matin". A
    // sign typed after a space, like the full stop of the first row, stands as a word of its own.
    void theExampleIsCutIntoWordsAndItsGroup_data()
    {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("words");   // "|" between words, "~" before a glued run, [group]
        QTest::newRow("group of words") << "Il lit +un bon livre+ ." << "Il|lit|[un]|[bon]|[livre]|.";
        QTest::newRow("two groups") << "+Le matin+, il court +vite+." << "[Le]|[matin]|~,|il|court|[vite]|~.";
        // The underscore becomes a space inside a single block, so "est réveillée" is one word
        // here, glued to the "s'" before it.
        QTest::newRow("elided word") << "Elle s'+est_réveillée+ tôt." << "Elle|s'|~[est réveillée]|tôt.";
        QTest::newRow("hyphen sign") << "Ma grand*mère +lit+-elle ?" << "Ma|grand-mère|[lit]|~-elle|?";
        // The text holds a backslash followed by an n, not a real line break. It parts two words
        // like a space and is not shown.
        QTest::newRow("line break") << "Le chat\\ndort." << "Le|chat|dort.";
        // No "+" cuts "livre" from its full stop, so both stay in one word, coloured together.
        QTest::newRow("unpaired sign colours the rest") << "Il +lit un livre." << "Il|[lit]|[un]|[livre.]";
    }
    // Rebuilds one line in the notation of the table, so that a failure shows the whole cut at
    // once: text, gluing and group.
    void theExampleIsCutIntoWordsAndItsGroup()
    {
        QFETCH(QString, marked);
        QFETCH(QString, words);
        QStringList shown;
        for (const ExampleWord& word : exampleWords(marked))
            shown.append((word.glued ? QStringLiteral("~") : QString())
                         + (word.inGroup ? QStringLiteral("[%1]").arg(word.text) : word.text));
        QCOMPARE(shown.join(QLatin1Char('|')), words);
    }

    void theCardFitsItsPlace()
    {
        // At 1024 x 768 the card is drawn at its design size, the game showing around it.
        const RappelPlace screen = RappelPlace::fullScreen(1024, 768);
        // The tighter direction sets the scale. Across, 0.70 * 1024 / 720 is about 0.996; in
        // height, 0.90 * 768 / 500 would allow 1.38. With the sides swapped, the height decides,
        // at 0.96.
        QCOMPARE(rappelScale(screen, 720, 500), 0.70 * 1024 / 720);
        QCOMPARE(rappelScale(screen, 500, 720), 0.90 * 768 / 720);
        // Turned toward a duel player, the half's width is the card's height.
        const RappelPlace left = RappelPlace::duelHalf(0, 1024, 768, true);
        QCOMPARE(left.area, QRectF(0, 0, 512, 768));
        QCOMPARE(left.turn, 90.0);
        // The card's 500 of height lies along the half's 512 of width: 0.92 * 512 / 500 is about
        // 0.94.
        QCOMPARE(rappelScale(left, 720, 500), 0.92 * 512 / 500);
        QCOMPARE(RappelPlace::duelHalf(1, 1024, 768, true).turn, -90.0);
        const RappelPlace right = RappelPlace::duelHalf(1, 1920, 1080, false);
        QCOMPARE(right.area, QRectF(960, 0, 960, 1080));
        QCOMPARE(right.turn, 0.0);
        // The scale may go above 1: 0.94 * 960 / 720 is about 1.25, so a larger screen enlarges
        // the card.
        QCOMPARE(rappelScale(right, 720, 500), 0.94 * 960 / 720);
        // A card with no width yet gets a scale of 1 instead of a division by zero.
        QCOMPARE(rappelScale(left, 0, 500), 1.0);
    }

    // Runs the same checks on the real file, so an edit to a shipped card that breaks a budget or
    // loses a code is caught here.
    void theShippedCardsAreCompleteAndSound()
    {
        const QList<RappelCard> cards = shippedCards();
        QVERIFY2(checkRappelCards(cards).isEmpty(), qPrintable(messages(checkRappelCards(cards))));
        QCOMPARE(cards.size(), allRappelCodes().size());
    }

    // An example must not give away a sentence that a player will meet in a game. Both sides go
    // through shownSentence, so that they are compared in the same form.
    void noExampleIsASentenceOfTheBanks()
    {
        QSet<QString> examples;
        for (const RappelCard& card : shippedCards())
            examples.insert(shownSentence(card.exemple));
        QDirIterator banks(shippedFolder, {QStringLiteral("*.xml")}, QDir::Files, QDirIterator::Subdirectories);
        int read = 0;
        while (banks.hasNext()) {
            const QString path = banks.next();
            // These two files sit among the banks but are not banks, so they are kept away from
            // readBank.
            if (path.endsWith(QStringLiteral("/rappels.xml")) || path.endsWith(QStringLiteral("/apropos.xml")))
                continue;
            const BankReadResult bank = readBank(readDataFile(path, {shippedFolder}).data);
            QVERIFY2(bank.ok, qPrintable(path));
            ++read;
            for (const QString& entry : bank.entries)
                QVERIFY2(!examples.contains(shownSentence(entry)), qPrintable(path + QStringLiteral(": ") + entry));
        }
        // If the walk found no file, the loop would check nothing and pass; this floor makes that
        // a failure.
        QVERIFY2(read >= 30, "the walk must reach every shipped bank");
    }

    // The checker over real folders: the shipped cards, a teacher's card in the personal folder, a
    // card missing and one too long.
    void theCheckerReportsTheCards()
    {
        QTemporaryDir shipped, teacher;
        QList<RappelCard> cards = soundSet();
        cards.removeIf([](const RappelCard& c) { return c.code == QStringLiteral("relative"); });
        write(shipped.path() + QStringLiteral("/rappels.xml"), fileOf(cards));
        RappelCard tooLong = soundCard(QStringLiteral("cdn"));
        // 11 lines of manipulation and the single line of the sound definition make the 12 lines
        // expected in the report.
        tooLong.manipulation = linesOfText(RappelBudget::bodyLines + 2);
        write(teacher.path() + QStringLiteral("/rappels.xml"), fileOf({tooLong}));

        QString report;
        QTextStream out(&report);
        // The return value is 1 when errors were found.
        QCOMPARE(runBankCheck(shipped.path(), out, teacher.path()), 1);
        // Of the 24 codes one was removed, which leaves 23. The teacher's card takes the place of
        // the shipped "cdn", so it counts among them and is not added.
        QVERIFY2(report.contains(QStringLiteral("rappels.xml : 23 fiches (dont 1 du dossier personnel)\n")),
                 qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("ERREUR : aucune fiche pour le code « relative »")), qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("ERREUR, fiche « Le complément d'objet direct (COD) » (ligne 3, dossier "
                                                "personnel) : la définition et la manipulation prennent 12 lignes")),
                 qPrintable(report));
        // The two card errors, and the folder without banks.
        QVERIFY2(report.contains(QStringLiteral("3 erreurs")), qPrintable(report));
    }

    void theCheckerNotesAFolderWithoutCardsAndAnUnreadableFile()
    {
        QTemporaryDir folder;
        QString report;
        QTextStream out(&report);
        // The result is left aside: a folder without banks is an error in itself, while the
        // missing card file is looked for as a note in the report.
        runBankCheck(folder.path(), out);
        QVERIFY2(report.contains(QStringLiteral("Pas de fichier rappels.xml")), qPrintable(report));

        write(folder.path() + QStringLiteral("/rappels.xml"), "<rappels><rappel code=\"cod\"></rappels>");
        // A second string keeps this report apart from the first one.
        QString broken;
        QTextStream brokenOut(&broken);
        // Called directly rather than through runBankCheck, so that the tally holds the card
        // errors alone, without the one for the missing banks.
        const RappelTally tally = reportRappels({folder.path()}, brokenOut);
        QCOMPARE(tally.errors, 1);
        QVERIFY2(broken.contains(QStringLiteral("n'est pas du XML correct à la ligne 1")), qPrintable(broken));
    }
};

// Runs with a core application and no graphical one, so the tests need no display.
QTEST_GUILESS_MAIN(TestRappels)
#include "tst_rappels.moc"
