// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The working sentence, the tool bar's switches, the delete preview, undo and the frame tool.
#include "games/lab/LabWorkbench.h"

#include "kit/GameHost.h"
#include "platform/KeyboardFocus.h"
#include "kit/Parts.h"
#include "kit/QuestionHelp.h"
#include "games/lab/LabDropdown.h"
#include "games/lab/FrenchLexicon.h"
#include "games/lab/LabLook.h"
#include "sentence/Sentence.h"

// Turns taps on the tool bar and on the sentence's blocks into changes of the working sentence,
// then draws the result. The current tool is kept in the solo player's view, and the tool buttons
// switch the old tool off before a new one goes on. Handlers and frames sit on block objects that
// a redraw replaces, so reafficherPhrase arms the current tool again after each new layout. start
// has to run before the first layout, because it fills the sentence that affichePhrase3 reads.
LabWorkbench::LabWorkbench(GameHost& app) : app_(app)
{
    // Set once here; start does not set it again.
    sentence.lexicon = frenchLexicon();
}

SentenceView& LabWorkbench::view()
{
    return app_.solo().view;
}

int LabWorkbench::idManip() const
{
    // The view's field is a Gesture and can hold values outside this tool set: 1 to 4 are returned
    // as they are, and anything else reads as OutilAucun.
    const int tool = int(app_.solo().view.id_manip);
    return tool >= OutilEncadrement && tool <= OutilSuppression ? tool : OutilAucun;
}

void LabWorkbench::setIdManip(int tool)
{
    view().id_manip = Gesture(tool);
}

// Resets the state without drawing: the caller lays the sentence out afterwards. An index of -1
// means that no block is concerned.
void LabWorkbench::start(const QStringList& tokens, const QList<int>& indices, const QString& firstGroup)
{
    sentence.start(tokens, indices);
    memory = ReplaceMemory{false, firstGroup.toLower()};
    indexMotCible = indexMotCibleEnc = indexDragSource = -1;
    clipDragged = nullptr;
    setIdManip(OutilAucun);
}

// ---- the working sentence ------------------------------------------------------------------

// Its lower edge at mid-height (the tool bar and the lists have the lower half), never over the
// information bar: a taller sentence is shrunk.
void LabWorkbench::affichePhrase3()
{
    LayoutBox box = LayoutBox::fullScreen(app_.W(), app_.H());
    const double barBottom = app_.bandHeight() + (app_.chrome().infos ? app_.chrome().infos->height() : 0.0);
    // With H at 800, a band of 80 and an information bar of 40, minTop is 120 + 12 = 132 and
    // maxBottom is 400. Without the bar, its height counts as 0.
    box.minTop = barBottom + 0.015 * app_.H();
    box.maxBottom = app_.H() / 2;
    box.centreY = box.maxBottom;
    layOutSentence(app_, view(), sentence.shownTokens(), box);
    // Colours the text fields held in the view, so it comes after the layout.
    colorerMotsRemplacables();
    // The speaker reads the sentence as the gestures have left it.
    app_.help(0).showSpeaker(view(), sentence.shownTokens().join(QLatin1Char(' ')));
}

void LabWorkbench::colorerMotsRemplacables()
{
    for (int position : sentence.indicesRemplacables)
        if (position >= 0 && position < view().arrayTextes.size() && view().arrayTextes[position])
            view().arrayTextes[position]->setTextColour(Palette::blue);
}

void LabWorkbench::reafficherPhrase()
{
    // affichePhrase3 does not take the old sentence away, so it is removed first. The switch then
    // arms the tool that is still on; the deletion preview puts no handlers on the blocks and
    // falls to the default.
    removeSentence(app_, view());
    affichePhrase3();
    switch (idManip()) {
    case OutilEncadrement: activerEncadrement(); break;
    case OutilRemplacement: activerRemplacement(); break;
    case OutilDeplacement: activerDeplacement(); break;
    default: break;
    }
}

QList<DisplayObject*> LabWorkbench::groupBlocks()
{
    QList<DisplayObject*> blocks;
    // Positions out of range or without a block are passed over, so the result can be shorter than
    // indicesRemplacables.
    for (int position : sentence.indicesRemplacables)
        if (position >= 0 && position < view().arrayBlocs.size() && view().arrayBlocs[position])
            blocks.append(view().arrayBlocs[position]);
    return blocks;
}

// The handle: a light rounded frame around the block's text, in the block's own graphics.
void LabWorkbench::surligner(DisplayObject* bloc, bool on)
{
    Graphics& g = bloc->graphics();
    // Clearing first keeps a repeated call from drawing one frame over another, and it is all that
    // switching off needs.
    g.clear();
    if (on) {
        const int num = bloc->property("num").toInt();
        const TextField* text = num < view().arrayTextes.size() ? view().arrayTextes[num].data() : nullptr;
        const double w = text ? text->width() : bloc->contentBounds().width();
        const double h = text ? text->height() : bloc->contentBounds().height();
        g.lineStyle(2, LabPalette::handle, 1.0);
        g.beginFill(LabPalette::handle, LabLook::handleAlpha);
        // The frame stands 3 outside the text at the sides and 2 above and below: a text of 40 by
        // 20 gets a frame of 46 by 24.
        g.drawRoundRect(-3, -2, w + 6, h + 4, LabLook::handleCorner, LabLook::handleCorner);
        g.endFill();
    }
    bloc->graphicsChanged();
}

// ---- the tool bar ----------------------------------------------------------------------------

void LabWorkbench::showToolFrame(const char* button, int frame)
{
    if (DisplayObject* bt = part(menu, QString::fromLatin1(button)))
        bt->gotoFrame(frame);
}

void LabWorkbench::refreshFrameButton()
{
    DisplayObject* bt = part(menu, QStringLiteral("btnEncadre"));
    if (!bt)
        return;
    // Framed already: the greyed picture; otherwise the tool's own state, on or off.
    bt->gotoFrame(sentence.dejaEncadre ? 3 : idManip() == OutilEncadrement ? 2 : 1);
    bt->setButtonMode(!sentence.dejaEncadre);
}

void LabWorkbench::initBoutonsE3()
{
    // Undo shares the table with the four tools, but its handler acts at once and has no on or off
    // state.
    const struct { const char* name; void (LabWorkbench::*handler)(); } tools[] = {
        {"btnSupprime", &LabWorkbench::onBtnSupprimeClick},
        {"btnEncadre", &LabWorkbench::onBtnEncadreClick},
        {"btnDeplace", &LabWorkbench::onBtnDeplaceClick},
        {"btnRemplace", &LabWorkbench::onBtnRemplaceClick},
        {"btnAnnule", &LabWorkbench::annulerDerniereManip},
    };
    for (const auto& tool : tools) {
        DisplayObject* bt = part(menu, QString::fromLatin1(tool.name));
        if (!bt)
            continue;
        bt->setMouseChildren(false);
        bt->gotoFrame(1);
        // The handler is copied into the closure because the tools array is gone once this method
        // returns.
        app_.arm(bt, PointerEventType::Tap, [this, handler = tool.handler](DisplayObject*) { (this->*handler)(); });
    }
}

void LabWorkbench::removeToolHandlers()
{
    // Takes in the undo button as well as the four tools. The buttons keep the picture they were
    // showing.
    for (const char* name : {"btnSupprime", "btnEncadre", "btnDeplace", "btnRemplace", "btnAnnule"})
        if (DisplayObject* bt = part(menu, QString::fromLatin1(name))) {
            app_.disarm(bt);
            bt->setButtonMode(false);
        }
}

void LabWorkbench::desactiverTousModes()
{
    // A deletion is only ever a preview: switching off takes it back without a trace.
    if (idManip() == OutilSuppression && sentence.nbManip > 0) {
        sentence.annulerDerniereManip();
        removeSentence(app_, view());
        affichePhrase3();
        refreshFrameButton();
    }
    // Has to run before the tool is reset below, since idManip tells which tool's handlers are to
    // be taken off.
    switch (idManip()) {
    case OutilEncadrement: desactiverEncadrement(); break;
    case OutilRemplacement: desactiverRemplacement(); break;
    case OutilDeplacement: desactiverDeplacement(); break;
    default: break;
    }
    setIdManip(OutilAucun);
    showToolFrame("btnDeplace", 1);
    showToolFrame("btnSupprime", 1);
    showToolFrame("btnRemplace", 1);
    // Reads idManip, so it follows the reset; earlier it would still show the frame tool as on.
    refreshFrameButton();
}

void LabWorkbench::onBtnEncadreClick()
{
    if (sentence.dejaEncadre)
        return;
    // Read before desactiverTousModes, which resets the tool. A second tap on the button therefore
    // just switches the tool off.
    const bool wasOn = idManip() == OutilEncadrement;
    desactiverTousModes();
    if (wasOn)
        return;
    setIdManip(OutilEncadrement);
    activerEncadrement();
    showToolFrame("btnDeplace", 1);
    showToolFrame("btnSupprime", 1);
    showToolFrame("btnEncadre", 2);
}

void LabWorkbench::onBtnDeplaceClick()
{
    const bool wasOn = idManip() == OutilDeplacement;
    desactiverTousModes();
    if (wasOn)
        return;
    setIdManip(OutilDeplacement);
    activerDeplacement();
    showToolFrame("btnDeplace", 2);
    showToolFrame("btnSupprime", 1);
    // Used in place of a fixed picture because the sentence may be framed already, in which case
    // the button has to stay greyed while another tool is on.
    refreshFrameButton();
}

void LabWorkbench::onBtnRemplaceClick()
{
    const bool wasOn = idManip() == OutilRemplacement;
    desactiverTousModes();
    if (wasOn)
        return;
    setIdManip(OutilRemplacement);
    activerRemplacement();
    showToolFrame("btnDeplace", 1);
    showToolFrame("btnSupprime", 1);
    showToolFrame("btnRemplace", 2);
    refreshFrameButton();
}

void LabWorkbench::onBtnSupprimeClick()
{
    // A second tap takes the preview back through undo, which also clears the tool and its
    // picture.
    if (idManip() == OutilSuppression) {
        annulerDerniereManip();
        refreshFrameButton();
        return;
    }
    desactiverTousModes();
    activerSuppression();
}

void LabWorkbench::activerSuppression()
{
    // When the sentence refuses the deletion, nothing is redrawn and no tool is on, as
    // desactiverTousModes has just left it.
    if (!sentence.activerSuppression())
        return;
    setIdManip(OutilSuppression);
    showToolFrame("btnSupprime", 2);
    removeSentence(app_, view());
    affichePhrase3();
}

void LabWorkbench::annulerDerniereManip()
{
    if (sentence.nbManip <= 0)
        return;
    // Lists and a lifted block belong to the sentence about to be replaced, so they go before the
    // history is touched.
    closeLists();
    // A block still lifted goes with the sentence it was lifted from.
    if (clipDragged) {
        stopDragListeners();
        app_.remove(clipDragged);
        indexDragSource = -1;
    }
    // The handlers come off while indicesRemplacables still matches the blocks on screen.
    // desactiverEncadrement leaves the tool itself set, so reafficherPhrase can arm it again on
    // the new blocks.
    switch (idManip()) {
    case OutilEncadrement: desactiverEncadrement(); break;
    case OutilRemplacement: desactiverRemplacement(); break;
    case OutilDeplacement: desactiverDeplacement(); break;
    default: break;
    }
    sentence.annulerDerniereManip();
    refreshFrameButton();
    // The deletion is the exception: once its preview is undone the tool has nothing left to show,
    // so it is switched off before the redraw.
    if (idManip() == OutilSuppression) {
        setIdManip(OutilAucun);
        showToolFrame("btnSupprime", 1);
    }
    reafficherPhrase();
}

// ---- the lists' shared closing ------------------------------------------------------------------

bool LabWorkbench::closeOpenList()
{
    if (!clipDropdown && !clipDropdownEnc)
        return false;
    // Kept aside because closeLists sets both indexes to -1.
    const int opener = clipDropdown ? indexMotCible : indexMotCibleEnc;
    closeLists();
    // Closed from the keyboard: the ring goes back to the block that opened the list.
    KeyboardFocus* focus = app_.platform().focus.get();
    if (focus && focus->ringShown() && opener >= 0 && opener < view().arrayBlocs.size())
        focus->focusOn(view().arrayBlocs[opener]);
    return true;
}

void LabWorkbench::closeLists()
{
    fermerDropdown();
    fermerDropdownEnc();
    indexMotCible = indexMotCibleEnc = -1;
}

void LabWorkbench::watchOutsideTaps()
{
    // An id of 0 means that no listener is set. The test keeps a second call from adding another
    // one, whose predecessor's id would be lost.
    if (!outsideTapId_)
        outsideTapId_ = app_.platform().stage->onStage(PointerEventType::Tap,
                                                       [this](const PointerEvent& e) { onClickExterieur(e); });
}

void LabWorkbench::stopWatchingOutsideTaps()
{
    if (outsideTapId_)
        app_.platform().stage->offStage(outsideTapId_);
    outsideTapId_ = 0;
}

// onClickExterieurEnc and onClickExterieurDropdown: a tap on the group's blocks is theirs (it
// opens or closes a list), one on a list is the row's; any other closes the open list.
void LabWorkbench::onClickExterieur(const PointerEvent& event)
{
    // Leaving the group's blocks alone lets onMotEncadrableClick see the list still open, which it
    // needs to tell a closing tap from an opening one.
    for (DisplayObject* bloc : groupBlocks())
        if (event.target == bloc)
            return;
    if (clipDropdownEnc && !drawnAt(clipDropdownEnc, event.stagePos)) {
        fermerDropdownEnc();
        indexMotCibleEnc = -1;
    }
    if (clipDropdown && !drawnAt(clipDropdown, event.stagePos)) {
        fermerDropdown();
        indexMotCible = -1;
    }
}

// ---- the frame tool ------------------------------------------------------------------------------

void LabWorkbench::activerEncadrement()
{
    if (sentence.dejaEncadre)
        return;
    for (DisplayObject* bloc : groupBlocks()) {
        // With its children out of the way, the block itself is the tap's target, which
        // onClickExterieur counts on when it compares event.target.
        bloc->setMouseChildren(false);
        surligner(bloc, true);
        app_.arm(bloc, PointerEventType::Tap, [this](DisplayObject* b) { onMotEncadrableClick(b); });
    }
}

void LabWorkbench::clearHandles()
{
    for (DisplayObject* bloc : groupBlocks()) {
        app_.disarm(bloc);
        // The frame tool arms no press, but this cleaning removes one all the same.
        app_.disarm(bloc, PointerEventType::Press);
        bloc->setButtonMode(false);
        surligner(bloc, false);
    }
}

void LabWorkbench::desactiverEncadrement()
{
    fermerDropdownEnc();
    clearHandles();
    indexMotCibleEnc = -1;
}

void LabWorkbench::onMotEncadrableClick(DisplayObject* bloc)
{
    if (idManip() != OutilEncadrement)
        return;
    const int position = bloc->property("num").toInt();
    // A second tap on the block that opened the list closes it and leaves the tool on.
    if (clipDropdownEnc && indexMotCibleEnc == position) {
        fermerDropdownEnc();
        indexMotCibleEnc = -1;
        return;
    }
    closeLists();
    // Set after closeLists, which would wipe it: with a list open on block 3, a tap on block 4
    // takes the index from 3 to -1 and then to 4.
    indexMotCibleEnc = position;
    afficherDropdownEnc(bloc);
}

void LabWorkbench::afficherDropdownEnc(DisplayObject* bloc)
{
    if (idManip() != OutilEncadrement || arrayEncadrement().isEmpty())
        return;
    // Rows keep the order of arrayEncadrement, because effectuerEncadrement uses the row number as
    // an index into it.
    QList<DropdownRow> rows;
    for (const FramePair& pair : arrayEncadrement())
        rows.append({pair.label(), app_.settings().couleur});
    clipDropdownEnc = openDropdown(app_, bloc, rows, [this](int row) { effectuerEncadrement(row); });
    watchOutsideTaps();
}

void LabWorkbench::fermerDropdownEnc()
{
    app_.remove(clipDropdownEnc);
    // One listener serves both lists, so it stays while the replace list is open.
    if (!clipDropdown)
        stopWatchingOutsideTaps();
}

void LabWorkbench::effectuerEncadrement(int row)
{
    if (idManip() != OutilEncadrement)
        return;
    // Closes the list but leaves indexMotCibleEnc as it is, and the next step needs it.
    fermerDropdownEnc();
    // The range is tested before the pair is read. On a bad row or a refusal by the sentence, the
    // list is closed but the tool stays on.
    if (row < 0 || row >= arrayEncadrement().size() || !sentence.effectuerEncadrement(indexMotCibleEnc, arrayEncadrement()[row]))
        return;
    clearHandles();
    // Cleared before the redraw, so that reafficherPhrase does not arm the frame tool again.
    setIdManip(OutilAucun);
    refreshFrameButton();
    indexMotCibleEnc = -1;
    reafficherPhrase();
}
