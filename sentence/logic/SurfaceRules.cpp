// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sentence/logic/SurfaceRules.h"

#include <QSet>
#include <algorithm>

#include "sentence/logic/BankReader.h"
#include "sentence/logic/Tokeniser.h"

namespace {

// Looks for ways to answer a quiz without grammar, and for sentences built on the same model in
// different games. A quiz bank gets general rules on openings, commas and signs, plus rules on the
// words that suit its own subject; each rule is scored against the answers the entries expect and
// reported when it beats the constant answer by too much. The review then cuts every sentence into
// runs of words and compares them with those met earlier. Those runs are kept from one review to
// the next, so one object must see the banks to be compared, and their order decides which
// sentence is reported.
bool isQuiz(BankGame game)
{
    return game == BankGame::FunctionQuiz || game == BankGame::ClauseQuiz;
}

bool expectsVrai(const QString& entry)
{
    // The "+" marks carry the expected answer: text between two of them means Vrai, none means
    // Faux.
    return !extraireEntre(entry, QStringLiteral("+"), QStringLiteral("+")).isEmpty();
}

// A cue is a whole word ("dont"), a beginning ("regard*") or an ending ("*ant").
bool matchesCue(const QString& word, const QString& cue)
{
    // The stem itself matches: "regard*" holds for "regard" as well as "regardait". Comparisons
    // respect case and the cues are in lower case, so the words must come in lower case too.
    if (cue.endsWith(QLatin1Char('*')))
        return word.startsWith(cue.chopped(1));
    // The star counts in cue.size(), so with "*ant" a word needs at least five letters: "parlant"
    // matches, "tant" does not.
    if (cue.startsWith(QLatin1Char('*')))
        return word.size() > cue.size() && word.endsWith(cue.mid(1));
    return word == cue;
}

bool matchesAnyCue(const QString& word, const QStringList& cues)
{
    return std::any_of(cues.cbegin(), cues.cend(), [&](const QString& cue) { return matchesCue(word, cue); });
}

// The text is not used here, but the parameter must stay: every rule's test is called with the
// same three arguments, the words, the text and the cues.
bool containsCue(const QStringList& words, const QString&, const QStringList& cues)
{
    return std::any_of(words.cbegin(), words.cend(), [&](const QString& word) { return matchesAnyCue(word, cues); });
}

bool opensWithCue(const QStringList& words, const QString&, const QStringList& cues)
{
    return !words.isEmpty() && matchesAnyCue(words.first(), cues);
}

// The pupil's eye catches a comma close to the start: the end of an opening group or clause.
constexpr int earlyCommaWords = 7;

bool commaEarly(const QStringList&, const QString& text, const QStringList&)
{
    // Only the first comma counts. With seven words before it the rule holds, with eight it does
    // not.
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    return comma >= 0 && wordsOf(text.left(comma)).size() <= earlyCommaWords;
}

bool opensWithCueAndCommaEarly(const QStringList& words, const QString& text, const QStringList& cues)
{
    return opensWithCue(words, text, cues) && commaEarly(words, text, cues);
}

bool containsSign(const QStringList&, const QString& text, const QStringList& signs)
{
    // Signs are sought in the text and not among the words, and at any place in it, not just at
    // the end.
    return std::any_of(signs.cbegin(), signs.cend(), [&](const QString& sign) { return text.contains(sign); });
}

const QStringList& determiners()
{
    static const QStringList words{"le", "la", "les", "l'", "un", "une", "des", "du", "au", "aux", "mon", "ton",
                                   "son", "ma", "ta", "sa", "mes", "tes", "ses", "notre", "votre", "leur", "nos",
                                   "vos", "leurs", "ce", "cet", "cette", "ces", "chaque", "quelques", "plusieurs",
                                   "aucun", "aucune", "tout", "toute", "tous", "toutes"};
    return words;
}

QString listed(const QStringList& words)
{
    // Gives "le, la ou les" for three words and the bare word for one; the size test also keeps
    // last() from being called on an empty list.
    return words.size() < 2 ? words.join(QString())
                            : words.mid(0, words.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" ou ")
                                  + words.last();
}

SurfaceRule containing(const QString& what, const QStringList& cues)
{
    return {QStringLiteral("contiennent %1").arg(what), containsCue, cues};
}

SurfaceRule containingOneOf(const QStringList& words)
{
    return containing(listed(words), words);
}

const QStringList& stateVerbs()
{
    // Stems cover the regular endings and whole words the irregular forms. "air" alone stands for
    // "avoir l'air", since cues are compared with one word at a time.
    static const QStringList cues{"suis", "es", "est", "sommes", "êtes", "sont", "étai*", "étions", "étiez",
                                  "fus", "fut", "fûmes", "fûtes", "furent", "ser*", "soi*", "soy*", "été", "être",
                                  "sembl*", "paraî*", "parai*", "paru*", "devien*", "deven*", "devin*", "devîn*",
                                  "rest*", "demeur*", "air"};
    return cues;
}

// The verbs that bring an infinitive clause: perception verbs and laisser, in their usual forms.
const QStringList& perceptionVerbs()
{
    static const QStringList cues{"vois", "voit", "voient", "voyons", "voyez", "voyai*", "voyi*", "voir", "verr*",
                                  "vis", "vit", "vîmes", "vîtes", "virent", "vu", "vue", "vus", "vues", "voyant",
                                  "regard*", "entend*", "écout*", "sens", "sent", "sentons", "sentez", "sentent",
                                  "sentai*", "senti*", "sentî*", "sentant", "observ*", "laiss*"};
    return cues;
}

QList<SurfaceRule> triggerRules(const BankKind& kind)
{
    // The key is the game's enum value followed by the bank's number, so 24 is bank 4 of the game
    // whose value is 2. This needs bank numbers below 10, and changing a value in BankGame would
    // attach these rules to other banks.
    const int bank = int(kind.game) * 10 + kind.number;
    switch (bank) {
    case 21:
    case 22:
    case 23:
        return {containing(QStringLiteral("un verbe d'état (être, sembler, paraître, devenir, rester, demeurer, "
                                          "avoir l'air)"),
                           stateVerbs())};
    case 24:
        return {containingOneOf({"à", "au", "aux", "de", "du", "des", "d'", "lui", "leur", "y", "en"})};
    case 25:
        return {containingOneOf({"de", "du", "des", "d'", "à", "au", "aux", "en"})};
    case 26:
        return {containingOneOf({"dans", "sous", "sur", "avec", "pendant", "depuis", "vers", "par", "pour", "hier",
                                 "demain", "aujourd'hui", "souvent", "toujours", "soudain", "enfin", "bientôt"})};
    case 51:
        return {containingOneOf({"qui", "que", "qu'", "dont", "où", "lequel", "laquelle", "lesquels", "lesquelles",
                                 "auquel", "auxquels", "auxquelles", "duquel"})};
    case 52:
        return {containingOneOf(
            {"que", "qu'", "quand", "lorsque", "lorsqu'", "si", "s'", "comme", "parce", "puisque", "puisqu'"})};
    case 53:
        return {containing(QStringLiteral("un mot en -ant (participe présent ou gérondif)"), {"*ant"})};
    case 54:
        // Two rules instead of one: each is scored on its own, so a strong cue in one is not
        // blurred by the words of the other.
        return {containingOneOf({"si", "s'", "où", "comment", "pourquoi", "combien", "quand", "qui", "quel",
                                 "quelle", "quels", "quelles", "lequel", "laquelle"}),
                containing(QStringLiteral("demander, savoir ou ignorer"),
                           {"demand*", "ignor*", "sais", "sait", "sav*", "saur*", "su", "sut", "surent"})};
    case 55:
        return {containing(QStringLiteral("un verbe de perception ou laisser (voir, regarder, entendre, écouter, "
                                          "sentir, observer, laisser)"),
                           perceptionVerbs())};
    // Other banks have no trigger words of their own and are judged on the general rules alone.
    default:
        return {};
    }
}

QString percent(double value)
{
    // Rounding is for display only. The limits are compared with the exact values, so a share just
    // past a limit can be shown as equal to it.
    return QStringLiteral("%1 %").arg(qRound(value));
}

QString counted(int n, const QString& one, const QString& many)
{
    // French keeps the singular for zero as well as one: "0 phrase non", "1 phrase oui", "2
    // phrases oui".
    return QStringLiteral("%1 %2").arg(n).arg(n <= 1 ? one : many);
}

QString answerName(bool vrai)
{
    return vrai ? QStringLiteral("Vrai") : QStringLiteral("Faux");
}

Problem balanceProblem(int vrai, qsizetype total)
{
    // total must not be zero. With 3 Vrai out of 12, the share is 25 %, and the message says that
    // always answering Faux gives 75 % right answers.
    const double share = 100.0 * vrai / double(total);
    return Problem{ProblemKind::UnbalancedAnswers,
                   QStringLiteral("les réponses ne sont pas équilibrées : %1 et %2, soit %3 "
                                  "de Vrai ; répondre toujours %4 donne %5 de bonnes réponses. Une banque de quiz "
                                  "attend Vrai pour %6 à %7 % de ses phrases : ajoutez des phrases %8.")
                       .arg(counted(vrai, QStringLiteral("phrase oui"), QStringLiteral("phrases oui")),
                            counted(int(total) - vrai, QStringLiteral("phrase non"), QStringLiteral("phrases non")))
                       .arg(percent(share), answerName(2 * vrai >= total), percent(std::max(share, 100.0 - share)))
                       .arg(qRound(fewestVraiShare))
                       .arg(qRound(mostVraiShare))
                       .arg(share > mostVraiShare ? QStringLiteral("non") : QStringLiteral("oui"))};
}

Problem cueProblem(const SurfaceRule& rule, const SurfaceScore& score)
{
    // The rule may betray either answer. When it goes with Vrai, the cure is "non" sentences that
    // have the trait or "oui" sentences that lack it; when it goes with Faux, the two are swapped.
    const QString guessed = answerName(score.holdsMeansVrai);
    const QString other = answerName(!score.holdsMeansVrai);
    // Places are filled from the lowest number up, so the order of the arg() calls must follow the
    // numbering: six texts for %1 to %6, the limit for %7, then the two kinds of sentence to add.
    return Problem{ProblemKind::SurfaceRuleGivesAnswer,
                   QStringLiteral("une règle sans grammaire trahit la réponse : répondre %1 aux phrases qui %2 et "
                                  "%3 aux autres donne %4 de bonnes réponses, contre %5 en répondant toujours %6, "
                                  "alors que l'écart ne doit pas dépasser %7 points. Écrivez des phrases %8 qui %2 "
                                  "elles aussi, ou des phrases %9 qui n'ont pas ce trait.")
                       .arg(guessed, rule.description, other, percent(score.score), percent(score.majority),
                            answerName(score.majorityIsVrai))
                       .arg(largestSurfaceCue)
                       .arg(score.holdsMeansVrai ? QStringLiteral("non") : QStringLiteral("oui"),
                            score.holdsMeansVrai ? QStringLiteral("oui") : QStringLiteral("non"))};
}

}

QList<SurfaceRule> surfaceRulesFor(const BankKind& kind)
{
    // Only quizzes have a Vrai or Faux answer to betray.
    if (!isQuiz(kind.game))
        return {};
    static const QStringList subjectPronouns{"je", "j'", "tu", "il", "elle", "on", "nous", "vous", "ils", "elles"};
    static const QStringList prepositions{"à", "au", "aux", "dans", "en", "sur", "sous", "avec", "pour", "par",
                                          "pendant", "après", "avant", "depuis", "vers", "chez", "sans", "malgré",
                                          "dès", "devant", "derrière", "entre", "parmi", "près", "loin", "de", "d'"};
    // Each description completes "les phrases qui ..." in the report, so it must start with a
    // plural verb.
    QList<SurfaceRule> rules{
        {QStringLiteral("commencent par un déterminant (le, un, mon, ce...)"), opensWithCue, determiners()},
        {QStringLiteral("commencent par un pronom sujet (je, il, nous...)"), opensWithCue, subjectPronouns},
        {QStringLiteral("commencent par une préposition (à, dans, pendant...)"), opensWithCue, prepositions},
        {QStringLiteral("ont une virgule parmi leurs %1 premiers mots").arg(earlyCommaWords), commaEarly, {}},
        {QStringLiteral("commencent par un déterminant et ont une virgule parmi leurs %1 premiers mots")
             .arg(earlyCommaWords),
         opensWithCueAndCommaEarly, determiners()},
        {QStringLiteral("sont des questions"), containsSign, {"?"}},
        {QStringLiteral("sont des exclamations"), containsSign, {"!"}},
    };
    // The general rules come first, and the report keeps this order.
    return rules + triggerRules(kind);
}

SurfaceScore scoreSurfaceRule(const SurfaceRule& rule, const QStringList& quizEntries)
{
    SurfaceScore result;
    // Leaves the default score and avoids dividing by zero below.
    if (quizEntries.isEmpty())
        return result;
    int vrai = 0;
    int agreeing = 0;   // entries where "Vrai when the rule holds" is right
    for (const QString& entry : quizEntries) {
        const bool isVrai = expectsVrai(entry);
        vrai += isVrai ? 1 : 0;
        // An entry agrees when the rule holds and Vrai is expected, or when it does not hold and
        // Faux is expected.
        agreeing += rule.holds(wordsOf(entry), entry, rule.cueWords) == isVrai ? 1 : 0;
    }
    const qsizetype total = quizEntries.size();
    // An even split counts as Vrai, here and for holdsMeansVrai.
    result.majorityIsVrai = 2 * vrai >= total;
    result.majority = 100.0 * std::max<qsizetype>(vrai, total - vrai) / double(total);
    result.holdsMeansVrai = 2 * agreeing >= total;
    // A rule that is mostly wrong is just as telling once reversed. Take 10 entries, 6 of them
    // Vrai, and a rule that agrees with 2: read as "Faux when it holds", it scores 80 against a
    // majority of 60, a gap of 20 points.
    result.score = 100.0 * std::max<qsizetype>(agreeing, total - agreeing) / double(total);
    return result;
}

ContentFindings SurfaceReview::review(const QString& path, const BankKind& kind, const QStringList& entries)
{
    ContentFindings found;
    // An empty entry has no "+" marks and would count as Faux, so it is left out of the shares and
    // scores. The loop over sentences below still uses the full list, to keep the entry numbers
    // right.
    const QStringList nonEmpty = [&] {
        QStringList kept = entries;
        kept.removeAll(QString());
        return kept;
    }();
    if (isQuiz(kind.game) && !nonEmpty.isEmpty()) {
        const auto vrai = std::count_if(nonEmpty.cbegin(), nonEmpty.cend(), expectsVrai);
        const double share = 100.0 * double(vrai) / double(nonEmpty.size());
        if (share < fewestVraiShare || share > mostVraiShare)
            found.bank.append(balanceProblem(int(vrai), nonEmpty.size()));
        for (const SurfaceRule& rule : surfaceRulesFor(kind)) {
            const SurfaceScore score = scoreSurfaceRule(rule, nonEmpty);
            // What counts is the gain over always giving the same answer, not the score itself: 80
            // % is no clue in a bank where 80 % of the answers are Vrai.
            if (score.score - score.majority > largestSurfaceCue)
                found.bank.append(cueProblem(rule, score));
        }
    }
    for (int i = 0; i < entries.size(); ++i) {
        // A lab entry ends with its code, which is not part of the sentence and must not enter the
        // runs.
        const QString sentence = kind.game == BankGame::Lab ? splitLabEntry(entries[i]).sentence : entries[i];
        const QStringList words = wordsOf(sentence);
        // The entry number starts at 1 for the reader, and the words joined by single spaces let
        // two sentences be compared whatever their spacing.
        const Place place{path, i + 1, int(kind.game), words.join(QLatin1Char(' '))};
        QList<Problem> problems;
        // The window moves one word at a time: a sentence two words longer than templateWords
        // gives three runs, and one shorter than templateWords gives none. The loop goes on after
        // a problem is found, so that the remaining new runs are still recorded, but a sentence is
        // reported once at most.
        for (qsizetype start = 0; start + templateWords <= words.size(); ++start) {
            const QString run = words.mid(start, templateWords).join(QLatin1Char(' '));
            const auto first = firstByRun_.constFind(run);
            // The first place to use a run keeps it for good, so later sentences are all compared
            // with that one. Leaving at once also matters because inserting may invalidate the
            // iterator.
            if (first == firstByRun_.cend()) {
                firstByRun_.insert(run, place);
                continue;
            }
            // The same whole sentence in two folders is reported on its own.
            if (problems.isEmpty() && first->folder != place.folder && first->sentence != place.sentence)
                problems.append({ProblemKind::TemplateInAnotherFolder,
                                 QStringLiteral("cette phrase reprend %1 mots de suite de %2, phrase %3 (« %4… ») : "
                                                "un élève qui joue à plusieurs jeux reconnaîtrait le modèle. "
                                                "Changez l'une des deux.")
                                     .arg(templateWords)
                                     .arg(first->path)
                                     .arg(first->entry)
                                     .arg(run)});
        }
        // Appended even when empty, so that position i in found.entries is always entry i of the
        // bank.
        found.entries.append(problems);
    }
    return found;
}

// Merges two sets of findings about the same bank, position by position, so both must number the
// entries alike. If the first covers 2 entries and the second 3, the first two are joined and the
// third is added at the end.
void appendFindings(ContentFindings& to, const ContentFindings& from)
{
    to.bank += from.bank;
    for (qsizetype i = 0; i < from.entries.size(); ++i) {
        if (i < to.entries.size())
            to.entries[i] += from.entries[i];
        else
            to.entries.append(from.entries[i]);
    }
}
