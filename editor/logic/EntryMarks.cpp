// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/logic/EntryMarks.h"

#include <QRegularExpression>
#include <algorithm>

#include "sentence/logic/Tokeniser.h"

namespace {

const QChar plus = QLatin1Char('+');

bool isApostrophe(QChar c)
{
    return c == QLatin1Char('\'');
}

// Where the game's tokeniser ends a block: spaces, and before "." "…" "," and around "-".
bool isSeparator(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\n');
}

bool standsAlone(QChar c)
{
    return c == QLatin1Char(',') || c == QLatin1Char('-') || c == QChar(0x2026);
}

}

// Each word keeps its place in `plain`, the end not included: "L'ami arrive..." gives "L'" 0-2,
// "ami" 2-5, "arrive" 6-12 and "..." 12-15. Marks are set by these places, so the displayed text
// may differ from the piece without harm.
QList<EditorWord> editorWords(const QString& plain)
{
    QList<EditorWord> words;
    const auto add = [&](int begin, int end) {
        // Two separators in a row, or one at either end, leave nothing between them: no word is
        // added.
        if (end <= begin)
            return;
        const QString piece = plain.mid(begin, end - begin);
        EditorWord word{begin, end, displayedText(piece), true};
        // Punctuation gets a word of its own, but a target can't start or end on it; a piece needs
        // at least one letter or digit.
        word.markable = !estPonctuation(word.text) && piece != QLatin1String("...") && piece.size() > 0
                        && std::any_of(piece.begin(), piece.end(), [](QChar c) { return c.isLetterOrNumber(); });
        words.append(word);
    };
    int start = 0;
    const int size = int(plain.size());
    for (int i = 0; i < size; ++i) {
        const QChar c = plain[i];
        // "_" and "*" split too, so the words of a joined target can still be picked one by one.
        if (isSeparator(c) || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            add(start, i);
            start = i + 1;
        } else if (c == QLatin1Char('.')) {
            // "..." stays one block, as the tokeniser gathers it again.
            add(start, i);
            int stop = i + 1;
            while (stop < size && plain[stop] == QLatin1Char('.'))
                ++stop;
            // Exactly three dots make one word; a run of two or four gives one word for each dot.
            if (stop - i == 3) {
                add(i, stop);
            } else {
                for (int k = i; k < stop; ++k)
                    add(k, k + 1);
            }
            start = stop;
            // One less than `stop`, since the loop adds one.
            i = stop - 1;
        } else if (standsAlone(c)) {
            add(start, i);
            add(i, i + 1);
            start = i + 1;
        } else if (isApostrophe(c)) {
            // The apostrophe stays with the word before it.
            add(start, i + 1);
            start = i + 1;
        }
    }
    add(start, size);
    return words;
}

std::optional<EntryMarks> marksFromMarkup(const QString& markup)
{
    EntryMarks marks;
    marks.plain.reserve(markup.size());
    int open = -1;
    for (QChar c : markup) {
        if (c != plus) {
            marks.plain.append(c);
            continue;
        }
        // Positions count in the text without its "+" signs: "Le +chat+ dort" gives "Le chat dort"
        // and the span 3 to 7.
        const int here = int(marks.plain.size());
        if (open < 0) {
            open = here;
        } else {
            marks.spans.append({open, here});
            open = -1;
        }
    }
    // An odd number of "+" leaves a target without its end: there are no marks to give.
    if (open >= 0)
        return std::nullopt;
    return marks;
}

QString markupFromMarks(const EntryMarks& marks)
{
    QString markup;
    int from = 0;
    // The spans must be in text order and must not overlap, as `from` only moves forward. The text
    // between them is copied unchanged.
    for (const MarkSpan& span : marks.spans) {
        markup += marks.plain.mid(from, span.begin - from) + plus + marks.plain.mid(span.begin, span.end - span.begin)
                  + plus;
        from = span.end;
    }
    return markup + marks.plain.mid(from);
}

QString plainFromTyped(const QString& typed)
{
    QString text = typed;
    // "+" is the sign that marks targets, so one typed in the sentence would be read as a mark.
    text.remove(plus);
    text.replace(QChar(0x2019), QLatin1Char('\''));
    text.replace(QChar(0x02BC), QLatin1Char('\''));
    // Done before the patterns below, which know only the plain space.
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    text.replace(QChar(0x202F), QLatin1Char(' '));
    static const QRegularExpression lineBreaks(QStringLiteral("[\\t\\r\\n]+"));
    text.replace(lineBreaks, QStringLiteral(" "));
    // "peut-être" becomes "peut*être", while a dash with spaces around it stays a dash.
    static const QRegularExpression wordHyphen(QStringLiteral("(?<=\\w)-(?=\\w)"), QRegularExpression::UseUnicodePropertiesOption);
    text.replace(wordHyphen, QStringLiteral("*"));
    static const QRegularExpression spaceBeforeStop(QStringLiteral(" +(?=[.,…])"));
    text.replace(spaceBeforeStop, QString());
    // Lookarounds take no character, so only a space is inserted: "Quoi?" becomes "Quoi ?".
    // "Quoi?!" first becomes "Quoi ? !", and splitSigns closes it again to "Quoi ?!".
    static const QRegularExpression gluedHighSign(QStringLiteral("(?<=[^ ])(?=[?!:;»])"));
    text.replace(gluedHighSign, QStringLiteral(" "));
    static const QRegularExpression gluedOpenQuote(QStringLiteral("«(?=[^ ])"));
    text.replace(gluedOpenQuote, QStringLiteral("« "));
    // Needs the word right after the sign: "Oui !Non" becomes "Oui ! Non".
    static const QRegularExpression gluedAfterSign(QStringLiteral("(?<=[?!;»])(?=\\w)"), QRegularExpression::UseUnicodePropertiesOption);
    text.replace(gluedAfterSign, QStringLiteral(" "));
    // "?!" and "!!" stay together: the space goes only before the first sign.
    static const QRegularExpression splitSigns(QStringLiteral("([?!]) (?=[?!])"));
    text.replace(splitSigns, QStringLiteral("\\1"));
    static const QRegularExpression spaces(QStringLiteral(" {2,}"));
    text.replace(spaces, QStringLiteral(" "));
    return text.trimmed();
}

bool joinsTargetWords(BankGame game)
{
    return game != BankGame::FunctionQuiz && game != BankGame::ClauseQuiz;
}

bool oneTargetPerSentence(BankGame game)
{
    return game == BankGame::Lab;
}

int spanOfWord(const EntryMarks& marks, int word)
{
    const QList<EditorWord> words = editorWords(marks.plain);
    if (word < 0 || word >= words.size())
        return -1;
    // The word must lie wholly inside the target; -1 means it is in none, or that there is no such
    // word.
    for (int s = 0; s < marks.spans.size(); ++s)
        if (marks.spans[s].begin <= words[word].begin && words[word].end <= marks.spans[s].end)
            return s;
    return -1;
}

namespace {

// A target's words apart again: a join back to a space.
void unjoin(EntryMarks& marks, const MarkSpan& span, BankGame game)
{
    if (!joinsTargetWords(game))
        return;
    // One character replaces one other, so the places of all the spans still hold.
    for (int i = span.begin; i < span.end; ++i)
        if (marks.plain[i] == QLatin1Char('_'))
            marks.plain[i] = QLatin1Char(' ');
}

}

EntryMarks markWords(const EntryMarks& marks, int first, int last, BankGame game)
{
    const QList<EditorWord> words = editorWords(marks.plain);
    if (first > last)
        std::swap(first, last);
    // Places beyond either end are brought back to the nearest word. Without any word, last
    // becomes -1 and the marks come back unchanged.
    first = std::max(first, 0);
    last = std::min(last, int(words.size()) - 1);
    // A drag that starts or ends on punctuation marks the words between.
    while (first <= last && !words[first].markable)
        ++first;
    while (last >= first && !words[last].markable)
        --last;
    if (first > last)
        return marks;
    const MarkSpan span{words[first].begin, words[last].end};
    EntryMarks result;
    result.plain = marks.plain;
    for (const MarkSpan& old : marks.spans) {
        // Ends aren't included, so 0-4 and 4-7 only touch and both stay. An old target that
        // overlaps is dropped whole, not trimmed; in the lab any old target goes.
        const bool overlaps = old.begin < span.end && span.begin < old.end;
        if (overlaps || oneTargetPerSentence(game))
            unjoin(result, old, game);
        else
            result.spans.append(old);
    }
    QString& plain = result.plain;
    // Marking the first two words of "le petit chat" gives "le_petit chat" with the span 0 to 8,
    // so the markup is "+le_petit+ chat". Inner dashes become "*" because a "-" would end the
    // block.
    if (joinsTargetWords(game)) {
        for (int i = span.begin; i < span.end; ++i) {
            if (plain[i] == QLatin1Char(' '))
                plain[i] = QLatin1Char('_');
            else if (plain[i] == QLatin1Char('-') && i > span.begin && i + 1 < span.end)
                plain[i] = QLatin1Char('*');
        }
    }
    // A "*" just outside the target would tie it to its neighbour. In "dit*il", marking "il" gives
    // the span 4 to 6 and turns the "*" at 3 into "-": "dit-+il+".
    if (span.begin > 0 && plain[span.begin - 1] == QLatin1Char('*'))
        plain[span.begin - 1] = QLatin1Char('-');
    if (span.end < plain.size() && plain[span.end] == QLatin1Char('*'))
        plain[span.end] = QLatin1Char('-');
    result.spans.append(span);
    // The new span was added last, and markupFromMarks needs them in text order.
    std::sort(result.spans.begin(), result.spans.end(), [](const MarkSpan& a, const MarkSpan& b) { return a.begin < b.begin; });
    return result;
}

// Takes away the whole target the word belongs to, not the word alone; a word in no target changes
// nothing.
EntryMarks unmarkWord(const EntryMarks& marks, int word, BankGame game)
{
    const int s = spanOfWord(marks, word);
    if (s < 0)
        return marks;
    EntryMarks result = marks;
    // Must come before the removal, which takes away the span that says where to look.
    unjoin(result, result.spans[s], game);
    result.spans.removeAt(s);
    return result;
}
