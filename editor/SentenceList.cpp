// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A bank's sentences: searched, added, duplicated, deleted, moved; each row shows its targets in
// the game's colour, as a teacher reads them, and a mark when the checker finds an error.
#include <QFile>
#include <cmath>

#include "editor/EditorLook.h"
#include "editor/EditorParts.h"
#include "editor/SentenceEditor.h"
#include "editor/TextInput.h"
#include "editor/logic/EntryReview.h"
#include "kit/DragScroll.h"
#include "kit/GameHost.h"
#include "sentence/logic/Tokeniser.h"

using namespace EditorParts;
using AssetParts::primaryButton;
using AssetParts::secondaryButton;

// Reads a bank into an edit history and runs the screen that lists its sentences. Opening fills
// history_, bankIndex_ and selected_ together, and the list can be built only while they are set.
// The editing methods copy the history's current document, change the copy, move selected_ to
// match and hand the copy back, so undo has the earlier document to return to. The view is rebuilt
// from that state, with shownRows choosing the entries that pass the search. Rows work with entry
// indices in the whole document, not with places in the filtered list.
void SentenceEditor::openBank(int index)
{
    // value() gives an empty BankRef for an index out of range, and the const reference keeps that
    // temporary alive to the end of the method.
    const BankRef& bank = banks_.value(index);
    QFile file(readPathOf(bank, userFolder_, shippedFolder_));
    if (!file.open(QIODevice::ReadOnly)) {
        say(QStringLiteral("Impossible d'ouvrir %1 : %2.").arg(bank.relativePath, file.errorString()), true);
        refresh();
        return;
    }
    QString error;
    // The parse comes before any member is touched: a file that can't be opened or parsed leaves
    // the history, the index and the selection as they were, and only the message changes.
    auto document = BankDocument::parse(file.readAll(), &error);
    if (!document) {
        say(QStringLiteral("%1 : %2").arg(bank.relativePath, error), true);
        refresh();
        return;
    }
    history_.emplace(std::move(*document));
    bankIndex_ = index;
    // The first sentence is chosen at once, so the tools answer from the start; an empty bank has
    // -1, which means no selection throughout the editor.
    selected_ = history_->current().size() > 0 ? 0 : -1;
    listScroll_->scrollTo(0);
    // An earlier bank's search would hide sentences of this one. setText does not call onEdited,
    // so clearing the field here starts no search of its own.
    search_->setText(QString());
    say(QString());
    showSentences();
}

// The undo history goes with the document, so nothing can be undone once the bank is closed. The
// state is emptied before the banks are shown.
void SentenceEditor::closeBank()
{
    history_.reset();
    bankIndex_ = -1;
    selected_ = -1;
    showBanks();
}

// The flag is raised before refresh because buildSentences uses it up while it builds the list.
// The fade comes last since it must act on the content that refresh has just built.
void SentenceEditor::showSentences()
{
    view_ = View::Sentences;
    revealSelected_ = true;
    // These two fields outlive the view that showed them, so a focus left there would keep taking
    // the keys typed in the list.
    sentence_->stopEditing();
    markup_->stopEditing();
    refresh();
    fadeIn(content_);
}

// Returns indices into the document, in ascending order: with matches at entries 2 and 7 the
// result is {2, 7}, and row 1 of the list stands for entry 7. Without an open bank it is empty.
QList<int> SentenceEditor::shownRows() const
{
    QList<int> rows;
    if (!history_)
        return rows;
    const QString wanted = search_->text().trimmed();
    const QList<DocumentEntry> entries = history_->current().entries();
    for (int i = 0; i < entries.size(); ++i) {
        // The search reads the sentence as it is shown, without its signs.
        const QString shown = displayedText(QString(entries[i].text).remove(QLatin1Char('+')));
        // The wanted text was trimmed, so a search made only of spaces counts as empty and shows
        // the whole bank.
        if (wanted.isEmpty() || shown.contains(wanted, Qt::CaseInsensitive))
            rows.append(i);
    }
    return rows;
}

// The first tap on a row chooses it and a second one opens it for marking. As openBank chooses
// entry 0, a single tap on the first sentence of a freshly opened bank opens it.
void SentenceEditor::selectRow(int row)
{
    if (row == selected_) {
        showEntry();
        return;
    }
    selected_ = row;
    revealSelected_ = true;
    refresh();
}

// The offset is in pixels, so the rows are turned into pixels first: -5 moves the list up by five
// row heights. The buttons are answered afterwards because the new place may be an end of the
// list.
void SentenceEditor::scrollRows(int rows)
{
    listScroll_->scrollTo(listScroll_->offset() + rows * EditorLook::rowHeight * unit());
    answerPageButtons();
}

// Only the page buttons change as the list scrolls: the rest of the view stays as it is.
void SentenceEditor::answerPageButtons()
{
    // A page is the number of rows in view now. It is copied into the handlers below, so they are
    // armed afresh on each call.
    const int page = listScroll_->rowsInView();
    const QList<std::tuple<QString, int, bool>> turns = {
        {QStringLiteral("btPagePrecedente"), -page, !listScroll_->atTop()},
        {QStringLiteral("btPageSuivante"), page, !listScroll_->atEnd()},
    };
    for (const auto& [name, rows, answers] : turns) {
        // The buttons are found by name in the current view; when there is no view, or it has no
        // such button, that turn is skipped.
        DisplayObject* button = content_ ? content_->child(name) : nullptr;
        if (!button)
            continue;
        button->setAlpha(answers ? 1.0 : EditorLook::dimmed);
        // The init capture copies the number out of turns, a local list that is gone by the time
        // the button is pressed. At an end of the list the handler is taken off, so the button is
        // not just dimmed.
        if (answers)
            armButton(button, [this, rows = rows] { scrollRows(rows); });
        else
            host_.disarm(button);
    }
}

// Needs an open bank, as the history is read without a check.
void SentenceEditor::addSentence()
{
    BankDocument document = history_->current();
    // The new sentence goes just below the chosen one: with entry 2 chosen it becomes entry 3 and
    // the old entry 3 becomes 4. With no selection it goes to the end, which is index 0 in an
    // empty bank.
    const int at = selected_ >= 0 ? selected_ + 1 : document.size();
    document.insertEntry(at, blankEntry(kind(), document.entries()));
    selected_ = at;
    history_->change(document);
    // A search still in force could hide the new sentence from the list when the teacher comes
    // back to it.
    search_->setText(QString());
    showEntry();
}

void SentenceEditor::duplicateSentence()
{
    if (selected_ < 0)
        return;
    BankDocument document = history_->current();
    // The copy goes right below its model and becomes the chosen entry. Its text is the same, so a
    // search that showed the model shows the copy too.
    document.insertEntry(selected_ + 1, document.entry(selected_));
    ++selected_;
    changeDocument(document);
}

void SentenceEditor::deleteSentence()
{
    if (selected_ < 0 || !history_ || selected_ >= history_->current().size())
        return;
    BankDocument document = history_->current();
    document.removeEntry(selected_);
    // The entry that followed takes the deleted one's index and so becomes the chosen one.
    // Deleting entry 4 of 5 leaves four, and min(4, 3) chooses the new last one, 3; deleting the
    // only entry gives min(0, -1), the -1 of no selection.
    selected_ = std::min(selected_, document.size() - 1);
    changeDocument(document);
    say(QStringLiteral("Phrase supprimée : Ctrl+Z la remet."));
    // The status line is drawn only while the view is built, so the message needs one more rebuild
    // to appear.
    refresh();
}

// The step counts entries of the whole document, also while a search hides some of them. A step
// past either end does nothing, and the selection follows the sentence to its new index.
void SentenceEditor::moveSentence(int step)
{
    if (selected_ < 0 || !history_)
        return;
    const int to = selected_ + step;
    if (to < 0 || to >= history_->current().size())
        return;
    BankDocument document = history_->current();
    document.moveEntry(selected_, to);
    selected_ = to;
    changeDocument(document);
}

namespace {

// The sentence as the pupil reads it, its targets in the game's colour, cut at the row's width.
void addMarkedSentence(DisplayObject* row, const QString& markup, double x, double y, double width, double size,
                       const QColor& accent)
{
    // Each piece is a run of text and whether it is a target. With the plain text "Le chat dort"
    // and one span from 3 to 7, the pieces are "Le ", "chat" as a target and " dort".
    QList<QPair<QString, bool>> pieces;
    // Markup with an unpaired "+" gives no marks; the row then shows it as typed, signs included,
    // so the teacher can see what is wrong.
    if (const auto marks = marksFromMarkup(markup)) {
        int from = 0;
        for (const MarkSpan& span : marks->spans) {
            // This relies on spans that are in order and do not overlap, since each gap runs from
            // the end of the previous span. A span at the very start leaves an empty gap, which
            // the drawing loop skips.
            pieces.append({marks->plain.mid(from, span.begin - from), false});
            pieces.append({marks->plain.mid(span.begin, span.end - span.begin), true});
            from = span.end;
        }
        pieces.append({marks->plain.mid(from), false});
    } else {
        pieces.append({markup, false});
    }
    double at = x;
    for (const auto& [text, marked] : pieces) {
        if (text.isEmpty())
            continue;
        const double room = x + width - at;
        // Less room than one font size would hold hardly a letter, so the rest of the sentence is
        // dropped. With x 60, width 400 and at 450, the room is 10, too little for a size of 24.
        if (room < size)
            break;
        TextField* piece = EditorParts::label(row, marked ? QStringLiteral("cible") : QStringLiteral("texte"),
                                              displayedText(text), at, y, size, marked ? accent : Palette::white, marked,
                                              room, false, QStringLiteral("Andika"));
        // Each piece starts where the drawn text of the previous one ended, so the pieces read as
        // one sentence.
        at += piece->textWidth();
    }
}

}

// Needs an open bank: banks_ is indexed and the history read without a check. The layout is worked
// out from the top down to the tools and from the bottom up to the status line, and the list takes
// what is left.
void SentenceEditor::buildSentences()
{
    DisplayObject* view = content_;
    const auto [u, m, g, bh] = metrics();
    const double W = host_.W();
    const BankRef& bank = banks_[bankIndex_];
    const BankGame game = bank.kind.game;
    const QColor accent = gameArt(int(game)).accent;

    QString title = gameArt(int(game)).title + QStringLiteral(" · ") + bankTitle(bank);
    // The title stops 0.32 of the unit before the right margin, and the note on unsaved changes
    // starts at 0.3, so the two cannot meet.
    label(view, QStringLiteral("titre"), title, m, m, EditorLook::titleText * u, Palette::white, true, W - 2 * m - 0.32 * u);
    if (history_->unsaved())
        label(view, QStringLiteral("nonEnregistre"), QStringLiteral("Non enregistrée"), W - m - 0.3 * u, m + 0.01 * u,
              EditorLook::bodyText * u, Palette::yellow, true);

    // The search field and the tools on one row.
    // On an upright screen the search has a row of its own above the tools.
    const bool upright = host_.H() > host_.W();
    const double searchTop = m + EditorLook::titleHeight * u;
    search_->setXY(m, searchTop);
    // The width is set before toolsLeft is worked out, because on a wide screen the tools start
    // where the search box ends.
    search_->setBoxWidth(upright ? W - 2 * m : 0.4 * (W - 2 * m));
    const double toolsTop = upright ? searchTop + bh + g : searchTop;
    const double toolsLeft = upright ? m : m + search_->width() + g;
    buttonRow(view,
              {{QStringLiteral("btAjouter"), QStringLiteral("Ajouter"), [this] { addSentence(); }, true, true},
               {QStringLiteral("btModifier"), QStringLiteral("Modifier"), [this] { showEntry(); }, selected_ >= 0},
               {QStringLiteral("btDupliquer"), QStringLiteral("Dupliquer"), [this] { duplicateSentence(); }, selected_ >= 0},
               {QStringLiteral("btSupprimer"), QStringLiteral("Supprimer"), [this] { deleteSentence(); }, selected_ >= 0},
               {QStringLiteral("btMonter"), QStringLiteral("Monter"), [this] { moveSentence(-1); }, selected_ > 0},
               {QStringLiteral("btDescendre"), QStringLiteral("Descendre"), [this] { moveSentence(1); },
                selected_ >= 0 && selected_ + 1 < history_->current().size()}},
              QRectF(toolsLeft, toolsTop, W - m - toolsLeft, bh));

    // The list between the tools and the foot; its rows scroll inside its panel.
    const double listTop = toolsTop + bh + g;
    const double footTop = host_.H() - m - bh;
    const double rowHeight = EditorLook::rowHeight * u;
    const double statusHeight = 0.045 * u;
    // A strip is kept free between the list and the foot, so a status message that appears does
    // not move the rows.
    const double listBottom = footTop - g - statusHeight;
    // The rows pass inside the panel's outline and its rounded corners.
    const QRectF panel(0, 0, W - 2 * m, listBottom - listTop);
    const double inset = AssetParts::outlineWidth;
    // The window is smaller than the panel by the outline at the sides and half a gap above and
    // below, and its corner radius shrinks by that half gap too.
    auto* list = new ScrollWindow(QStringLiteral("liste"), panel.adjusted(inset, g / 2, -inset, -g / 2).size(),
                                  AssetParts::cornerRadius(panel) - g / 2);
    // The panel is drawn in the window's own coordinates, shifted back by the same inset. With the
    // window placed at m + inset and listTop + g / 2, the panel's corner falls exactly on m and
    // listTop.
    AssetParts::drawPanel(list->graphics(), panel.translated(-inset, -g / 2), Palette::night, 1.0, true);
    list->graphicsChanged();
    list->setXY(m + inset, listTop + g / 2);
    view->addChild(list);
    const QList<int> rows = shownRows();
    const QList<DocumentEntry> entries = history_->current().entries();
    // The check runs on the whole bank, not on the rows shown, so its results are document indices
    // and can be compared with entry below.
    const QList<int> faulty = entriesWithErrors(bank.kind, bank.relativePath, entries);
    const double rowWidth = W - 2 * m - 2 * g;
    // Builds row k of the shown rows. The lambda holds copies of the lists and measures, so it
    // does not depend on this method's locals still being there when it is called.
    listScroll_->show(list, int(rows.size()), rowHeight, [=, this](int k) {
        const int entry = rows[k];
        const bool chosen = entry == selected_;
        // The row's name and number come from its place in the document, so they stay the same
        // under a search. Its left edge is g - inset because the window already starts inset
        // inside the panel, which leaves one gap on both sides; the 4 pixels taken off the height
        // separate the rows.
        DisplayObject* row = box(nullptr, QStringLiteral("phrase%1").arg(entry + 1), QRectF(g - inset, 0, rowWidth, rowHeight - 4),
                                 chosen ? Palette::violet : Palette::night, chosen);
        // The labels inside take no presses, so a tap anywhere on the row reaches the row's own
        // handler.
        row->setMouseChildren(false);
        const double size = EditorLook::bodyText * u;
        const double textY = (rowHeight - 4 - 1.5 * size) / 2;
        label(row, QStringLiteral("numero"), QString::number(entry + 1), g, textY, size, Palette::paleLilac, true);
        const EntryDraft d = draftFromEntry(bank.kind, entries[entry]);
        QString badge;
        // Both quizzes show the expected answer. In the lab, slots count from 1 and 0 means no
        // substitute, hence the - 1 when the name is looked up.
        if (game == BankGame::FunctionQuiz || game == BankGame::ClauseQuiz)
            badge = answersOui(d) ? QStringLiteral("oui") : QStringLiteral("non");
        else if (game == BankGame::Lab && d.substituteSlot > 0)
            badge = QStringLiteral("→ ") + substituteNames(bank.kind.number).value(d.substituteSlot - 1);
        // The sentence takes the row but for the badges it has.
        const double badgeWidth = 0.16 * u;
        // right moves left for each badge drawn. With a unit of 1000, a row of 1500 and a gap of
        // 20 it starts at 1480 and reaches 1160 after both badges; the sentence then runs from 90
        // to 1140, one gap short of them.
        double right = rowWidth - g;
        if (!badge.isEmpty()) {
            right -= badgeWidth;
            label(row, QStringLiteral("reponse"), badge, right, textY, size, Palette::green, true, badgeWidth);
        }
        if (faulty.contains(entry)) {
            right -= badgeWidth;
            label(row, QStringLiteral("erreur"), QStringLiteral("À corriger"), right, textY, size, Palette::redText, true,
                  badgeWidth);
        }
        addMarkedSentence(row, d.markup, 0.09 * u, textY, right - g - 0.09 * u, size, accent);
        armButton(row, [this, entry] { selectRow(entry); });
        return row;
    });
    // The flag is read and cleared in one go, so a rebuild for another reason leaves the list
    // where the teacher scrolled it. indexOf turns the document index into a place among the shown
    // rows.
    if (std::exchange(revealSelected_, false))
        listScroll_->reveal(int(rows.indexOf(selected_)));
    if (rows.isEmpty())
        label(list, QStringLiteral("vide"),
              entries.isEmpty() ? QStringLiteral("Cette banque ne contient encore aucune phrase : touchez « Ajouter ».")
                                : QStringLiteral("Aucune phrase ne contient « %1 ».").arg(search_->text()),
              2 * g, 1.5 * g, EditorLook::bodyText * u, Palette::paleLilac);

    // The foot: back, the history, the pages (answering as the list's place says) and saving.
    buttonRow(view,
              {{QStringLiteral("btRetour"), QStringLiteral("Banques"), [this] { back(); }},
               {QStringLiteral("btAnnulerModif"), QStringLiteral("Annuler"), [this] { undo(); }, history_->canUndo()},
               {QStringLiteral("btRetablir"), QStringLiteral("Rétablir"), [this] { redo(); }, history_->canRedo()},
               {QStringLiteral("btPagePrecedente"), QStringLiteral("Précédentes"), {}, false},
               {QStringLiteral("btPageSuivante"), QStringLiteral("Suivantes"), {}, false},
               {QStringLiteral("btEnregistrer"), QStringLiteral("Enregistrer"), [this] { save(); }, true, true}},
              QRectF(m, footTop, W - 2 * m, bh));
    // The page buttons are built with no action and disabled; this call arms them. It must follow
    // both the list, whose place decides which one answers, and the row of buttons it looks up by
    // name.
    answerPageButtons();
    if (!status_.isEmpty())
        label(view, QStringLiteral("statut"), status_, m, listBottom + 0.005 * u, EditorLook::smallText * u,
              statusIsError_ ? Palette::redText : Palette::green, true, W - 2 * m);
}
