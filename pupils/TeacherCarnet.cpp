// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's carnet: the pupils and the class on the left; for the one chosen, its figures, the
// chart, the sentences most often missed and a confusion table; the exports and the pupil's care at
// the foot.
#include "pupils/TeacherScreens.h"

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QSysInfo>

#include "kit/AssetParts.h"
#include "carnet/Carnet.h"
#include "carnet/CarnetReport.h"
#include "carnet/logic/CategoryWording.h"
#include "kit/GameHost.h"
#include "kit/Parts.h"
#include "pupils/Modal.h"
#include "pupils/NameEntry.h"
#include "pupils/PupilLook.h"
#include "pupils/SuccessChart.h"
#include "pupils/logic/CarnetFigures.h"
#include "pupils/logic/ClassOrder.h"
#include "pupils/logic/FirstName.h"

using namespace AssetParts;

namespace {
// Shows the teacher's panel from a small state: pupils_ in class order, shown_ as an index into it
// (-1 for the class), the pending deletion and the kind of confusions. Actions change that state
// and call drawScope, which empties the card and builds it again, so no pointer to an object on
// the card may be kept across a redraw. Changes to the carnet's pupils are followed by a fresh,
// sorted pupils_ and a redraw, and only then by say, since a redraw also empties the message.
// Renaming happens in a second panel over this one, with its own refresh.
constexpr QSizeF carnetSize{1000, 720};
// The left column runs from -480 to -250 and the right one from -225 to 480, which leaves 20 units
// to each side of the card.
constexpr double left = -480, listWidth = 230, rightLeft = -225, rightWidth = 705;
// listTop is the middle of the class's row. The pupils' window starts half a row lower, at -239,
// and its nine rows end at 175.
constexpr double rowHeight = 46, listTop = -262;
constexpr int rowsShown = 9, missedShown = 5, chartLines = 5, confusionShown = 5;
constexpr double footY = 318, actionGap = 9;

// `y` is the middle of the line, not its top. The height is read only after the format, width and
// text are set, because they decide it.
TextField* leftText(const QString& text, double size, const QColor& colour, double x, double y, double width,
                    const QString& name = {}, bool bold = true)
{
    auto* field = new TextField(name);
    field->setFormat(format(size, colour, bold, Qt::AlignLeft));
    field->setFixedWidth(width);
    field->setText(text);
    field->setXY(x, y - field->height() / 2);
    return decoration(field);
}

DisplayObject* smallButton(const QString& name, const QString& text, double width, const ButtonStyle& style = secondaryButton)
{
    DisplayObject* button = textButton(name, text, {width, 52}, style, 19);
    button->setMouseChildren(false);
    return button;
}
}

// Gives the path only; exportPath creates the folder. The home folder stands in when the system
// names no documents folder.
QString TeacherScreens::exportFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents.isEmpty() ? QDir::homePath() : documents).filePath(QStringLiteral("Phrasello"));
}

void TeacherScreens::openCarnet()
{
    if (carnet_)
        return;
    carnet_ = openModal(app_, QStringLiteral("carnetEnseignant"), carnetSize);
    pupils_ = app_.record.carnet()->pupilSummaries();
    // Rows, shown_ and the tap handlers all use places in this order, so the list is sorted before
    // anything is drawn from it.
    sortAsAClassList(pupils_);
    shown_ = -1;
    confirmingDelete_ = false;
    // The scroller is made at the first opening and kept for the later ones; each drawScope gives
    // it a new window to fill.
    if (!pupilScroll_) {
        pupilScroll_ = std::make_unique<DragScroll>(app_.platform());
        // Once the list has come to rest, its page buttons show as its place says.
        pupilScroll_->onSettled = [this] { drawPupilPages(); };
    }
    // The scroller may still hold the place where the last opening left it.
    pupilScroll_->scrollTo(0);
    drawScope();
}

Scope TeacherScreens::scope() const
{
    // value() gives a default summary for an index outside the list, where operator[] would be
    // invalid.
    return shown_ < 0 ? Scope::classWide() : Scope::pupil(pupils_.value(shown_).profile.id);
}

QString TeacherScreens::scopeName() const
{
    return shown_ < 0 ? QStringLiteral("Carnet de la classe") : carnetTitle(pupils_.value(shown_).profile.firstName);
}

void TeacherScreens::showScope(int pupil)
{
    // An index outside the list, -1 included, means the whole class.
    shown_ = pupil < 0 || pupil >= pupils_.size() ? -1 : pupil;
    // A deletion asked for one pupil must not wait for its confirmation on another one's page.
    confirmingDelete_ = false;
    revealShown_ = true;
    drawScope();
}

void TeacherScreens::showConfusions(CategoryKind kind)
{
    // The pupil shown and the place of the list stay the same, as revealShown_ is not set here.
    confusionKind_ = kind;
    drawScope();
}

void TeacherScreens::drawScope()
{
    DisplayObject* card = modalCard(carnet_);
    if (!card)
        return;
    for (DisplayObject* child : card->children())
        child->destroy();
    Carnet& carnet = *app_.record.carnet();
    const Scope chosen = scope();

    // The title keeps to the left of the header's buttons: Fermer, Éditer les phrases, Serveur de l'école.
    card->addChild(leftText(scopeName(), 32, Palette::white, left, -322, 400, QStringLiteral("titre")));
    DisplayObject* close = textButton(QStringLiteral("btFermer"), QStringLiteral("Fermer"), {130, 52}, primaryButton, 20);
    close->setMouseChildren(false);
    close->setXY(carnetSize.width() / 2 - 85, -322);
    card->addChild(close);
    app_.arm(close, PointerEventType::Tap, [this](DisplayObject*) { closeCarnet(); });
    // The header is filled from right to left. "Fermer" starts at 350, so the editor's button ends
    // at 341 and starts at 151, and the server's button then runs from 142 to -58. When there is
    // no editor button, the server's moves up into its place.
    double nextRight = close->x() - 65 - actionGap;   // where the next header button ends
    if (openEditor) {
        DisplayObject* edit = smallButton(QStringLiteral("btEditerPhrases"), QStringLiteral("Éditer les phrases"), 190);
        edit->setXY(nextRight - 95, -322);
        nextRight -= 190 + actionGap;
        card->addChild(edit);
        app_.arm(edit, PointerEventType::Tap, [this](DisplayObject*) {
            // closeCarnet only starts the fade, so the editor opens while this panel is still
            // leaving.
            closeCarnet();
            openEditor();
        });
    }
    if (school_.keep) {
        DisplayObject* server = smallButton(QStringLiteral("btServeur"), QStringLiteral("Serveur de l'école"), 200);
        server->setXY(nextRight - 100, -322);
        card->addChild(server);
        app_.arm(server, PointerEventType::Tap, [this](DisplayObject*) { openServerSetting(); });
    }

    // The class, then the pupils' rows scrolling under it.
    DisplayObject* classRow = pupilRow(-1);
    classRow->setXY(left, listTop);
    card->addChild(classRow);
    auto* list = new ScrollWindow(QStringLiteral("eleves"), QSizeF(listWidth, rowsShown * rowHeight));
    list->setXY(left, listTop + rowHeight / 2);
    card->addChild(list);
    pupilScroll_->show(list, int(pupils_.size()), rowHeight, [this](int k) {
        DisplayObject* row = pupilRow(k);
        // pupilRow draws around y = 0, from -20 to 20; half a row lower, it sits inside its
        // 46-unit slot of the list.
        row->setY(rowHeight / 2);
        return row;
    });
    // The flag is read and cleared in one step, so the list moves to the chosen row only after
    // showScope. Any other redraw, such as a change of tab, leaves the teacher's place in the
    // list.
    if (std::exchange(revealShown_, false))
        pupilScroll_->reveal(shown_);
    // Follows show and reveal, because the page buttons depend on where the list now stands.
    drawPupilPages();

    // The figures.
    const CarnetFigures figures = carnetFigures(pupils_, shown_ < 0 ? QString() : pupils_.value(shown_).profile.id);
    card->addChild(leftText(figuresLine(figures), 22, Palette::white, rightLeft, -262, rightWidth, QStringLiteral("chiffres")));

    DisplayObject* chart = successChart(chartData(carnet.successByMonth(chosen), chartLines), {rightWidth, 222});
    chart->setXY(rightLeft, -232);
    card->addChild(chart);

    // The sentences most often missed.
    const double lowerTop = 12;
    card->addChild(leftText(QStringLiteral("Phrases les plus manquées"), 20, Palette::cyan, rightLeft, lowerTop, 340));
    const QList<MissedSentence> missed = carnet.mostMissed(chosen, missedShown);
    for (int k = 0; k < missed.size(); ++k) {
        const MissedSentence& m = missed[k];
        card->addChild(leftText(QStringLiteral("%1 / %2").arg(m.missed).arg(m.asked), 16, Palette::orange, rightLeft,
                                lowerTop + 34 + 30 * k, 60));
        card->addChild(leftText(elidedSentence(m.sentence, 40), 16, Palette::white, rightLeft + 62, lowerTop + 34 + 30 * k,
                                290, QStringLiteral("manquee%1").arg(k), false));
    }
    if (missed.isEmpty())
        card->addChild(leftText(QStringLiteral("Aucune phrase manquée."), 16, Palette::paleLilac, rightLeft, lowerTop + 34, 340,
                                {}, false));

    // The confusion table of one table of categories: asked in rows, answered in columns.
    const double tableLeft = rightLeft + 370, tableWidth = rightWidth - 370;
    const QList<std::pair<CategoryKind, QString>> kinds = {{CategoryKind::Function, QStringLiteral("Fonctions")},
                                                           {CategoryKind::WordClass, QStringLiteral("Classes")},
                                                           {CategoryKind::Clause, QStringLiteral("Propositions")}};
    for (int k = 0; k < kinds.size(); ++k) {
        const auto& [kind, label] = kinds[k];
        const bool current = kind == confusionKind_;
        // Full height, so that a finger finds each tab as it finds the other buttons.
        constexpr double tabWidth = 108, tabGap = 6;
        DisplayObject* tab = smallButton(QStringLiteral("onglet%1").arg(k), label, tabWidth,
                                         current ? primaryButton : secondaryButton);
        tab->setXY(tableLeft + tabWidth / 2 + k * (tabWidth + tabGap), lowerTop);
        card->addChild(tab);
        // `kind` refers into the local list `kinds`, which is gone when the tap comes, so the
        // handler takes a copy.
        app_.arm(tab, PointerEventType::Tap, [this, kind = kind](DisplayObject*) { showConfusions(kind); });
    }
    const ConfusionTable table = confusionTable(carnet.confusions(chosen, confusionKind_), confusionShown);
    const double tableBottom = footY - 62;
    const double top = lowerTop + 50;   // under the tabs, the raised heads included
    // Square cells, the largest that fit both ways: 255 units across and 172 down, shared by the
    // categories, and 52 at most. Three categories get 52, five get 172 / 5 = 34.4. The floor of 1
    // avoids dividing by zero when there are none.
    const double cell = std::min({52.0, (tableWidth - 80) / std::max<qsizetype>(1, table.axis.size()),
                                  (tableBottom - top - 22) / std::max<qsizetype>(1, table.axis.size())});
    if (table.axis.isEmpty())
        card->addChild(leftText(QStringLiteral("Aucune réponse de ce genre."), 16, Palette::paleLilac, tableLeft, top + 20,
                                tableWidth, {}, false));
    for (int c = 0; c < table.axis.size(); ++c) {
        // Narrow columns take their heads on two rows, one in two raised.
        const double raise = cell < 56 && c % 2 ? 15 : 0;
        // A head may be 1.8 cells wide, more than its own column, which is why its neighbours sit
        // at another height.
        card->addChild(decoration(line(categoryShort(table.axis[c]), format(13, Palette::paleLilac), cell * 1.8,
                                       {tableLeft + 80 + cell * (c + 0.5), top + 10 - raise})));
        card->addChild(leftText(categoryShort(table.axis[c]), 13, Palette::paleLilac, tableLeft, top + 22 + cell * (c + 0.5) + 4,
                                78));
    }
    for (int r = 0; r < table.axis.size(); ++r)
        for (int c = 0; c < table.axis.size(); ++c) {
            const int n = table.counts[r][c];
            // Rows and columns follow the same axis, so the diagonal holds answers that match what
            // was asked, and the rest are confusions.
            const QColor fill = r == c ? Palette::green : Palette::red;
            // The opacity grows with the count, from 0.25 up to 1 for the table's largest. With a
            // largest of 4, a count of 1 gives 0.25 + 0.75 / 4, about 0.44, so that even a rare
            // confusion shows. Empty cells stay dark.
            DisplayObject* box = panel(QRectF(2, 2, cell - 4, cell - 4), n ? fill : Palette::night,
                                       n ? 0.25 + 0.75 * n / std::max(1, table.largest) : 0.5, false);
            box->setXY(tableLeft + 80 + cell * c, top + 22 + cell * r);
            box->setMouseEnabled(false);
            if (n)
                box->addChild(decoration(line(QString::number(n), format(13, Palette::white), cell, {cell / 2, cell / 2})));
            card->addChild(box);
        }

    // What the teacher does: exports, then the pupil's care, then the device's carnet and the code.
    const QList<std::tuple<QString, QString, double, std::function<void()>>> actions = {
        {QStringLiteral("btCsv"), QStringLiteral("CSV"), 90, [this] { exportCsv(); }},
        {QStringLiteral("btPdf"), QStringLiteral("PDF"), 90, [this] { exportPdf(); }},
        {QStringLiteral("btRenommer"), QStringLiteral("Renommer"), 125, [this] { askRename(); }},
        {QStringLiteral("btSupprimer"), confirmingDelete_ ? QStringLiteral("Confirmer") : QStringLiteral("Supprimer"), 125,
         [this] { askDelete(); }},
        {QStringLiteral("btExporterCarnet"), QStringLiteral("Exporter le carnet"), 190, [this] { exportDevice(); }},
        {QStringLiteral("btImporter"), QStringLiteral("Importer"), 120, [this] { importDevice(); }},
        {QStringLiteral("btChangerCode"), QStringLiteral("Changer le code"), 160, [this] { changeCode(); }},
    };
    // Finds the left end of a centred row: half of all widths and gaps, less the half gap that the
    // last button does not need. The seven widths make 900 and the six gaps 54, so the row runs
    // from -477 to 477. A wider button must be paid for elsewhere, as the card ends at 500.
    double x = 0;
    for (const auto& action : actions)
        x -= (std::get<2>(action) + actionGap) / 2;
    x += actionGap / 2;
    for (const auto& [name, text, width, act] : actions) {
        const bool forPupil = name == QLatin1String("btRenommer") || name == QLatin1String("btSupprimer");
        const ButtonStyle& style = name == QLatin1String("btSupprimer") && confirmingDelete_ ? dangerButton : secondaryButton;
        DisplayObject* button = smallButton(name, text, width, style);
        button->setXY(x + width / 2, footY);
        x += width + actionGap;
        card->addChild(button);
        // Renaming and deleting need a pupil. For the class their buttons stay in place, faded and
        // without a handler, and x has already moved on, so the row keeps its layout.
        if (forPupil && shown_ < 0) {
            button->setAlpha(0.4);
            continue;
        }
        // The action is copied, since the list it comes from ends with this method.
        app_.arm(button, PointerEventType::Tap, [act = act](DisplayObject*) { act(); });
    }
    // Starts empty at each redraw; say finds it by its name.
    card->addChild(leftText({}, 17, Palette::yellow, left, footY - 44, carnetSize.width() - 40, QStringLiteral("message"), false));
}

// A page of pupils at a time, for a mouse or the keyboard: the buttons the list's place calls for.
// Only they change when the list has scrolled (the class's figures can take a tenth of a second).
void TeacherScreens::drawPupilPages()
{
    // The list's settling also calls this, and the scroller outlives the panel, so there may be no
    // card any more.
    DisplayObject* card = modalCard(carnet_);
    if (!card)
        return;
    const double page = rowsShown * rowHeight;
    const QList<std::tuple<QString, QString, double, double, bool>> turns = {
        {QStringLiteral("elevesPrecedents"), QStringLiteral("Précédents"), -page, left + 56, !pupilScroll_->atTop()},
        {QStringLiteral("elevesSuivants"), QStringLiteral("Suivants"), page, left + listWidth - 56, !pupilScroll_->atEnd()},
    };
    for (const auto& [name, text, step, x, shown] : turns) {
        // The old button goes first, even when it is not wanted again. Otherwise a second call
        // would lay a new button over it, or leave "Suivants" showing at the end of the list.
        if (DisplayObject* before = card->child(name))
            before->destroy();
        if (!shown)
            continue;
        DisplayObject* turn = smallButton(name, text, 110);
        turn->setXY(x, listTop + (rowsShown + 1) * rowHeight + 8);
        card->addChild(turn);
        app_.arm(turn, PointerEventType::Tap, [this, step = step](DisplayObject*) {
            // One page is nine rows, 9 x 46 = 414 units, backwards when the step is negative.
            pupilScroll_->scrollTo(pupilScroll_->offset() + step);
            drawPupilPages();
        });
    }
}

// The class's row or a pupil's, the one shown in green, from the list's left edge.
DisplayObject* TeacherScreens::pupilRow(int index)
{
    // The class's row is index -1, the same value shown_ has for the class, so one comparison
    // serves both.
    const bool current = index == shown_;
    const QString name = index < 0 ? QStringLiteral("La classe") : pupils_[index].profile.firstName;
    DisplayObject* row = panel(QRectF(0, -rowHeight / 2 + 3, listWidth, rowHeight - 6), current ? Palette::green : Palette::violet,
                               1.0, !current);
    row->setName(index < 0 ? QStringLiteral("laClasse") : QStringLiteral("eleve%1").arg(index));
    row->setMouseChildren(false);
    row->addChild(leftText(name, 20, current ? Palette::night : Palette::white, 14, 0, listWidth - 28));
    // The handler keeps the row's index, not the pupil, so pupils_ must not change without a
    // redraw.
    app_.arm(row, PointerEventType::Tap, [this, index](DisplayObject*) { showScope(index); });
    return row;
}

// Call it after drawScope or showScope, not before, or the redraw wipes the line. The colour is
// set every time, so a problem's red does not stay on the next message.
void TeacherScreens::say(const QString& line, bool problem)
{
    if (TextField* message = textPart(modalCard(carnet_), QStringLiteral("message"))) {
        TextFormat look = message->format();
        look.colour = problem ? Palette::redText : Palette::yellow;
        message->setFormat(look);
        message->setText(line);
    }
}

namespace {
// "Documents/Phrasello/carnet-lea-2027-03-14.csv": the name says whose and when; nothing overwritten
// the same day but by the same export.
QString exportPath(const QString& stem, const QString& suffix)
{
    QDir().mkpath(TeacherScreens::exportFolder());
    // The three values are put in by a single arg call, so a percent sign in one of them is not
    // taken for a place to fill.
    return QDir(TeacherScreens::exportFolder()).filePath(
        QStringLiteral("%1-%2.%3").arg(fileStem(stem), QDate::currentDate().toString(Qt::ISODate), suffix));
}
}

void TeacherScreens::exportCsv()
{
    app_.playSound(QStringLiteral("Click"));
    const QString file = exportPath(scopeName(), QStringLiteral("csv"));
    if (app_.record.carnet()->exportCsv(scope(), file))
        say(QStringLiteral("Tableau écrit : ") + QDir::toNativeSeparators(file));
    else
        say(QStringLiteral("Le tableau n'a pas pu être écrit dans ") + QDir::toNativeSeparators(exportFolder()), true);
}

void TeacherScreens::exportPdf()
{
    app_.playSound(QStringLiteral("Click"));
    const QString file = exportPath(scopeName(), QStringLiteral("pdf"));
    const Scope chosen = scope();
    // The store is used only inside this callback, which brings back a complete report; the PDF is
    // then written from that. When there is no store the report is empty.
    const ReportData report = app_.record.carnet()->read<ReportData>([chosen](CarnetStore* store) {
        return store ? gatherReport(*store, chosen) : ReportData{};
    });
    // Only a result above zero counts as a written report.
    if (writeReportPdf(report, file) > 0)
        say(QStringLiteral("Rapport écrit : ") + QDir::toNativeSeparators(file));
    else
        say(QStringLiteral("Le rapport n'a pas pu être écrit dans ") + QDir::toNativeSeparators(exportFolder()), true);
}

void TeacherScreens::exportDevice()
{
    app_.playSound(QStringLiteral("Click"));
    // The device's name goes into the file's name, so that files from tablets with different names
    // can lie in one folder without replacing each other. A device without a name is called
    // "appareil".
    const QString device = QSysInfo::machineHostName().isEmpty() ? QStringLiteral("appareil") : QSysInfo::machineHostName();
    const QString file = exportPath(QStringLiteral("carnet-appareil-") + device, QStringLiteral("phrasello-carnet"));
    if (app_.record.carnet()->exportCarnet(file))
        say(QStringLiteral("Carnet de cet appareil écrit : ") + QDir::toNativeSeparators(file));
    else
        say(QStringLiteral("Le carnet n'a pas pu être écrit dans ") + QDir::toNativeSeparators(exportFolder()), true);
}

// Every device file in the exports' folder is merged; a file merged before adds nothing.
void TeacherScreens::importDevice()
{
    app_.playSound(QStringLiteral("Click"));
    // entryList gives bare names in alphabetical order, so the folder is put back in front of each
    // one before it is read.
    const QStringList files = QDir(exportFolder()).entryList({QStringLiteral("*.phrasello-carnet")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        say(QStringLiteral("Aucun carnet à importer : dépose les fichiers .phrasello-carnet des tablettes dans ")
                + QDir::toNativeSeparators(exportFolder()),
            true);
        return;
    }
    int answers = 0, pupils = 0;
    QStringList refused;
    for (const QString& name : files) {
        const ImportResult result = app_.record.carnet()->importCarnet(QDir(exportFolder()).filePath(name));
        // A refused file does not stop the others: its name is kept for the closing message and
        // its counts are left out.
        if (!result.ok) {
            refused << name;
            continue;
        }
        answers += result.answersAdded;
        pupils += result.profilesAdded;
    }
    pupils_ = app_.record.carnet()->pupilSummaries();
    sortAsAClassList(pupils_);
    drawScope();
    // Of five files with two refused, three are reported as merged, and one refusal is enough to
    // show the line as a problem.
    say(importSummary(int(files.size()) - int(refused.size()), pupils, answers, refused), !refused.isEmpty());
}

// The new first name is typed as on "Nouveau": the keyboard, or the screen's keys on a tablet.
void TeacherScreens::askRename()
{
    // Needs a pupil, and does nothing while the rename panel is already open.
    if (shown_ < 0 || rename_)
        return;
    app_.playSound(QStringLiteral("Click"));
    renamed_.clear();
    // The taller card makes room for the screen's keys. At 620 high they start at y = -120 and
    // their four rows take 248 units, so they end at 128, well above the buttons, centred at 254.
    const QSizeF size(760, app_.settings().pc ? 360 : 620);
    rename_ = openModal(app_, QStringLiteral("renommer"), size);
    DisplayObject* card = modalCard(rename_);
    const double top = -size.height() / 2;
    card->addChild(decoration(line(QStringLiteral("Nouveau prénom de %1").arg(pupils_[shown_].profile.firstName), format(30),
                                   size.width() - 40, {0, top + 50}, QStringLiteral("titre"))));
    addNameField(card, top + 130);
    if (!app_.settings().pc)
        addScreenKeys(app_, card, top + 190, [this](const QString& key) {
            // renamed_ holds the name being typed and the field only shows it, so each key changes
            // the string first and then refreshes.
            renamed_ = tapIntoFirstName(renamed_, key);
            refreshRename();
        });
    const double footY = size.height() / 2 - 56;
    DisplayObject* back = smallButton(QStringLiteral("btRetour"), QStringLiteral("Retour"), 200);
    back->setXY(-120, footY);
    card->addChild(back);
    // closeModal empties rename_ at once and fades the panel afterwards, so a new renaming can
    // begin during the fade.
    app_.arm(back, PointerEventType::Tap, [this](DisplayObject*) { closeModal(app_, rename_); });
    DisplayObject* keep = smallButton(QStringLiteral("btGarder"), QStringLiteral("Garder"), 200, primaryButton);
    keep->setXY(120, footY);
    card->addChild(keep);
    // Writes the placeholder and sets the state of "Garder", which has been given no handler until
    // now.
    refreshRename();
}

void TeacherScreens::refreshRename()
{
    DisplayObject* card = modalCard(rename_);
    if (!card)
        return;
    showName(card, renamed_, QStringLiteral("Le prénom"));
    DisplayObject* keep = card->child(QStringLiteral("btGarder"));
    // "Garder" takes taps only while the name is complete, and this is decided again after each
    // key, so erasing a letter can disarm it.
    const bool complete = firstNameIsComplete(renamed_);
    keep->setAlpha(complete ? 1.0 : 0.45);
    if (complete)
        app_.arm(keep, PointerEventType::Tap, [this](DisplayObject*) { keepRename(); });
    else
        app_.disarm(keep);
}

void TeacherScreens::keepRename()
{
    if (!firstNameIsComplete(renamed_) || shown_ < 0)
        return;
    // The id is taken before the list is read again: a new name can move the pupil to another
    // place in the class order, so the old index may then point at someone else.
    const QString id = pupils_[shown_].profile.id;
    app_.record.carnet()->renameProfile(id, renamed_);
    closeModal(app_, rename_);
    pupils_ = app_.record.carnet()->pupilSummaries();
    sortAsAClassList(pupils_);
    const auto found = std::find_if(pupils_.cbegin(), pupils_.cend(), [&](const PupilSummary& p) { return p.profile.id == id; });
    // The pupil is found again by id, and the class is shown if they are no longer in the list.
    showScope(found == pupils_.cend() ? -1 : int(found - pupils_.cbegin()));
    say(QStringLiteral("Le prénom est changé : %1.").arg(renamed_));
}

void TeacherScreens::askDelete()
{
    if (shown_ < 0)
        return;
    // The first tap only asks: the redraw turns the button into "Confirmer", and a second tap
    // deletes. Choosing any row in between goes through showScope, which drops the request.
    if (!confirmingDelete_) {
        confirmingDelete_ = true;
        drawScope();
        say(QStringLiteral("Supprimer le carnet de %1 et toutes ses réponses ? Touche « Confirmer ».")
                .arg(pupils_[shown_].profile.firstName));
        return;
    }
    // Kept for the closing message, because the pupil is gone from pupils_ by then.
    const QString name = pupils_[shown_].profile.firstName;
    app_.record.carnet()->deleteProfile(pupils_[shown_].profile.id);
    pupils_ = app_.record.carnet()->pupilSummaries();
    sortAsAClassList(pupils_);
    showScope(-1);
    say(QStringLiteral("Le carnet de %1 est supprimé.").arg(name));
}

void TeacherScreens::closeCarnet()
{
    // The rename panel lies over the carnet and belongs to its chosen pupil, so it leaves too.
    // When it is not open this call does nothing.
    closeModal(app_, rename_);
    closeModal(app_, carnet_);
}

// A panel is listed only while its handle is set. closeModal clears the handle before the fade, so
// a carnet or rename panel that is leaving is no longer offered.
void TeacherScreens::addNamedObjects(GameController::NamedObjects& objects) const
{
    if (gate_)
        objects.append({QStringLiteral("codeEnseignant"), gate_.data()});
    if (carnet_)
        objects.append({QStringLiteral("carnetEnseignant"), carnet_.data()});
    if (rename_)
        objects.append({QStringLiteral("renommer"), rename_.data()});
    if (server_)
        objects.append({QStringLiteral("serveurEcole"), server_.data()});
}
