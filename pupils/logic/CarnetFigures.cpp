// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupils/logic/CarnetFigures.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>

namespace {
// Thousands apart by a narrow no-break space, as French writes them: "10 000 réponses".
QString frenchNumber(qint64 n)
{
    QString digits = QString::number(n);
    // Goes from right to left so that the positions still to come are not shifted by an insertion.
    // 10000 has 5 digits: a space goes in at 2, then -1 ends the loop. A negative number stops at
    // 1, which keeps -123 from getting a space after its sign.
    for (qsizetype at = digits.size() - 3; at > (n < 0 ? 1 : 0); at -= 3)
        digits.insert(at, QChar(0x202F));
    return digits;
}

QString counted(qint64 n, const QString& one, const QString& many)
{
    // French keeps the singular for 0 as well as 1: "0 réponse", "1 réponse", "2 réponses".
    return QStringLiteral("%1 %2").arg(frenchNumber(n), n > 1 ? many : one);
}
}

CarnetFigures carnetFigures(const QList<PupilSummary>& pupils, const QString& profileId)
{
    CarnetFigures figures;
    for (const PupilSummary& pupil : pupils) {
        // An id that no pupil bears leaves every figure at zero.
        if (!profileId.isEmpty() && pupil.profile.id != profileId)
            continue;
        figures.pupils += 1;
        figures.series += pupil.seriesPlayed;
        figures.finished += pupil.seriesFinished;
        figures.timeMs += pupil.timeSpentMs;
        figures.answers += pupil.answers;
        figures.points += pupil.points;
    }
    return figures;
}

QString durationWords(qint64 ms)
{
    // Whole minutes, the rest dropped: 59,999 ms is still less than one, and 11,100,000 ms is 185
    // minutes, written "3 h 05" with the minutes on two digits.
    const qint64 minutes = ms / 60000;
    if (minutes < 1)
        return QStringLiteral("moins d'une minute");
    if (minutes < 60)
        return QStringLiteral("%1 min").arg(minutes);
    return QStringLiteral("%1 h %2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString figuresLine(const CarnetFigures& figures)
{
    // Decided on series alone: answers or time without a series would not be shown.
    if (figures.series == 0)
        return QStringLiteral("Aucune série jouée pour l'instant.");
    QStringList parts;
    parts << counted(figures.series, QStringLiteral("série"), QStringLiteral("séries"))
                 + QStringLiteral(" (%1)").arg(counted(figures.finished, QStringLiteral("finie"), QStringLiteral("finies")));
    parts << durationWords(figures.timeMs) + QStringLiteral(" de jeu");
    parts << counted(figures.answers, QStringLiteral("réponse"), QStringLiteral("réponses"));
    parts << QStringLiteral("%1 % de réussite").arg(successPercent(figures.points, figures.answers));
    return parts.join(QStringLiteral(" · "));
}

ConfusionTable confusionTable(const QList<ConfusionCell>& cells, int most)
{
    ConfusionTable table;
    QHash<QString, int> met;
    for (const ConfusionCell& cell : cells) {
        // Each cell counts for both of its categories: 3 answers B to a question on A add 3 to A
        // and 3 to B. A cell with the same category on both sides adds its count twice.
        met[cell.asked] += cell.count;
        met[cell.answered] += cell.count;
    }
    QStringList axis = confusionAxis(cells);
    QStringList kept = axis;
    // The ranking only picks who stays; the loop below puts them back in the axis' order. With A
    // met 5 times, B 2 and C 9, and `most` at 2, kept is C, A but the table's axis is A, C. Ties
    // go to the category that comes first on the axis.
    std::stable_sort(kept.begin(), kept.end(), [&](const QString& a, const QString& b) { return met[a] > met[b]; });
    // A negative length would make mid() return the whole list, hence the floor at 0.
    kept = kept.mid(0, std::max(0, most));
    for (const QString& category : axis)
        if (kept.contains(category))
            table.axis << category;
    table.counts = QList<QList<int>>(table.axis.size(), QList<int>(table.axis.size(), 0));
    for (const ConfusionCell& cell : cells) {
        const qsizetype r = table.axis.indexOf(cell.asked), c = table.axis.indexOf(cell.answered);
        // A cell is left out as soon as one of its two categories was cut, so a row may add up to
        // less than all the answers given.
        if (r < 0 || c < 0)
            continue;
        table.counts[r][c] += cell.count;
        table.largest = std::max(table.largest, table.counts[r][c]);
    }
    return table;
}

QString elidedSentence(const QString& sentence, int longest)
{
    if (sentence.size() <= longest)
        return sentence;
    // One character is set aside for the "…". For "Le chat dort" and 9, the cut is "Le chat " and
    // its last space gives "Le chat…". Without a space to cut at, the word itself is cut.
    QString cut = sentence.left(std::max(0, longest - 1));
    const qsizetype space = cut.lastIndexOf(QLatin1Char(' '));
    if (space > 0)
        cut = cut.left(space);
    return cut + QStringLiteral("…");
}

QString fileStem(const QString& title)
{
    // Form D splits "é" into "e" and a separate accent, which the next line removes. Without it,
    // the "é" would become a hyphen further down.
    QString plain = title.normalized(QString::NormalizationForm_D);
    plain.remove(QRegularExpression(QStringLiteral("[\\x{0300}-\\x{036f}]")));
    plain = plain.toLower();
    // A run of other characters gives a single hyphen, and those at the ends then go: "L'été (2)"
    // becomes "l-ete-2-", then "l-ete-2".
    plain.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    plain.remove(QRegularExpression(QStringLiteral("^-+|-+$")));
    return plain.isEmpty() ? QStringLiteral("carnet") : plain;
}

QString importSummary(int filesMerged, int pupilsAdded, int answersAdded, const QStringList& refused)
{
    QString line = filesMerged == 0 ? QStringLiteral("Aucun carnet importé.")
                                    : QStringLiteral("%1 : %2 et %3 ajoutés.")
                                          .arg(counted(filesMerged, QStringLiteral("carnet importé"), QStringLiteral("carnets importés")),
                                               counted(pupilsAdded, QStringLiteral("élève"), QStringLiteral("élèves")),
                                               counted(answersAdded, QStringLiteral("réponse"), QStringLiteral("réponses")));
    // Added whether or not a file was merged, so an import that failed altogether still names its
    // files.
    if (!refused.isEmpty())
        line += QStringLiteral(" Illisible : %1.").arg(refused.join(QStringLiteral(", ")));
    return line;
}
