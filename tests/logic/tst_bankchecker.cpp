// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The bank checker: the rules an entry must follow for its game, and the report over a data folder.
#include <QtTest>

#include "sentence/logic/BankChecker.h"
#include "sentence/logic/BankReader.h"
#include "sentence/logic/ContentRules.h"
#include "sentence/logic/EntryRules.h"
#include "sentence/logic/SurfaceRules.h"

namespace {

// One entry read from a tiny bank, the way the checker reads a file.
BankEntry entryFrom(const QString& element, const QString& written)
{
    // Both arguments are filled in by a single arg call, so a percent sign in the entry is not
    // taken for a placeholder. Nothing is escaped: the entry must already be valid XML text.
    const QByteArray xml = QStringLiteral("<contenu>\n<%1>%2</%1>\n</contenu>").arg(element, written).toUtf8();
    const BankReadResult read = readBank(xml);
    // value(0) gives an empty record when the reader returned no entry, so a blank entry still
    // reaches the checker instead of stopping the test on a bad index.
    const WrittenEntry entry = read.written.value(0);
    // Joins the entry as the reader hands it to the games with its text as written and its element
    // name; checkEntry takes all three.
    return {read.entries.value(0), entry.text, entry.element};
}

QList<ProblemKind> kindsOf(const QList<Problem>& problems)
{
    // Order and repeats are kept, because the tests compare the whole list and not just which
    // kinds occur in it.
    QList<ProblemKind> kinds;
    for (const Problem& problem : problems)
        kinds.append(problem.kind);
    return kinds;
}

QString messagesOf(const QList<Problem>& problems)
{
    // One message a line, used as the text shown when a check on the problems fails.
    QStringList messages;
    for (const Problem& problem : problems)
        messages.append(problem.message);
    return messages.join(QLatin1Char('\n'));
}

void addRuleColumns()
{
    // The names and types must match the QFETCH lines in checkRow and mayAskRow. The game travels
    // as an int and is cast back to BankGame there.
    QTest::addColumn<int>("game");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("written");
}

QList<Problem> checkRow()
{
    // QFETCH reads the current data row, so this works only inside a test whose _data function has
    // called addRuleColumns.
    QFETCH(int, game);
    QFETCH(int, number);
    QFETCH(QString, element);
    QFETCH(QString, written);
    return checkEntry({BankGame(game), number}, entryFrom(element, written));
}

bool mayAskRow()
{
    // Takes the same row as checkRow through the question the games ask, so that a test can hold
    // the two answers against each other.
    QFETCH(int, game);
    QFETCH(int, number);
    QFETCH(QString, element);
    QFETCH(QString, written);
    return mayAsk({BankGame(game), number}, entryFrom(element, written));
}

// Twenty sound entries for every bank, each sentence once in the data folder and three words
// away from any other; a quiz's entries alternate oui and non, the non ones the same words unmarked.
void writeSoundFolder(const QString& root)
{
    const auto write = [&](const QString& path, const QStringList& entries) {
        // The numbered folders do not exist in a new temporary directory, and QFile does not
        // create them.
        QDir(root).mkpath(QFileInfo(path).path());
        QFile file(root + QLatin1Char('/') + path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(("<contenu>\n" + entries.join(QLatin1Char('\n')) + "\n</contenu>\n").toUtf8());
    };
    // %1 becomes three words that name the folder, the bank and the entry ("n2101 r2101 s2101").
    const auto entries = [](int folder, int bank, const QString& pattern) {
        QStringList list;
        for (int k = 1; k <= 20; ++k) {
            // Entry 1 of bank 1 in folder 2 gets 2000 + 100 + 1 = 2101. Bank 10 of folder 4 runs
            // from 5001 to 5020, still below folder 5, whose first number is 5101, so no two
            // entries share a number.
            const QString entry = pattern.arg(QStringLiteral("n%1 r%1 s%1").arg(folder * 1000 + bank * 100 + k));
            // Folders 2 and 5 hold the quizzes. Their even entries lose the plus signs and have
            // both tags turned from oui to non, which gives ten of each in a bank. The edit is
            // made on a copy because remove and replace change the string in place.
            const bool quiz = folder == 2 || folder == 5;
            list.append(quiz && k % 2 == 0 ? QString(entry).remove(QLatin1Char('+')).replace(QStringLiteral("oui>"),
                                                                                          QStringLiteral("non>"))
                                           : entry);
        }
        return list;
    };
    // The loops from here on write 2 + 6 + 7 + 10 + 5 = 30 files of 20 entries, the 30 files and
    // 600 phrases that the sound folder's report must count.
    for (int level = 1; level <= 2; ++level)
        write(QStringLiteral("1/niv%1.xml").arg(level),
              entries(1, level, QStringLiteral("<phrase>Le chat %1 +dort+.</phrase>")));
    for (int c = 1; c <= 6; ++c)
        write(QStringLiteral("2/%1.xml").arg(c), entries(2, c, QStringLiteral("<oui>Le chat %1 mange +une souris+.</oui>")));
    // A lab entry ends with its code: the bank's number as the tens digit and slot 1 as the units,
    // so bank 3 writes /31. The group is joined by an underscore because a plain space would split
    // it.
    for (int c = 1; c <= 7; ++c)
        write(QStringLiteral("3/%1.xml").arg(c),
              entries(3, c, QStringLiteral("<oui>+Le_chat+ %1 dort./") + QString::number(c * 10 + 1) + "</oui>"));
    for (int c = 1; c <= 10; ++c)
        write(QStringLiteral("4/%1.xml").arg(c), entries(4, c, QStringLiteral("<noms>Le +chat+ %1 dort.</noms>")));
    for (int c = 1; c <= 5; ++c)
        write(QStringLiteral("5/%1.xml").arg(c),
              entries(5, c, QStringLiteral("<oui>Le chat %1 dort +quand il pleut+.</oui>")));
}

void overwrite(const QString& root, const QString& path, const QByteArray& content)
{
    // Creates the file when it is not there yet, which is how a row adds a bank that no game
    // reads. The folder itself must already exist.
    QFile file(root + QLatin1Char('/') + path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

int check(const QString& dir, QString& report)
{
    // The stream appends to the caller's string, so the string should be empty at the start. The
    // value returned is the checker's exit status.
    QTextStream out(&report);
    return runBankCheck(dir, out);
}

}

// Tests the checker at three sizes: one entry through checkEntry and mayAsk, one bank through
// askableEntries, and a whole data folder through runBankCheck; the last tests turn to the banks
// shipped with the game. Qt Test pairs a function with the one of the same name ending in _data
// and runs it once for each row.
class TestBankChecker : public QObject {
    Q_OBJECT
private slots:
    void soundEntriesAreLeftAlone_data()
    {
        // These rows sit close to a rule without breaking it, and many have a twin among the
        // faults further down. Each must give no problem at all, not even a warning.
        addRuleColumns();
        // The number that follows the game in a row is the level for the verb hunt and the bank's
        // number for the other games.
        const int verbs = int(BankGame::VerbHunt), quiz = int(BankGame::FunctionQuiz), lab = int(BankGame::Lab),
                  classes = int(BankGame::ClassHunt), clauses = int(BankGame::ClauseQuiz);
        // The underscore keeps the two words of a compound verb in one target.
        QTest::newRow("compound verb joined") << verbs << 1 << "phrase" << "Il +a_mangé+ des nouilles.";
        // The hyphen after the closing plus ends the word, so the sign does not count as inside
        // it. Two verbs are allowed because the row is at level 2.
        QTest::newRow("hyphen after a verb, two verbs at level 2")
            << verbs << 2 << "phrase" << "Quand +reviendra+-t-elle ? Elle +part+ demain.";
        QTest::newRow("elided word before a verb") << verbs << 2 << "phrase" << "Elles m'+appellent+, puis +partent+.";
        QTest::newRow("ellipsis and ?!") << verbs << 2 << "phrase" << "Attends... tu +pars+ déjà ?!";
        // The star stands where a hyphen would split the target, as +arc-en-ciel+ does among the
        // faults.
        QTest::newRow("starred hyphen, elision outside the mark")
            << classes << 1 << "noms" << QStringLiteral("Mon +grand*père+ répare l'+horloge+ du +salon+.");
        QTest::newRow("elided pronoun as the target") << classes << 4 << "pronom" << "Je +l'+aime.";
        QTest::newRow("locution joined") << classes << 3 << "adverbe" << QStringLiteral("Il est parti +tout_à_coup+.");
        QTest::newRow("guillemets between spaces") << classes << 9 << "interj" << QStringLiteral("« +Bravo+ ! » crie la foule.");
        QTest::newRow("lab subject") << lab << 1 << "oui" << "+Le_petit_chat+ dort sur le canapé du salon./13";
        // Code 66 is bank 6, slot 6, the highest slot that bank accepts.
        QTest::newRow("lab last slot of CDN") << lab << 6 << "oui" << QStringLiteral("Il porte un pull +en_laine+./66");
        QTest::newRow("lab group then comma") << lab << 7 << "oui" << QStringLiteral("+Chaque_matin+, il court./72");
        // A quiz takes a group with plain spaces, whereas the same spaces split a group in the
        // lab.
        QTest::newRow("quiz group in plain spaces")
            << quiz << 1 << "oui" << QStringLiteral("Le chat guette +une souris grise+ sous le buffet.");
        QTest::newRow("quiz elided article before the group") << quiz << 1 << "oui" << "Il regarde l'+oiseau+.";
        QTest::newRow("quiz elided article inside the group") << quiz << 1 << "oui" << "Il regarde +l'oiseau+.";
        // The space after the closing plus makes the difference: +l'+aime, with the verb glued on,
        // is a fault in a quiz.
        QTest::newRow("quiz elided pronoun then a space") << quiz << 1 << "oui" << QStringLiteral("Nous +l'+ écoutons.");
        QTest::newRow("quiz two groups")
            << quiz << 1 << "oui" << QStringLiteral("Au marché, maman achète +des carottes+ et +des poireaux+.");
        // A comma may stand inside a quiz group, though it splits a target in the verb hunt.
        QTest::newRow("quiz comma inside a group") << quiz << 6 << "oui" << QStringLiteral("+Hier soir, vers minuit+, il a plu.");
        QTest::newRow("quiz non") << quiz << 1 << "non" << QStringLiteral("Le chat dort sur le canapé.");
        QTest::newRow("clause") << clauses << 1 << "oui" << QStringLiteral("Le livre +que je lis+ est passionnant.");
        // The repeated verb is marked both times, so no unmarked copy of a target is left to
        // report.
        QTest::newRow("the same verb twice, marked twice")
            << verbs << 2 << "phrase" << QStringLiteral("Lucas +court+ vite, mais sa sœur +court+ plus vite.");
        // The second la is a pronoun and is left unmarked. It passes because the marked one has a
        // capital; with the same case, as in the le rows below, it would earn a warning.
        QTest::newRow("a pronoun whose case differs from the first determiner")
            << classes << 5 << "det" << QStringLiteral("+La+ maîtresse appelle Nina et la félicite.");
    }
    void soundEntriesAreLeftAlone()
    {
        const QList<Problem> problems = checkRow();
        QVERIFY2(problems.isEmpty(), qPrintable(messagesOf(problems)));
        QVERIFY(mayAskRow());
    }

    void eachFaultIsFoundWithItsSeverity_data()
    {
        // Two columns are added to the shared four. The lists run in parallel: the first severity
        // belongs to the first kind, and so on.
        addRuleColumns();
        QTest::addColumn<QList<ProblemKind>>("kinds");
        QTest::addColumn<QList<Severity>>("severities");
        using K = ProblemKind;
        const Severity error = Severity::Error, warning = Severity::Warning;
        const int verbs = int(BankGame::VerbHunt), quiz = int(BankGame::FunctionQuiz), lab = int(BankGame::Lab),
                  classes = int(BankGame::ClassHunt), clauses = int(BankGame::ClauseQuiz);
        // A braced list cannot follow the << operator, so the lambda's parameters give the lists
        // their types before they go into the row.
        const auto row = [](const char* name, int game, int number, const QString& element, const QString& written,
                            QList<ProblemKind> kinds, QList<Severity> severities) {
            QTest::newRow(name) << game << number << element << written << kinds << severities;
        };

        row("empty entry", classes, 1, "noms", "   ", {K::EmptyEntry}, {error});
        // Three signs: the first two pair off around dort and the last has no partner.
        row("unpaired plus", verbs, 2, "phrase", "Il +dort+ et +rit.", {K::UnpairedPlus}, {error});
        row("empty target", verbs, 2, "phrase", "Il ++ dort.", {K::EmptyTarget}, {error});
        row("space inside a mark", quiz, 1, "oui", QStringLiteral("Léa prépare + une tarte+."), {K::SpaceInsideMark}, {error});
        row("plus inside a word", classes, 1, "noms", "Le +chat+ guette la +sou+ris.", {K::PlusInsideWord}, {error});
        row("plus inside a word in a quiz", quiz, 1, "oui", QStringLiteral("Léa prépare l+a tarte+."), {K::PlusInsideWord}, {error});
        // The guillemet touching the opening plus breaks two rules at once, an error for the sign
        // and a warning for the spacing. The kinds are listed in the order the checker reports
        // them.
        row("guillemet glued to a target", classes, 9, "interj", QStringLiteral("Il crie «+Bravo+ » !"),
            {K::PlusInsideWord, K::GluedSign}, {error, warning});
        // The doubled backslash puts a backslash and the letter n in the bank, not a real line
        // feed. Before a plus it hides the sign from a quiz, while the verb hunt in the next row
        // still finds its target and only warns.
        row("line feed before a sign hides it from a quiz", quiz, 1, "oui", QStringLiteral("Léa mange \\n+une pomme+."),
            {K::PlusInsideWord, K::BackslashN}, {error, warning});
        row("line feed before a sign in a block game", verbs, 2, "phrase", "Il +dort+ puis \\n+part+.",
            {K::BackslashN}, {warning});

        row("hyphens split a target", classes, 1, "noms", "Un +arc-en-ciel+ brille.", {K::TargetSplit}, {error});
        row("spaces split a lab group", lab, 1, "oui", "+Le petit chat+ dort./13", {K::TargetSplit}, {error});
        row("comma splits a target", verbs, 2, "phrase", "Il +mange, boit+.", {K::TargetSplit}, {error});
        row("target at the head without its capital", classes, 4, "pronom", "+il+ dort.", {K::TargetNeedsCapital}, {error});
        // A forced break splits a target even when an underscore comes before it, and it draws its
        // usual warning as well.
        row("line break inside a target", verbs, 2, "phrase", QStringLiteral("Il +a_\\nmangé+."),
            {K::TargetSplit, K::BackslashN}, {error, warning});
        row("quiz group cut after an apostrophe", quiz, 1, "oui", "Je +l'+aime beaucoup.", {K::QuizGroupMismatch}, {error});

        row("verb hunt without a verb", verbs, 1, "phrase", "Le chat dort.", {K::NoTarget}, {error});
        // Level 1 takes exactly one verb: none at all is an error, and so are two.
        row("two verbs at level 1", verbs, 1, "phrase", "Il +mange+ et +boit+.", {K::SeveralTargets}, {error});
        row("class sentence without a word", classes, 5, "det", "Il pleut.", {K::NoTarget}, {error});
        row("lab without a group", lab, 2, "oui", QStringLiteral("Léa mange une pomme./22"), {K::NoTarget}, {error});
        row("lab with two groups", lab, 2, "oui", QStringLiteral("+Léa+ mange +une_pomme+./22"), {K::SeveralTargets}, {error});
        // A group at odds with oui or non is only a warning, so the entry can still be asked; a
        // lab entry without its group cannot.
        row("oui without a group", quiz, 1, "oui", "Le chat dort.", {K::OuiWithoutGroup}, {warning});
        row("non with a group", clauses, 1, "non", "Le livre +que je lis+ est beau.", {K::NonWithGroup}, {warning});
        row("verb text again unmarked at level 2", verbs, 2, "phrase", "Il +mange+ et mange.", {K::TargetTextUnmarked},
            {warning});
        // The comparison goes by the text alone: the noun porte repeats the marked verb, so it is
        // reported although it is another word.
        row("verb text again as a noun at level 1", verbs, 1, "phrase", "Il +porte+ la porte.", {K::TargetTextUnmarked},
            {warning});
        row("determiner text again as a pronoun", classes, 5, "det", "Il voit +le+ chat et le caresse.",
            {K::TargetTextUnmarked}, {warning});

        // A lone plus is both unpaired and leaves the entry without a target; two of them pair off
        // around nothing and count as an empty target only.
        row("a plus alone", verbs, 1, "phrase", "+", {K::UnpairedPlus, K::NoTarget}, {error, error});
        row("two plus signs and nothing else", verbs, 1, "phrase", "++", {K::EmptyTarget}, {error});
        // Signs pair off in the order they come, without nesting: the first pair holds a and a
        // space, the second holds nothing, and mangé is left outside with signs glued to it.
        row("nested plus signs", verbs, 2, "phrase", "Il +a +mangé++.",
            {K::SpaceInsideMark, K::EmptyTarget, K::PlusInsideWord}, {error, error, error});
        // 61 words and the target make 62, with nothing else wrong in the sentence.
        row("too long to read", classes, 1, "noms", QStringList(61, QStringLiteral("mot")).join(' ') + " +chat+.",
            {K::TooLongToRead}, {error});
        row("code missing", lab, 1, "oui", "+Le_chat+ dort.", {K::CodeMissing}, {error});
        // The tens digit is judged first: 00 and 99 name no bank 1, so they are reported for the
        // category and not for the slot.
        row("code 00", lab, 1, "oui", "+Le_chat+ dort./00", {K::CodeWrongCategory}, {error});
        row("code 99", lab, 1, "oui", "+Le_chat+ dort./99", {K::CodeWrongCategory}, {error});
        row("slash without a code", lab, 1, "oui", "+Le_chat+ dort./", {K::CodeMissing}, {error});
        row("code of one digit", lab, 1, "oui", "+Le_chat+ dort./3", {K::CodeMalformed}, {error});
        row("code with a letter", lab, 1, "oui", "+Le_chat+ dort./1a", {K::CodeMalformed}, {error});
        row("code of three digits", lab, 1, "oui", "+Le_chat+ dort./133", {K::CodeMalformed}, {error});
        row("tens digit of another bank", lab, 1, "oui", "+Le_chat+ dort./23", {K::CodeWrongCategory}, {error});
        // The tens digit is right here, so the slot is what gets reported: slots count from 1, and
        // bank 2 has no slot 5.
        row("slot zero", lab, 1, "oui", "+Le_chat+ dort./10", {K::CodeSlotOutsideList}, {error});
        row("slot beyond the list", lab, 2, "oui", QStringLiteral("Léa caresse +le_chat+./25"), {K::CodeSlotOutsideList}, {error});
        // The code after the last slash is valid for bank 7; the fault is the other slash, in 1/2.
        row("slash inside the sentence", lab, 7, "oui", "+Le_matin+, il boit 1/2 litre./72", {K::SlashInSentence}, {error});

        row("backslash n", quiz, 3, "oui", "Un +grand+ chien\\naboie.", {K::BackslashN}, {warning});
        // Here the line feed is a real one, as when an entry is wrapped in the file. The
        // indentation that follows adds the warning for an empty block.
        row("entry on two lines of the file", verbs, 2, "phrase", "Il +dort+\n    profondément.",
            {K::LineFeedInFile, K::EmptyBlock}, {warning, warning});
        // Where the break falls decides how serious it is: before a comma it would start a line
        // with the sign, an error, while the next row has it after the comma and keeps only the
        // warning.
        row("forced break before a comma", quiz, 3, "oui", "Un +grand+ chien aboie\\n, puis il part.",
            {K::BackslashN, K::ForcedBreakBadPlace}, {warning, error});
        row("forced break after a comma", quiz, 3, "oui", "Un +grand+ chien aboie,\\npuis il part.",
            {K::BackslashN}, {warning});
        row("forced break before a question mark", verbs, 2, "phrase", QStringLiteral("Où +vas+-tu \\n?"),
            {K::BackslashN, K::ForcedBreakBadPlace}, {warning, error});
        row("forced break after an opening guillemet", verbs, 2, "phrase", QStringLiteral("Il +crie+ : « \\nBravo ! »"),
            {K::BackslashN, K::ForcedBreakBadPlace}, {warning, error});
        row("two spaces in a row", classes, 1, "noms", "Le  +chat+ dort.", {K::EmptyBlock}, {warning});
        row("space before a full stop", classes, 1, "noms", "Le +chat+ dort .", {K::EmptyBlock}, {warning});
        row("question mark glued to a word", verbs, 2, "phrase", "Tu +viens+ demain?", {K::GluedSign}, {warning});
        // A duel line on a tablet holds 0.9 x 768 px; a letter is estimated at 0.55 of the 32 px text.
        row("duel block of 42 letters is longer than a tablet's line", verbs, 1, "phrase",
            QStringLiteral("Elle +s'était_longuement_et_patiemment_entraînée+."), {K::DuelBlockTooLong}, {warning});
        // 0.9 x 768 is 691.2 px and a letter takes 0.55 x 32 = 17.6 px, so about 39 letters fit.
        // This block needs 38 x 17.6 = 668.8 px; the one of 42 letters needs 739.2 px.
        row("duel block of 38 letters fits", verbs, 1, "phrase",
            QStringLiteral("Il +avait_longuement_et_patiemment_attendu+."), {}, {});
        row("class duel block too long", classes, 3, "adverbe",
            QStringLiteral("Il est parti +tout_à_coup_et_sans_prévenir_personne_du_tout+."), {K::DuelBlockTooLong},
            {warning});
        // 48 letters would be too long for a duel block, but the limit does not apply to the
        // quiz's game.
        row("a quiz is never a duel", quiz, 1, "oui",
            QStringLiteral("Elle a pris +le très long chemin de la vieille forêt enneigée+."), {}, {});
    }
    void eachFaultIsFoundWithItsSeverity()
    {
        QFETCH(QList<ProblemKind>, kinds);
        QFETCH(QList<Severity>, severities);
        const QList<Problem> problems = checkRow();
        // Kinds, order and count must all match. The loop below relies on that, and on each row
        // giving as many severities as kinds, when it uses one index for both lists.
        QVERIFY2(kindsOf(problems) == kinds, qPrintable(messagesOf(problems)));
        for (qsizetype i = 0; i < problems.size(); ++i)
            QCOMPARE(severityOf(problems[i].kind), severities[i]);
        // The games ask what the checker finds no error in, and nothing else.
        QCOMPARE(mayAskRow(), !severities.contains(Severity::Error));
    }

    void gamesAskOnlyTheEntriesWithoutErrorInFileOrder()
    {
        // Six entries: one verb, none, two verbs, a warning only, blank, and one verb. Those kept
        // must come out in this order.
        const BankReadResult read = readBank("<contenu>\n<phrase>Le chat +dort+.</phrase>\n<phrase>Le chat dort.</phrase>\n"
                                             "<phrase>Il +mange+ et +boit+.</phrase>\n<phrase>Tu +viens+ demain?</phrase>\n"
                                             "<phrase>   </phrase>\n<phrase>Il +court+.</phrase>\n</contenu>");
        // Level 1 drops the entry without a verb, the one with two and the blank one. The glued
        // question mark is a mere warning, so that entry stays.
        QCOMPARE(askableEntries({BankGame::VerbHunt, 1}, read),
                 (QStringList{"Le chat +dort+.", "Tu +viens+ demain?", "Il +court+."}));
        // Level 2 allows several verbs, so the third entry comes back in its own place and not at
        // the end.
        QCOMPARE(askableEntries({BankGame::VerbHunt, 2}, read),
                 (QStringList{"Le chat +dort+.", "Il +mange+ et +boit+.", "Tu +viens+ demain?", "Il +court+."}));
        QCOMPARE(askableEntries({BankGame::VerbHunt, 1}, readBank("<a><b>Le chat dort.</b></a>")), QStringList{});
    }

    // What to write in a sound folder, what the report must say and the exit status.
    void reportAndExitStatus_data()
    {
        // An empty path leaves the folder sound, a path with empty content deletes that file, and
        // other content replaces the file or adds a new one.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("said");
        QTest::addColumn<int>("status");
        QTest::newRow("sound folder") << QString() << QByteArray()
                                      << "Bilan : 30 fichiers lus sur 30, 600 phrases, 0 erreur, 0 avertissement." << 0;
        QTest::newRow("parse error with its line and column")
            << "2/3.xml" << QByteArray("<contenu>\n<oui>Un +chat+.</oui>\n<oui>Deux</non>\n</contenu>")
            << "2/3.xml\n  ERREUR : le fichier n'est pas du XML correct à la ligne 3, colonne 15" << 1;
        // A missing bank does not make the check fail: the status stays 0 and the absence is told
        // once.
        QTest::newRow("missing bank is one note") << "4/10.xml" << QByteArray()
                                                  << "\nATTENTION : 1 fichier absent : 4/10.xml. Le dossier est vérifié" << 0;
        // The XML is correct but holds only a comment, so the bank has no phrase, which is an
        // error.
        QTest::newRow("empty bank") << "5/2.xml" << QByteArray("<contenu>\n<!-- 10 -->\n</contenu>")
                                    << "5/2.xml : 0 phrase\n  ERREUR : la banque ne contient aucune phrase." << 1;
        QTest::newRow("short bank is only a warning")
            << "2/4.xml" << QByteArray("<contenu><oui>Il +la+ voit.</oui></contenu>")
            << "2/4.xml : 1 phrase\n  ATTENTION : la banque n'a que 1 phrase," << 0;
        QTest::newRow("entry error points at the entry and its line")
            << "1/niv1.xml"
            << QByteArray("<phrases>\n<phrase>Il +dort+.</phrase>\n<phrase>Il +mange+ et +boit+.</phrase>\n</phrases>")
            << "  ERREUR, phrase 2 (ligne 3) : Il +mange+ et +boit+.\n    Au niveau 1," << 1;
        // Repeats word for word the first entry that writeSoundFolder puts in 2/1.xml.
        QTest::newRow("same sentence in two banks of a folder")
            << "2/6.xml" << QByteArray("<contenu><oui>Le chat n2101 r2101 s2101 mange +une souris+.</oui></contenu>")
            << "La même phrase figure déjà dans 2/1.xml, phrase 1" << 0;
        // The three oui sentences are long and the two non ones have two words each. Going by
        // length is right 5 times in 5, hence 100 %; always answering Vrai is right 3 times in 5,
        // hence 60 %.
        QTest::newRow("length gives the quiz's answer away")
            << "2/2.xml"
            << QStringLiteral("<contenu><oui>Au retour de la longue promenade, Paul semblait +épuisé+.</oui>"
                              "<non>Il pleut.</non>"
                              "<oui>Après cette nuit sans sommeil, la petite Jeanne paraissait +pâle+.</oui>"
                              "<non>Tom court.</non>"
                              "<oui>Malgré les compliments de tout le village, mon oncle restait +modeste+.</oui></contenu>")
                   .toUtf8()
            << QStringLiteral("raccourcie.\n  ATTENTION : la longueur des phrases trahit la réponse : répondre Vrai aux "
                              "phrases de plus de 2 mots et Faux aux autres donne 100 % de bonnes réponses, contre 60 % "
                              "en répondant toujours Vrai.")
            << 0;
        // The lab writes une_souris and adds a code where the quiz has a space and none, yet the
        // two must be recognised as the same sentence.
        QTest::newRow("sentence found in another folder")
            << "3/2.xml" << QByteArray("<contenu><oui>Le chat n2101 r2101 s2101 mange +une_souris+./23</oui></contenu>")
            << "phrase 1 (ligne 1) : Le chat n2101 r2101 s2101 mange +une_souris+./23\n    La même phrase se trouve "
               "déjà dans 2/1.xml, phrase 1"
            << 0;
        // The sentences differ only by chat and chien, one word, and the second is reported
        // against the first of the same file.
        QTest::newRow("sentence nearly copied in its folder")
            << "2/3.xml"
            << QStringLiteral("<contenu>\n<oui>Le gros chat du voisin guette +une souris+.</oui>\n"
                              "<oui>Le gros chien du voisin guette +une souris+.</oui>\n</contenu>")
                   .toUtf8()
            << QStringLiteral("phrase 2 (ligne 3) : Le gros chien du voisin guette +une souris+.\n    Cette phrase "
                              "reprend à 1 mot près les mêmes mots que la phrase 1 de 2/3.xml :")
            << 0;
        // A Cycle 4 part is compared with the bank it extends, as any other bank of the folder
        // would be.
        QTest::newRow("Cycle 4 part repeating its own bank's sentence")
            << "2/1-cycle4.xml" << QByteArray("<contenu><oui>Le chat n2101 r2101 s2101 mange +une souris+.</oui></contenu>")
            << "La même phrase figure déjà dans 2/1.xml, phrase 1" << 0;
        // The added clause keeps this from being the same sentence, so the report speaks of the
        // words in a row that it shares with the other folder's bank.
        QTest::newRow("Cycle 4 part in another folder's words")
            << "5/3-cycle4.xml"
            << QByteArray("<contenu><oui>Le chat n2101 r2101 s2101 mange une souris +quand il pleut+.</oui></contenu>")
            << "Cette phrase reprend 7 mots de suite de 2/1.xml, phrase 1" << 0;
        QTest::newRow("a file no game reads") << "2/7.xml" << QByteArray("<contenu><oui>Il +la+ voit.</oui></contenu>")
                                              << QStringLiteral("ATTENTION : 2/7.xml : ce fichier n'est lu par aucun jeu : "
                                                                "les banques de ce dossier sont 1.xml à 6.xml, et leurs parties Cycle 4 (1-cycle4.xml…).")
                                              << 0;
        QTest::newRow("a level no game reads") << "1/niv3.xml" << QByteArray("<phrases><phrase>Il +dort+.</phrase></phrases>")
                                               << QStringLiteral("ATTENTION : 1/niv3.xml : ce fichier n'est lu par aucun jeu : "
                                                                 "les banques de ce dossier sont niv1.xml et niv2.xml.")
                                               << 0;
        QTest::newRow("lab sentence twice with two codes")
            << "3/1.xml" << QByteArray("<contenu><oui>+Le_chat+ dort./13</oui><oui>+Le_chat+ dort./14</oui></contenu>")
            << "phrase 2 (ligne 1) : +Le_chat+ dort./14\n    La même phrase figure déjà dans 3/1.xml, phrase 1" << 0;
    }
    void reportAndExitStatus()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, content);
        QFETCH(QString, said);
        QFETCH(int, status);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Starting from a folder with nothing to report means that what the report says comes from
        // the row's one change.
        writeSoundFolder(dir.path());
        if (!path.isEmpty()) {
            if (content.isEmpty())
                QVERIFY(QFile::remove(dir.filePath(path)));
            else
                overwrite(dir.path(), path, content);
        }
        QString report;
        const int exitStatus = check(dir.path(), report);
        // Only the expected passage has to be there; the whole report is shown when it is not.
        QVERIFY2(report.contains(said), qPrintable(report));
        QCOMPARE(exitStatus, status);
    }

    void sentenceRepeatedInAnotherFolderIsNoDuplicate()
    {
        QTemporaryDir dir;
        writeSoundFolder(dir.path());
        // The same sentence goes into folders 4 and 5. The words looked for below are those used
        // for a repeat within one folder; a repeat across folders is worded otherwise, as a row
        // above shows.
        overwrite(dir.path(), QStringLiteral("4/1.xml"), QByteArray("<contenu><oui>Le +chat+ dort.</oui></contenu>"));
        overwrite(dir.path(), QStringLiteral("5/1.xml"), QByteArray("<contenu><oui>Le +chat+ dort.</oui></contenu>"));
        QString report;
        check(dir.path(), report);
        QVERIFY2(!report.contains(QStringLiteral("figure déjà")), qPrintable(report));
    }

    void missingDataFolderFails()
    {
        QTemporaryDir dir;
        QString report;
        // The temporary directory exists but the folder named inside it was never created, so this
        // is a wrong path and not an empty data folder. Unlike a missing bank, it gives status 1.
        QCOMPARE(check(dir.filePath(QStringLiteral("absent")), report), 1);
        QVERIFY2(report.contains(QStringLiteral("ce dossier est introuvable")), qPrintable(report));
    }

    void shippedBanksHaveNoError()
    {
        QString report;
        // PHRASELLO_SOURCE_DIR must be a string literal, as it is joined to the text beside it at
        // compile time. Status 0 still allows warnings; the next test picks out the ones that
        // matter here.
        const int status = check(QStringLiteral(PHRASELLO_SOURCE_DIR "/dataPhrasello"), report);
        QVERIFY2(status == 0, qPrintable(report));
    }

    // The banks that come with the game, both levels, give nothing away: no length or other surface
    // cue, no unbalanced quiz, no sentence or template in two games, no near copy, no unmarked repeat
    // of a target.
    void shippedBanksGiveNothingAway()
    {
        // Other kinds found on the way are passed over, so a plain warning such as a forced line
        // break does not fail this test.
        const QList<ProblemKind> cues{ProblemKind::LengthGivesAnswer, ProblemKind::SentenceInAnotherFolder,
                                      ProblemKind::NearCopy, ProblemKind::TargetTextUnmarked,
                                      ProblemKind::UnbalancedAnswers, ProblemKind::SurfaceRuleGivesAnswer,
                                      ProblemKind::TemplateInAnotherFolder};
        QList<std::pair<QString, BankKind>> banks{{"1/niv1.xml", {BankGame::VerbHunt, 1}},
                                                  {"1/niv2.xml", {BankGame::VerbHunt, 2}}};
        for (const auto& [game, count] : QList<std::pair<BankGame, int>>{
                 {BankGame::FunctionQuiz, 6}, {BankGame::Lab, 7}, {BankGame::ClassHunt, 10}, {BankGame::ClauseQuiz, 5}})
            for (int c = 1; c <= count; ++c) {
                // The folder's name is the number behind the BankGame value, so renumbering that
                // enum would send this loop to the wrong files.
                banks.append({QStringLiteral("%1/%2.xml").arg(int(game)).arg(c), {game, c}});
                // Not every bank need have a Cycle 4 part, and a path in the list that cannot be
                // opened fails the test, so a part is added only if it exists. It is held to the
                // rules of its own bank.
                const QString cycle4 = QStringLiteral("%1/%2-cycle4.xml").arg(int(game)).arg(c);
                if (QFile::exists(QStringLiteral(PHRASELLO_SOURCE_DIR "/dataPhrasello/") + cycle4))
                    banks.append({cycle4, {game, c}});
            }
        // Both reviews are created once, outside the loop, because a sentence or template in two
        // games can only be noticed by an object that sees more than one bank.
        ContentReview review;
        SurfaceReview surfaceReview;
        // Collected over all the banks before the final check, so that one run lists every cue
        // found.
        QStringList found;
        for (const auto& [path, kind] : banks) {
            QFile file(QStringLiteral(PHRASELLO_SOURCE_DIR "/dataPhrasello/") + path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QByteArray data = file.readAll();
            const BankReadResult read = readBank(data);
            // These references point into read, which therefore has to live as long as they do, to
            // the end of this turn of the loop.
            const QStringList& entries = read.entries;
            const QList<WrittenEntry>& written = read.written;
            ContentFindings content = review.review(path, kind, entries);
            // The surface findings are merged into the content ones. The bank's own problems are
            // gone through first, then those of each entry.
            appendFindings(content, surfaceReview.review(path, kind, entries));
            for (const Problem& problem : content.bank)
                if (cues.contains(problem.kind))
                    found.append(path + QStringLiteral(" : ") + problem.message);
            for (qsizetype i = 0; i < entries.size(); ++i) {
                const WrittenEntry w = written.value(i);
                // Adds what the entry shows by itself, such as an unmarked repeat of its target,
                // to what the reviews found by comparing. value(i) gives an empty list where an
                // entry has no finding.
                const QList<Problem> problems =
                    checkEntry(kind, {entries[i], w.text, w.element}) + content.entries.value(i);
                for (const Problem& problem : problems)
                    if (cues.contains(problem.kind))
                        found.append(QStringLiteral("%1, phrase %2 : %3").arg(path).arg(i + 1).arg(problem.message));
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

// The checker works on files and text only, so a QCoreApplication is enough and the tests run
// without a display.
QTEST_GUILESS_MAIN(TestBankChecker)
#include "tst_bankchecker.moc"
