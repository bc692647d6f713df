// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TextInput.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>

#include "editor/EditorLook.h"

namespace {
// A one-line text box drawn in the scene, with its own caret, selection, sideways scrolling and
// input method support. Keys, pastes and composed text change text_ through insert and
// removeSelection, and edited then redraws the box and tells the owner through onEdited. The caret
// and the anchor are positions in text_; the selection lies between them, in either order, and is
// empty when they are equal. caretX turns a position into pixels before scrolling, and taps,
// drawing and the input method all measure with it.
constexpr double padding = 12;
}

TextInput::TextInput(const QString& name, double width, double height, const TextFormat& format)
    : DisplayObject(name), width_(width), height_(height), format_(format)
{
    // Without the first flag the item could not take the keyboard focus, and without the second it
    // would get no composed text. The clipping hides the part of a long text that is scrolled out
    // of the box.
    setFlag(QGraphicsItem::ItemIsFocusable);
    setFlag(QGraphicsItem::ItemAcceptsInputMethod);
    setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    setButtonMode(true);
    // The order of the children is the order of drawing: the selection lies under the text and the
    // caret over it. None of them takes the mouse, so a tap reaches the box itself.
    selection_ = new DisplayObject(QStringLiteral("selection"));
    selection_->setMouseEnabled(false);
    addChild(selection_);
    shown_ = new TextField(QStringLiteral("texte"));
    shown_->setMouseEnabled(false);
    shown_->setFormat(format_);
    addChild(shown_);
    caretBar_ = new DisplayObject(QStringLiteral("curseur"));
    caretBar_->setMouseEnabled(false);
    addChild(caretBar_);
    on(PointerEventType::Tap, [this](const PointerEvent& e) {
        startEditing();
        // The caret goes to the nearest place between two characters.
        const double x = stageToLocal(e.stagePos).x() + scroll_;
        // Tries each place from before the first character to after the last. With places at 12
        // and 22, a tap at 18 is 6 from the first and 4 from the second, so the caret goes to the
        // second; on a tie the left one stays.
        int best = 0;
        for (int i = 0; i <= text_.size(); ++i)
            if (std::abs(caretX(i) - x) < std::abs(caretX(best) - x))
                best = i;
        moveCaret(best, false);
    });
    drawBox(false);
    redraw();
}

void TextInput::drawBox(bool focused)
{
    graphics().clear();
    graphics().lineStyle(focused ? 3 : 2, focused ? Palette::cyan : Palette::lilac);
    graphics().beginFill(Palette::night);
    graphics().drawRoundRect(0, 0, width_, height_, EditorLook::corner, EditorLook::corner);
    graphics().endFill();
    graphicsChanged();
}

// For the owner's own changes: onEdited is not called, so an owner may set the text from inside
// that callback without a loop. The same text returns early, which keeps the caret and the
// selection in place.
void TextInput::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    caret_ = anchor_ = int(text_.size());
    redraw();
}

// The box keeps its focused look, and the text is drawn again because the scrolling depends on the
// width.
void TextInput::setBoxWidth(double width)
{
    if (width == width_)
        return;
    width_ = width;
    drawBox(editing());
    redraw();
}

void TextInput::setPlaceholder(const QString& placeholder)
{
    placeholder_ = placeholder;
    redraw();
}

// The scene's focus item, whether or not a window shows the scene (the automation mode has none).
bool TextInput::editing() const
{
    return scene() && scene()->focusItem() == this;
}

void TextInput::startEditing()
{
    // A scene no window shows (the automation mode, the tests) is made active as a window would
    // make it, or its focus could be given but never taken back.
    if (scene() && !scene()->isActive() && scene()->views().isEmpty()) {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(scene(), &activate);
    }
    // This must follow the activation above, as a scene gives real focus to its items only while
    // it is active.
    setFocus(Qt::OtherFocusReason);
    // The view takes the keyboard's focus so that the input method sends its text here.
    if (scene())
        for (QGraphicsView* view : scene()->views()) {
            view->setAttribute(Qt::WA_InputMethodEnabled);
            view->setFocus(Qt::OtherFocusReason);
        }
    if (QGuiApplication::inputMethod())
        QGuiApplication::inputMethod()->show();
    drawBox(true);
    redraw();
}

// The box is cleaned and redrawn even when it had no focus, so the call is harmless on a field
// that is not being edited.
void TextInput::stopEditing()
{
    if (editing())
        clearFocus();
    preedit_.clear();
    drawBox(false);
    redraw();
}

void TextInput::focusInEvent(QFocusEvent* event)
{
    DisplayObject::focusInEvent(event);
    drawBox(true);
    redraw();
}

void TextInput::focusOutEvent(QFocusEvent* event)
{
    DisplayObject::focusOutEvent(event);
    // Text still being composed was never part of text_, so it is dropped here and the owner never
    // hears of it.
    preedit_.clear();
    drawBox(false);
    redraw();
    if (QGuiApplication::inputMethod())
        QGuiApplication::inputMethod()->hide();
}

// Tells whether there was a selection, so Backspace and Delete know if they must still remove a
// character. With the caret at 2 and the anchor at 5, three characters go and both end at 2.
// Redrawing is left to the caller.
bool TextInput::removeSelection()
{
    if (caret_ == anchor_)
        return false;
    const int from = std::min(caret_, anchor_);
    text_.remove(from, std::abs(caret_ - anchor_));
    caret_ = anchor_ = from;
    return true;
}

void TextInput::insert(const QString& typed)
{
    // The selection goes first so that its characters no longer count against the longest text
    // allowed.
    removeSelection();
    // One line: line breaks of a pasted text become spaces.
    QString clean = typed;
    for (QChar& c : clean)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    // Only the start of a text too long to fit is kept. The max matters because setText applies no
    // limit: a longer text already there would otherwise give a negative count.
    clean.truncate(std::max(0, longestText - int(text_.size())));
    text_.insert(caret_, clean);
    caret_ = anchor_ = caret_ + int(clean.size());
}

// The clamp lets the arrow keys ask for one step beyond either end. When selecting, the anchor
// stays: from 3, two steps left with Shift put the caret at 1 and select from 1 to 3.
void TextInput::moveCaret(int to, bool selecting)
{
    caret_ = std::clamp(to, 0, int(text_.size()));
    if (!selecting)
        anchor_ = caret_;
    redraw();
}

// The box is drawn before the owner is told, so whatever the owner does in the callback starts
// from an up-to-date field.
void TextInput::edited()
{
    redraw();
    if (onEdited)
        onEdited(text_);
}

void TextInput::keyPressEvent(QKeyEvent* event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const int from = std::min(caret_, anchor_);
    const QString selected = text_.mid(from, std::abs(caret_ - anchor_));
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The event is taken from the start and given back only in the last branch, so keys the field
    // has no use for, such as Return or an unmatched Ctrl shortcut, can still be handled
    // elsewhere.
    event->accept();
    if (event->matches(QKeySequence::Paste)) {
        if (clipboard)
            insert(clipboard->text());
        edited();
    } else if (event->matches(QKeySequence::Copy)) {
        if (clipboard && !selected.isEmpty())
            clipboard->setText(selected);
    } else if (event->matches(QKeySequence::Cut)) {
        if (clipboard && !selected.isEmpty())
            clipboard->setText(selected);
        if (removeSelection())
            edited();
    } else if (event->matches(QKeySequence::SelectAll)) {
        // The anchor is set by hand and moveCaret told to keep it; otherwise it would follow the
        // caret to the end and select nothing.
        anchor_ = 0;
        moveCaret(int(text_.size()), true);
    } else if (event->key() == Qt::Key_Backspace) {
        // With a selection, only the selection is removed: removeSelection returns true and the
        // test stops there.
        if (!removeSelection() && caret_ > 0) {
            text_.remove(caret_ - 1, 1);
            caret_ = anchor_ = caret_ - 1;
        }
        edited();
    } else if (event->key() == Qt::Key_Delete) {
        if (!removeSelection() && caret_ < text_.size())
            text_.remove(caret_, 1);
        edited();
    } else if (event->key() == Qt::Key_Left) {
        moveCaret(caret_ - 1, shift);
    } else if (event->key() == Qt::Key_Right) {
        moveCaret(caret_ + 1, shift);
    } else if (event->key() == Qt::Key_Home) {
        moveCaret(0, shift);
    } else if (event->key() == Qt::Key_End) {
        moveCaret(int(text_.size()), shift);
    } else if (!event->text().isEmpty() && event->text().front().isPrint()
               && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        insert(event->text());
        edited();
    } else {
        event->ignore();
    }
}

void TextInput::inputMethodEvent(QInputMethodEvent* event)
{
    if (event->replacementLength() > 0) {
        // The start is counted from the caret. With the caret at 5, a start of -3 and a length of
        // 3, the characters from 2 to 4 go and the caret lands on 2, where the committed text is
        // then inserted.
        const int start = std::clamp(caret_ + event->replacementStart(), 0, int(text_.size()));
        text_.remove(start, event->replacementLength());
        caret_ = anchor_ = start;
    }
    // The composed text is kept apart from text_ and only drawn at the caret; it enters the text,
    // and reaches onEdited, once it is committed.
    preedit_ = event->preeditString();
    if (!event->commitString().isEmpty()) {
        insert(event->commitString());
        edited();
    } else {
        redraw();
    }
    event->accept();
}

QVariant TextInput::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled: return true;
    case Qt::ImSurroundingText: return text_;
    case Qt::ImCursorPosition: return caret_;
    case Qt::ImAnchorPosition: return anchor_;
    case Qt::ImCurrentSelection: return text_.mid(std::min(caret_, anchor_), std::abs(caret_ - anchor_));
    // Tells the input method where the caret is drawn, so the scrolling is taken off as it is in
    // redraw.
    case Qt::ImCursorRectangle: return QRectF(caretX(caret_) - scroll_, padding / 2, 2, height_ - padding);
    case Qt::ImHints: return int(Qt::ImhNoPredictiveText);
    default: return DisplayObject::inputMethodQuery(query);
    }
}

// The result includes the left padding but not the scrolling, so callers subtract scroll_ to get a
// place in the box. The font must be set up as the text field's is, or the caret would drift from
// the letters; the size is at least 1 because Qt refuses a pixel size of 0.
double TextInput::caretX(int position) const
{
    // Measured as the text field draws it.
    QFont font = Fonts::font(format_.font);
    font.setPixelSize(std::max(1, qRound(format_.size)));
    font.setBold(format_.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return padding + QFontMetricsF(font).horizontalAdvance(text_.left(position));
}

void TextInput::redraw()
{
    const bool empty = text_.isEmpty() && preedit_.isEmpty();
    TextFormat format = format_;
    if (empty)
        format.colour = Palette::paleLilac;
    shown_->setFormat(format);
    shown_->setText(empty ? placeholder_ : text_.left(caret_) + preedit_ + text_.mid(caret_));
    // The caret stays inside the box: the text moves left when it would leave it.
    const double inside = width_ - 2 * padding;
    // Scrolls just enough to keep the caret in view. In a box 300 wide, inside is 276; a caret at
    // 400 sets scroll_ to 124 and is drawn at 288, the right padding's edge. Going back to 100
    // sets scroll_ to 100 and draws it at 12.
    const double at = caretX(caret_) - padding;
    if (at - scroll_ > inside)
        scroll_ = at - inside;
    else if (at < scroll_)
        scroll_ = at;
    // The text field keeps a gutter of its own before the first letter; taking it off makes the
    // letters start at the padding, where caretX expects them.
    shown_->setXY(padding - TextField::gutter - scroll_, (height_ - shown_->height()) / 2);
    // Both are cleared even without focus, so a field that is no longer edited loses its caret and
    // its selection.
    caretBar_->graphics().clear();
    selection_->graphics().clear();
    if (editing()) {
        caretBar_->graphics().beginFill(Palette::cyan);
        caretBar_->graphics().drawRect(caretX(caret_) - scroll_, height_ * 0.2, 2, height_ * 0.6);
        caretBar_->graphics().endFill();
        if (caret_ != anchor_) {
            const double a = caretX(std::min(caret_, anchor_)) - scroll_;
            const double b = caretX(std::max(caret_, anchor_)) - scroll_;
            selection_->graphics().beginFill(Palette::violet);
            selection_->graphics().drawRect(a, height_ * 0.15, b - a, height_ * 0.7);
            selection_->graphics().endFill();
        }
    }
    caretBar_->graphicsChanged();
    selection_->graphicsChanged();
    update();
}
