// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a sentence bank, splitting gestures-lab entries, and the bookkeeping of a several-bank load.
#include <QtTest>

#include "sentence/logic/BankLoad.h"
#include "sentence/logic/BankReader.h"

// Most tests here are tables: a _data() slot fills the rows and the slot of the same name runs
// once per row. The first group passes XML bytes to readBank() and checks either the entries or
// the explained fault with its line and column. The next ones check the limit on an entry's length
// and the splitting of an entry into sentence and code. The last ones drive a BankLoad through
// start(), arrived() and failed() until it is finished, then check the texts that name what is
// missing or unreadable. Nothing touches the disk: banks are byte arrays written in the rows.
class TestBankReader : public QObject {
    Q_OBJECT
private slots:
    void entriesAreTheRootsChildrenTrimmed_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("trimmed at both ends")
            << QByteArray("<phrases><phrase>  Il +dort+. </phrase><phrase>\n\tOn +rit+.\n</phrase></phrases>")
            << QStringList{"Il +dort+.", "On +rit+."};
        QTest::newRow("comment between entries is not an entry")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<contenu>\n<!-- 1 -->\n<oui>Un</oui>\n"
                          "<!-- 2 -->\n<non>Deux</non>\n</contenu>")
            << QStringList{"Un", "Deux"};
        QTest::newRow("element names do not matter")
            << QByteArray("<racine><noms>Un +chat+.</noms><autre>Deux.</autre><phrase>Trois.</phrase></racine>")
            << QStringList{"Un +chat+.", "Deux.", "Trois."};
        // Trimming also applies to the text of a CDATA section, whose outer spaces are lost here.
        QTest::newRow("cdata and entities read as text")
            << QByteArray("<contenu><oui><![CDATA[ Il a 3 < 4 ]]></oui><oui>L&apos;homme &amp; moi</oui></contenu>")
            << QStringList{"Il a 3 < 4", "L'homme & moi"};
        // The text on both sides of the comment is joined into one entry; the comment does not end
        // it.
        QTest::newRow("comment inside an entry left out")
            << QByteArray("<contenu><oui>Il <!-- note -->+dort+.</oui></contenu>") << QStringList{"Il +dort+."};
        // The file holds a backslash and the letter n, two characters. They become a space and a
        // line feed, so that a split at spaces gives "dort," and "\nelle": the feed travels with
        // the word it precedes.
        QTest::newRow("backslash n: a line feed heading the next word")
            << QByteArray("<contenu><oui>Il dort,\\nelle +rit+.</oui></contenu>") << QStringList{"Il dort, \nelle +rit+."};
        // Whatever spaces surround the mark, one is left before the line feed and none after it.
        QTest::newRow("backslash n: spaces around it fold into one")
            << QByteArray("<contenu><oui>Il dort \\n  elle +rit+.</oui></contenu>") << QStringList{"Il dort \nelle +rit+."};
        // A real line feed in the file stays as it is: no space is added before it, unlike the
        // written backslash n.
        QTest::newRow("inner line feed kept") << QByteArray("<contenu><oui>Il\ndort.</oui></contenu>")
            << QStringList{"Il\ndort."};
        QTest::newRow("accents in UTF-8") << QByteArray("<contenu><oui>Il +a_mangé+.</oui></contenu>")
            << QStringList{QStringLiteral("Il +a_mangé+.")};
        // Both an entry of spaces and a self-closed one give an empty string. Dropping them would
        // shift the number of the entries that follow.
        QTest::newRow("empty entry kept in its place")
            << QByteArray("<contenu><oui>Un</oui><oui>  </oui><oui/><oui>Deux</oui></contenu>")
            << QStringList{"Un", "", "", "Deux"};
        QTest::newRow("root without entries") << QByteArray("<contenu>\n<!-- rien -->\n</contenu>") << QStringList{};
        // The three bytes of the UTF-8 mark must not count as text before the root, which would
        // make the XML invalid.
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF<contenu><oui>Un</oui></contenu>")
                                         << QStringList{"Un"};
        // An entity whose text is given in the file itself is expanded. Those that point outside
        // it are refused, as the fault rows show.
        QTest::newRow("entity defined in the file")
            << QByteArray("<!DOCTYPE contenu [<!ENTITY chat \"le chat\">]><contenu><oui>Voici &chat;.</oui></contenu>")
            << QStringList{"Voici le chat."};
    }
    void entriesAreTheRootsChildrenTrimmed()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QStringList, entries);
        const BankReadResult bank = readBank(xml);
        QVERIFY2(bank.ok, qPrintable(bank.error));
        QVERIFY(bank.error.isEmpty());
        QCOMPARE(bank.entries, entries);
    }

    // The checker points at an entry by its element and its line, and quotes it as written.
    void writtenEntriesKeepWhatTheAuthorWrote()
    {
        const BankReadResult bank = readBank("<contenu>\n<oui> Il +dort+ \\n bien.</oui>\n<!-- x -->\n"
                                             "<non>Un <b>deux</b><![CDATA[ trois]]></non>\n</contenu>");
        QVERIFY2(bank.ok, qPrintable(bank.error));
        // The two lists run in parallel: written[i] describes the source of entries[i], so an
        // index found in one is good for the other.
        QCOMPARE(bank.written.size(), bank.entries.size());
        QCOMPARE(bank.written[0].element, QStringLiteral("oui"));
        QCOMPARE(bank.written[0].line, qint64(2));
        // The written form is trimmed but keeps the backslash n as typed, while the entry has the
        // line feed in its place.
        QCOMPARE(bank.written[0].text, QStringLiteral("Il +dort+ \\n bien."));
        QCOMPARE(bank.entries[0], QStringLiteral("Il +dort+ \nbien."));
        QCOMPARE(bank.written[1].element, QStringLiteral("non"));
        QCOMPARE(bank.written[1].line, qint64(4));
        // Text of inner elements and CDATA sections is added to that of the entry, without the
        // tags.
        QCOMPARE(bank.written[1].text, QStringLiteral("Un deux trois"));
    }

    void nestingUpToTheLimitReads()
    {
        // The root and the entry use two of the levels, and the inner tags fill the rest, so the
        // depth is exactly the limit. With a limit of 16 that makes 14 inner tags.
        const int inner = mostNestedElements - 2;
        const BankReadResult bank = readBank("<contenu><oui>" + QByteArray("<b>").repeated(inner) + "Il +dort+."
                                             + QByteArray("</b>").repeated(inner) + "</oui></contenu>");
        QVERIFY2(bank.ok, qPrintable(bank.error));
        QCOMPARE(bank.entries, QStringList{QStringLiteral("Il +dort+.")});
    }

    void textThatDoesNotParseFailsWithItsPlace_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<qint64>("line");
        QTest::addColumn<qint64>("column");
        // The column counts the characters of the line up to the point where the fault shows:
        // "<oui>Deux</non>" is 5 + 4 + 6 = 15, the end of the wrong tag.
        QTest::newRow("mismatched tag") << QByteArray("<contenu>\n<oui>Un</oui>\n<oui>Deux</non>\n</contenu>")
                                        << qint64(3) << qint64(15);
        QTest::newRow("root never closed") << QByteArray("<contenu>\n<oui>Un</oui>\n") << qint64(3) << qint64(0);
        // The ampersand is character 19, but it proves to be bare only when the space after it is
        // read, at 20.
        QTest::newRow("bare ampersand") << QByteArray("<contenu><oui>Toi & moi</oui></contenu>") << qint64(1) << qint64(20);
        QTest::newRow("second root") << QByteArray("<contenu><oui>Un</oui></contenu>\n<contenu/>")
                                     << qint64(2) << qint64(10);
        QTest::newRow("empty file") << QByteArray() << qint64(1) << qint64(0);
    }
    void textThatDoesNotParseFailsWithItsPlace()
    {
        QFETCH(QByteArray, xml);
        QFETCH(qint64, line);
        QFETCH(qint64, column);
        const BankReadResult bank = readBank(xml);
        QVERIFY(!bank.ok);
        QVERIFY(!bank.error.isEmpty());
        // Nothing read before the fault is handed out, not even the sound entry "Un" of the first
        // row: a bank is read whole or not at all.
        QVERIFY(bank.entries.isEmpty());
        QCOMPARE(bank.line, line);
        QCOMPARE(bank.column, column);
    }

    // What the author is told, with the fix, and the place it points at.
    void faultIsExplainedWithItsFix_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("said");
        QTest::addColumn<qint64>("line");
        QTest::addColumn<qint64>("column");
        QTest::newRow("bare ampersand") << QByteArray("<contenu><oui>Toi & moi</oui></contenu>")
                                        << "un « & » seul : écrivez &amp; pour le signe « & »" << qint64(1) << qint64(20);
        // The fault shows at the space where the semicolon was due: 14 characters of tags, 4 of
        // "Tom ", 4 of "&amp", then the space at 23.
        QTest::newRow("ampersand without its semicolon")
            << QByteArray("<contenu><oui>Tom &amp Léa</oui></contenu>") << "écrivez &amp;" << qint64(1) << qint64(23);
        QTest::newRow("undefined entity") << QByteArray("<contenu><oui>Il &xxe; dort</oui></contenu>")
                                          << "l'entité &xxe; n'est pas définie" << qint64(1) << qint64(22);
        QTest::newRow("external entity")
            << QByteArray("<!DOCTYPE contenu [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]>\n<contenu><oui>a &xxe;</oui></contenu>")
            << "l'entité &xxe; renvoie hors du fichier (file:///etc/passwd)" << qint64(1) << qint64(62);
        // The definition file named in the DOCTYPE is not used, so an entity it might define
        // counts as undefined, at the end of its reference.
        QTest::newRow("entity of a definition file elsewhere")
            << QByteArray("<!DOCTYPE contenu SYSTEM \"x.dtd\">\n<contenu><oui>a&nbsp;b</oui></contenu>")
            << "l'entité &nbsp; n'est pas définie" << qint64(2) << qint64(21);
        QTest::newRow("entry closed by the root's end tag")
            << QByteArray("<contenu>\n<oui>Un</oui>\n<oui>Deux\n</contenu>")
            << "la balise <oui> ouverte à la ligne 3 est fermée par </contenu> : écrivez </oui>" << qint64(4) << qint64(10);
        QTest::newRow("mismatched end tag") << QByteArray("<contenu>\n<oui>Un</oui>\n<oui>Deux</non>\n</contenu>")
                                            << "la balise <oui> ouverte à la ligne 3 est fermée par </non> : écrivez </oui>"
                                            << qint64(3) << qint64(15);
        QTest::newRow("root never closed") << QByteArray("<contenu>\n<oui>Un</oui>\n")
                                           << "la balise <contenu> ouverte à la ligne 1 n'est jamais fermée : ajoutez </contenu>"
                                           << qint64(3) << qint64(0);
        // The first byte that is no UTF-8 is the "ê" of "forêts", written in Latin-1.
        QTest::newRow("latin-1 text")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<contenu>\n<oui>Les for\xEAts</oui></contenu>")
            << "le fichier n'est pas en UTF-8 (l'octet 0xEA n'y a pas de sens) : enregistrez le fichier en UTF-8"
            << qint64(3) << qint64(13);
        // Columns count characters, not bytes. The tags take 14 and "Été " 4, so the bad byte is
        // at 19; counted in bytes it would be at 21, as each accented letter takes two.
        QTest::newRow("latin-1 after accented UTF-8 on the same line")
            << QByteArray("<contenu><oui>Été \xE9t\xE9</oui></contenu>") << "enregistrez le fichier en UTF-8" << qint64(1)
            << qint64(19);
        // C0 AF is a two-byte spelling of "/", which UTF-8 forbids. The first of the two bytes is
        // the one reported.
        QTest::newRow("overlong UTF-8 form") << QByteArray("<contenu><oui>\xC0\xAF</oui></contenu>") << "0xC0"
                                             << qint64(1) << qint64(15);
        // The text is plain ASCII and would read the same in UTF-8, yet the declaration is enough
        // to refuse it. The place is the end of the declaration, 43 characters long.
        QTest::newRow("declared in latin-1")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<contenu><oui>Un</oui></contenu>")
            << "le fichier se déclare en ISO-8859-1 : enregistrez le fichier en UTF-8" << qint64(1) << qint64(43);
        QTest::newRow("bare less-than sign") << QByteArray("<contenu><oui>3 < 4</oui></contenu>")
                                             << "un « < » seul : écrivez &lt;" << qint64(1) << qint64(18);
        QTest::newRow("empty file") << QByteArray() << "le fichier est vide" << qint64(1) << qint64(0);
        QByteArray laughs = "<!DOCTYPE contenu [\n<!ENTITY lol0 \"lol\">\n";
        for (int level = 1; level <= 9; ++level)
            laughs += QStringLiteral("<!ENTITY lol%1 \"%2\">\n").arg(level).arg(QStringLiteral("&lol%1;").arg(level - 1).repeated(10)).toUtf8();
        laughs += "]>\n<contenu><oui>&lol9;</oui></contenu>";
        QTest::newRow("billion laughs") << laughs << "l'entité &lol9; se développerait en un texte bien trop long : ce "
                                                     "développement est refusé" << qint64(13) << qint64(20);
        // No nesting here: 50000 references to a text of 50000 characters would give 2.5 billion
        // from a file of about 200000 bytes. The refusal comes at the first reference, 14 + 3 =
        // 17.
        QTest::newRow("quadratic blow-up")
            << "<!DOCTYPE contenu [<!ENTITY a \"" + QByteArray(50000, 'x') + "\">]>\n<contenu><oui>" + QByteArray("&a;").repeated(50000)
                   + "</oui></contenu>"
            << "l'entité &a; se développerait en un texte bien trop long" << qint64(2) << qint64(17);
        // The reference is well formed, but U+FFFF is not a character XML allows, so the fault is
        // at its end: 14 + 1 + 8 = 23.
        QTest::newRow("reference to a forbidden character")
            << QByteArray("<contenu><oui>a&#xFFFF;b</oui></contenu>")
            << "la référence &#xFFFF; ne désigne aucun caractère permis dans une banque : écrivez le caractère lui-même"
            << qint64(1) << qint64(23);
        QTest::newRow("control character")
            << QByteArray("<contenu>\n<oui>Il\x01 dort.</oui></contenu>")
            << "un caractère de contrôle invisible (code 1, U+0001) se trouve à cet endroit : retirez-le" << qint64(2)
            << qint64(8);
        // The length is given because the QByteArray constructor would otherwise stop at the zero
        // byte. The count of 38 has to follow any change to the text.
        QTest::newRow("nul byte past the start") << QByteArray("<contenu><oui>Il\0dort.</oui></contenu>", 38)
                                                 << "(code 0, U+0000)" << qint64(1) << qint64(17);
        const QString utf16 = QStringLiteral("<contenu><oui>Il +dort+.</oui></contenu>");
        // Copies the UTF-16 code units as raw bytes, two for each, in the machine's own byte
        // order.
        const QByteArray withoutMark(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2);
        const QString wide = QStringLiteral("le fichier est enregistré en UTF-16 ou en UTF-32 : enregistrez le fichier en UTF-8");
        QTest::newRow("UTF-16 without a byte order mark") << withoutMark << wide << qint64(1) << qint64(1);
        // FF FE is the mark of little-endian UTF-16. With or without it the whole file is in the
        // wrong encoding, so the place is simply its start.
        QTest::newRow("UTF-16 with a byte order mark") << "\xFF\xFE" + withoutMark << wide << qint64(1) << qint64(1);
        // The root is level 1, so the sixteenth <a> is level 17, the first one too deep: 9 + 16 ×
        // 3 = 57. The reading stops there and does not go through the 60000 tags.
        QTest::newRow("nested past the limit")
            << "<contenu>" + QByteArray("<a>").repeated(60000) + "Le chat +dort+." + QByteArray("</a>").repeated(60000)
                   + "</contenu>"
            << "les balises sont imbriquées sur plus de 16 niveaux" << qint64(1) << qint64(57);
        QTest::newRow("text after the root") << QByteArray("<contenu><oui>Un</oui></contenu>\n<contenu/>")
                                             << "il reste du texte après </contenu>" << qint64(2) << qint64(10);
    }
    void faultIsExplainedWithItsFix()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, said);
        QFETCH(qint64, line);
        QFETCH(qint64, column);
        const BankReadResult bank = readBank(xml);
        QVERIFY(!bank.ok);
        QVERIFY(bank.entries.isEmpty());
        // Only part of the message is compared, so rows can quote just the words that matter to
        // them.
        QVERIFY2(bank.error.contains(said), qPrintable(bank.error));
        QCOMPARE(bank.line, line);
        QCOMPARE(bank.column, column);
    }

    void entryTooLongToReadIsToldApart_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("tooLong");
        // Makes n words of three letters. At the word limit the text must stay under the limit on
        // signs too, or the first row would fail for the wrong reason.
        const auto words = [](int n) { return QStringList(n, QStringLiteral("mot")).join(QLatin1Char(' ')); };
        QTest::newRow("the longest sentence a screen holds") << words(mostWordsInEntry) << false;
        QTest::newRow("one word more") << words(mostWordsInEntry + 1) << true;
        // The text has no space at all, so a count based on spaces alone would see one word and
        // let it through.
        QTest::newRow("line feeds part words too") << QStringList(mostWordsInEntry + 1, QStringLiteral("mot")).join('\n')
                                                   << true;
        QTest::newRow("spaces are no words") << QStringLiteral("  Il   +dort+ .  ") << false;
        QTest::newRow("the most signs") << QString(mostCharactersInEntry, QLatin1Char('a')) << false;
        // A single word passes the limit on words, so this row can only be caught by the limit on
        // signs.
        QTest::newRow("one sign more, in one word") << QString(mostCharactersInEntry + 1, QLatin1Char('a')) << true;
        QTest::newRow("a megabyte of words") << words(262144) << true;
    }
    void entryTooLongToReadIsToldApart()
    {
        QFETCH(QString, entry);
        QFETCH(bool, tooLong);
        QCOMPARE(tooLongToRead(entry), tooLong);
    }

    void labEntrySplitsAtTheSlash_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("code");
        QTest::newRow("code 72") << "+Le chien+ aboie./72" << "+Le chien+ aboie." << "72";
        QTest::newRow("pieces trimmed") << "Il +dort+. / 31 " << "Il +dort+." << "31";
        // Without a slash the whole text is the sentence and the code is empty, which lets the
        // "rien" placeholder go through the same split.
        QTest::newRow("no slash, no code") << "rien" << "rien" << "";
        // "Un./12/34" gives "Un." and "12": the code ends at the second slash, and the rest is
        // dropped.
        QTest::newRow("pieces after the second ignored") << "Un./12/34" << "Un." << "12";
        QTest::newRow("slash at the end") << "Un./" << "Un." << "";
    }
    void labEntrySplitsAtTheSlash()
    {
        QFETCH(QString, entry);
        QFETCH(QString, sentence);
        QFETCH(QString, code);
        const LabEntry lab = splitLabEntry(entry);
        QCOMPARE(lab.sentence, sentence);
        QCOMPARE(lab.code, code);
    }

    void placeholderComesFirst()
    {
        // The placeholder takes index 0, so real sentences are numbered from 1. The parentheses
        // around the list keep its commas from parting the macro's arguments.
        QCOMPARE(withPlaceholder({"Un.", "Deux."}), (QStringList{"rien", "Un.", "Deux."}));
        QCOMPARE(withPlaceholder({}), QStringList{"rien"});
    }

    // Events are "+n" (bank n arrived) and "-n" (bank n failed), in the order they come back.
    void loadEndsInAnyOrder_data()
    {
        QTest::addColumn<QList<int>>("requested");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QList<int>>("missing");
        QTest::addColumn<QList<int>>("afterDismiss");
        // Outcomes go through the table as int, so the test casts the result of outcome() the same
        // way before comparing.
        const auto complete = int(BankLoad::Outcome::Complete);
        const auto partial = int(BankLoad::Outcome::Partial);
        const auto noData = int(BankLoad::Outcome::NoData);
        QTest::newRow("all arrive backwards") << QList<int>{1, 2, 3} << QStringList{"+3", "+1", "+2"} << complete
                                              << QList<int>{} << QList<int>{1, 2, 3};
        // The missing banks come in the order of their failures, 4 then 2, not in the order of the
        // request.
        QTest::newRow("all fail") << QList<int>{2, 4} << QStringList{"-4", "-2"} << noData << QList<int>{4, 2}
                                  << QList<int>{};
        QTest::newRow("one of three missing") << QList<int>{1, 3, 5} << QStringList{"+5", "-3", "+1"} << partial
                                              << QList<int>{3} << QList<int>{1, 5};
        QTest::newRow("missing in failure order") << QList<int>{1, 2, 5} << QStringList{"-5", "+2", "-1"} << partial
                                                  << QList<int>{5, 1} << QList<int>{2};
        // The repeated failure of bank 1 neither adds a second entry to missing() nor ends the
        // load in place of bank 2, which is still awaited.
        QTest::newRow("a second failure counts once") << QList<int>{1, 2} << QStringList{"-1", "-1", "+2"} << partial
                                                      << QList<int>{1} << QList<int>{2};
        // Once bank 1 has arrived, a later failure for it changes nothing: it keeps its sentences
        // and is not missing.
        QTest::newRow("first end of a bank stands") << QList<int>{1, 2} << QStringList{"+1", "-1", "+2"} << complete
                                                    << QList<int>{} << QList<int>{1, 2};
        // Bank 7 was not asked for, so its failure must neither end the load nor make it partial.
        QTest::newRow("unrequested news ignored") << QList<int>{3} << QStringList{"-7", "+3"} << complete
                                                  << QList<int>{} << QList<int>{3};
    }
    void loadEndsInAnyOrder()
    {
        QFETCH(QList<int>, requested);
        QFETCH(QStringList, events);
        QFETCH(int, outcome);
        QFETCH(QList<int>, missing);
        QFETCH(QList<int>, afterDismiss);
        BankLoad load;
        load.start(requested);
        for (qsizetype i = 0; i < events.size(); ++i) {
            // Checked before each event, so the last event of a row has to be the one that ends
            // the load. A row with news after the end would fail here.
            QVERIFY(!load.finished());
            QCOMPARE(load.outcome(), BankLoad::Outcome::Pending);
            // Drops the sign: "-3" gives category 3, and the sign alone chooses between arrived()
            // and failed().
            const int category = events[i].mid(1).toInt();
            if (events[i].startsWith('+'))
                load.arrived(category, {"rien", QString("phrase %1").arg(category)});
            else
                load.failed(category);
        }
        QVERIFY(load.finished());
        QCOMPARE(int(load.outcome()), outcome);
        QCOMPARE(load.missing(), missing);
        QCOMPARE(load.categoriesAfterDismiss(), afterDismiss);
        QCOMPARE(load.loadingSuccess(), int(afterDismiss.size()));
        // The keys are expected in ascending order whatever the order of arrival, so rows list
        // afterDismiss in that order.
        QCOMPARE(load.banks().keys(), afterDismiss);
        for (int category : afterDismiss)
            QCOMPARE(load.banks()[category], (QStringList{"rien", QString("phrase %1").arg(category)}));
    }

    void nothingRequestedIsNoData()
    {
        BankLoad load;
        // With nothing to wait for, the load is finished at once: no event will come to end it.
        load.start({});
        QVERIFY(load.finished());
        QCOMPARE(load.outcome(), BankLoad::Outcome::NoData);
    }

    void startForgetsThePreviousLoad()
    {
        BankLoad load;
        load.start({1, 2});
        load.arrived(1, {"rien"});
        load.failed(2);
        // Bank 2 failed in the first load and is asked for again. If the old failure were kept,
        // the arrival below would be taken for a second end and ignored.
        load.start({2});
        QVERIFY(!load.finished());
        QVERIFY(load.missing().isEmpty());
        QVERIFY(load.banks().isEmpty());
        load.arrived(2, {"rien"});
        QCOMPARE(load.outcome(), BankLoad::Outcome::Complete);
    }

    void missingNamesText_data()
    {
        QTest::addColumn<QList<int>>("missing");
        QTest::addColumn<QString>("text");
        QTest::newRow("two, in their order") << QList<int>{2, 5} << "Attribut ; CDN.";
        QTest::newRow("order of the failures kept") << QList<int>{5, 2} << "CDN ; Attribut.";
        QTest::newRow("one") << QList<int>{4} << "COI.";
        // The names have indexes 0 to 6. Here 7 and -1 fall outside, and 0 is skipped as well
        // although the list has an entry there, so only 3 is named.
        QTest::newRow("out of range skipped") << QList<int>{0, 7, 3, -1} << QStringLiteral("Épithète.");
        QTest::newRow("none") << QList<int>{} << "";
    }
    void missingNamesText()
    {
        QFETCH(QList<int>, missing);
        QFETCH(QString, text);
        // A category's number is its index in this list, so the first entry only fills the place
        // of 0, which is no category.
        const QStringList names{"0", "COD", "Attribut", QStringLiteral("Épithète"), "COI", "CDN", "CC"};
        QCOMPARE(missingCategoriesText(names, missing), text);
    }

    void unreadFilesNameTheTeachersOwn_data()
    {
        QTest::addColumn<QStringList>("shipped");
        QTest::addColumn<QStringList>("own");
        QTest::addColumn<QString>("text");
        // This sentence is expected only when one of the teacher's own files is unreadable; the
        // rows with shipped files alone do not have it.
        const QString check = QStringLiteral("La commande \u00AB\u00A0phrasello --check-banks\u00A0\u00BB en explique la raison.");
        QTest::newRow("one shipped file, as before") << QStringList{"1/niv1.xml"} << QStringList{}
                                                    << "Fichier illisible : 1/niv1.xml";
        QTest::newRow("two shipped files") << QStringList{"2/1.xml", "2/4.xml"} << QStringList{}
                                           << "Fichiers illisibles : 2/1.xml, 2/4.xml";
        QTest::newRow("one own file, by its full path")
            << QStringList{} << QStringList{"/home/prof/.local/share/phrasello/dataPhrasello/1/niv1.xml"}
            << QStringLiteral("Votre propre fichier est illisible : /home/prof/.local/share/phrasello/dataPhrasello/1/niv1.xml\n")
                   + check;
        // Each list takes its own line and its own singular or plural: one shipped file and two
        // own files give "Fichier illisible" above "Vos propres fichiers sont illisibles".
        QTest::newRow("shipped and own, each named its way")
            << QStringList{"2/2.xml"} << QStringList{"/p/2/4.xml", "/p/2/5.xml"}
            << QStringLiteral("Fichier illisible : 2/2.xml\nVos propres fichiers sont illisibles : /p/2/4.xml, /p/2/5.xml\n") + check;
        // With no unreadable file the text is empty, without a heading or a stray line feed.
        QTest::newRow("none") << QStringList{} << QStringList{} << "";
    }
    void unreadFilesNameTheTeachersOwn()
    {
        QFETCH(QStringList, shipped);
        QFETCH(QStringList, own);
        QFETCH(QString, text);
        QCOMPARE(unreadFilesText(shipped, own), text);
    }
};

// No application object is created: these tests work on values in memory and need no event loop.
QTEST_APPLESS_MAIN(TestBankReader)
#include "tst_bankreader.moc"
