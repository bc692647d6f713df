// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "carnet/logic/CsvFormat.h"

#include <QDateTime>

namespace {
// Writes pupils' answers as CSV text that a spreadsheet set to French can open. Each row is
// flattened into a list of strings, each string is escaped, and the strings are joined into a
// line; the lines are gathered as one text and encoded to UTF-8 at the end, behind the byte-order
// mark. The naming functions turn stored numbers and enums into the French words of the cells. The
// header and the rows are built separately and match by position only.
const QChar separator = QLatin1Char(';');

// Shown in the device's own time zone, though stored as UTC. Zero or less gives an empty cell, so
// a series with no end time doesn't show a date in 1970.
QString localTime(qint64 ms)
{
    return ms > 0 ? QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

// Decimals with a comma, as a spreadsheet set to French reads them as numbers.
QString decimal(double value)
{
    // Four significant digits, trailing zeros dropped: 2.5 gives "2,5" and 83.456 gives "83,46".
    return QString::number(value, 'g', 4).replace(QLatin1Char('.'), QLatin1Char(','));
}
} // namespace

QByteArray csvByteOrderMark()
{
    return QByteArrayLiteral("\xEF\xBB\xBF");
}

QStringList csvColumns()
{
    // Same order and same number of entries, twenty, as csvFields; adding or moving a column means
    // changing both.
    return {QStringLiteral("Élève"), QStringLiteral("Jeu"), QStringLiteral("Niveau"), QStringLiteral("Options"),
            QStringLiteral("Début de la série"), QStringLiteral("Fin de la série"), QStringLiteral("Série"),
            QStringLiteral("Date de la réponse"), QStringLiteral("Fichier de phrases"), QStringLiteral("Numéro de la phrase"),
            QStringLiteral("Phrase"), QStringLiteral("Type de catégorie"), QStringLiteral("Catégorie demandée"),
            QStringLiteral("Catégorie répondue"), QStringLiteral("Réponse de l'élève"), QStringLiteral("Résultat"),
            QStringLiteral("Points"), QStringLiteral("Temps (s)"), QStringLiteral("Temps écoulé"),
            QStringLiteral("Identifiant de la réponse")};
}

QString csvField(const QString& text)
{
    QString field = text;
    // Runs before the quoting test so the apostrophe ends up inside the quotes: =a;b becomes
    // "'=a;b". The empty test comes first because front() needs at least one character. A text
    // such as -1 gets the apostrophe as well.
    if (!field.isEmpty() && QStringLiteral("=+-@").contains(field.front()))
        field.prepend(QLatin1Char('\''));
    // A space at either end forces quotes too, since some readers trim bare fields.
    const bool quoted = field.contains(separator) || field.contains(QLatin1Char('"'))
        || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'))
        || field.startsWith(QLatin1Char(' ')) || field.endsWith(QLatin1Char(' '));
    if (!quoted)
        return field;
    // Inner quotes are doubled before the outer pair is added, otherwise the outer pair would be
    // doubled too: a"b becomes "a""b".
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

QString csvLine(const QStringList& fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& field : fields)
        quoted << csvField(field);
    // CRLF, as the CSV format and every spreadsheet expect.
    return quoted.join(separator) + QStringLiteral("\r\n");
}

QStringList csvFields(const AnswerExportRow& row)
{
    const SeriesRecord& s = row.series;
    const AnswerRecord& a = row.answer;
    // Follows the order of csvColumns. Dividing by 1000.0 keeps the fraction of a second: 2500 ms
    // gives "2,5".
    return {row.pupil, gameName(s.game), QString::number(s.level), s.options,
            localTime(s.startMs), localTime(s.endMs), seriesEndName(s.end),
            localTime(a.answeredMs), a.bankFile, QString::number(a.entryIndex), a.sentence,
            kindName(a.kind), a.categoryAsked, a.categoryAnswered, a.answer, outcomeName(a.outcome),
            decimal(a.points), decimal(a.timeTakenMs / 1000.0), a.timedOut ? QStringLiteral("oui") : QStringLiteral("non"),
            a.id};
}

QByteArray answersCsv(const QList<AnswerExportRow>& rows)
{
    // The header is written even with no rows.
    QString text = csvLine(csvColumns());
    for (const AnswerExportRow& row : rows)
        text += csvLine(csvFields(row));
    return csvByteOrderMark() + text.toUtf8();
}

QString gameName(int game)
{
    switch (game) {
    case 1: return QStringLiteral("Chasse aux verbes");
    case 2: return QStringLiteral("Quiz des fonctions");
    case 3: return QStringLiteral("Laboratoire des manipulations");
    case 4: return QStringLiteral("Chasse aux classes de mots");
    case 5: return QStringLiteral("Quiz des propositions");
    case 6: return QStringLiteral("Duel : chasse aux verbes");
    case 7: return QStringLiteral("Duel : chasse aux classes de mots");
    // A number without a name stays readable: 9 gives "Jeu 9".
    default: return QStringLiteral("Jeu %1").arg(game);
    }
}

QString outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Right: return QStringLiteral("juste");
    case Outcome::Partial: return QStringLiteral("en partie juste");
    case Outcome::Wrong: break;
    }
    // Reached by Wrong and by a value outside the enum, so an unknown outcome reads as wrong.
    return QStringLiteral("faux");
}

QString kindName(CategoryKind kind)
{
    switch (kind) {
    case CategoryKind::Function: return QStringLiteral("fonction");
    case CategoryKind::WordClass: return QStringLiteral("classe de mots");
    case CategoryKind::Clause: return QStringLiteral("proposition");
    case CategoryKind::VerbLevel: break;
    }
    return QStringLiteral("niveau de verbes");
}

QString seriesEndName(SeriesEnd end)
{
    switch (end) {
    case SeriesEnd::Finished: return QStringLiteral("terminée");
    case SeriesEnd::Quit: return QStringLiteral("quittée");
    case SeriesEnd::Unfinished: break;
    }
    // Also covers a value outside the enum.
    return QStringLiteral("inachevée");
}
