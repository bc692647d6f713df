// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sentence/logic/BankChecker.h"

#include <QDir>
#include <QHash>
#include <QLocale>
#include <QMap>
#include <QTextStream>
#include <optional>

#include "platform/logic/Catalogue.h"
#include "platform/logic/DataFileRead.h"
#include "rappels/logic/RappelChecks.h"
#include "sentence/logic/BankReader.h"
#include "sentence/logic/ContentRules.h"
#include "sentence/logic/EntryRules.h"
#include "sentence/logic/SurfaceRules.h"
#include "sentence/logic/Tokeniser.h"

namespace {

// Checks the sentence banks of a data folder, and of a user folder laid over it, and writes a
// report in French to a stream. runBankCheck builds one Checker, whose run method goes through
// banks, catalogue, missing files, unread files and rule cards, then prints the totals and returns
// 1 if there was an error. Each file's problems gather in a FileReport so that its title can be
// printed before them, while counters and indexes live in the Checker. checkBanks must run before
// reportMissing, which reads the list it fills.
const QString catalogueLost = QStringLiteral("la fenêtre « À propos » et le catalogue n'afficheront aucun lien.");

// A series asks up to this many questions, question n reading entry n of a bank.
constexpr int largestSeries = 20;
// An entry is quoted whole in the report up to this length.
constexpr int longestQuote = 160;
// Comparing each sentence with every one before it costs the square of their number: past this
// many in a folder (the shipped banks hold some 1 500), the others are checked on their own.
constexpr int mostSentencesCompared = 5000;

struct BankFile {
    QString path;   // relative to the data folder, as "2/1.xml"
    BankKind kind;
};

// A quiz, lab or class-hunt bank may have its Cycle 4 part beside it ("2/1-cycle4.xml"): checked
// when it is there, never missed when it is not.
std::optional<BankFile> cycle4PartOf(const BankFile& bank)
{
    if (bank.kind.game == BankGame::VerbHunt)
        return std::nullopt;
    // Copied because replace works in place: the part becomes 2/1-cycle4.xml while the caller's
    // bank keeps 2/1.xml.
    QString path = bank.path;
    return BankFile{path.replace(QStringLiteral(".xml"), QStringLiteral("-cycle4.xml")), bank.kind};
}

// Two verb levels, then 6, 7, 10 and 5 categories, make 30 files. Those of one folder must stay
// together, because checkBanks forgets the sentences seen whenever the game changes.
QList<BankFile> expectedBanks()
{
    QList<BankFile> banks;
    for (int level = 1; level <= 2; ++level)
        banks.append({QStringLiteral("1/niv%1.xml").arg(level), {BankGame::VerbHunt, level}});
    const QList<std::pair<BankGame, int>> categoryGames{
        {BankGame::FunctionQuiz, 6}, {BankGame::Lab, 7}, {BankGame::ClassHunt, 10}, {BankGame::ClauseQuiz, 5}};
    for (const auto& [game, categories] : categoryGames)
        for (int category = 1; category <= categories; ++category)
            banks.append({QStringLiteral("%1/%2.xml").arg(int(game)).arg(category), {game, category}});
    return banks;
}

// The category names that a folder's infos.txt lists for authors ("1 COD"), to label its files.
QMap<int, QString> categoryNames(const QByteArray& infos)
{
    QMap<int, QString> names;
    const QStringList lines = QString::fromUtf8(infos).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        // Without a space this is -1 and left(-1) returns the whole line, so a lone "12" parses as
        // a number; the test space > 0 is what refuses it. A number listed twice keeps its last
        // name.
        const qsizetype space = trimmed.indexOf(QLatin1Char(' '));
        bool isNumber = false;
        const int number = trimmed.left(space).toInt(&isNumber);
        if (space > 0 && isNumber)
            names.insert(number, trimmed.mid(space + 1).trimmed());
    }
    return names;
}

// French uses the singular for 0 as well as 1: « 0 erreur », « 1 erreur », « 2 erreurs ».
QString counted(qsizetype n, const QString& one, const QString& many)
{
    return QStringLiteral("%1 %2").arg(QLocale(QLocale::French).toString(qint64(n)), n <= 1 ? one : many);
}

// An entry on one line of the report, its line feeds shown as a sign.
QString onOneLine(QString text)
{
    text.replace(QLatin1Char('\n'), QStringLiteral("↵"));
    return text;
}

QString quote(const QString& written)
{
    // A text of 200 characters is cut to its first 160 and an ellipsis; one of exactly 160 stays
    // whole.
    return written.size() > longestQuote ? written.left(longestQuote) + QStringLiteral("…") : written;
}

// Where an entry sits, for pointing back at it from a duplicate.
struct Place {
    QString path;
    // Counted from 1, as the report numbers the sentences.
    int entry = 0;
};

// What is said of one file: its problems up to the cap, then how many more of each kind.
struct FileReport {
    // One item per problem, and the cap counts items: an entry's problem is a single item though
    // it prints as two lines.
    QStringList lines;
    int hiddenErrors = 0;
    int hiddenWarnings = 0;
};

// Holds the state of a single run: apart from names_ and firstSeen_, renewed at each folder,
// nothing is reset, so a second call of run would add to the first one's totals.
class Checker {
public:
    Checker(const QString& dataDir, const QString& userDir, QTextStream& out)
        : dir_(dataDir), userDir_(userDir), out_(out)
    {
        // A user folder that does not exist is not added, so two items in folders_ mean there is
        // one, and only then is index 0 the user's.
        if (!userDir.isEmpty() && QDir(userDir).exists())
            folders_.append(QDir(userDir).absolutePath());
        folders_.append(dir_.absolutePath());
    }

    int run()
    {
        out_ << "Banques de phrases du dossier " << QDir::toNativeSeparators(dir_.absolutePath()) << "\n";
        if (!userDir_.isEmpty())
            out_ << (hasUserFolder() ? QStringLiteral("Banques personnelles du dossier %1 : chacune remplace celle "
                                                      "du même nom.\n")
                                     : QStringLiteral("Pas de banques personnelles (le dossier %1 n'existe pas).\n"))
                        .arg(QDir::toNativeSeparators(userDir_));
        // A missing data folder ends the run with 1 even if the user's folder exists.
        if (!dir_.exists()) {
            out_ << "\nERREUR : ce dossier est introuvable.\n";
            out_.flush();
            return 1;
        }
        checkBanks();
        checkCatalogue();
        reportMissing();
        reportUnread();
        // The rule cards write to the same stream, and their tallies must be added before the
        // totals are printed.
        const RappelTally rappels = reportRappels(folders_, out_);
        errors_ += rappels.errors;
        warnings_ += rappels.warnings;
        // The files read are set against the 30 expected plus the Cycle 4 parts found: two parts
        // make it « sur 32 ».
        out_ << "\nBilan : " << counted(filesRead_, QStringLiteral("fichier lu"), QStringLiteral("fichiers lus"))
             << " sur " << expectedBanks().size() + cycle4Parts_ << ", "
             << counted(entries_, QStringLiteral("phrase"), QStringLiteral("phrases")) << ", "
             << counted(errors_, QStringLiteral("erreur"), QStringLiteral("erreurs")) << ", "
             << counted(warnings_, QStringLiteral("avertissement"), QStringLiteral("avertissements")) << ".\n";
        out_.flush();
        return errors_ > 0 ? 1 : 0;
    }

private:
    bool hasUserFolder() const { return folders_.size() > 1; }

    void checkBanks()
    {
        int folder = 0;
        for (const BankFile& bank : expectedBanks()) {
            // firstSeen_ is emptied at each new folder, so duplicateOf compares within one folder,
            // Cycle 4 parts included: a sentence in both 2/1.xml and 3/1.xml is no duplicate to
            // it.
            if (int(bank.kind.game) != folder) {
                folder = int(bank.kind.game);
                out_ << "\n";
                names_ = categoryNames(readInfos(folder));
                firstSeen_.clear();
            }
            checkFile(bank);
            // Looked for before checkFile is called, which would otherwise put an absent part
            // among the missing files.
            if (const auto part = cycle4PartOf(bank); part && folderHolding(folders_, part->path) >= 0) {
                ++cycle4Parts_;
                checkFile(*part);
            }
        }
    }

    // The about box's links: a folder of banks alone may do without the file, but a file that is
    // there must read, or the box shows no link at all.
    void checkCatalogue()
    {
        const QString name = QStringLiteral("apropos.xml");
        const int holder = folderHolding(folders_, name);
        if (holder < 0)
            return;
        FileReport report;
        const FileRead file = readDataFileWithin(folders_[holder] + QLatin1Char('/') + name, folders_);
        // Left empty when the file could not be read, so there is at most one error, followed by a
        // warning for each refused item.
        const Catalogue catalogue = file.fault == FileFault::None ? readCatalogue(file.data) : Catalogue{};
        if (file.fault != FileFault::None)
            fileProblem(report, Severity::Error, describeFileFault(file) + QStringLiteral(" : ") + catalogueLost);
        else if (!catalogue.error.isEmpty())
            fileProblem(report, Severity::Error, catalogue.error + QStringLiteral(" : ") + catalogueLost);
        for (const QString& refused : catalogue.refused)
            fileProblem(report, Severity::Warning, refused + QLatin1Char('.'));
        out_ << "\n" << name << (hasUserFolder() && holder == 0 ? QStringLiteral(", dossier personnel") : QString())
             << (report.lines.isEmpty() ? QStringLiteral(" : rien à signaler.") : QStringLiteral(" :")) << "\n"
             << report.lines.join(QString());
    }

    QByteArray readInfos(int folder) const
    {
        const QString name = QStringLiteral("%1/infos.txt").arg(folder);
        const int holder = folderHolding(folders_, name);
        // An absent infos.txt only means no names: titles then show the bare path and nothing is
        // reported.
        return holder < 0 ? QByteArray() : readDataFileWithin(folders_[holder] + QLatin1Char('/') + name, folders_).data;
    }

    QString titleOf(const BankFile& bank, bool fromUser) const
    {
        QString title = bank.path;
        // The number of a verb bank is a level, not a category, so it gets no name. With « 1 COD »
        // in infos.txt, 2/1.xml is titled « 2/1.xml (COD) », and its Cycle 4 part gets the same
        // name, having the same kind.
        if (bank.kind.game != BankGame::VerbHunt && names_.contains(bank.kind.number))
            title = QStringLiteral("%1 (%2)").arg(bank.path, names_.value(bank.kind.number));
        return fromUser ? title + QStringLiteral(", dossier personnel") : title;
    }

    void checkFile(const BankFile& bank)
    {
        const int holder = folderHolding(folders_, bank.path);
        if (holder < 0) {
            // Only noted here; reportMissing speaks of all the absent files together.
            missing_.append(bank.path);
            return;
        }
        QString size;
        FileReport report;
        const FileRead file = readDataFileWithin(folders_[holder] + QLatin1Char('/') + bank.path, folders_);
        if (file.fault != FileFault::None) {
            fileProblem(report, Severity::Error,
                        describeFileFault(file) + QStringLiteral(" : le jeu ne pourra pas charger cette banque."));
        } else {
            const BankReadResult read = readBank(file.data);
            if (read.ok) {
                // Counted only once parsed, so a broken file is missing from the number read but
                // still belongs to the total beside it.
                ++filesRead_;
                entries_ += read.entries.size();
                size = QStringLiteral(" : ")
                    + counted(read.entries.size(), QStringLiteral("phrase"), QStringLiteral("phrases"));
                // If 37 of 40 entries can be asked, the title line adds « dont 3 laissées de côté
                // par les jeux ».
                const qsizetype leftOut = read.entries.size() - askableEntries(bank.kind, read).size();
                if (leftOut > 0)
                    size += QStringLiteral(", dont %1 de côté par les jeux")
                                .arg(counted(leftOut, QStringLiteral("laissée"), QStringLiteral("laissées")));
                checkEntries(report, bank, read.entries, read.written);
            } else {
                fileProblem(report, Severity::Error,
                            QStringLiteral("le fichier n'est pas du XML correct à la ligne %1, colonne %2 : %3 ; le jeu "
                                           "ne pourra pas charger cette banque.")
                                .arg(read.line)
                                .arg(read.column)
                                .arg(read.error));
            }
        }
        // Printed only now, because the size and the problems are known once the file has been
        // gone through.
        out_ << titleOf(bank, hasUserFolder() && holder == 0) << size
             << (report.lines.isEmpty() ? QStringLiteral(", rien à signaler.") : QString()) << "\n"
             << report.lines.join(QString());
        // Problems past the cap appear as numbers alone: two errors and a warning give « ... et 3
        // autres (2 erreurs, 1 avertissement) ».
        const int hidden = report.hiddenErrors + report.hiddenWarnings;
        if (hidden > 0)
            out_ << "  ... et " << counted(hidden, QStringLiteral("autre"), QStringLiteral("autres")) << " ("
                 << counted(report.hiddenErrors, QStringLiteral("erreur"), QStringLiteral("erreurs")) << ", "
                 << counted(report.hiddenWarnings, QStringLiteral("avertissement"), QStringLiteral("avertissements"))
                 << ").\n";
    }

    void checkEntries(FileReport& report, const BankFile& bank, const QStringList& entries,
                      const QList<WrittenEntry>& written)
    {
        // An empty bank gets this message alone; the short-bank one is for 1 to 19 entries.
        if (entries.isEmpty())
            fileProblem(report, severityOf(ProblemKind::EmptyBank), QStringLiteral("la banque ne contient aucune phrase."));
        else if (entries.size() < largestSeries)
            fileProblem(report, severityOf(ProblemKind::ShortBank),
                        QStringLiteral("la banque n'a que %1, alors qu'une série peut poser %2 "
                                       "questions : une série plus longue sera raccourcie.")
                            .arg(counted(entries.size(), QStringLiteral("phrase"), QStringLiteral("phrases")))
                            .arg(largestSeries));
        // An entry too long to read is left out of the comparisons, as the games leave it out.
        QStringList compared = entries.mid(0, std::max<qsizetype>(0, mostSentencesCompared - sentencesCompared_));
        // Cleared rather than removed, so that position i still stands for entry i and the
        // findings land on the right sentence.
        for (QString& entry : compared)
            if (tooLongToRead(entry))
                entry.clear();
        // The allowance shrinks from bank to bank: after 4 900 sentences, a bank of 300 has its
        // first 100 compared and the warning names the 101st as the first left out.
        sentencesCompared_ += compared.size();
        if (compared.size() < entries.size())
            fileProblem(report, Severity::Warning,
                        QStringLiteral("le dossier compte plus de %1 phrases : les phrases à partir de la %2e de "
                                       "cette banque ne sont pas comparées aux autres.")
                            .arg(QLocale(QLocale::French).toString(mostSentencesCompared))
                            .arg(compared.size() + 1));
        ContentFindings content = contentReview_.review(bank.path, bank.kind, compared);
        // The two reviews are merged, then used in two steps: findings on the whole bank are
        // reported first, those on a sentence are picked up by index in the loop below.
        appendFindings(content, surfaceReview_.review(bank.path, bank.kind, compared));
        for (const Problem& problem : content.bank)
            fileProblem(report, severityOf(problem.kind), problem.message);
        for (int i = 0; i < entries.size(); ++i) {
            const WrittenEntry w = written.value(i);
            QList<Problem> problems = checkEntry(bank.kind, {entries[i], w.text, w.element});
            // A sentence too long to read is not compared with the others.
            if (!tooLongToRead(entries[i])) {
                // Where the reviews have nothing for this index, as for sentences past the
                // comparison limit, value gives an empty list and the entry's own checks still
                // count.
                problems += content.entries.value(i);
                if (const auto duplicate = duplicateOf(bank, entries[i], i + 1))
                    problems.append(*duplicate);
            }
            for (const Problem& problem : problems)
                entryProblem(report, severityOf(problem.kind), problem.message, i + 1, w);
        }
    }

    // Records a sentence at its first sight and reports it from the second on. The record is not
    // replaced, so with a first at 2/1.xml, phrase 4, copies in 2/3.xml and 2/5.xml both point
    // back there. Being a hash lookup, it goes on past the comparison limit.
    std::optional<Problem> duplicateOf(const BankFile& bank, const QString& text, int number)
    {
        // The lab's code is not part of the sentence: the same sentence with two codes is still twice there.
        const QString sentence = bank.kind.game == BankGame::Lab ? splitLabEntry(text).sentence : text;
        // Neither recorded nor compared, or a second empty entry would be reported as a copy of
        // the first.
        if (sentence.isEmpty())
            return std::nullopt;
        const auto seen = firstSeen_.constFind(sentence);
        if (seen == firstSeen_.cend()) {
            firstSeen_.insert(sentence, {bank.path, number});
            return std::nullopt;
        }
        return Problem{ProblemKind::DuplicateSentence,
                       QStringLiteral("la même phrase figure déjà dans %1, phrase %2 : une phrase ne doit "
                                      "figurer qu'une fois dans le dossier.")
                           .arg(seen->path)
                           .arg(seen->entry)};
    }

    // Missing files are one note: a folder that holds only some banks is checked as it stands,
    // and a game asking for one of the others says so with its panel.
    void reportMissing()
    {
        if (missing_.isEmpty())
            return;
        // With none of the 30 files there, this is an error and the run returns 1; as soon as one
        // is present, the absent ones make a single warning however many they are.
        if (missing_.size() == expectedBanks().size()) {
            ++errors_;
            out_ << "\nERREUR : ce dossier ne contient aucune banque (1/niv1.xml, 2/1.xml...) : les jeux n'auront "
                    "aucune phrase.\n";
            return;
        }
        ++warnings_;
        out_ << "\nATTENTION : " << counted(missing_.size(), QStringLiteral("fichier absent"), QStringLiteral("fichiers absents"))
             << " : " << missing_.join(QStringLiteral(", "))
             << ". Le dossier est vérifié tel qu'il est ; un jeu qui demande un fichier absent affiche qu'il manque.\n";
    }

    // A bank file that no game asks for (a "2/7.xml" added by hand) is named: it is not read.
    void reportUnread()
    {
        // expected serves the wording of the message, read the test. Since read holds the Cycle 4
        // names too, such a part is not reported even when its main bank is absent.
        QStringList expected, read;
        for (const BankFile& bank : expectedBanks()) {
            expected.append(bank.path);
            read.append(bank.path);
            if (const auto part = cycle4PartOf(bank))
                read.append(part->path);
        }
        // Each folder is searched on its own, so the same stray name in both gives two warnings.
        for (const QString& root : std::as_const(folders_))
            for (int game = 1; game <= 5; ++game) {
                const QString folder = QString::number(game);
                const QStringList files = QDir(QDir(root).filePath(folder)).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
                for (const QString& file : files) {
                    const QString path = folder + QLatin1Char('/') + file;
                    if (read.contains(path))
                        continue;
                    ++warnings_;
                    const bool own = hasUserFolder() && root == folders_.first();
                    out_ << "\nATTENTION : " << path << (own ? QStringLiteral(" (banques personnelles)") : QString())
                         << " : ce fichier n'est lu par aucun jeu : les banques de ce dossier sont "
                         << banksOfFolder(game, expected) << (game == 1 ? QString() : QStringLiteral(
                                                                   ", et leurs parties Cycle 4 (1-cycle4.xml…)"))
                         << ".\n";
                }
            }
    }
    static QString banksOfFolder(int game, const QStringList& expected)
    {
        // The names keep the order of expectedBanks, so first and last are the ends of the range:
        // folder 1 gives « niv1.xml et niv2.xml », folder 2 « 1.xml à 6.xml ».
        const QString prefix = QString::number(game) + QLatin1Char('/');
        QStringList names;
        for (const QString& path : expected)
            if (path.startsWith(prefix))
                names.append(path.mid(prefix.size()));
        if (names.size() <= 2)
            return names.join(QStringLiteral(" et "));
        return names.first() + QStringLiteral(" à ") + names.last();
    }

    // Counts the problem and gives the word that introduces it.
    QString countAndLabel(Severity severity)
    {
        // Raises the totals as well as choosing the word, so it must run once per problem: from
        // shown for a hidden one, from fileProblem or entryProblem for a printed one.
        if (severity == Severity::Error) {
            ++errors_;
            return QStringLiteral("ERREUR");
        }
        ++warnings_;
        return QStringLiteral("ATTENTION");
    }

    // Past the cap a problem is only counted, and its line never made.
    bool shown(FileReport& report, Severity severity)
    {
        // True leaves the counting to the caller, which needs the label; false means the problem
        // is already in the totals and in the file's hidden count.
        if (report.lines.size() < mostProblemsShownPerFile)
            return true;
        countAndLabel(severity);
        ++(severity == Severity::Error ? report.hiddenErrors : report.hiddenWarnings);
        return false;
    }

    void fileProblem(FileReport& report, Severity severity, const QString& message)
    {
        if (shown(report, severity))
            report.lines += QStringLiteral("  %1 : %2\n").arg(countAndLabel(severity), message);
    }

    void entryProblem(FileReport& report, Severity severity, const QString& message, int number,
                      const WrittenEntry& written)
    {
        // The text is cut before its line feeds are turned into signs. It goes in with the message
        // through one arg call, so a %5 inside a quoted sentence is not taken for a placeholder.
        if (shown(report, severity))
            report.lines += QStringLiteral("  %1, phrase %2 (ligne %3) : %4\n    %5\n")
                                .arg(countAndLabel(severity))
                                .arg(number)
                                .arg(written.line)
                                .arg(onOneLine(quote(written.text)), onOneLine(capitaliseFirstLetter(message)));
    }

    QDir dir_;
    QString userDir_;
    QStringList folders_;   // where each bank is looked for, the user's first
    // Held by reference: the stream must outlive the Checker.
    QTextStream& out_;
    // Names for the folder being checked, by category number.
    QMap<int, QString> names_;
    // From a sentence, without its lab code, to where it first stood in the current folder.
    QHash<QString, Place> firstSeen_;
    ContentReview contentReview_;
    SurfaceReview surfaceReview_;
    QStringList missing_;
    // Runs on through all the folders of a run, unlike firstSeen_.
    qsizetype sentencesCompared_ = 0;
    int cycle4Parts_ = 0;
    int filesRead_ = 0;
    qsizetype entries_ = 0;
    // Includes the problems hidden by the cap and those of the rule cards, and decides the value
    // run returns.
    int errors_ = 0;
    int warnings_ = 0;
};

}

// Leaves out the Cycle 4 parts, which may be absent without being missed.
QStringList expectedBankPaths()
{
    QStringList paths;
    for (const BankFile& bank : expectedBanks())
        paths.append(bank.path);
    return paths;
}

// Warnings alone still return 0. Each call makes a new Checker, so no count or recorded sentence
// carries over from one check to the next.
int runBankCheck(const QString& dataDir, QTextStream& out, const QString& userDir)
{
    return Checker(dataDir, userDir, out).run();
}
