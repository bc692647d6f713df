// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and leaving the editor, its keys, saving with the question before leaving, and what
// the automation mode sees of it.
#include "editor/SentenceEditor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "editor/EditorLook.h"
#include "editor/EditorParts.h"
#include "editor/TextInput.h"
#include "editor/logic/AtomicSave.h"
#include "kit/DragScroll.h"
#include "kit/GameHost.h"
#include "platform/KeyboardFocus.h"
#include "platform/Stage.h"
#include "platform/Tweens.h"

// Builds no display objects: those come with open. The scroll helper exists from the start, and
// the page buttons are brought up to date when the list comes to rest.
SentenceEditor::SentenceEditor(GameHost& host, QString userFolder, QString shippedFolder)
    : host_(host), userFolder_(std::move(userFolder)), shippedFolder_(std::move(shippedFolder)),
      listScroll_(std::make_unique<DragScroll>(host.platform()))
{
    listScroll_->onSettled = [this] { answerPageButtons(); };
}

// Defined here, where DragScroll is a complete type, because listScroll_ deletes one through a
// unique_ptr.
SentenceEditor::~SentenceEditor() = default;

// The shorter side of the scene, which the editor's sizes are multiplied by. On 1920 by 1080 it is
// 1080, and turning the scene upright leaves it unchanged.
double SentenceEditor::unit() const
{
    return std::min(host_.W(), host_.H());
}

// The values must stay in the order of the Metrics fields: unit, margin, gap, button height.
SentenceEditor::Metrics SentenceEditor::metrics() const
{
    const double u = unit();
    return {u, EditorLook::margin * u, EditorLook::gap * u, EditorLook::buttonHeight * u};
}

// Builds what lasts for the whole visit: backdrop, three text inputs and stage listeners. The
// views themselves come and go above the backdrop through refresh. A non-null screen_ means the
// editor is open, and a second call then changes nothing, not even the onLeave already stored.
void SentenceEditor::open(std::function<void()> onLeave)
{
    if (screen_)
        return;
    onLeave_ = std::move(onLeave);
    auto* screen = new DisplayObject(QStringLiteral("editeur"));
    DisplayObject* backdrop = EditorParts::box(screen, QStringLiteral("fond"), QRectF(0, 0, host_.W(), host_.H()),
                                               Palette::deepPurple, false);
    backdrop->setMouseEnabled(false);
    host_.platform().stage->root()->addChild(screen);
    screen_ = screen;

    const double u = unit();
    TextFormat sentenceFormat;
    sentenceFormat.font = QStringLiteral("Andika");
    sentenceFormat.size = EditorLook::sentenceText * u;
    sentenceFormat.bold = true;
    TextFormat smallFormat;
    smallFormat.font = QStringLiteral("Dosis");
    smallFormat.size = EditorLook::bodyText * u;
    const double width = host_.W() - 2 * EditorLook::margin * u;
    // The inputs are children of the screen and not of a view, so they survive each rebuild and
    // typing can trigger refresh without destroying the field being typed in.
    search_ = new TextInput(QStringLiteral("recherche"), width, EditorLook::buttonHeight * u, smallFormat);
    search_->setPlaceholder(QStringLiteral("Chercher une phrase…"));
    search_->onEdited = [this](const QString&) {
        // The filtered list may be much shorter, so it is shown from its top again.
        listScroll_->scrollTo(0);
        refresh();
    };
    sentence_ = new TextInput(QStringLiteral("saisie"), width, EditorLook::inputHeight * u, sentenceFormat);
    sentence_->setPlaceholder(QStringLiteral("Tapez ou collez la phrase ici."));
    sentence_->onEdited = [this](const QString& typed) { typedSentence(typed); };
    markup_ = new TextInput(QStringLiteral("balisage"), width, EditorLook::markupHeight * u, smallFormat);
    markup_->onEdited = [this](const QString& written) { typedMarkup(written); };
    for (TextInput* input : {search_, sentence_, markup_}) {
        input->setVisible(false);
        screen->addChild(input);
    }
    // A drag over the words marks them all; it may end anywhere on the scene.
    Stage* stage = host_.platform().stage.get();
    // Both ids are kept because leave must take these listeners off: they capture this editor and
    // would otherwise go on running after it has closed.
    stageListeners_[0] = stage->onStage(PointerEventType::Move, [this](const PointerEvent& e) { showDrag(wordAt(e.stagePos)); });
    stageListeners_[1] = stage->onStage(PointerEventType::Release, [this](const PointerEvent& e) {
        // dragFrom_ is negative when no drag is under way. A release beside the words falls back
        // to dragTo_, the drag's recorded end.
        if (dragFrom_ >= 0)
            wordReleased(wordAt(e.stagePos) >= 0 ? wordAt(e.stagePos) : dragTo_);
    });
    screen->setAlpha(0);
    host_.tween(screen, Motion::panel).alpha(1);
    // Comes last because refresh sets the visibility of the three inputs, which must exist by
    // then.
    showBanks();
}

void SentenceEditor::fadeIn(DisplayObject* view)
{
    view->setAlpha(0);
    host_.tween(view, Motion::panel).alpha(1);
}

// The handler is copied into the listener, so a caller may pass a temporary lambda. The click is
// played before the handler runs, since the handler may well remove the button.
void SentenceEditor::armButton(DisplayObject* button, std::function<void()> handler)
{
    host_.arm(button, PointerEventType::Tap, [this, handler](DisplayObject*) {
        host_.playSound(QStringLiteral("Click"));
        handler();
    });
}

// Shares the width equally after taking out the gaps: three buttons in 320 with a gap of 10 get
// (320 - 20) / 3 = 100 each and start at 0, 110 and 220. A disabled button keeps its place but is
// dimmed and never armed.
void SentenceEditor::buttonRow(DisplayObject* parent, const QList<ToolButton>& buttons, const QRectF& area)
{
    const double g = EditorLook::gap * unit();
    const double width = (area.width() - (buttons.size() - 1) * g) / buttons.size();
    for (int i = 0; i < buttons.size(); ++i) {
        const ToolButton& tool = buttons[i];
        DisplayObject* bt = EditorParts::button(parent, tool.name, tool.text,
                                                QRectF(area.x() + i * (width + g), area.y(), width, area.height()),
                                                tool.primary ? AssetParts::primaryButton : AssetParts::secondaryButton,
                                                EditorLook::buttonText * unit());
        if (tool.enabled)
            armButton(bt, tool.action);
        else
            bt->setAlpha(EditorLook::dimmed);
    }
}

// Throws the current view away and builds the one named by view_ from the editor's state. Code
// that changes that state calls this afterwards instead of altering the objects on screen. Without
// a screen it does nothing.
void SentenceEditor::refresh()
{
    if (!screen_)
        return;
    // The focus ring goes back to the object of the same name in the view built again.
    KeyboardFocus* focus = host_.platform().focus.get();
    QStringList focusedPath;
    // Collects the names from the focused object up to the view, because the object itself is
    // about to be removed. This has to happen before the removal.
    if (focus && focus->ringShown() && content_)
        for (DisplayObject* o = focus->focused(); o && o != content_; o = o->parentObject())
            focusedPath.prepend(o->name());
    if (content_)
        host_.remove(content_);
    // These point at word objects of the view just removed, so they are dropped before a new view
    // fills the list.
    words_.clear();
    auto* content = new DisplayObject(QStringLiteral("vue"));
    // Index 1 lies just above the backdrop, at 0, and below the text inputs and the save dialog,
    // which must stay in front.
    screen_->addChildAt(content, 1);
    content_ = content;
    search_->setVisible(view_ == View::Sentences);
    sentence_->setVisible(view_ == View::Entry);
    markup_->setVisible(view_ == View::Entry);
    switch (view_) {
    case View::Banks: buildBanks(); break;
    case View::Sentences: buildSentences(); break;
    case View::Entry: buildEntry(); break;
    }
    // An object without a name makes the path useless for finding it again, so in that case the
    // focus is left alone.
    if (focus && !focusedPath.isEmpty() && !focusedPath.contains(QString()))
        if (DisplayObject* again = content_->find(focusedPath.join(QLatin1Char('.'))))
            focus->focus(again);
}

// Only records the message. The caller refreshes afterwards to have it shown, as save and
// changeDocument do.
void SentenceEditor::say(const QString& status, bool error)
{
    status_ = status;
    statusIsError_ = error;
}

// ---- the bank's history ---------------------------------------------------------------------------

void SentenceEditor::changeDocument(const BankDocument& document)
{
    if (!history_)
        return;
    history_->change(document);
    say(QString());
    revealSelected_ = true;
    refresh();
}

// Steps back in the bank's history and repairs the selection, which may now point past the end.
void SentenceEditor::undo()
{
    if (!history_ || !history_->canUndo())
        return;
    history_->undo();
    // With six entries and the last selected, undoing an addition leaves five, and min(5, 4)
    // selects index 4. An empty bank gives -1.
    selected_ = std::min(selected_, history_->current().size() - 1);
    // No entry is left to show, so the list takes over. This is settled before the choice below,
    // which depends on view_.
    if (view_ == View::Entry && selected_ < 0)
        view_ = View::Sentences;
    revealSelected_ = true;
    if (view_ == View::Entry)
        showEntry();
    else
        refresh();
}

void SentenceEditor::redo()
{
    if (!history_ || !history_->canRedo())
        return;
    history_->redo();
    revealSelected_ = true;
    if (view_ == View::Entry)
        showEntry();
    else
        refresh();
}

// Writes to the teacher's folder and never to the shipped one. When writing fails, the history
// stays unsaved, and the save dialog relies on that to know that it must not go on.
void SentenceEditor::save()
{
    if (!history_)
        return;
    const BankRef& bank = banks_[bankIndex_];
    const QString target = writePathOf(bank, userFolder_);
    // A shipped bank is first copied into the teacher's folder: its backup is then the original.
    if (!QFileInfo::exists(target)) {
        const QString shipped = shippedFolder_ + QLatin1Char('/') + bank.relativePath;
        // The bank's relative path may contain folders that the teacher's folder does not have
        // yet.
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (QFileInfo::exists(shipped))
            QFile::copy(shipped, target);
        // QFile::copy carries the permissions over, so a bank shipped read-only would give a copy
        // that could not be written.
        QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                     | QFileDevice::ReadOther);
    }
    const SaveResult result = saveAtomically(target, history_->current().serialised());
    if (!result.ok) {
        say(result.error, true);
    } else {
        // Reached only after a successful write, so unsaved() never turns false on account of a
        // failed one.
        history_->markSaved();
        banks_[bankIndex_].teachersOwn = true;
        say(QStringLiteral("Enregistré dans votre dossier : %1").arg(QDir::toNativeSeparators(target)));
        host_.playSound(QStringLiteral("Click"));
    }
    refresh();
}

// ---- leaving ----------------------------------------------------------------------------------------

void SentenceEditor::askToSave(std::function<void()> then)
{
    // With nothing to lose, the next step runs at once, before this function returns.
    if (!history_ || !history_->unsaved()) {
        then();
        return;
    }
    // One question at a time: the dialog already open keeps its own next step, and the new one is
    // dropped.
    if (dialog_)
        return;
    const double u = unit();
    const double w = std::min(host_.W() * 0.9, 0.95 * u);
    const double h = 0.42 * u;
    dialog_ = EditorParts::box(screen_, QStringLiteral("voile"), QRectF(0, 0, host_.W(), host_.H()), Palette::night, false);
    dialog_->setAlpha(0.7);
    // The panel is drawn around its centre, as the program's panels rise into place.
    DisplayObject* panel = AssetParts::panel(QRectF(-w / 2, -h / 2, w, h));
    panel->setName(QStringLiteral("panneau"));
    const double left = -w / 2 + 0.04 * u;
    TextField* question = EditorParts::label(panel, QStringLiteral("question"), QStringLiteral("Enregistrer les modifications ?"),
                                             0, -h / 2 + 0.06 * u, EditorLook::titleText * u, Palette::white, true);
    // Centred afterwards, since the label's width is known only once it exists; x = 0 is the
    // middle of the panel.
    question->setX(-question->width() / 2);
    EditorParts::label(panel, QStringLiteral("detail"),
                       QStringLiteral("Sinon, les changements faits dans cette banque seront perdus."), left,
                       -h / 2 + 0.15 * u, EditorLook::bodyText * u, Palette::paleLilac, false, w - 0.08 * u, true);
    const double gap = 0.03 * u;
    // Three buttons and two gaps fill the panel between its side margins. For w = 0.95 u each is
    // (0.95 - 0.08 - 0.06) / 3 = 0.27 u wide, and the row runs from -0.435 u to 0.435 u.
    const double bw = (w - 0.08 * u - 2 * gap) / 3;
    const double bh = EditorLook::buttonHeight * u;
    const QList<std::tuple<QString, QString, AssetParts::ButtonStyle>> choices{
        {QStringLiteral("btEnregistrer"), QStringLiteral("Enregistrer"), AssetParts::primaryButton},
        {QStringLiteral("btNePasEnregistrer"), QStringLiteral("Ne pas enregistrer"), AssetParts::secondaryButton},
        {QStringLiteral("btAnnuler"), QStringLiteral("Annuler"), AssetParts::secondaryButton}};
    for (int i = 0; i < choices.size(); ++i) {
        const auto& [name, text, style] = choices[i];
        EditorParts::button(panel, name, text, QRectF(left + i * (bw + gap), h / 2 - bh - 0.05 * u, bw, bh), style,
                            EditorLook::buttonText * u);
    }
    dialogPanel_ = panel;
    host_.enterPanel(panel, host_.H() / 2, [] {});
    armButton(panel->child(QStringLiteral("btEnregistrer")), [this, then] {
        closeDialog();
        save();
        // A failed save leaves the history unsaved, so the editor stays where it is with the error
        // in its status.
        if (history_ && !history_->unsaved())
            then();
    });
    armButton(panel->child(QStringLiteral("btNePasEnregistrer")), [this, then] {
        closeDialog();
        // Nothing is written here. Marking the history as saved keeps the question from being
        // asked again about changes the teacher has chosen to drop.
        history_->markSaved();
        then();
    });
    armButton(panel->child(QStringLiteral("btAnnuler")), [this] { closeDialog(); });
}

// The veil goes at once and the panel slides out. dialogPanel_ is emptied first, so the automation
// mode no longer reports a panel that is on its way out, while the local handle serves the
// animation.
void SentenceEditor::closeDialog()
{
    host_.remove(dialog_);
    Obj panel = dialogPanel_;
    dialogPanel_ = nullptr;
    if (panel) {
        // The buttons remain visible during the exit; disarming them prevents a second tap from
        // running a choice twice.
        for (DisplayObject* bt : panel->children())
            host_.disarm(bt);
        host_.exitPanel(panel, [this, panel]() mutable { host_.remove(panel); });
    }
}

// Asks about unsaved changes first; cancelling leaves everything in place. Otherwise the state is
// cleared at once, and onLeave_ runs only after the screen has faded and been removed.
void SentenceEditor::leave()
{
    askToSave([this] {
        history_.reset();
        for (int id : stageListeners_)
            host_.platform().stage->offStage(id);
        Obj screen = screen_;
        // From here on the editor counts as closed: keyPressed returns false and refresh does
        // nothing, although the old screen is still fading through the local handle.
        screen_ = nullptr;
        search_ = sentence_ = markup_ = nullptr;
        words_.clear();
        // The previews refer to objects of the screen that is going away.
        for (SentenceView& view : previews_)
            view = SentenceView{};
        host_.tween(screen, Motion::panel).alpha(0).onComplete([this, screen]() mutable {
            host_.remove(screen);
            if (onLeave_)
                onLeave_();
        });
    });
}

// True lets the program close now. False means that the question has been put, and onQuit is
// called later if the teacher saves successfully or gives the changes up; after a cancel it is not
// called.
bool SentenceEditor::mayClose()
{
    if (!screen_ || !history_ || !history_->unsaved())
        return true;
    askToSave([this] {
        if (onQuit)
            onQuit();
    });
    return false;
}

// Goes one step outward: dialog, entry, list of sentences, banks, then out of the editor. The
// question about saving comes on leaving the bank and not the entry, because the history covers
// the bank as a whole.
void SentenceEditor::back()
{
    if (dialog_) {
        closeDialog();
        return;
    }
    switch (view_) {
    case View::Entry: showSentences(); break;
    case View::Sentences: askToSave([this] { closeBank(); }); break;
    case View::Banks: leave(); break;
    }
}

// Returns true when the key has been used up. The order of the tests matters, as several of them
// overlap.
bool SentenceEditor::keyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    if (!screen_)
        return false;
    const bool control = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    KeyboardFocus* focus = host_.platform().focus.get();
    // Ctrl+Q is used up only when the closing has to wait for an answer; otherwise it falls
    // through to the final false and is left to the caller.
    if (control && key == Qt::Key_Q && !mayClose())
        return true;
    if (control && key == Qt::Key_S) {
        save();
        return true;
    }
    // Tested before undo, because Ctrl+Shift+Z would also satisfy the plain Ctrl+Z test below.
    if (control && (key == Qt::Key_Y || (key == Qt::Key_Z && shift))) {
        redo();
        return true;
    }
    if (control && key == Qt::Key_Z) {
        undo();
        return true;
    }
    if (control && key == Qt::Key_F && view_ == View::Sentences) {
        search_->startEditing();
        return true;
    }
    if (key == Qt::Key_Escape) {
        // Escape leaves the text being typed first, then goes one view back.
        for (TextInput* input : {search_, sentence_, markup_})
            if (input->editing()) {
                input->stopEditing();
                return true;
            }
        back();
        return true;
    }
    // Ends the typing but does not return, so Tab is still reported as unused and can move the
    // focus.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        for (TextInput* input : {search_, sentence_, markup_})
            input->stopEditing();
    // Shift and Return on a word marks every word from the last one tapped.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && shift && focus
        && words_.contains(focus->focused()) && anchorWord_ >= 0) {
        const int word = int(words_.indexOf(focus->focused()));
        EntryDraft changed = draft();
        // Markup that cannot be read as marks is left as it is, though the key still counts as
        // used.
        if (const auto current = marksFromMarkup(changed.markup)) {
            changed.markup = markupFromMarks(markWords(*current, anchorWord_, word, kind().game));
            setDraft(changed);
        }
        return true;
    }
    // Applies only when no object has the focus, so that Return on a focused button is left for
    // that button.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && view_ == View::Sentences && !(focus && focus->focused())
        && selected_ >= 0) {
        showEntry();
        return true;
    }
    // While the search field is being edited, Delete belongs to its text and must not remove a
    // sentence.
    if (key == Qt::Key_Delete && view_ == View::Sentences && !search_->editing()) {
        deleteSentence();
        return true;
    }
    return false;
}

// ---- the automation mode ---------------------------------------------------------------------------

void SentenceEditor::addNamedObjects(QList<QPair<QString, DisplayObject*>>& objects) const
{
    // The names are listed even when their objects are null, as the screen and the inputs are
    // after leave.
    objects.append({QStringLiteral("editeur"), screen_});
    objects.append({QStringLiteral("editeurVue"), content_});
    objects.append({QStringLiteral("editeurDialogue"), dialogPanel_});
    objects.append({QStringLiteral("editeurRecherche"), search_});
    objects.append({QStringLiteral("editeurSaisie"), sentence_});
    objects.append({QStringLiteral("editeurBalisage"), markup_});
}

void SentenceEditor::addNamedLists(QList<QPair<QString, QList<DisplayObject*>>>& lists) const
{
    lists.append({QStringLiteral("editeurMots"), words_});
    // Outside the list of sentences the name is kept with an empty list, so rows from an earlier
    // view are not reported.
    lists.append({QStringLiteral("editeurLignes"), view_ == View::Sentences ? listScroll_->rowsShown() : QList<DisplayObject*>()});
}

void SentenceEditor::addFields(QVariantMap& fields) const
{
    if (!screen_)
        return;
    // Indexed by the numeric value of View, so a view added to that enum needs its name here in
    // the same position.
    static const char* const views[] = {"banques", "phrases", "phrase"};
    fields[QStringLiteral("editeurVue")] = QString::fromLatin1(views[int(view_)]);
    fields[QStringLiteral("editeurJeu")] = game_;
    fields[QStringLiteral("editeurBanque")] = bankIndex_ >= 0 ? banks_[bankIndex_].relativePath : QString();
    fields[QStringLiteral("editeurPhrase")] = selected_;
    fields[QStringLiteral("editeurDefilement")] = qRound(listScroll_->offset());
    fields[QStringLiteral("editeurNonEnregistre")] = history_ && history_->unsaved();
    fields[QStringLiteral("editeurStatut")] = status_;
    // selected_ can be -1 or lie outside the document, so the two entry fields are left out unless
    // it points at a real entry.
    if (history_ && selected_ >= 0 && selected_ < history_->current().size()) {
        const DocumentEntry entry = history_->current().entry(selected_);
        fields[QStringLiteral("editeurEntree")] = entry.text;
        fields[QStringLiteral("editeurElement")] = entry.element;
    }
    fields[QStringLiteral("editeurNombre")] = history_ ? history_->current().size() : 0;
    // messages_ keeps its last contents after the entry view is left, so it is reported only while
    // that view is showing.
    if (view_ == View::Entry)
        fields[QStringLiteral("editeurMessages")] = messages_;
}
