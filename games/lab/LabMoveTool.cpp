// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The move tool: a blue block is lifted on a press, follows the pointer (or the finger that
// lifted it) over the sentence with the nearest drop place lit, and lands before that word on
// release; a release with no drop place puts it back. From the keyboard, Space or Return lifts
// the block, the arrows choose its drop place, Return drops it there and Escape puts it back.
#include "games/lab/LabWorkbench.h"

#include <algorithm>

#include "kit/GameHost.h"
#include "games/lab/LabLook.h"
#include "games/lab/logic/LabMove.h"
#include "platform/KeyboardFocus.h"
#include "sentence/Sentence.h"

// A press on a group block hands it to onDragStart, which moves it to the stage root and outlines
// the positions dropPlaces allows. From there either the stage listeners or takeMoveKey choose a
// position, and both finish in dropAt, which changes the sentence and shows it again, or in
// annulerDragEnCours, which puts the block back. clipDragged being set means a block is lifted,
// and indexDragSource holds its position for as long as that lasts. The off before the on keeps
// repeated activation from stacking press handlers.
void LabWorkbench::activerDeplacement()
{
    for (DisplayObject* bloc : groupBlocks()) {
        bloc->setMouseChildren(false);
        bloc->setButtonMode(true);
        surligner(bloc, true);
        bloc->off(PointerEventType::Press);
        QPointer<DisplayObject> guard(bloc);
        bloc->on(PointerEventType::Press, [this, guard](const PointerEvent& e) {
            if (guard)
                onDragStart(guard, e);
        });
    }
}

// Cancelling comes first because it highlights the block again, and clearHandles has to follow
// that. The listeners are stopped separately since the cancel returns early when nothing is
// lifted.
void LabWorkbench::desactiverDeplacement()
{
    annulerDragEnCours();
    clearHandles();
    stopDragListeners();
}

// An id of 0 means no listener is held, so calling this twice is harmless.
void LabWorkbench::stopDragListeners()
{
    Stage& stage = *app_.platform().stage;
    if (dragMoveId_)
        stage.offStage(dragMoveId_);
    if (dragReleaseId_)
        stage.offStage(dragReleaseId_);
    dragMoveId_ = dragReleaseId_ = 0;
}

void LabWorkbench::onDragStart(DisplayObject* bloc, const PointerEvent& event)
{
    // One block at a time: a second finger pressing while a block is lifted is ignored.
    if (idManip() != OutilDeplacement || clipDragged)
        return;
    DisplayObject* container = view().clipPhrase;
    if (!container)
        return;
    clipDragged = bloc;
    indexDragSource = bloc->property("num").toInt();
    dragTouchId_ = event.touchId;
    // The grip point is measured before the block changes parent and scale. A press at x 210 on a
    // block whose origin is at 200 gives an offset of 10, so a move to 300 puts the block at 290.
    const QPointF origin = bloc->localToStage(QPointF(0, 0));
    offsetDragX = event.stagePos.x() - origin.x();
    offsetDragY = event.stagePos.y() - origin.y();
    // Kept in the container's coordinates, so it must be read before the reparenting below; the
    // cancel uses it after adding the block back there.
    liftedFrom_ = bloc->pos();

    // On the top layer the block keeps the size the sentence gives it, a little larger.
    const double containerScale = container->scaleX();
    bloc->reparentKeepingStagePosition(app_.platform().stage->root());
    bloc->setScale(containerScale * LabLook::liftedScale);
    bloc->setAlpha(LabLook::liftedOpacity);
    Graphics& g = bloc->graphics();
    g.clear();
    const int num = indexDragSource;
    const TextField* text = num < view().arrayTextes.size() ? view().arrayTextes[num].data() : nullptr;
    const double w = text ? text->width() : 0, h = text ? text->height() : 0;
    g.lineStyle(2, LabPalette::handle, 1.0);
    g.beginFill(LabPalette::handle, LabLook::liftedAlpha);
    g.drawRoundRect(-3, -2, w + 6, h + 4, LabLook::handleCorner, LabLook::handleCorner);
    g.endFill();
    bloc->graphicsChanged();

    // -2 matches no position and differs from -1, so the first move redraws the outlines.
    nearestShown_ = -2;
    surlignerCiblesDepot(true);
    const KeyboardFocus* focus = app_.platform().focus.get();
    if (focus && focus->activating()) {
        // No pointer follows: the first drop place is lit, and the keys move the choice.
        movingByKeys_ = true;
        nearestShown_ = dropPlaces().value(0, -1);
        outlineDropPlaces(nearestShown_);
        return;
    }
    Stage& stage = *app_.platform().stage;
    // Old listeners go before the ids are overwritten, otherwise they could no longer be removed.
    stopDragListeners();
    dragMoveId_ = stage.onStage(PointerEventType::Move, [this](const PointerEvent& e) { onDragMove(e); });
    dragReleaseId_ = stage.onStage(PointerEventType::Release, [this](const PointerEvent& e) { onDragStop(e); });
}

QList<int> LabWorkbench::dropPlaces() const
{
    return dropTargets(sentence.arrayPhrase, sentence.indicesRemplacables, indexDragSource);
}

// Centres are compared in stage coordinates, the same as the pointer's. Positions without a block
// or a text are left out, as they have no measurable centre.
int LabWorkbench::nearestDropPlace(const QPointF& stagePoint) const
{
    const SentenceView& v = app_.solo().view;
    QList<TargetCentre> centres;
    for (int position : dropPlaces()) {
        if (position >= v.arrayBlocs.size() || !v.arrayBlocs[position] || position >= v.arrayTextes.size()
            || !v.arrayTextes[position])
            continue;
        const TextField* text = v.arrayTextes[position];
        centres.append({position, v.arrayBlocs[position]->localToStage(QPointF(text->width() / 2, text->height() / 2))});
    }
    return trouverIndexProche(centres, stagePoint);
}

// surlignerCibleNeutre for every drop place, the strong outline on the nearest.
void LabWorkbench::outlineDropPlaces(int nearest)
{
    // Three cases share this loop: a position lights that place and outlines the others faintly,
    // -1 outlines all of them faintly, and -2 only clears. A text of 80 by 20 gets an 86 by 24
    // frame, 3 beyond each side and 2 above and below.
    for (int position : dropPlaces()) {
        if (position >= view().arrayBlocs.size() || !view().arrayBlocs[position])
            continue;
        DisplayObject* bloc = view().arrayBlocs[position];
        const TextField* text = position < view().arrayTextes.size() ? view().arrayTextes[position].data() : nullptr;
        const double w = text ? text->width() : 0, h = text ? text->height() : 0;
        Graphics& g = bloc->graphics();
        g.clear();
        if (position == nearest) {
            g.lineStyle(2, LabPalette::dropPlace, 1.0);
            g.beginFill(LabPalette::dropPlace, LabLook::dropNearestFill);
            g.drawRoundRect(-3, -2, w + 6, h + 4, LabLook::handleCorner, LabLook::handleCorner);
            g.endFill();
        } else if (nearest != -2) {
            g.lineStyle(1, LabPalette::dropPlace, LabLook::dropNeutralAlpha);
            g.drawRoundRect(-3, -2, w + 6, h + 4, LabLook::handleCorner, LabLook::handleCorner);
        }
        bloc->graphicsChanged();
    }
}

void LabWorkbench::surlignerCiblesDepot(bool on)
{
    // -1 lights no place strongly; -2 clears them all.
    outlineDropPlaces(on ? -1 : -2);
}

void LabWorkbench::onDragMove(const PointerEvent& event)
{
    if (!clipDragged || event.touchId != dragTouchId_)
        return;
    clipDragged->setXY(event.stagePos.x() - offsetDragX, event.stagePos.y() - offsetDragY);
    const int nearest = nearestDropPlace(event.stagePos);
    // Redrawn only when the nearest place changes: a drag frame moves one block.
    if (nearest != nearestShown_) {
        nearestShown_ = nearest;
        outlineDropPlaces(nearest);
    }
}

void LabWorkbench::onDragStop(const PointerEvent& event)
{
    // Another finger's release leaves the drag and its listeners running.
    if (event.touchId != dragTouchId_)
        return;
    stopDragListeners();
    if (!clipDragged)
        return;
    // The target is worked out again from the release point, which may differ from the last move.
    dropAt(nearestDropPlace(event.stagePos));
}

// Returns true when the key was used. Without a block lifted from the keyboard every key is passed
// on, so a pointer drag is not steered from here.
bool LabWorkbench::takeMoveKey(int key)
{
    if (!clipDragged || !movingByKeys_)
        return false;
    const QList<int> places = dropPlaces();
    const int at = int(places.indexOf(nearestShown_));
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: {
        if (places.isEmpty())
            return true;
        const int step = (key == Qt::Key_Left || key == Qt::Key_Up) ? -1 : 1;
        // The choice stops at both ends instead of wrapping. With places 0, 3 and 5 and 3 lit,
        // Right goes to 5 and a second Right stays there. If the lit place is not in the list, at
        // is -1 and the clamp gives the first one.
        nearestShown_ = places[std::clamp(at + step, 0, int(places.size()) - 1)];
        outlineDropPlaces(nearestShown_);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        dropAt(nearestShown_);
        return true;
    case Qt::Key_Escape:
        annulerDragEnCours();
        return true;
    default:
        return false;
    }
}

// Shared end of pointer and keyboard moves. A negative target, or a move the sentence refuses,
// becomes a cancel, so the block is never left lifted.
void LabWorkbench::dropAt(int target)
{
    if (!clipDragged)
        return;
    if (target < 0) {
        annulerDragEnCours();
        return;
    }
    const int from = indexDragSource;
    if (!sentence.deplacer(from, target)) {
        annulerDragEnCours();
        return;
    }
    // The lifted block hangs on the stage root, outside the sentence's container, so it is removed
    // on its own before the sentence is shown again.
    app_.remove(clipDragged);
    indexDragSource = -1;
    movingByKeys_ = false;
    reafficherPhrase();
}

void LabWorkbench::annulerDragEnCours()
{
    if (!clipDragged)
        return;
    DisplayObject* bloc = clipDragged;
    bloc->setAlpha(1);
    // Scale 1 is relative to the container, which applies its own scale again once the block is
    // its child.
    bloc->setScale(1);
    if (DisplayObject* container = view().clipPhrase) {
        container->addChild(bloc);
        bloc->setXY(liftedFrom_.x(), liftedFrom_.y());
    }
    surligner(bloc, true);
    // This must run before indexDragSource is reset, because dropPlaces works out which outlines
    // to clear from that index.
    surlignerCiblesDepot(false);
    clipDragged = nullptr;
    indexDragSource = -1;
    movingByKeys_ = false;
    stopDragListeners();
}
