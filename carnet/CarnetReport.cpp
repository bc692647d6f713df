// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "carnet/CarnetReport.h"

#include "kit/Look.h"
#include "carnet/logic/CategoryWording.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPainterPath>
#include <functional>

namespace {
// Paper is white: the text is the night purple, the figures the program's colours on it.
const QColor ink = Palette::night;
const QColor faint{QRgb(0xEEEBF8)};   // a lilac wash, for alternate rows and empty cells
constexpr int resolution = 300;       // dots per inch
// Applied by the drawing code itself: the writer's own margins are zero, so that the title band
// can reach the paper's edges.
constexpr double marginMm = 15;

// Success bands, as the games colour right, partly right and wrong.
QColor successColour(int percent)
{
    // The bounds are inclusive: 75 is green, 74 and 50 are orange, 49 is red. The legend under the
    // charts spells out the same bounds, so change both together.
    return percent >= 75 ? Palette::green : percent >= 50 ? Palette::orange : Palette::red;
}

// Rounds to the nearest minute by adding half of one before dividing: 89,999 ms gives "1 min",
// 90,000 ms gives "2 min". From an hour on, the minutes are padded to two digits: 3,900,000 ms is
// 65 minutes, shown as "1 h 05".
QString duration(qint64 ms)
{
    const qint64 minutes = (ms + 30'000) / 60'000;
    if (minutes < 60)
        return QStringLiteral("%1 min").arg(minutes);
    return QStringLiteral("%1 h %2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString monthLabel(const QDate& month)
{
    static const QStringList names = {QStringLiteral("janv."), QStringLiteral("févr."), QStringLiteral("mars"),
                                      QStringLiteral("avr."), QStringLiteral("mai"), QStringLiteral("juin"),
                                      QStringLiteral("juil."), QStringLiteral("août"), QStringLiteral("sept."),
                                      QStringLiteral("oct."), QStringLiteral("nov."), QStringLiteral("déc.")};
    // value() returns an empty string when the index is out of range, which covers an invalid
    // date: its month is 0, so the index is -1.
    return names.value(month.month() - 1);
}

QString kindTitle(CategoryKind kind)
{
    // There is no default case, so a compiler that checks enum switches can point out a kind added
    // later; VerbLevel leaves the switch for the last return.
    switch (kind) {
    case CategoryKind::Function: return QStringLiteral("Fonctions");
    case CategoryKind::WordClass: return QStringLiteral("Classes de mots");
    case CategoryKind::Clause: return QStringLiteral("Propositions");
    case CategoryKind::VerbLevel: break;
    }
    return QStringLiteral("Verbes");
}

// One A4 page after another, laid out top to bottom in millimetres.
class Pages {
public:
    // Scales the painter once, 300 / 25.4 or about 11.8 dots to the millimetre, so all later
    // drawing is in millimetres. The page size is read here and not again: the writer's
    // resolution, paper and margins must be set before a Pages is made. The first page's header is
    // drawn at once.
    Pages(QPdfWriter& writer, QPainter& painter, QString title)
        : m_writer(writer), m_painter(painter), m_title(std::move(title))
    {
        const double dotsPerMm = resolution / 25.4;
        m_painter.scale(dotsPerMm, dotsPerMm);
        m_width = m_writer.width() / dotsPerMm;
        m_height = m_writer.height() / dotsPerMm;
        header();
    }
    int count() const { return m_count; }
    double left() const { return marginMm; }
    double width() const { return m_width - 2 * marginMm; }
    double y() const { return m_y; }
    void advance(double mm) { m_y += mm; }
    void newPage()
    {
        // The count goes up before the header is drawn, because the header prints it; the header
        // also puts the vertical position back to the top. It changes the painter's pen and font
        // too, so whoever draws after a page break has to set its own.
        m_writer.newPage();
        ++m_count;
        header();
    }
    // A new page unless `mm` still fits on this one.
    double usableHeight() const { return m_height - marginMm - 8 - (24 + 10); }
    // On A4 nothing that asks first goes below 297 - 15 - 8 = 274 mm.
    bool fits(double mm) const { return m_y + mm <= m_height - marginMm - 8; }
    void reserve(double mm)
    {
        if (!fits(mm))
            newPage();
    }
    QPainter& painter() { return m_painter; }

private:
    void header()
    {
        const QRectF band(0, 0, m_width, 24);
        m_painter.fillRect(band, Palette::deepPurple);
        m_painter.setPen(Palette::white);
        m_painter.setFont(font(18, QFont::Bold));
        m_painter.drawText(band.adjusted(marginMm, 0, -marginMm, 0), Qt::AlignVCenter | Qt::AlignLeft, m_title);
        m_painter.setFont(font(9, QFont::Normal));
        m_painter.setPen(Palette::paleLilac);
        m_painter.drawText(band.adjusted(marginMm, 0, -marginMm, 0), Qt::AlignVCenter | Qt::AlignRight,
                           QStringLiteral("Phrasello · %1 · page %2")
                               .arg(QLocale(QLocale::French).toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy")))
                               .arg(m_count));
        // Content starts 10 mm under the 24 mm band, whatever the position was on the page before.
        m_y = 24 + 10;
    }

public:
    static QFont font(double points, QFont::Weight weight, const QString& family = QStringLiteral("Dosis"))
    {
        QFont f(family);
        // The painter draws in millimetres: a point is 0.3528 mm, which the device's own
        // points-to-dots ratio would enlarge again.
        f.setPointSizeF(points * 0.3528 * 72.0 / resolution);
        f.setWeight(weight);
        return f;
    }

private:
    QPdfWriter& m_writer;
    QPainter& m_painter;
    QString m_title;
    double m_width = 0, m_height = 0, m_y = 0;
    // Starts at 1 because a PDF writer begins on its first page; newPage is only for those after
    // it.
    int m_count = 1;
};

void sectionTitle(Pages& pages, const QString& title)
{
    // The title takes 13 mm, so asking for 20 leaves 7 mm under it: just the height of an
    // emptyNote line, which makes no reservation of its own.
    pages.reserve(20);
    QPainter& p = pages.painter();
    p.setPen(Palette::deepPurple);
    p.setFont(Pages::font(14, QFont::Bold));
    p.drawText(QRectF(pages.left(), pages.y(), pages.width(), 8), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.fillRect(QRectF(pages.left(), pages.y() + 9, pages.width(), 0.6), Palette::lilac);
    pages.advance(13);
}

void emptyNote(Pages& pages, const QString& note)
{
    QPainter& p = pages.painter();
    p.setPen(ink);
    p.setFont(Pages::font(11, QFont::Normal));
    p.drawText(QRectF(pages.left(), pages.y(), pages.width(), 7), Qt::AlignLeft | Qt::AlignVCenter, note);
    pages.advance(10);
}

// Leaves its pen and brush on the painter, so callers choose a pen again before writing text. The
// corner radius follows the height: 3.5 mm for a box 28 mm high.
void roundedBox(QPainter& p, const QRectF& box, const QColor& fill)
{
    p.setPen(QPen(Palette::lilac, 0.5));
    p.setBrush(fill);
    p.drawRoundedRect(box, box.height() / 8, box.height() / 8);
}

// Keeps sums rather than percentages, so that the class's success weighs pupils by their answers.
// With 9 points in 10 answers and 45 in 90, the class has 54 points in 100 answers, not the 70 %
// that averaging 90 % and 50 % would give.
struct Totals {
    int series = 0, finished = 0, answers = 0;
    qint64 timeMs = 0;
    double points = 0;
};

Totals totalsOf(const QList<PupilSummary>& pupils)
{
    Totals t;
    for (const PupilSummary& p : pupils) {
        t.series += p.seriesPlayed;
        t.finished += p.seriesFinished;
        t.answers += p.answers;
        t.timeMs += p.timeSpentMs;
        t.points += p.points;
    }
    return t;
}

// Makes no reservation, as it is drawn first, right under the first header.
void summaryTiles(Pages& pages, const ReportData& report)
{
    const Totals t = totalsOf(report.pupils);
    const QList<std::pair<QString, QString>> tiles = {
        {QStringLiteral("Séries jouées"), QString::number(t.series)},
        {QStringLiteral("Temps passé"), duration(t.timeMs)},
        {QStringLiteral("Réponses"), QString::number(t.answers)},
        {QStringLiteral("Réussite"), t.answers ? QStringLiteral("%1 %").arg(successPercent(t.points, t.answers))
                                               : QStringLiteral("—")},
    };
    // On A4 the usable width is 180 mm, so the four tiles are (180 - 15) / 4 = 41.25 mm wide.
    const double gap = 5, tileWidth = (pages.width() - 3 * gap) / 4, tileHeight = 28;
    QPainter& p = pages.painter();
    for (int i = 0; i < tiles.size(); ++i) {
        const QRectF box(pages.left() + i * (tileWidth + gap), pages.y(), tileWidth, tileHeight);
        roundedBox(p, box, faint);
        p.setPen(Palette::deepPurple);
        p.setFont(Pages::font(22, QFont::Bold));
        p.drawText(box.adjusted(0, 3, 0, -10), Qt::AlignCenter, tiles[i].second);
        p.setPen(ink);
        p.setFont(Pages::font(10, QFont::Normal));
        p.drawText(box.adjusted(0, tileHeight - 11, 0, -2), Qt::AlignCenter, tiles[i].first);
    }
    pages.advance(tileHeight + 10);
}

// Columns laid out by weight; `cells` gives one row's texts.
void table(Pages& pages, const QStringList& headers, const QList<double>& weights, int rows,
           const std::function<QStringList(int)>& cells, const std::function<QColor(int, int)>& cellColour = {})
{
    // Weights are shares of the page's width, not millimetres: with weights 3, 1, 1, 1.2, 1, 1 the
    // total is 8.2 and the first column gets 180 × 3 / 8.2, about 66 mm. There must be a weight
    // for each header and for each text that `cells` returns, since both loops index the weights
    // by column.
    const double rowHeight = 7.5;
    double total = 0;
    for (double w : weights)
        total += w;
    QPainter& p = pages.painter();
    // A lambda because it is drawn again after each page break. It reads the current position, so
    // the same code serves at the top of any page.
    auto headerRow = [&] {
        double x = pages.left();
        p.fillRect(QRectF(pages.left(), pages.y(), pages.width(), rowHeight), Palette::deepPurple);
        p.setPen(Palette::white);
        p.setFont(Pages::font(10, QFont::Bold));
        for (int c = 0; c < headers.size(); ++c) {
            const double w = pages.width() * weights[c] / total;
            // The text is cut with the metrics of the painter's current font, so the font has to
            // be set before this call.
            p.drawText(QRectF(x + 2, pages.y(), w - 4, rowHeight), (c ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                       p.fontMetrics().elidedText(headers[c], Qt::ElideRight, int(w - 4)));
            x += w;
        }
        pages.advance(rowHeight);
    };
    // A table that fits on one page is kept on one page.
    const double whole = (rows + 1) * rowHeight;
    // Thirty rows and the header need 31 × 7.5 = 232.5 mm, less than the 240 of a page, so they
    // move together to a new page if the rest of this one is too short. Forty rows can't fit
    // anyway: they start here as long as the header and one row have room, and the loop breaks
    // them.
    pages.reserve(whole < pages.usableHeight() ? whole : 2 * rowHeight);
    headerRow();
    for (int r = 0; r < rows; ++r) {
        if (!pages.fits(rowHeight)) {
            pages.newPage();
            headerRow();
        }
        if (r % 2)
            p.fillRect(QRectF(pages.left(), pages.y(), pages.width(), rowHeight), faint);
        const QStringList texts = cells(r);
        double x = pages.left();
        for (int c = 0; c < texts.size(); ++c) {
            const double w = pages.width() * weights[c] / total;
            // Painted after the stripe and before the text, so that it covers the one and stays
            // behind the other. An invalid colour means "leave the cell as it is".
            if (cellColour) {
                const QColor colour = cellColour(r, c);
                if (colour.isValid())
                    p.fillRect(QRectF(x + 0.5, pages.y() + 0.5, w - 1, rowHeight - 1), colour);
            }
            // Pen and font are set for each cell, since a header row or a new page may have
            // changed them just before.
            p.setPen(ink);
            p.setFont(Pages::font(10, c ? QFont::Normal : QFont::DemiBold));
            p.drawText(QRectF(x + 2, pages.y(), w - 4, rowHeight), (c ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                       p.fontMetrics().elidedText(texts[c], Qt::ElideRight, int(w - 4)));
            x += w;
        }
        pages.advance(rowHeight);
    }
    pages.advance(6);
}

void pupilsTable(Pages& pages, const ReportData& report)
{
    sectionTitle(pages, QStringLiteral("Les élèves"));
    if (report.pupils.isEmpty())
        return emptyNote(pages, QStringLiteral("Pas encore d'élève dans ce carnet."));
    table(pages,
          {QStringLiteral("Élève"), QStringLiteral("Séries"), QStringLiteral("Terminées"), QStringLiteral("Temps"),
           QStringLiteral("Réponses"), QStringLiteral("Réussite")},
          {3, 1, 1, 1.2, 1, 1}, int(report.pupils.size()), [&](int r) {
              const PupilSummary& s = report.pupils[r];
              return QStringList{s.profile.firstName, QString::number(s.seriesPlayed), QString::number(s.seriesFinished),
                                 duration(s.timeSpentMs), QString::number(s.answers),
                                 s.answers ? QStringLiteral("%1 %").arg(successPercent(s.points, s.answers))
                                           : QStringLiteral("—")};
          });
}

// One small bar chart per category: a bar per month, its height and colour the month's success.
void successCharts(Pages& pages, const ReportData& report)
{
    sectionTitle(pages, QStringLiteral("Réussite par catégorie, mois par mois"));
    if (report.months.isEmpty())
        return emptyNote(pages, QStringLiteral("Pas encore de réponse."));
    // The months are those of all the categories together, so the charts share one time axis and a
    // month without answers in one category leaves a gap there.
    QList<QDate> months;
    for (const CategoryMonth& m : report.months)
        if (!months.contains(m.month))
            months << m.month;
    std::sort(months.begin(), months.end());
    // The last school year at most: ten months side by side stay readable.
    if (months.size() > 10)
        months = months.mid(months.size() - 10);
    // The kind is part of the key: the same category name under two kinds gives two charts. Charts
    // come in the order in which the report first mentions them.
    QList<std::pair<CategoryKind, QString>> categories;
    for (const CategoryMonth& m : report.months)
        if (!categories.contains(std::pair{m.kind, m.category}))
            categories << std::pair{m.kind, m.category};

    QPainter& p = pages.painter();
    const int columns = 3;
    const double gap = 5, cellWidth = (pages.width() - (columns - 1) * gap) / columns, cellHeight = 44;
    for (int i = 0; i < categories.size(); ++i) {
        // The vertical position moves only when a row of three begins, so the three charts of a
        // row share it and a page break falls between rows. The step past the last row is made
        // after the loop.
        if (i % columns == 0) {
            if (i)
                pages.advance(cellHeight + gap);
            pages.reserve(cellHeight + gap);
        }
        const QRectF cell(pages.left() + (i % columns) * (cellWidth + gap), pages.y(), cellWidth, cellHeight);
        roundedBox(p, cell, Palette::white);
        p.setPen(Palette::deepPurple);
        p.setFont(Pages::font(10, QFont::Bold));
        p.drawText(QRectF(cell.left() + 3, cell.top() + 1.5, cell.width() - 6, 6), Qt::AlignLeft | Qt::AlignVCenter,
                   categoryTitle(categories[i].second));
        p.setPen(Palette::violet);
        p.setFont(Pages::font(7, QFont::Normal));
        p.drawText(QRectF(cell.left() + 3, cell.top() + 1.5, cell.width() - 6, 6), Qt::AlignRight | Qt::AlignVCenter,
                   kindTitle(categories[i].first));
        // The 19 mm taken off leave a plot 25 mm high, with the title above and the month names
        // below; 50 % is then 12.5 mm.
        const QRectF plot(cell.left() + 3, cell.top() + 10, cell.width() - 6, cell.height() - 19);
        p.setPen(QPen(Palette::paleLilac, 0.25, Qt::DashLine));
        for (int level : {50, 100})
            p.drawLine(QPointF(plot.left(), plot.bottom() - plot.height() * level / 100),
                       QPointF(plot.right(), plot.bottom() - plot.height() * level / 100));
        // The early return on an empty report means there is at least one month to divide by.
        const double slot = plot.width() / months.size();
        for (int m = 0; m < months.size(); ++m) {
            const QRectF column(plot.left() + m * slot, plot.top(), slot, plot.height());
            p.setPen(ink);
            p.setFont(Pages::font(6, QFont::Normal));
            p.drawText(QRectF(column.left() - 1, plot.bottom() + 0.5, slot + 2, 4), Qt::AlignCenter, monthLabel(months[m]));
            for (const CategoryMonth& cm : report.months) {
                if (cm.kind != categories[i].first || cm.category != categories[i].second || cm.month != months[m])
                    continue;
                const int percent = successPercent(cm.points, cm.asked);
                // A month at 0 % still shows a sliver of 0.6 mm, which tells it from a month with
                // no bar because nothing was asked.
                const double h = qMax(0.6, plot.height() * percent / 100.0);
                // The bar takes the middle 70 % of its slot, leaving 15 % on each side to part it
                // from its neighbours.
                const QRectF bar(column.left() + slot * 0.15, plot.bottom() - h, slot * 0.7, h);
                p.fillRect(bar, successColour(percent));
                p.setFont(Pages::font(5.5, QFont::DemiBold));
                p.drawText(QRectF(column.left() - 1, bar.top() - 3.5, slot + 2, 3.5), Qt::AlignCenter,
                           QString::number(percent));
            }
        }
    }
    pages.advance(cellHeight + gap);
    // The legend, so a printout in grey still reads.
    p.setFont(Pages::font(8, QFont::Normal));
    double x = pages.left();
    for (const auto& [colour, text] : {std::pair{Palette::green, QStringLiteral("75 % et plus")},
                                       std::pair{Palette::orange, QStringLiteral("de 50 à 74 %")},
                                       std::pair{Palette::red, QStringLiteral("moins de 50 %")}}) {
        p.fillRect(QRectF(x, pages.y() + 1, 4, 4), colour);
        p.setPen(ink);
        p.drawText(QRectF(x + 6, pages.y(), 40, 6), Qt::AlignLeft | Qt::AlignVCenter, text);
        x += 42;
    }
    pages.advance(10);
}

// Keeps the order of the list in the report, whose length gatherReport has already limited. The
// weights add up to 10, so the sentence gets 135 of the 180 mm on A4 before it is cut with an
// ellipsis.
void missedSentences(Pages& pages, const ReportData& report)
{
    sectionTitle(pages, QStringLiteral("Phrases le plus souvent manquées"));
    if (report.missed.isEmpty())
        return emptyNote(pages, QStringLiteral("Aucune phrase manquée."));
    table(pages, {QStringLiteral("Phrase"), QStringLiteral("Manquée"), QStringLiteral("Posée")}, {7.5, 1.4, 1.1},
          int(report.missed.size()), [&](int r) {
              const MissedSentence& m = report.missed[r];
              return QStringList{m.sentence, QString::number(m.missed), QString::number(m.asked)};
          });
}

// Asked in rows, answered in columns: the diagonal is what was right.
void confusionTable(Pages& pages, CategoryKind kind, const QList<ConfusionCell>& cells)
{
    if (cells.isEmpty())
        return;
    // One axis serves for rows and columns, which is what puts the right answers on the diagonal.
    const QStringList axis = confusionAxis(cells);
    // The largest count among the wrong answers only: right ones are usually far more numerous and
    // would make every mistake look pale. Starting at 1 keeps the division below defined.
    int most = 1;
    for (const ConfusionCell& c : cells)
        if (c.asked != c.answered)
            most = qMax(most, c.count);
    // A pair that isn't in the list was never seen and counts 0, which is then shown as a blank
    // cell without colour.
    auto countOf = [&](const QString& asked, const QString& answered) {
        for (const ConfusionCell& c : cells)
            if (c.asked == asked && c.answered == answered)
                return c.count;
        return 0;
    };
    QStringList headers{QStringLiteral("%1 : demandé, répondu \u2192").arg(kindTitle(kind))};
    // The row titles weigh 4 and each category 1.2: with five categories the total is 10, so 72 mm
    // for the titles and 21.6 mm for each column.
    QList<double> weights{4};
    for (const QString& a : axis) {
        headers << categoryShort(a);
        weights << 1.2;
    }
    table(pages, headers, weights, int(axis.size()),
          [&](int r) {
              QStringList row{categoryTitle(axis[r])};
              for (const QString& answered : axis) {
                  const int n = countOf(axis[r], answered);
                  row << (n ? QString::number(n) : QString());
              }
              return row;
          },
          [&](int r, int c) {
              if (c == 0)
                  return QColor();
              // Column 0 holds the row's title, so column c of the table is axis[c - 1].
              const int n = countOf(axis[r], axis[c - 1]);
              if (!n)
                  return QColor();
              QColor colour = axis[r] == axis[c - 1] ? Palette::green : Palette::red;
              // A mistake's red deepens with its share of the most frequent one, from a floor of
              // 0.25 so that a rare one still shows. With most at 8, a count of 2 gives 0.25 +
              // 0.75 × 2 / 8 = 0.4375, and 8 gives 1.
              if (axis[r] != axis[c - 1])
                  colour.setAlphaF(0.25 + 0.75 * n / most);
              return colour;
          });
}

void confusions(Pages& pages, const ReportData& report)
{
    sectionTitle(pages, QStringLiteral("Ce qui est confondu"));
    // The note is for when all three lists are empty; if only some are, confusionTable skips those
    // without leaving a trace.
    if (report.functionConfusions.isEmpty() && report.classConfusions.isEmpty() && report.clauseConfusions.isEmpty())
        return emptyNote(pages, QStringLiteral("Aucune catégorie choisie à la place d'une autre."));
    confusionTable(pages, CategoryKind::Function, report.functionConfusions);
    confusionTable(pages, CategoryKind::WordClass, report.classConfusions);
    confusionTable(pages, CategoryKind::Clause, report.clauseConfusions);
}
} // namespace

QString carnetTitle(const QString& firstName)
{
    // "Carnet d'Inès", "Carnet de Léa": elided before a vowel.
    static const QString vowels = QStringLiteral("AEIOUYÀÂÄÉÈÊËÎÏÔÖÙÛÜŒ");
    // The first letter is put in upper case before the search, so "inès" is elided like "Inès". An
    // empty name must be ruled out before front() is called. H isn't in the list: "Hugo" gives
    // "Carnet de Hugo".
    const bool elided = !firstName.isEmpty() && vowels.contains(firstName.front().toUpper());
    return (elided ? QStringLiteral("Carnet d'") : QStringLiteral("Carnet de ")) + firstName;
}

// Runs all the queries and keeps their results by value, so that writeReportPdf can lay out the
// pages without the store. An empty profile id in the scope means the whole class.
ReportData gatherReport(CarnetStore& store, const Scope& scope)
{
    ReportData report;
    report.classWide = scope.profileId.isEmpty();
    for (const PupilSummary& s : store.pupilSummaries())
        if (report.classWide || s.profile.id == scope.profileId)
            report.pupils << s;
    // The emptiness test also guards first(): a pupil's scope that matches no summary gets the
    // class title.
    report.title = report.classWide || report.pupils.isEmpty() ? QStringLiteral("Carnet de la classe")
                                                               : carnetTitle(report.pupils.first().profile.firstName);
    report.months = byMonth(store.successByDay(scope));
    report.missed = store.mostMissed(scope, reportMissedSentences);
    report.functionConfusions = store.confusions(scope, CategoryKind::Function);
    report.classConfusions = store.confusions(scope, CategoryKind::WordClass);
    report.clauseConfusions = store.confusions(scope, CategoryKind::Clause);
    return report;
}

// Returns the number of pages, or 0 when the painter can't start on the file or can't finish it.
// The missed sentences always open a new page, as do the class's charts, so a finished report has
// at least two pages for a pupil and three for the class.
int writeReportPdf(const ReportData& report, const QString& file)
{
    QPdfWriter writer(file);
    // Must be the same constant that Pages and its fonts divide by, or everything drawn would
    // change size.
    writer.setResolution(resolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(report.title);
    writer.setCreator(QStringLiteral("Phrasello"));
    QPainter painter;
    if (!painter.begin(&writer))
        return 0;
    painter.setRenderHint(QPainter::Antialiasing);
    Pages pages(writer, painter, report.title);
    summaryTiles(pages, report);
    // The class's table fills its first page; a pupil's charts follow their figures.
    if (report.classWide) {
        pupilsTable(pages, report);
        pages.newPage();
    }
    successCharts(pages, report);
    pages.newPage();
    missedSentences(pages, report);
    confusions(pages, report);
    const int count = pages.count();
    // Ending the painter is what completes the PDF, so its result decides whether the count is
    // worth returning.
    return painter.end() ? count : 0;
}
