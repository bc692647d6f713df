// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rappels/logic/RappelChecks.h"

#include <QTextStream>

#include "platform/logic/DataFileRead.h"
#include "rappels/logic/RappelBudget.h"
#include "sentence/logic/EntryRules.h"
#include "voice/logic/SpokenText.h"

namespace {

// The example is checked as an entry of the game that asks for the card's category.
BankKind exampleKind(const QString& code)
{
    // rappelCode() returns an empty string past a game's last category, which ends the inner loop.
    // The first match wins: "cod" is found as game 2, category 1, before game 3 is tried, and only
    // "sujet" gets as far as game 3.
    for (int game = 1; game <= 5; ++game)
        for (int category = 1; !rappelCode(game, category).isEmpty(); ++category)
            if (rappelCode(game, category) == code) {
                // The lab's entries carry a code; the same group checked as a quiz's needs none.
                const BankGame bankGame = game == 3 ? BankGame::FunctionQuiz : BankGame(game);
                // The cast relies on BankGame's values following the game numbers used by
                // rappelCode().
                return {bankGame, category};
            }
    // checkRappelCard() doesn't get here, since it returns early for a code no game has.
    return {};
}

QString fileLabel(bool teacher)
{
    return teacher ? QStringLiteral("rappels.xml, dossier personnel") : QStringLiteral("rappels.xml");
}

// present stays true for a file that exists but could not be read, so reportRappels() can tell a
// failed read, already reported, from an absent file.
struct ReadFile {
    bool present = false;
    QList<RappelCard> cards;
};

// Reads one folder's file and reports a failure straight into the output and the tally. The cards
// come back unchecked, because they can only be judged after the two sets are merged.
ReadFile readOne(const QString& folder, const QStringList& folders, bool teacher, QTextStream& out, RappelTally& tally)
{
    const QString name = QString::fromLatin1(rappelFileName);
    // An absent file is neither an error nor a warning here; the caller decides what to say when
    // both are absent.
    if (folderHolding({folder}, name) < 0)
        return {};
    const FileRead file = readDataFileWithin(folder + QLatin1Char('/') + name, folders);
    if (file.fault != FileFault::None) {
        ++tally.errors;
        out << fileLabel(teacher) << "\n  ERREUR : " << describeFileFault(file)
            << " : les fiches Rappel ne pourront pas s'ouvrir.\n";
        return {true, {}};
    }
    const RappelReadResult read = readRappels(file.data);
    if (!read.ok) {
        ++tally.errors;
        out << fileLabel(teacher)
            << QStringLiteral("\n  ERREUR : le fichier n'est pas du XML correct à la ligne %1, colonne %2 : %3 ; les "
                              "fiches Rappel ne pourront pas s'ouvrir.\n")
                   .arg(read.line)
                   .arg(read.column)
                   .arg(read.error);
        return {true, {}};
    }
    return {true, read.cards};
}

// Falls back to the code, since a card without a title is one of the cases being reported and
// still has to be identified.
QString cardName(const RappelCard& card)
{
    return card.titre.isEmpty() ? QStringLiteral("« %1 »").arg(card.code) : QStringLiteral("« %1 »").arg(card.titre);
}

}

// Gathers every problem of the card instead of stopping at the first, so its author can correct
// them in one pass. The exception is an unknown code.
QList<RappelProblem> checkRappelCard(const RappelCard& card)
{
    QList<RappelProblem> problems;
    const auto error = [&](const QString& message) { problems.append({Severity::Error, message, card.code}); };
    // No game would show this card, so its content isn't checked, and the single problem is a
    // warning rather than an error.
    if (!allRappelCodes().contains(card.code)) {
        problems.append({Severity::Warning,
                         QStringLiteral("aucune catégorie des jeux n'a le code « %1 » : cette fiche ne s'ouvrira "
                                        "jamais (codes possibles : %2).")
                             .arg(card.code, allRappelCodes().join(QStringLiteral(", "))),
                         card.code});
        return problems;
    }
    if (card.titre.isEmpty())
        error(QStringLiteral("la fiche n'a pas de titre (attribut titre)."));
    if (card.definition.isEmpty())
        error(QStringLiteral("la fiche n'a pas de définition (<definition>)."));
    if (card.manipulation.isEmpty())
        error(QStringLiteral("la fiche ne dit pas comment trouver la catégorie (<manipulation>)."));
    if (card.exemple.isEmpty()) {
        error(QStringLiteral("la fiche n'a pas d'exemple (<exemple>)."));
    } else {
        // checkEntry() expects a bank entry, so one is made up around the example: the sentence
        // fills the first two fields and "oui" the third.
        for (const Problem& problem : checkEntry(exampleKind(card.code), {card.exemple, card.exemple, QStringLiteral("oui")})) {
            // An example without its group shows the pupil nothing: the card cannot do its job.
            const bool noGroup = problem.kind == ProblemKind::OuiWithoutGroup || problem.kind == ProblemKind::NoTarget;
            // The two missing-group kinds count as errors whatever severityOf() says of them in a
            // bank; the other kinds keep their usual severity.
            problems.append({noGroup ? Severity::Error : severityOf(problem.kind),
                             QStringLiteral("dans l'exemple, ") + problem.message, card.code});
        }
    }
    if (card.titre.size() > RappelBudget::titleCharacters)
        error(QStringLiteral("le titre a %1 signes ; le panneau en tient %2 sur sa ligne.")
                  .arg(card.titre.size())
                  .arg(RappelBudget::titleCharacters));
    // The two texts are wrapped separately because the panel gives each its own field, so they
    // never share a line. With 5 and 4 lines the total of 9 passes; with 5 and 5 it is reported.
    const int body = wrappedLines(card.definition, RappelBudget::bodyCharactersPerLine)
                   + wrappedLines(card.manipulation, RappelBudget::bodyCharactersPerLine);
    if (body > RappelBudget::bodyLines)
        error(QStringLiteral("la définition et la manipulation prennent %1 lignes ; à 1024 x 768 le panneau en tient "
                             "%2 de %3 signes : raccourcissez-les.")
                  .arg(body)
                  .arg(RappelBudget::bodyLines)
                  .arg(RappelBudget::bodyCharactersPerLine));
    // Measured on shownSentence()'s result rather than on the marked text, as the limit concerns
    // what the pupil reads.
    const int example = wrappedLines(shownSentence(card.exemple), RappelBudget::exampleCharactersPerLine);
    if (example > RappelBudget::exampleLines)
        error(QStringLiteral("l'exemple prend %1 lignes ; le panneau en tient %2 de %3 signes : choisissez une phrase "
                             "plus courte.")
                  .arg(example)
                  .arg(RappelBudget::exampleLines)
                  .arg(RappelBudget::exampleCharactersPerLine));
    return problems;
}

// Checks the set as a whole: duplicates, then categories left without a card, with each distinct
// card's own problems in between. It expects the merged list, as a teacher's file alone would have
// most codes reported missing.
QList<RappelProblem> checkRappelCards(const QList<RappelCard>& cards)
{
    QList<RappelProblem> problems;
    QStringList seen;
    for (const RappelCard& card : cards) {
        // findRappel() returns the first card of a code, so a later one is never shown and only
        // its duplication is reported, not its content.
        if (seen.contains(card.code))
            problems.append({Severity::Warning,
                             QStringLiteral("une autre fiche porte déjà le code « %1 » : seule la première s'ouvrira.")
                                 .arg(card.code),
                             card.code});
        else
            problems += checkRappelCard(card);
        seen.append(card.code);
    }
    // The problem's code is left empty because no card exists to point to; the message names the
    // missing one.
    for (const QString& code : allRappelCodes())
        if (!seen.contains(code))
            problems.append({Severity::Error,
                             QStringLiteral("aucune fiche pour le code « %1 » : le bouton Rappel de cette catégorie "
                                            "n'ouvrira rien.")
                                 .arg(code),
                             QString()});
    return problems;
}

// Reads both files, merges them as a game would, checks the result and writes one line per
// problem. Read failures and card problems add up in the same tally.
RappelTally reportRappels(const QStringList& folders, QTextStream& out)
{
    RappelTally tally;
    out << "\n";
    // folders must hold at least one entry, since last() is called on it. A single folder is
    // treated as the shipped one, and its file is not read a second time as the teacher's.
    const bool hasTeacher = folders.size() > 1;
    const ReadFile shipped = readOne(folders.last(), folders, false, out, tally);
    const ReadFile teacher = hasTeacher ? readOne(folders.first(), folders, true, out, tally) : ReadFile{};
    if (!shipped.present && !teacher.present) {
        out << "Pas de fichier rappels.xml : les boutons Rappel n'ouvriront aucune fiche.\n";
        return tally;
    }
    // A file that could not be read has been reported; its cards are not counted missing one by one.
    if (shipped.cards.isEmpty() && teacher.cards.isEmpty() && tally.errors > 0)
        return tally;
    // The cards a game would show, and the teacher's of a code no game asks for, to be told so.
    QList<RappelCard> checked = overlaidRappels(shipped.cards, teacher.cards);
    // overlaidRappels() drops these cards, so they are put back for checkRappelCard() to warn
    // about; otherwise a teacher's mistyped code would vanish without a word.
    for (const RappelCard& card : teacher.cards)
        if (!allRappelCodes().contains(card.code))
            checked.append(card);
    const QList<RappelProblem> problems = checkRappelCards(checked);
    out << "rappels.xml : " << checked.size() << (checked.size() > 1 ? " fiches" : " fiche")
        << (teacher.cards.isEmpty() ? QString()
                                    : QStringLiteral(" (dont %1 du dossier personnel)").arg(teacher.cards.size()))
        << (problems.isEmpty() ? QStringLiteral(", rien à signaler.") : QString()) << "\n";
    for (const RappelProblem& problem : problems) {
        const bool error = problem.severity == Severity::Error;
        // Both branches are int variables, so the conditional yields the counter itself and the
        // increment applies to it.
        ++(error ? tally.errors : tally.warnings);
        out << "  " << (error ? "ERREUR" : "ATTENTION");
        // A problem whose code matches no card is printed without a card name or line number.
        if (const RappelCard* card = findRappel(checked, problem.code)) {
            // The teacher's card replaces the shipped one of the same code, so finding the code in
            // the teacher's list is enough to know whose file the line number refers to.
            const bool fromTeacher = findRappel(teacher.cards, problem.code) != nullptr;
            out << QStringLiteral(", fiche %1 (ligne %2%3)")
                       .arg(cardName(*card))
                       .arg(card->line)
                       .arg(fromTeacher ? QStringLiteral(", dossier personnel") : QString());
        }
        out << " : " << problem.message << "\n";
    }
    return tally;
}
