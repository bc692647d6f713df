// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "carnet/logic/Rework.h"

#include "carnet/logic/CategoryWording.h"

#include <QHash>
#include <QSet>

namespace {
// Builds the line telling a pupil what to work on again, from the answers of their last series.
// Missed categories come from the newest series alone, while the confusion is sought over several,
// so the order of the list matters: oldest first. reworkLine joins both and stays empty when the
// newest series has no missed category, even if an older confusion exists.
bool isConfusion(const AnswerRecord& answer)
{
    return answer.outcome != Outcome::Right && !answer.categoryAnswered.isEmpty()
        && answer.categoryAnswered != answer.categoryAsked;
}

// The two categories of a confusion, whichever was asked.
QString pairKey(const QString& a, const QString& b)
{
    // Sorting the names gives COD/COI and COI/COD one key. The null character between them keeps
    // pairs apart whose names would join into the same text.
    return a < b ? a + QChar(0) + b : b + QChar(0) + a;
}
} // namespace

QStringList missedCategories(const QList<AnswerRecord>& series)
{
    QStringList missed;
    for (const AnswerRecord& answer : series)
        if (answer.outcome != Outcome::Right && !answer.categoryAsked.isEmpty() && !missed.contains(answer.categoryAsked))
            missed << answer.categoryAsked;
    return missed;
}

std::optional<Confusion> recurringConfusion(const QList<QList<AnswerRecord>>& lastSeries)
{
    // Keeps the newest five: with 7 series it starts at index 2, with 3 at index 0.
    const qsizetype first = qMax<qsizetype>(0, lastSeries.size() - confusionSeriesLooked);
    QHash<QString, Confusion> pairs;
    QHash<QString, qsizetype> latestSeries;
    for (qsizetype s = first; s < lastSeries.size(); ++s) {
        // Renewed for each series, so a pair mixed three times in one series adds 3 to times but 1
        // to series.
        QSet<QString> seenHere;
        for (const AnswerRecord& answer : lastSeries[s]) {
            if (!isConfusion(answer))
                continue;
            const QString key = pairKey(answer.categoryAsked, answer.categoryAnswered);
            Confusion& pair = pairs[key];
            // Zero times means the entry was just created; only then are the names set, which
            // keeps the order of the first meeting.
            if (pair.times == 0) {
                pair.first = answer.categoryAsked;
                pair.second = answer.categoryAnswered;
            }
            ++pair.times;
            if (!seenHere.contains(key)) {
                seenHere.insert(key);
                ++pair.series;
            }
            latestSeries[key] = s;
        }
    }
    std::optional<Confusion> best;
    qsizetype bestLatest = -1;
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it) {
        const Confusion& pair = it.value();
        // Both minimums must hold: four mix-ups in a single series are not enough, nor are two
        // spread over two series.
        if (pair.series < confusionMinimumSeries || pair.times < confusionMinimumTimes)
            continue;
        const qsizetype latest = latestSeries.value(it.key());
        // On equal times the pair seen in the later series wins; hash order is arbitrary and can't
        // settle that.
        if (!best || pair.times > best->times || (pair.times == best->times && latest > bestLatest)) {
            best = pair;
            bestLatest = latest;
        }
    }
    return best;
}

QString confusionSentence(const Confusion& confusion)
{
    return QStringLiteral("Tu confonds souvent %1 et %2.")
        .arg(categoryWithArticle(confusion.first), categoryWithArticle(confusion.second));
}

QString reworkLine(const QList<QList<AnswerRecord>>& lastSeries)
{
    // last() below needs at least one series.
    if (lastSeries.isEmpty())
        return {};
    const QStringList missed = missedCategories(lastSeries.last());
    if (missed.isEmpty())
        return {};
    QStringList named;
    for (const QString& category : missed)
        named << categoryWithArticle(category);
    QString line = QStringLiteral("À retravailler : %1.").arg(named.join(QStringLiteral(", ")));
    if (const auto confusion = recurringConfusion(lastSeries))
        line += QLatin1Char(' ') + confusionSentence(*confusion);
    return line;
}
