// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-line text the teacher types into: the keyboard (letters, the caret's keys, selection
// with Shift, Ctrl+A, copy, cut and paste) and a tablet's input method. The keys it has no use
// for (Tab, Return, Escape, Up, Down, Ctrl+S, Ctrl+Z) go on to the program.
#include <functional>

#include "platform/DisplayObject.h"
#include "platform/TextField.h"

class TextInput : public DisplayObject {
    Q_OBJECT
public:
    TextInput(const QString& name, double width, double height, const TextFormat& format);

    QString text() const { return text_; }
    // Sets the text without telling onEdited (the program's own change), the caret at its end.
    void setText(const QString& text);
    void setPlaceholder(const QString& placeholder);
    void setBoxWidth(double width);
    // Past this many characters, typing and pasting stop: a bank entry is never that long.
    static constexpr int longestText = 1000;
    int caret() const { return caret_; }
    bool editing() const;
    void startEditing();
    void stopEditing();

    std::function<void(const QString&)> onEdited;   // after every change the teacher makes

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void insert(const QString& typed);
    bool removeSelection();
    void moveCaret(int to, bool selecting);
    void edited();
    void redraw();
    double caretX(int position) const;
    void drawBox(bool focused);

    QString text_;
    QString placeholder_;
    QString preedit_;        // what the input method is composing, not yet in the text
    int caret_ = 0;
    int anchor_ = 0;         // the selection runs from the anchor to the caret
    double width_, height_;
    TextFormat format_;
    TextField* shown_;
    DisplayObject* selection_;
    DisplayObject* caretBar_;
    double scroll_ = 0;      // how far the text is moved left to keep the caret in the box
};
