#include "sentence/logic/BankChecker.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QTextStream>
#include <optional>

#include "sentence/logic/BankReader.h"
#include "sentence/logic/EntryRules.h"
#include "sentence/logic/Tokeniser.h"
#include "sentence/logic/WrittenEntries.h"

namespace {

// A series asks up to this many questions, question n reading entry n of a bank.
constexpr int largestSeries = 20;

struct BankFile {
    QString path;   // relative to the data folder, as "2/1.xml"
    BankKind kind;
};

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
QMap<int, QString> categoryNames(const QString& infosPath)
{
    QMap<int, QString> names;
    QFile file(infosPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return names;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        const qsizetype space = trimmed.indexOf(QLatin1Char(' '));
        bool isNumber = false;
        const int number = trimmed.left(space).toInt(&isNumber);
        if (space > 0 && isNumber)
            names.insert(number, trimmed.mid(space + 1).trimmed());
    }
    return names;
}

QString counted(qsizetype n, const QString& one, const QString& many)
{
    return QStringLiteral("%1 %2").arg(n).arg(n <= 1 ? one : many);
}

// An entry on one line of the report, its line feeds shown as a sign.
QString onOneLine(QString text)
{
    text.replace(QLatin1Char('\n'), QStringLiteral("↵"));
    return text;
}

// Where an entry sits, for pointing back at it from a duplicate.
struct Place {
    QString path;
    int entry = 0;
};

class Checker {
public:
    Checker(const QString& dataDir, QTextStream& out) : dir_(dataDir), out_(out) {}

    int run()
    {
        out_ << "Banques de phrases du dossier " << QDir::toNativeSeparators(dir_.absolutePath()) << "\n";
        if (!dir_.exists()) {
            out_ << "\nERREUR : ce dossier est introuvable.\n";
            out_.flush();
            return 1;
        }
        int folder = 0;
        for (const BankFile& bank : expectedBanks()) {
            if (int(bank.kind.game) != folder) {
                folder = int(bank.kind.game);
                out_ << "\n";
                names_ = categoryNames(dir_.filePath(QStringLiteral("%1/infos.txt").arg(folder)));
                firstSeen_.clear();
            }
            checkFile(bank);
        }
        out_ << "\nBilan : " << counted(filesRead_, QStringLiteral("fichier lu"), QStringLiteral("fichiers lus"))
             << " sur " << expectedBanks().size() << ", "
             << counted(entries_, QStringLiteral("phrase"), QStringLiteral("phrases")) << ", "
             << counted(errors_, QStringLiteral("erreur"), QStringLiteral("erreurs")) << ", "
             << counted(warnings_, QStringLiteral("avertissement"), QStringLiteral("avertissements")) << ".\n";
        out_.flush();
        return errors_ > 0 ? 1 : 0;
    }

private:
    QString titleOf(const BankFile& bank) const
    {
        if (bank.kind.game == BankGame::VerbHunt || !names_.contains(bank.kind.number))
            return bank.path;
        return QStringLiteral("%1 (%2)").arg(bank.path, names_.value(bank.kind.number));
    }

    void checkFile(const BankFile& bank)
    {
        QString size;
        QStringList lines;
        QFile file(dir_.filePath(bank.path));
        if (!file.open(QIODevice::ReadOnly)) {
            lines += fileProblem({ProblemKind::FileMissing,
                                  QStringLiteral("fichier introuvable ou illisible : le jeu ne pourra pas "
                                                 "charger cette banque.")});
        } else {
            const QByteArray data = file.readAll();
            const BankReadResult read = readBank(data);
            if (read.ok) {
                ++filesRead_;
                entries_ += read.entries.size();
                size = QStringLiteral(" : ")
                    + counted(read.entries.size(), QStringLiteral("phrase"), QStringLiteral("phrases"));
                lines += checkEntries(bank, read.entries, writtenEntries(data));
            } else {
                lines += fileProblem({ProblemKind::FileUnreadable,
                                      QStringLiteral("le fichier n'est pas du XML correct à la ligne %1, colonne "
                                                     "%2 (%3) : le jeu ne pourra pas charger cette banque.")
                                          .arg(read.line)
                                          .arg(read.column)
                                          .arg(read.error)});
            }
        }
        out_ << titleOf(bank) << size << (lines.isEmpty() ? QStringLiteral(", rien à signaler.") : QString())
             << "\n" << lines.join(QString());
    }

    QStringList checkEntries(const BankFile& bank, const QStringList& entries, const QList<WrittenEntry>& written)
    {
        QStringList lines;
        if (entries.isEmpty())
            lines += fileProblem({ProblemKind::EmptyBank, QStringLiteral("la banque ne contient aucune phrase.")});
        else if (entries.size() < largestSeries)
            lines += fileProblem({ProblemKind::ShortBank,
                                  QStringLiteral("la banque n'a que %1, alors qu'une série peut poser %2 "
                                                 "questions : une série plus longue sera raccourcie.")
                                      .arg(counted(entries.size(), QStringLiteral("phrase"), QStringLiteral("phrases")))
                                      .arg(largestSeries)});
        for (int i = 0; i < entries.size(); ++i) {
            const WrittenEntry w = written.value(i);
            QList<Problem> problems = checkEntry(bank.kind, {entries[i], w.text, w.element});
            if (const auto duplicate = duplicateOf(bank, entries[i], i + 1))
                problems.append(*duplicate);
            for (const Problem& problem : problems)
                lines += entryProblem(problem, i + 1, w);
        }
        return lines;
    }

    std::optional<Problem> duplicateOf(const BankFile& bank, const QString& text, int number)
    {
        // The lab's code is not part of the sentence: the same sentence with two codes is still twice there.
        const QString sentence = bank.kind.game == BankGame::Lab ? splitLabEntry(text).sentence : text;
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

    // Counts the problem and gives the word that introduces it.
    QString countAndLabel(ProblemKind kind)
    {
        if (severityOf(kind) == Severity::Error) {
            ++errors_;
            return QStringLiteral("ERREUR");
        }
        ++warnings_;
        return QStringLiteral("ATTENTION");
    }

    QString fileProblem(const Problem& problem)
    {
        return QStringLiteral("  %1 : %2\n").arg(countAndLabel(problem.kind), problem.message);
    }

    QString entryProblem(const Problem& problem, int number, const WrittenEntry& written)
    {
        return QStringLiteral("  %1, phrase %2 (ligne %3) : %4\n    %5\n")
            .arg(countAndLabel(problem.kind))
            .arg(number)
            .arg(written.line)
            .arg(onOneLine(written.text), onOneLine(capitaliseFirstLetter(problem.message)));
    }

    QDir dir_;
    QTextStream& out_;
    QMap<int, QString> names_;
    QHash<QString, Place> firstSeen_;
    int filesRead_ = 0;
    qsizetype entries_ = 0;
    int errors_ = 0;
    int warnings_ = 0;
};

}

int runBankCheck(const QString& dataDir, QTextStream& out)
{
    return Checker(dataDir, out).run();
}
