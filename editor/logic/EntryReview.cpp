// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/logic/EntryReview.h"

#include "sentence/logic/BankReader.h"
#include "sentence/logic/ContentRules.h"
#include "sentence/logic/EntryRules.h"
#include "sentence/logic/Tokeniser.h"

// Judges the entries of a bank being edited and turns the findings into messages for one entry, or
// into a list of the entries that have errors. The entries are first written out as a small XML
// bank and read back with readBank, so the rules see the text as a game loads it. reviewEntry and
// entriesWithErrors both go through problemsOf, which reviews the bank as a whole once and then
// adds each wanted entry's own rules and the search for a repeated sentence. Positions carry
// through: index i means the same entry in the document, in the texts read back and in the
// review's findings.
QStringList loadedTexts(const QList<DocumentEntry>& entries)
{
    QString xml = QStringLiteral("<contenu>");
    for (const DocumentEntry& entry : entries)
        xml += QStringLiteral("<e>") + escapedEntryText(entry.text) + QStringLiteral("</e>");
    xml += QStringLiteral("</contenu>");
    return readBank(xml.toUtf8()).entries;
}

namespace {

// A lab entry holds a code beside its sentence. Only the sentence is compared, so two lab entries
// with the same sentence and different codes still count as duplicates.
QString sentenceOf(const BankKind& bank, const QString& text)
{
    return bank.game == BankGame::Lab ? splitLabEntry(text).sentence : text;
}

QList<QList<Problem>> problemsOf(const BankKind& bank, const QString& relativePath, const QList<DocumentEntry>& entries,
                                 const QList<int>& wanted)
{
    QStringList texts = loadedTexts(entries);
    QStringList compared = texts;
    // Overlong texts are blanked and not removed: removing one would shift every later entry away
    // from its place in content.entries.
    for (QString& text : compared)
        if (tooLongToRead(text))
            text.clear();
    const ContentFindings content = ContentReview().review(relativePath, bank, compared);
    QList<QList<Problem>> found;
    for (int index : wanted) {
        QList<Problem> problems;
        const QString text = texts.value(index);
        // An entry the games leave out gets the checker's one error for it, and nothing else.
        if (tooLongToRead(text)) {
            problems.append({ProblemKind::EmptyEntry,
                             QStringLiteral("cette phrase a plus de %1 mots ou de %2 signes : aucun élève ne pourrait "
                                            "la lire à l'écran, et les jeux la laissent de côté.")
                                 .arg(mostWordsInEntry)
                                 .arg(mostCharactersInEntry)});
            found.append(problems);
            continue;
        }
        problems = checkEntry(bank, {text, entries[index].text, entries[index].element}) + content.entries.value(index);
        const QString sentence = sentenceOf(bank, text);
        // Only earlier entries are searched, so the first copy is not reported. With the same
        // sentence at indexes 0, 2 and 4, entry 4 is reported once, as a repeat of phrase 1, since
        // the message counts from 1.
        for (int other = 0; other < index && !sentence.isEmpty(); ++other) {
            if (sentenceOf(bank, texts[other]) == sentence) {
                problems.append({ProblemKind::DuplicateSentence,
                                 QStringLiteral("la même phrase figure déjà dans cette banque, phrase %1 : une "
                                                "phrase ne doit y figurer qu'une fois.")
                                     .arg(other + 1)});
                break;
            }
        }
        found.append(problems);
    }
    return found;
}

QString sentenceCase(const QString& message)
{
    QString text = capitaliseFirstLetter(message.trimmed());
    if (!text.endsWith(QLatin1Char('.')) && !text.endsWith(QLatin1Char('?')) && !text.endsWith(QLatin1Char('!')))
        text += QLatin1Char('.');
    return text;
}

}

QList<ReviewMessage> reviewEntry(const BankKind& bank, const QString& relativePath, const QList<DocumentEntry>& entries,
                                 int index)
{
    QList<ReviewMessage> messages;
    // problemsOf reads entries[index] unchecked, so an index out of range has to stop here.
    if (index < 0 || index >= entries.size())
        return messages;
    for (const Problem& problem : problemsOf(bank, relativePath, entries, {index}).value(0))
        messages.append({severityOf(problem.kind), sentenceCase(problem.message)});
    // Errors first: they are what keeps the game from reading the sentence as meant.
    std::stable_sort(messages.begin(), messages.end(), [](const ReviewMessage& a, const ReviewMessage& b) {
        // True only for an error against a non-error. Other pairs count as equal, and the stable
        // sort keeps them in the order they were found.
        return a.severity == Severity::Error && b.severity != Severity::Error;
    });
    return messages;
}

QList<int> entriesWithErrors(const BankKind& bank, const QString& relativePath, const QList<DocumentEntry>& entries)
{
    QList<int> all;
    for (int i = 0; i < entries.size(); ++i)
        all.append(i);
    const QList<QList<Problem>> problems = problemsOf(bank, relativePath, entries, all);
    QList<int> withErrors;
    // i can stand for the entry's index only because all lists every index in order.
    for (int i = 0; i < problems.size(); ++i)
        if (std::any_of(problems[i].begin(), problems[i].end(),
                        [](const Problem& p) { return severityOf(p.kind) == Severity::Error; }))
            withErrors.append(i);
    return withErrors;
}
