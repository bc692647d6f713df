// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sentence/logic/ContentRules.h"

#include <QRegularExpression>
#include <algorithm>

#include "sentence/logic/BankReader.h"
#include "sentence/logic/Tokeniser.h"

namespace {

bool isQuiz(BankGame game)
{
    return game == BankGame::FunctionQuiz || game == BankGame::ClauseQuiz;
}

// The quizzes expect Vrai exactly when the entry marks a group.
bool expectsVrai(const QString& entry)
{
    // Only the signs decide: an entry with no group between two plus signs counts as Faux,
    // whatever its element is called.
    return !extraireEntre(entry, QStringLiteral("+"), QStringLiteral("+")).isEmpty();
}

QString percent(double value)
{
    // Rounded for display only: 7 right out of 12 reads "58 %", while the comparison in lengthCue
    // uses the exact values.
    return QStringLiteral("%1 %").arg(qRound(value));
}

QString counted(int n, const QString& one, const QString& many)
{
    // French keeps the singular for zero as well as one: "0 mot", "1 mot", "2 mots".
    return QStringLiteral("%1 %2").arg(n).arg(n <= 1 ? one : many);
}

std::optional<Problem> lengthCue(const QStringList& entries)
{
    const LengthRule rule = bestLengthRule(entries);
    // The limit itself is accepted. With 20 entries split evenly, a rule right on 11 scores 55
    // against 50 and passes; one right on 12 scores 60 and is reported. An empty bank gives 0
    // against 0, so no finding.
    if (rule.score - rule.majority <= largestLengthCue)
        return std::nullopt;
    const QString guess = rule.longerMeansVrai
        ? QStringLiteral("répondre Vrai aux phrases de plus de %1 et Faux aux autres")
              .arg(counted(rule.threshold, QStringLiteral("mot"), QStringLiteral("mots")))
        : QStringLiteral("répondre Vrai aux phrases de %1 ou moins et Faux aux autres")
              .arg(counted(rule.threshold, QStringLiteral("mot"), QStringLiteral("mots")));
    return Problem{ProblemKind::LengthGivesAnswer,
                   QStringLiteral("la longueur des phrases trahit la réponse : %1 donne %2 de bonnes réponses, "
                                  "contre %3 en répondant toujours %4. Allongez les phrases les plus courtes "
                                  "de l'autre réponse par un groupe d'une autre fonction (un COI ou un CC dans "
                                  "une banque de COD, par exemple), pour que l'écart ne dépasse pas %5 points.")
                       .arg(guess, percent(rule.score), percent(rule.majority),
                            rule.majorityIsVrai ? QStringLiteral("Vrai") : QStringLiteral("Faux"))
                       .arg(largestLengthCue)};
}

// Words that may change between two sentences while one still reads as a copy of the other: one
// or two, fewer than half of the shorter sentence's words.
int allowedChanges(qsizetype shorter)
{
    // One or two words allow no change, three or four allow one, five or more allow two. The clamp
    // also holds an empty sentence at 0.
    return int(std::clamp<qsizetype>((shorter - 1) / 2, 0, 2));
}

// The fewest words to change, add or remove to turn one sentence into the other, when that is at
// most `limit`; otherwise limit + 1.
int wordDistance(const QStringList& a, const QStringList& b, int limit)
{
    // Each addition or removal alters the length by one, so the difference in length is already a
    // lower bound on the distance.
    if (std::abs(a.size() - b.size()) > limit)
        return limit + 1;
    // Before each pass, previous[j] holds the cost of turning the first i - 1 words of a into the
    // first j words of b. Starting from no words at all, that cost is j additions.
    QList<int> previous(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        QList<int> current(b.size() + 1);
        current[0] = int(i);
        int best = current[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int change = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            // The cheapest of three ways to get here: keep or change the word, remove a[i - 1], or
            // add b[j - 1].
            current[j] = std::min({change, previous[j] + 1, current[j - 1] + 1});
            best = std::min(best, current[j]);
        }
        // The smallest cost in a row never goes down in later rows, so once it passes the limit
        // the final distance must too.
        if (best > limit)
            return limit + 1;
        previous = current;
    }
    return std::min(previous.back(), limit + 1);
}

}

QStringList wordsOf(const QString& sentence)
{
    QString text = sentence;
    // Removed rather than turned into a space, so that a sign inside an elision leaves no gap:
    // l'+homme+ becomes l'homme, then the two words "l'" and "homme".
    text.remove(QLatin1Char('+'));
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    // A hyphen does not split words, so a compound written with * still counts as one word,
    // whereas words linked by _ are counted separately.
    text.replace(QLatin1Char('*'), QLatin1Char('-'));
    // Must come before the next step, which puts a space after straight apostrophes only.
    text.replace(QChar(0x2019), QLatin1Char('\''));
    text.replace(QLatin1Char('\''), QStringLiteral("' "));
    static const QRegularExpression notInWord(QStringLiteral("[^\\p{L}\\p{N}'-]+"));
    QStringList words;
    for (const QString& piece : text.toLower().split(notInWord, Qt::SkipEmptyParts)) {
        // A hyphen standing alone is the typography of an inversion, not a word.
        const QString word = piece == QStringLiteral("-") ? QString() : piece;
        if (!word.isEmpty())
            words.append(word);
    }
    return words;
}

LengthRule bestLengthRule(const QStringList& quizEntries)
{
    LengthRule best;
    if (quizEntries.isEmpty())
        return best;
    QList<qsizetype> lengths;
    int vrai = 0;
    qsizetype longest = 0;
    for (const QString& entry : quizEntries) {
        lengths.append(wordsOf(entry).size());
        longest = std::max(longest, lengths.back());
        vrai += expectsVrai(entry) ? 1 : 0;
    }
    const double total = double(quizEntries.size());
    // An even split counts as a Vrai majority.
    best.majorityIsVrai = 2 * vrai >= quizEntries.size();
    best.majority = 100.0 * std::max<qsizetype>(vrai, quizEntries.size() - vrai) / total;
    // Below any real score, so the first rule tried always replaces the defaults.
    best.score = -1;
    // At n = longest the two rules amount to always answering Faux and always answering Vrai, so
    // the best score is never below the majority. For lengths 4, 5, 8 and 9 with only the last two
    // Vrai, n = 5 gets all four right: 100 against 50.
    for (int n = 0; n <= longest; ++n) {
        int longerRight = 0;
        for (qsizetype i = 0; i < quizEntries.size(); ++i)
            longerRight += (lengths[i] > n) == expectsVrai(quizEntries[i]) ? 1 : 0;
        // The rule "Vrai when n words or fewer" is right wherever its opposite is wrong.
        const int shorterRight = int(quizEntries.size()) - longerRight;
        for (const bool longer : {true, false}) {
            const double score = 100.0 * (longer ? longerRight : shorterRight) / total;
            // Strictly greater, so a tie keeps the smaller threshold and, at the same threshold,
            // the "longer means Vrai" form.
            if (score > best.score) {
                best.score = score;
                best.threshold = n;
                best.longerMeansVrai = longer;
            }
        }
    }
    return best;
}

std::optional<Problem> ContentReview::repeatOf(const Place& place) const
{
    const QString key = place.words.join(QLatin1Char(' '));
    const auto first = firstByWords_.constFind(key);
    // The same words within one folder are left to the loop below, which tells a differently
    // marked copy from a plain duplicate.
    if (first != firstByWords_.cend() && first->folder != place.folder)
        return Problem{ProblemKind::SentenceInAnotherFolder,
                       QStringLiteral("la même phrase se trouve déjà dans %1, phrase %2 : un élève qui joue à "
                                      "plusieurs jeux la reverrait. Une phrase ne sert que dans un dossier.")
                           .arg(first->path)
                           .arg(first->entry)};
    // Goes through sentences in the order they were reviewed and stops at the first one close
    // enough, which need not be the closest.
    for (const Place& earlier : seen_) {
        if (earlier.folder != place.folder || earlier.marked == place.marked)
            continue;   // the same marked sentence in one folder is reported as a duplicate
        const int limit = allowedChanges(std::min(earlier.words.size(), place.words.size()));
        const int distance = wordDistance(earlier.words, place.words, limit);
        if (distance > limit)
            continue;
        const QString earlierPlace = QStringLiteral("la phrase %1 de %2").arg(earlier.entry).arg(earlier.path);
        const QString how = distance == 0
            ? QStringLiteral("les mêmes mots que %1, balisés autrement").arg(earlierPlace)
            : QStringLiteral("à %1 près les mêmes mots que %2")
                  .arg(counted(distance, QStringLiteral("mot"), QStringLiteral("mots")), earlierPlace);
        return Problem{ProblemKind::NearCopy,
                       QStringLiteral("cette phrase reprend %1 : l'élève reconnaîtra la réponse sans lire. Changez "
                                      "davantage la phrase ou remplacez-la.")
                           .arg(how)};
    }
    return std::nullopt;
}

// Findings depend on the order of calls: one object must review all the banks to be compared, and
// each call adds its sentences to what later ones are checked against.
ContentFindings ContentReview::review(const QString& path, const BankKind& kind, const QStringList& entries)
{
    ContentFindings found;
    if (isQuiz(kind.game))
        if (const auto cue = lengthCue(entries))
            found.bank.append(*cue);
    for (int i = 0; i < entries.size(); ++i) {
        const QString sentence = kind.game == BankGame::Lab ? splitLabEntry(entries[i]).sentence : entries[i];
        // Entries are numbered from 1 for the messages. The folder is the game, so two banks of
        // one game are checked for near copies of each other.
        const Place place{path, i + 1, int(kind.game), sentence, wordsOf(sentence)};
        QList<Problem> problems;
        // An entry without words is neither compared nor remembered; otherwise all such entries
        // would share the empty key.
        if (!place.words.isEmpty()) {
            if (const auto repeat = repeatOf(place))
                problems.append(*repeat);
            const QString key = place.words.join(QLatin1Char(' '));
            // Keeps the first place only, so that later repeats point back to it.
            if (!firstByWords_.contains(key))
                firstByWords_.insert(key, place);
            seen_.append(place);
        }
        // Appended even when empty, to keep the lists aligned with the entries by index.
        found.entries.append(problems);
    }
    return found;
}
