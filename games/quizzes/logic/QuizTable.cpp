// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/quizzes/logic/QuizTable.h"

namespace {
// Holds the wording and layout values of the two quizzes as constant tables and builds their
// French texts from them. quizTable picks the table by game number; the text functions then take
// it as an argument, so they need no test on the game themselves. A category's name is stored with
// its article, and the helpers here strip that article and elide "de", so one stored name serves
// both the affirmative and the negative sentence.
const QString article = QStringLiteral("un ");
const QString feminineArticle = QStringLiteral("une ");

// The statement name without its article: "attribut du sujet".
QString bareName(const QString& name)
{
    // The trailing space in both articles keeps "un " from matching a name that begins with "une
    // ", so the order of these two tests does not matter.
    if (name.startsWith(feminineArticle))
        return name.mid(feminineArticle.size());
    if (name.startsWith(article))
        return name.mid(article.size());
    // A name without either article, an empty one included, comes back unchanged.
    return name;
}

bool startsWithVowel(const QString& text)
{
    // Emptiness is tested before front() is called, since an empty string has no first character
    // to read.
    static const QString vowels = QStringLiteral("aàâeéèêëiîïoôuùûyAEÉIOUY");
    return !text.isEmpty() && vowels.contains(text.front());
}

// "de COD", "d'attribut du sujet": the French elision before a vowel.
QString deBefore(const QString& name)
{
    return startsWithVowel(name) ? QStringLiteral("d'") + name : QStringLiteral("de ") + name;
}
}

const QuizTable& quizTable(int game)
{
    // The empty first entry makes index 1 the first category. The values are positional and must
    // stay in the order of the fields of QuizTable.
    static const QuizTable functions{
        2,
        {QString(), QStringLiteral("un COD (complément d'objet direct)"), QStringLiteral("un attribut du sujet"),
         QStringLiteral("un adjectif épithète"), QStringLiteral("un COI (complément d'objet indirect)"),
         QStringLiteral("un CDN (complément du nom)"), QStringLiteral("un CC (complément circonstanciel)")},
        QStringLiteral("1 fonction"),
        QStringLiteral("%1 fonctions"),
        QStringLiteral("RecapFonctions"),
        157.0 / 771.0,
        QStringLiteral("boxFonctions1"),
        true,
        true,
        false,
    };
    static const QuizTable clauses{
        5,
        {QString(), QStringLiteral("une subordonnée relative"), QStringLiteral("une subordonnée conjonctive"),
         QStringLiteral("une subordonnée participiale"), QStringLiteral("une subordonnée interrogative indirecte"),
         QStringLiteral("une subordonnée infinitive")},
        QStringLiteral("1 choisie"),
        QStringLiteral("%1 choisies"),
        QStringLiteral("ClipRecapPropositions"),
        152.0 / 771.0,
        QStringLiteral("boxFonctions"),
        false,
        false,
        true,
    };
    // A number other than 5 gets the function table.
    return game == 5 ? clauses : functions;
}

QuizOutcome quizOutcome(bool timeRanOut, bool answer, bool truth)
{
    // The time-out is tested first, so it wins even when the answer passed in happens to equal the
    // truth.
    if (timeRanOut)
        return QuizOutcome::TimeOut;
    // Saying no to a sentence that lacks the category is right too: false == false.
    return answer == truth ? QuizOutcome::Right : QuizOutcome::Wrong;
}

QString quizStatement(const QuizTable& table, int category)
{
    // value() gives an empty string for an index outside the list, where operator[] would not
    // allow one.
    return QStringLiteral("La phrase ci-dessus contient ") + table.statementNames.value(category) + QLatin1Char('.');
}

QString quizCorrectionMessage(const QuizTable& table, int category, QuizOutcome outcome, int groups)
{
    const QString name = table.statementNames.value(category);
    if (groups >= 1) {
        // A time-out takes orange, as a wrong answer does.
        const QString colour = outcome == QuizOutcome::Right ? QStringLiteral("vert") : QStringLiteral("orange");
        // The participle agrees with a feminine name.
        const QString e = name.startsWith(feminineArticle) ? QStringLiteral("e") : QString();
        // With 3 groups, "une subordonnée relative" and a wrong answer, this gives "(même 3 !) :
        // je les ai affichées en orange."
        const QString tail = groups >= 2
            ? QStringLiteral("(même %1 !) : je les ai affiché%2s en %3.").arg(groups).arg(e, colour)
            : QStringLiteral(": je l'ai affiché%1 en %2.").arg(e, colour);
        return QStringLiteral("Il y a bien ") + name + QStringLiteral(" dans cette phrase ") + tail;
    }
    QString opening = QStringLiteral("Non, cette phrase ne comporte pas ");
    if (outcome == QuizOutcome::Right)
        opening = QStringLiteral("Effectivement, cette phrase ne comporte pas ");
    else if (outcome == QuizOutcome::TimeOut && !table.timeOutSaysNo)
        opening = QStringLiteral("Cette phrase ne comporte pas ");
    // "un attribut du sujet" loses its article and becomes "d'attribut du sujet !"
    return opening + deBefore(bareName(name)) + QStringLiteral(" !");
}

QString quizCountText(const QuizTable& table, int count)
{
    // Zero takes the plural text: "0 fonctions".
    return count == 1 ? table.oneInPlay : table.severalInPlay.arg(count);
}

QString quizRecapLabel(const QuizTable& table, const QString& shortName, bool onResults)
{
    if (!table.recapsNameSubordinates)
        return shortName;
    // On the bar the kind reads as a name ("Subordonnée relative"); the results panel keeps the
    // short name as the options panel writes it.
    return QStringLiteral("Subordonnée ") + (onResults ? shortName : shortName.toLower());
}
