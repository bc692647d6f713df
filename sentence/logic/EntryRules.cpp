// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sentence/logic/EntryRules.h"

#include <algorithm>

#include "sentence/logic/BankReader.h"
#include "sentence/logic/LabCodeRules.h"
#include "sentence/logic/LayoutRules.h"
#include "sentence/logic/QuizTokeniser.h"
#include "sentence/logic/Tokeniser.h"

namespace {

const QChar plus = QLatin1Char('+');

// A target as written: the text strictly between two successive "+" signs.
struct MarkedTarget {
    qsizetype open = 0;   // position of its opening sign
    QString inner;
};

// The signs paired from left to right, as the games pair them; an unpaired last sign is left out.
QList<MarkedTarget> markedTargets(const QString& sentence)
{
    QList<MarkedTarget> targets;
    qsizetype open = sentence.indexOf(plus);
    while (open >= 0) {
        const qsizetype close = sentence.indexOf(plus, open + 1);
        if (close < 0)
            break;
        targets.append({open, sentence.mid(open + 1, close - open - 1)});
        open = sentence.indexOf(plus, close + 1);
    }
    return targets;
}

QString asWritten(const MarkedTarget& target)
{
    return quoted(plus + target.inner + plus);
}

// Each "+" must pair with another around words, and stand at the start or the end of a piece.
QList<Problem> checkSigns(const QString& sentence, bool readsBlocks)
{
    QList<Problem> problems;
    if (sentence.count(plus) % 2 == 1)
        problems.append({ProblemKind::UnpairedPlus,
                         QStringLiteral("le nombre de signes + est impair : le dernier n'a pas de partenaire. "
                                        "Chaque cible s'écrit entre deux signes +.")});
    for (const MarkedTarget& target : markedTargets(sentence)) {
        if (target.inner.trimmed().isEmpty())
            problems.append({ProblemKind::EmptyTarget,
                             QStringLiteral("les signes %1 n'entourent aucun mot : la cible est vide.")
                                 .arg(asWritten(target))});
        else if (target.inner.front().isSpace() || target.inner.back().isSpace())
            problems.append({ProblemKind::SpaceInsideMark,
                             QStringLiteral("la cible %1 commence ou finit par une espace : collez les signes + "
                                            "au premier et au dernier mot de la cible.")
                                 .arg(asWritten(target))});
    }
    for (QString piece : markedPieces(sentence)) {
        // A line feed takes no room in a block, so a sign may touch one in the games that tap
        // blocks; the quizzes' tokeniser looks at a piece's first and last characters as they stand.
        if (readsBlocks)
            piece.remove(QLatin1Char('\n'));
        if (piece.size() > 2 && piece.mid(1, piece.size() - 2).contains(plus))
            problems.append({ProblemKind::PlusInsideWord,
                             QStringLiteral("dans %1, un signe + est à l'intérieur d'un mot : il ne peut ouvrir "
                                            "ni fermer une cible. Un signe + se place au début ou à la fin d'un "
                                            "mot, et les signes ? ! : ; « et » s'écrivent entre deux espaces.")
                                 .arg(quoted(piece))});
    }
    return problems;
}

// What a block shows: "_" as a space, "*" as "-", no line feed, and a capital on the first block.
QStringList shownBlocks(const QString& sentence)
{
    QStringList shown;
    for (const QString& token : decoupePhrase(sentence).tokens) {
        QString text = displayedText(token);
        text.remove(QLatin1Char('\n'));
        shown.append(shown.isEmpty() ? capitaliseFirstLetter(text) : text);
    }
    return shown;
}

QString howToKeepInOneBlock(const QString& inner)
{
    QStringList hints;
    if (inner.contains(QLatin1Char(' ')))
        hints.append(QStringLiteral("reliez ses mots par _"));
    if (inner.contains(QLatin1Char('-')))
        hints.append(QStringLiteral("écrivez ses traits d'union *"));
    if (inner.contains(QLatin1Char('.')) || inner.contains(QLatin1Char(',')) || inner.contains(QStringLiteral("…")))
        hints.append(QStringLiteral("une cible ne contient ni point, ni virgule, ni points de suspension"));
    return hints.join(QStringLiteral(" ; "));
}

// In the games where the pupil taps word blocks, an answer is right when the block's text is a
// target's text, so each target must come out of the tokeniser as one block.
QList<Problem> checkBlockTargets(const QString& sentence)
{
    QList<Problem> problems;
    const QStringList shown = shownBlocks(sentence);
    for (const MarkedTarget& target : markedTargets(sentence)) {
        const QString solution = displayedText(target.inner);
        if (shown.contains(solution))
            continue;
        const QStringList pieces = decoupePhrase(target.inner).tokens;
        if (pieces.size() > 1) {
            QStringList piecesShown;
            for (const QString& piece : pieces)
                piecesShown.append(displayedText(piece));
            problems.append({ProblemKind::TargetSplit,
                             QStringLiteral("la cible %1 sera coupée en %2 blocs (%3) et ne pourra jamais être "
                                            "trouvée : %4.")
                                 .arg(asWritten(target))
                                 .arg(pieces.size())
                                 .arg(piecesShown.join(QStringLiteral(" | ")), howToKeepInOneBlock(target.inner))});
        } else if (target.open == 0 && capitaliseFirstLetter(solution) == shown.value(0)) {
            problems.append({ProblemKind::TargetNeedsCapital,
                             QStringLiteral("la cible %1 ouvre la phrase, qui s'affiche avec une majuscule (%2) : "
                                            "écrivez-la avec sa majuscule, sinon elle ne pourra jamais être "
                                            "trouvée.")
                                 .arg(asWritten(target), quoted(shown.value(0)))});
        } else {
            problems.append({ProblemKind::TargetNotShown,
                             QStringLiteral("aucun bloc de la phrase ne montrera %1 : la cible ne pourra jamais "
                                            "être trouvée.")
                                 .arg(quoted(solution))});
        }
    }
    return problems;
}

// The verb hunt and the word-class hunt accept any block that shows a target's text: a block that
// shows it without being marked is a second answer the author did not mean (at level 2 of the verb
// hunt, a second find for one verb).
QList<Problem> checkUnmarkedRepeats(const BankKind& bank, const QString& sentence)
{
    const TokenisedSentence tokens = decoupePhrase(sentence);
    const QStringList shown = shownBlocks(sentence);
    const QStringList solutions = extraireEntre(sentence, QStringLiteral("+"), QStringLiteral("+"));
    QList<Problem> problems;
    QStringList reported;
    for (int p = 0; p < shown.size(); ++p) {
        if (tokens.marked.contains(p) || !solutions.contains(shown[p]) || reported.contains(shown[p]))
            continue;
        reported.append(shown[p]);
        const QString consequence = bank.game == BankGame::VerbHunt && bank.number == 2
            ? QStringLiteral("un élève qui encadre les deux blocs compterait deux fois le même verbe")
            : QStringLiteral("un élève qui choisit le bloc sans signes aura bon, quel que soit son rôle");
        problems.append({ProblemKind::TargetTextUnmarked,
                         QStringLiteral("%1 figure aussi sans signes + dans la phrase : le jeu compare les textes, "
                                        "et %2. Balisez-le s'il joue le même rôle, sinon changez l'un des deux.")
                             .arg(quoted(shown[p]), consequence)});
    }
    return problems;
}

QString lastWordBefore(const QString& text)
{
    const QStringList pieces = markedPieces(text);
    for (auto it = pieces.crbegin(); it != pieces.crend(); ++it) {
        QString word = *it;
        word.remove(plus);
        if (!word.isEmpty())
            return word;
    }
    return {};
}

// The quizzes colour, at the correction, the words their own tokeniser marks: they must be the
// words between the signs (with an elided word written just before a group).
QList<Problem> checkQuizGroups(const QString& sentence)
{
    const TokenisedSentence quiz = decoupePhraseEx2(sentence);
    QStringList coloured;
    for (int p : quiz.marked)
        if (!quiz.tokens[p].isEmpty())
            coloured.append(displayedText(quiz.tokens[p]));
    QStringList meant;
    for (const MarkedTarget& target : markedTargets(sentence)) {
        const QString elided = lastWordBefore(sentence.left(target.open));
        if (elided.endsWith(QLatin1Char('\'')))
            meant.append(displayedText(elided));
        for (const QString& piece : markedPieces(target.inner))
            if (!piece.isEmpty())
                meant.append(displayedText(piece));
    }
    if (coloured == meant)
        return {};
    return {{ProblemKind::QuizGroupMismatch,
             QStringLiteral("à la correction, le jeu colorera %1 au lieu de %2 : vérifiez la place des signes + "
                            "(après une apostrophe, un groupe s'écrit l'+homme+ ou +l'homme+).")
                 .arg(quoted(coloured.join(QLatin1Char(' '))), quoted(meant.join(QLatin1Char(' '))))}};
}

QList<Problem> checkTargetCount(const BankKind& bank, const QString& element, qsizetype targets)
{
    switch (bank.game) {
    case BankGame::VerbHunt:
        if (targets == 0)
            return {{ProblemKind::NoTarget, QStringLiteral("aucun verbe n'est balisé : chaque verbe conjugué de la "
                                                           "phrase s'écrit entre deux signes +.")}};
        if (bank.number == 1 && targets > 1)
            return {{ProblemKind::SeveralTargets,
                     QStringLiteral("au niveau 1, une phrase ne contient qu'un verbe balisé ; celle-ci en a %1.")
                         .arg(targets)}};
        return {};
    case BankGame::ClassHunt:
        if (targets == 0)
            return {{ProblemKind::NoTarget, QStringLiteral("aucun mot n'est balisé : chaque mot de la classe de "
                                                           "cette banque s'écrit entre deux signes +.")}};
        return {};
    case BankGame::Lab:
        if (targets == 0)
            return {{ProblemKind::NoTarget, QStringLiteral("aucun groupe n'est balisé : le groupe à manipuler "
                                                           "s'écrit entre deux signes +, ses mots reliés par _.")}};
        if (targets > 1)
            return {{ProblemKind::SeveralTargets,
                     QStringLiteral("le laboratoire ne montre qu'un groupe par phrase ; celle-ci en balise %1.")
                         .arg(targets)}};
        return {};
    case BankGame::FunctionQuiz:
    case BankGame::ClauseQuiz:
        if (element == QStringLiteral("oui") && targets == 0)
            return {{ProblemKind::OuiWithoutGroup,
                     QStringLiteral("l'entrée s'appelle <oui> mais aucun groupe n'est balisé : le jeu ne lit que "
                                    "les signes + et attendra la réponse Faux.")}};
        if (element == QStringLiteral("non") && targets > 0)
            return {{ProblemKind::NonWithGroup,
                     QStringLiteral("l'entrée s'appelle <non> mais un groupe est balisé : le jeu ne lit que les "
                                    "signes + et attendra la réponse Vrai.")}};
        return {};
    }
    return {};
}

bool readsWordBlocks(BankGame game)
{
    return game == BankGame::VerbHunt || game == BankGame::Lab || game == BankGame::ClassHunt;
}

}

QString quoted(const QString& text)
{
    return QStringLiteral("« %1 »").arg(text);
}

QList<Problem> checkEntry(const BankKind& bank, const BankEntry& entry)
{
    if (entry.text.isEmpty())
        return {{ProblemKind::EmptyEntry, QStringLiteral("l'entrée est vide.")}};
    // Nothing else is worth saying of an entry no pupil could read.
    if (tooLongToRead(entry.text))
        return {{ProblemKind::TooLongToRead,
                 QStringLiteral("cette phrase a plus de %1 mots ou de %2 signes : aucun élève ne pourrait la lire à "
                                "l'écran.")
                     .arg(mostWordsInEntry)
                     .arg(mostCharactersInEntry)}};
    const bool lab = bank.game == BankGame::Lab;
    const QString sentence = lab ? splitLabEntry(entry.text).sentence : entry.text;
    const bool readsBlocks = readsWordBlocks(bank.game);
    QList<Problem> problems = checkSigns(sentence, readsBlocks);
    // Once a sign is misplaced the targets cannot be read as meant; saying so once is enough.
    if (problems.isEmpty())
        problems += readsBlocks ? checkBlockTargets(sentence) : checkQuizGroups(sentence);
    if (problems.isEmpty() && (bank.game == BankGame::VerbHunt || bank.game == BankGame::ClassHunt))
        problems += checkUnmarkedRepeats(bank, sentence);
    const qsizetype targets = extraireEntre(sentence, QStringLiteral("+"), QStringLiteral("+")).size();
    problems += checkTargetCount(bank, entry.element, targets);
    if (lab)
        problems += checkLabCode(bank.number, entry.text);
    problems += checkLayout(sentence, entry.written);
    // The verb hunt and the class hunt are the games a duel plays.
    if (bank.game == BankGame::VerbHunt || bank.game == BankGame::ClassHunt)
        problems += checkDuelBlocks(sentence);
    return problems;
}

bool mayAsk(const BankKind& bank, const BankEntry& entry)
{
    const QList<Problem> problems = checkEntry(bank, entry);
    return std::none_of(problems.begin(), problems.end(),
                        [](const Problem& problem) { return severityOf(problem.kind) == Severity::Error; });
}

QStringList askableEntries(const BankKind& bank, const BankReadResult& read)
{
    QStringList askable;
    for (qsizetype i = 0; i < read.entries.size(); ++i) {
        const WrittenEntry written = read.written.value(i);
        if (mayAsk(bank, {read.entries[i], written.text, written.element}))
            askable.append(read.entries[i]);
    }
    return askable;
}

AskableBank readAskableBank(const BankKind& bank, const QByteArray& data)
{
    AskableBank taken;
    taken.read = readBank(data);
    taken.askable = askableEntries(bank, taken.read);
    return taken;
}
