// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// From the words a teacher taps to the markup each game reads, and back.
#include <QDirIterator>
#include <QFile>
#include <QtTest>

#include "editor/logic/BankCatalogue.h"
#include "editor/logic/EntryDraft.h"
#include "editor/logic/EntryMarks.h"
#include "editor/logic/EntryReview.h"
#include "sentence/logic/BankReader.h"
#include "sentence/logic/QuizTokeniser.h"
#include "sentence/logic/Tokeniser.h"

using Selections = QList<QPair<int, int>>;
// Lets the data tables carry these enums in a QVariant and QFETCH take them out. The macro has to
// stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(BankGame)
Q_DECLARE_METATYPE(Severity)

namespace {

// The targets as the game itself finds them in the markup.
QStringList targetsSeenByGame(BankGame game, const QString& markup)
{
    QStringList found;
    // The two quiz games cut the sentence with another tokeniser than the rest, and their groups
    // stay several tokens: +les oignons+ gives "les" and "oignons".
    if (game == BankGame::FunctionQuiz || game == BankGame::ClauseQuiz) {
        const TokenisedSentence sentence = decoupePhraseEx2(markup);
        for (int p : sentence.marked)
            found.append(sentence.tokens[p]);
        return found;
    }
    // Here one target is one token, with its inner signs as written. displayedText turns them into
    // what the player sees: avons_visité becomes "avons visité" and grand*père becomes
    // "grand-père".
    const TokenisedSentence sentence = decoupePhrase(markup);
    for (int p : sentence.marked)
        found.append(displayedText(sentence.tokens[p]));
    return found;
}


// Finds the word that begins exactly at this position in the plain text; a position inside a word
// gives -1.
int wordStartingAt(const EntryMarks& marks, int position)
{
    const QList<EditorWord> words = editorWords(marks.plain);
    for (int i = 0; i < words.size(); ++i)
        if (words[i].begin == position)
            return i;
    return -1;
}

}

// The path tested runs from typed text through plainFromTyped, markWords and markupFromMarks to
// the markup in the file, then back through marksFromMarkup. The later tests set the entry draft,
// the checker and the bank names on top of it, and the shipped banks serve as a wide sample for
// the way back.
class TestEditorMarks : public QObject {
    Q_OBJECT
private slots:
    void wordsTappedBecomeTheGamesMarkup_data()
    {
        QTest::addColumn<BankGame>("game");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Selections>("tapped");   // first and last word of each drag, in order
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QStringList>("targets");  // the blocks the game then expects
        const auto verbs = BankGame::VerbHunt;
        // Words count from 0: Nous is 0, avons 1, visité 2. The verb hunt joins the marked words
        // with an underscore so that they make a single block.
        QTest::newRow("compound tense joined") << verbs << "Nous avons visité le château."
                                               << Selections{{1, 2}} << "Nous +avons_visité+ le château."
                                               << QStringList{"avons visité"};
        // The elided J' is a word of its own, so aimerais is word 1 and can be marked alone. The
        // curly apostrophe becomes a straight one.
        QTest::newRow("after an elided subject") << verbs << "J’aimerais un chien." << Selections{{1, 1}}
                                                 << "J'+aimerais+ un chien." << QStringList{"aimerais"};
        // The comma counts as a word too: Ce 0, matin 1, comma 2, elle 3, s' 4, est 5, réveillée
        // 6.
        QTest::newRow("reflexive pronoun left out") << verbs << "Ce matin, elle s'est réveillée tôt."
                                                    << Selections{{5, 6}} << "Ce matin, elle s'+est_réveillée+ tôt."
                                                    << QStringList{"est réveillée"};
        // The mark ends at the hyphen, which then stays a hyphen. Between two unmarked parts it is
        // written as a star, as in As*tu further down.
        QTest::newRow("inversion keeps the pronoun apart") << verbs << "Viendras-tu au cinéma?" << Selections{{0, 0}}
                                                           << "+Viendras+-tu au cinéma ?" << QStringList{"Viendras"};
        QTest::newRow("hyphenated word stays one block") << verbs << "Vous jouez le mercredi après-midi."
                                                         << Selections{{1, 1}} << "Vous +jouez+ le mercredi après*midi."
                                                         << QStringList{"jouez"};
        QTest::newRow("two verbs") << verbs << "Il pleut et le vent souffle." << Selections{{1, 1}, {5, 5}}
                                   << "Il +pleut+ et le vent +souffle+." << QStringList{"pleut", "souffle"};
        // The drag covers the word Range and the comma, words 0 and 1, but the mark stops at the
        // end of Range.
        QTest::newRow("drag over a comma marks the words") << verbs << "Range, puis pars." << Selections{{0, 1}}
                                                           << "+Range+, puis pars." << QStringList{"Range"};
        const auto functions = BankGame::FunctionQuiz;
        // The quiz games keep the spaces inside a group, where the verb hunt would write
        // les_oignons.
        QTest::newRow("quiz group keeps its spaces") << functions << "Le chef coupe les oignons en rondelles."
                                                     << Selections{{3, 4}} << "Le chef coupe +les oignons+ en rondelles."
                                                     << QStringList{"les", "oignons"};
        QTest::newRow("quiz group with an elision") << functions << "Ils ont éteint l'incendie."
                                                    << Selections{{3, 4}} << "Ils ont éteint +l'incendie+."
                                                    << QStringList{"l'incendie"};
        QTest::newRow("quiz group before a question mark") << functions << "As-tu vu mon cahier ?"
                                                           << Selections{{3, 4}} << "As*tu vu +mon cahier+ ?"
                                                           << QStringList{"mon", "cahier"};
        QTest::newRow("two groups") << functions << "Léa offre des fleurs et un livre."
                                    << Selections{{2, 3}, {5, 6}} << "Léa offre +des fleurs+ et +un livre+."
                                    << QStringList{"des", "fleurs", "un", "livre"};
        const auto lab = BankGame::Lab;
        QTest::newRow("lab group joined") << lab << "Le facteur apportait le courrier." << Selections{{0, 1}}
                                          << "+Le_facteur+ apportait le courrier." << QStringList{"Le facteur"};
        // The second drag replaces the first mark, as this game takes one group for each sentence.
        QTest::newRow("lab keeps one group: the last") << lab << "Le facteur apportait le courrier."
                                                       << Selections{{0, 1}, {3, 4}}
                                                       << "Le facteur apportait +le_courrier+." << QStringList{"le courrier"};
        const auto classes = BankGame::ClassHunt;
        // The parts of a hyphenated word count separately: Mon 0, grand 1, père 2, répare 3, l' 4,
        // horloge 5, du 6, salon 7. A drag over 1 and 2 gives one block, joined by the star.
        QTest::newRow("compound nouns and elision") << classes << "Mon grand-père répare l'horloge du salon."
                                                    << Selections{{1, 2}, {5, 5}, {7, 7}}
                                                    << "Mon +grand*père+ répare l'+horloge+ du +salon+."
                                                    << QStringList{"grand-père", "horloge", "salon"};
        QTest::newRow("two hyphens, one block") << classes << "Un arc-en-ciel brille au-dessus du pré."
                                                << Selections{{1, 3}} << "Un +arc*en*ciel+ brille au*dessus du pré."
                                                << QStringList{"arc-en-ciel"};
        // The guillemet is word 2, so secours is word 4. The spaces around the signs are added
        // before any word is marked.
        QTest::newRow("quotes and exclamation spaced") << classes << "Il crie «Au secours!»" << Selections{{4, 4}}
                                                       << "Il crie « Au +secours+ ! »" << QStringList{"secours"};
        QTest::newRow("a noun joined by a drag") << classes << "Je mange une pomme de terre." << Selections{{3, 5}}
                                                 << "Je mange une +pomme_de_terre+." << QStringList{"pomme de terre"};
        const auto clauses = BankGame::ClauseQuiz;
        QTest::newRow("relative clause") << clauses << "Le chien qui aboie derrière la grille est à nous."
                                         << Selections{{2, 6}} << "Le chien +qui aboie derrière la grille+ est à nous."
                                         << QStringList{"qui", "aboie", "derrière", "la", "grille"};
    }
    void wordsTappedBecomeTheGamesMarkup()
    {
        QFETCH(BankGame, game);
        QFETCH(QString, typed);
        QFETCH(Selections, tapped);
        QFETCH(QString, markup);
        QFETCH(QStringList, targets);
        // The word numbers refer to this respaced text and not to what was typed.
        EntryMarks marks{plainFromTyped(typed), {}};
        // Each drag works on the result of the one before, so the order matters, as in the row
        // where the last group wins.
        for (const auto& [first, last] : tapped)
            marks = markWords(marks, first, last, game);
        QCOMPARE(markupFromMarks(marks), markup);
        QCOMPARE(targetsSeenByGame(game, markup), targets);
        // The raw markup read back gives the same marks, and taking each mark off gives the plain words.
        const auto reread = marksFromMarkup(markup);
        // Checked before the value is used: markup that cannot be read gives an empty optional.
        QVERIFY(reread);
        QCOMPARE(*reread, marks);
        EntryMarks cleared = marks;
        // Takes off the first remaining mark by tapping its first word. The loop ends only because
        // each call removes a span, so an unmarkWord that left one in place would hang here.
        while (!cleared.spans.isEmpty())
            cleared = unmarkWord(cleared, wordStartingAt(cleared, cleared.spans[0].begin), game);
        QVERIFY(!markupFromMarks(cleared).contains(QLatin1Char('+')));
        // Joined words must get their spaces back: avons_visité becomes avons visité again once
        // its mark is gone.
        QVERIFY2(!markupFromMarks(cleared).contains(QLatin1Char('_')), qPrintable(markupFromMarks(cleared)));
    }

    void typedSentenceIsSpacedAsTheGamesWant_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("plain");
        QTest::newRow("spaces before stops go") << "  Il dort .  Oui , bien  " << "Il dort. Oui, bien";
        // The question mark gets a space on both sides, and the hyphen between letters becomes a
        // star. The lone dash in the last row has spaces around it and is kept.
        QTest::newRow("high signs get their space") << "Où vas-tu?Viens!" << "Où vas*tu ? Viens !";
        QTest::newRow("two signs stay together") << "Quoi?!" << "Quoi ?!";
        QTest::newRow("guillemets") << "«Bonjour»" << "« Bonjour »";
        QTest::newRow("no-break spaces and curly apostrophe") << "L’eau\u00a0?" << "L'eau ?";
        // A typed plus sign would be read as a mark, so it is dropped, and the line break becomes
        // a space.
        QTest::newRow("plus signs and line breaks") << "Il +dort+\nbien." << "Il dort bien.";
        QTest::newRow("lone dash kept") << "Il dort - bien." << "Il dort - bien.";
    }
    void typedSentenceIsSpacedAsTheGamesWant()
    {
        QFETCH(QString, typed);
        QFETCH(QString, plain);
        QCOMPARE(plainFromTyped(typed), plain);
    }

    void unpairedSignReadsAsNoMarks()
    {
        // A single sign opens a group that nothing closes, so the result is empty. A sentence
        // without signs is valid and simply has no spans.
        QVERIFY(!marksFromMarkup(QStringLiteral("Il +dort.")));
        QVERIFY(marksFromMarkup(QStringLiteral("Il dort.")));
    }

    // Every shipped target starts and ends at a word the editor shows, so it can show every mark.
    void everyShippedMarkFallsOnEditorWords()
    {
        QDirIterator files(QStringLiteral(PHRASELLO_SOURCE_DIR "/dataPhrasello"), {QStringLiteral("*.xml")}, QDir::Files,
                           QDirIterator::Subdirectories);
        int checked = 0;
        while (files.hasNext()) {
            const QFileInfo info(files.next());
            // The game's number is the name of the folder holding the file: 1/niv1.xml belongs to
            // game 1.
            const auto game = BankGame(info.dir().dirName().toInt());
            const auto kind = kindOfBankFile(game, info.fileName());
            // Passes over the XML files that are not banks, such as the rule cards in rappels.xml.
            if (!kind)
                continue;
            QFile file(info.filePath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const auto document = BankDocument::parse(file.readAll());
            QVERIFY(document);
            for (const DocumentEntry& entry : document->entries()) {
                const EntryDraft draft = draftFromEntry(*kind, entry);
                // An entry opened as a draft and written back unedited must be the same entry, or
                // just opening it would change the bank.
                QCOMPARE(entryFromDraft(*kind, draft), entry);
                const auto marks = marksFromMarkup(draft.markup);
                QVERIFY2(marks, qPrintable(entry.text));
                // The same demand on the marks: reading the markup into spans and writing it again
                // changes nothing.
                QCOMPARE(markupFromMarks(*marks), draft.markup);
                const QList<EditorWord> words = editorWords(marks->plain);
                for (const MarkSpan& span : marks->spans) {
                    // Both ends must match a word's bounds exactly. A span that started or stopped
                    // inside a word could not be shown by highlighting whole words.
                    const bool starts = std::any_of(words.begin(), words.end(), [&](const EditorWord& w) { return w.begin == span.begin; });
                    const bool ends = std::any_of(words.begin(), words.end(), [&](const EditorWord& w) { return w.end == span.end; });
                    QVERIFY2(starts && ends, qPrintable(entry.text));
                }
                // Slot 0 means that the entry's code names no substitute of its bank, so each
                // shipped lab entry must have a slot above it.
                if (game == BankGame::Lab)
                    QVERIFY2(draft.substituteSlot > 0, qPrintable(entry.text));
                ++checked;
            }
        }
        // Keeps the test from passing on a folder with few or no banks in it.
        QVERIFY(checked > 1000);
    }

    void labSubstituteIsChosenByNameAndWrittenAsTheCode()
    {
        const BankKind subjects{BankGame::Lab, 1};
        // The list is indexed from 0, so value(8) is the ninth name. Each bank number has a list
        // of its own.
        QCOMPARE(substituteNames(1).value(8), QStringLiteral("elles"));
        QCOMPARE(substituteNames(7).value(0), QStringLiteral("dans le jardin"));
        EntryDraft draft = draftFromEntry(subjects, {QStringLiteral("oui"), QStringLiteral("+Les_filles+ rient./19")});
        // The code after the slash is the bank's number followed by the slot: 19 is slot 9 of bank
        // 1. Choosing slot 3 therefore writes 13.
        QCOMPARE(draft.substituteSlot, 9);
        draft.substituteSlot = 3;
        QCOMPARE(entryFromDraft(subjects, draft).text, QStringLiteral("+Les_filles+ rient./13"));
        // A code that names no slot of this bank is kept as written until a substitute is chosen.
        const EntryDraft odd = draftFromEntry(subjects, {QStringLiteral("oui"), QStringLiteral("+Il+ rit./27")});
        // The code 27 starts with another bank's number, so no slot is chosen. The draft has to
        // remember the code itself, as slot 0 alone could not give /27 back.
        QCOMPARE(odd.substituteSlot, 0);
        QCOMPARE(entryFromDraft(subjects, odd).text, QStringLiteral("+Il+ rit./27"));
    }

    void checkerSpeaksOfTheEntryInFrench_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said");
        QTest::addColumn<Severity>("severity");
        // One plus sign is an odd count, so the group has no end.
        QTest::newRow("unpaired sign") << 1 << "phrase" << "Il +dort." << "impair" << Severity::Error;
        QTest::newRow("no verb at level 1") << 1 << "phrase" << "Il dort." << "Aucun verbe" << Severity::Error;
        // In this row and the next the answer the element stands for disagrees with the presence
        // of a group. That is a warning, which leaves the entry out of entriesWithErrors.
        QTest::newRow("oui without group") << 2 << "oui" << "Il mange une pomme." << "aucun groupe" << Severity::Warning;
        QTest::newRow("non with a group") << 2 << "non" << "Il mange +une pomme+." << "réponse Vrai" << Severity::Warning;
        QTest::newRow("lab without code") << 3 << "oui" << "+Il+ rit./" << "Le code manque" << Severity::Error;
        // The question mark touches the closing sign, so that sign no longer stands at the edge of
        // a word.
        QTest::newRow("glued question mark") << 4 << "noms" << "Où est le +chat+?" << "à l'intérieur d'un mot" << Severity::Error;
    }
    void checkerSpeaksOfTheEntryInFrench()
    {
        QFETCH(int, game);
        QFETCH(QString, element);
        QFETCH(QString, text);
        QFETCH(QString, said);
        QFETCH(Severity, severity);
        const BankKind kind{BankGame(game), 1};
        const QList<DocumentEntry> entries{{element, text}};
        const QList<ReviewMessage> messages = reviewEntry(kind, QStringLiteral("x.xml"), entries, 0);
        // Has to come before first(), which must not be called on an empty list.
        QVERIFY2(!messages.isEmpty(), qPrintable(text));
        // Only the first message is looked at, so the one the row expects must lead the list.
        QCOMPARE(messages.first().severity, severity);
        QVERIFY(messages.first().text.front().isUpper());
        QVERIFY2(messages.first().text.contains(said), qPrintable(messages.first().text));
        // Only errors put an entry's index in this list; a warning leaves it empty.
        QCOMPARE(entriesWithErrors(kind, QStringLiteral("x.xml"), entries),
                 severity == Severity::Error ? QList<int>{0} : QList<int>{});
    }

    void sentenceWrittenTwiceIsPointedBackAt()
    {
        const BankKind kind{BankGame::VerbHunt, 1};
        const QList<DocumentEntry> entries{{"phrase", "Le chat +dort+ sur le lit."}, {"phrase", "Le chien +aboie+ fort."},
                                           {"phrase", "Le chat +dort+ sur le lit."}};
        // The first of two equal sentences gets no message; only the later one is reported.
        QVERIFY(reviewEntry(kind, "1/niv1.xml", entries, 0).isEmpty());
        const QList<ReviewMessage> messages = reviewEntry(kind, "1/niv1.xml", entries, 2);
        // Entries count from 1 in the text, so index 0 is "phrase 1". The message may stand
        // anywhere in the list.
        QVERIFY(std::any_of(messages.begin(), messages.end(),
                            [](const ReviewMessage& m) { return m.text.contains(QStringLiteral("phrase 1")); }));
    }

    void banksAreNamedAndFoundInBothFolders_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("number");   // 0: no bank
        QTest::addColumn<QString>("title");
        QTest::newRow("level") << 1 << "niv2.xml" << 2 << "Niveau 2";
        QTest::newRow("no third level") << 1 << "niv3.xml" << 0 << "";
        QTest::newRow("category with its capital accent") << 3 << "4.xml" << 4 << "Banque 4 : Épithète";
        // The bank's number is the part before the dash, and the ending adds the cycle to the
        // title.
        QTest::newRow("cycle 4") << 4 << "2-cycle4.xml" << 2 << "Banque 2 : Adjectif (cycle 4)";
        QTest::newRow("beyond the categories") << 5 << "6.xml" << 0 << "";
        QTest::newRow("rule cards") << 2 << "rappels.xml" << 0 << "";
    }
    void banksAreNamedAndFoundInBothFolders()
    {
        QFETCH(int, game);
        QFETCH(QString, file);
        QFETCH(int, number);
        QFETCH(QString, title);
        // The same file name can be a bank in one game and not in another, so the game is always
        // passed with it.
        const auto kind = kindOfBankFile(BankGame(game), file);
        QCOMPARE(kind ? kind->number : 0, number);
        // The path is put together as folder and file, such as 1/niv2.xml. A file that is no bank
        // has no kind to build a title from.
        if (kind)
            QCOMPARE(bankTitle({*kind, QString::number(game) + "/" + file, false}), title);
    }
};

// Runs under a core application without a GUI, so the tests need no display.
QTEST_GUILESS_MAIN(TestEditorMarks)
#include "tst_editormarks.moc"
