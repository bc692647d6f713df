// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/lab/LabDropdown.h"

#include <algorithm>

#include "kit/GameHost.h"
#include "games/lab/LabLook.h"
#include "platform/KeyboardFocus.h"

namespace {
// Builds the lab's drop-down lists and tests whether a point falls on something drawn.
// openDropdown() first makes the texts with creationMotDP() to measure them, then fixes the row
// size, draws the body and has makeRow() fit each text into its row. The finished list is moved
// back inside the screen before it joins the stage. Each row redraws its own background on hover,
// while its tap passes the row's index to the caller's function.
void drawRowBackground(DisplayObject* row, double width, double height, bool hovered)
{
    Graphics& g = row->graphics();
    g.clear();
    if (hovered)
        g.beginFill(LabPalette::rowHover, 1.0);
    else
        g.beginFill(Palette::white, 0.01);   // invisible, yet it takes the pointer
    g.drawRoundRect(0, 0, width, height, LabLook::listCorner, LabLook::listCorner);
    g.endFill();
    row->graphicsChanged();
}

DisplayObject* makeRow(TextField* text, int index, double width, double height)
{
    auto* row = new DisplayObject(QStringLiteral("item%1").arg(index));
    row->setMouseChildren(false);
    row->setButtonMode(true);
    drawRowBackground(row, width, height, false);
    if (index > 0) {
        auto* separator = new DisplayObject();
        separator->setMouseEnabled(false);
        separator->graphics().lineStyle(1, Palette::lilac);
        separator->graphics().moveTo(10, 0);
        separator->graphics().lineTo(width - 10, 0);
        separator->graphicsChanged();
        row->addChild(separator);
    }
    // The text shrinks to its row: never taller, never wider than the list.
    const double room = width - 2 * LabLook::listTextInset;
    // The smallest factor wins, and 1.0 stops short texts from being enlarged. A text 40 high in a
    // row of 36 gets 32 / 40 = 0.8, unless its width asks for less. The inner max() calls avoid
    // dividing by zero for an empty text.
    const double scale = std::min({1.0, (height - 4) / std::max(1.0, text->height()), room / std::max(1.0, text->width())});
    text->setScale(scale);
    text->setXY(LabLook::listTextInset, (height - scale * text->height()) / 2 + 1);
    row->addChild(text);
    // The guard becomes null when the row is deleted, so a late pointer event draws nothing.
    QPointer<DisplayObject> guard(row);
    row->on(PointerEventType::Over, [guard, width, height](const PointerEvent&) {
        if (guard)
            drawRowBackground(guard, width, height, true);
    });
    row->on(PointerEventType::Out, [guard, width, height](const PointerEvent&) {
        if (guard)
            drawRowBackground(guard, width, height, false);
    });
    return row;
}
}

TextField* creationMotDP(GameHost& app, const QString& text)
{
    auto* field = new TextField();
    field->setMouseEnabled(false);
    TextFormat format = app.settings().formatTexteDP;
    // The default colour; openDropdown() replaces it with the row's own.
    format.colour = app.settings().couleur;
    field->setFormat(format);
    field->setAutoSize();
    field->setText(text);
    return field;
}

DisplayObject* openDropdown(GameHost& app, DisplayObject* bloc, const QList<DropdownRow>& rows,
                            std::function<void(int)> choose)
{
    const double W = app.W(), H = app.H();
    const bool wide = app.settings().ecranLarge;
    const int n = int(rows.size());
    const QRectF blockBounds = bloc->contentBounds();
    // The anchor is converted to stage coordinates because the list is added to the stage root,
    // not to the block.
    const QPointF anchor = bloc->localToStage(QPointF(0, blockBounds.bottom() + 6));

    double rowHeight = std::max(36.0, (wide ? 1.4 : 1.7) * app.settings().formatTexte.size);
    const double room = H - anchor.y() - 10;
    // Rows are squeezed to fit below the block: ten rows of 36 in a room of 300 become 30 high.
    if (n * rowHeight > room)
        rowHeight = room / n;
    // The floor comes after the squeeze, to keep rows legible. Thirty rows in a room of 300 would
    // be 10 high but stay at 18, making 540 in all; the list is then moved up over the block.
    rowHeight = std::max(18.0, rowHeight);
    // As wide as its longest row (a group's original wording can be long), within the screen.
    QList<TextField*> texts;
    // All the texts are measured before any row is built, since each row needs the final common
    // width.
    double widest = 0;
    for (const DropdownRow& content : rows) {
        TextField* text = creationMotDP(app, content.text);
        text->setTextColour(content.colour);
        widest = std::max(widest, text->width());
        texts.append(text);
    }
    const double margin = LabLook::listScreenMargin;
    const double width = std::min(std::max(wide ? W / 6 : W / 5, widest + 2 * LabLook::listTextInset), W - 2 * margin);
    const double height = n * rowHeight;

    auto* list = new DisplayObject(QStringLiteral("dropdown"));
    Graphics& g = list->graphics();
    // The shadow is drawn first, offset by 4, so the body covers all but its right and bottom
    // edges.
    g.beginFill(LabPalette::listShadow, LabLook::listShadowAlpha);
    g.drawRoundRect(4, 4, width, height, LabLook::listCorner, LabLook::listCorner);
    g.endFill();
    g.lineStyle(1, Palette::lilac);
    g.beginFill(Palette::deepPurple, 1.0);
    g.drawRoundRect(0, 0, width, height, LabLook::listCorner, LabLook::listCorner);
    g.endFill();
    list->graphicsChanged();

    for (int i = 0; i < n; ++i) {
        DisplayObject* row = makeRow(texts[i], i, width, rowHeight);
        row->setXY(0, i * rowHeight);
        // The function and the index are captured by value, as the tap comes after this call has
        // returned.
        app.arm(row, PointerEventType::Tap, [choose, i](DisplayObject*) { choose(i); });
        list->addChild(row);
    }

    double x = anchor.x(), y = anchor.y();
    if (x + width > W - margin)
        x = W - width - margin;
    if (x < margin)
        x = margin;
    // A list that would pass the bottom slides up just enough to end 5 above it.
    if (y + height > H - 5)
        y = H - height - 5;
    list->setXY(x, y);
    app.platform().stage->root()->addChild(list);
    // Its rows are read one after the other, whatever stands beside them; opened from the
    // keyboard, the ring goes onto the first.
    KeyboardFocus::readInColumns(list);
    if (KeyboardFocus* focus = app.platform().focus.get(); focus && focus->activating() && n > 0)
        focus->focusOn(list->children().value(0));
    return list;
}

bool drawnAt(const DisplayObject* object, const QPointF& stagePoint)
{
    if (!object || !object->isVisible())
        return false;
    // An invisible object has already ended the search for its whole subtree; a visible one is
    // tested by its own drawing, then by its children, down to the first hit.
    if (object->hitsOwnContent(stagePoint))
        return true;
    const QList<DisplayObject*> children = object->children();
    return std::any_of(children.begin(), children.end(),
                       [&stagePoint](const DisplayObject* child) { return drawnAt(child, stagePoint); });
}
