// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Éditer les phrases": the teachers' editor of the sentence banks. Three views on one screen:
// the games and their banks, a bank's sentences, and one sentence being marked, with the game's
// own layout of it as a preview and the checker's verdict beside it. Banks are read from the
// teacher's folder first and always written there.
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "editor/logic/BankCatalogue.h"
#include "editor/logic/EditHistory.h"
#include "editor/logic/EntryDraft.h"
#include "editor/logic/EntryMarks.h"
#include "platform/Obj.h"
#include "sentence/SentenceView.h"

class DragScroll;
class GameHost;
class TextInput;

// One button of a row of tools: its name for the automation mode, its label, what it does,
// whether it answers now, and whether it is the row's main action (drawn in green).
struct ToolButton {
    QString name;
    QString text;
    std::function<void()> action;
    bool enabled = true;
    bool primary = false;
};

class SentenceEditor {
public:
    enum class View { Banks, Sentences, Entry };

    SentenceEditor(GameHost& host, QString userFolder, QString shippedFolder);
    ~SentenceEditor();

    // Shows the games and their banks; onLeave runs once the editor has gone.
    void open(std::function<void()> onLeave);
    bool isOpen() const { return bool(screen_); }
    // The editor's keys: true when it took the key.
    bool keyPressed(int key, Qt::KeyboardModifiers modifiers);
    // What quitting the program does, once unsaved changes have been answered for (Ctrl+Q).
    std::function<void()> onQuit;
    // Whether the window may close now: when nothing is unsaved; otherwise asks, then quits.
    bool mayClose();

    // The automation mode's view of it.
    void addNamedObjects(QList<QPair<QString, DisplayObject*>>& objects) const;
    void addNamedLists(QList<QPair<QString, QList<DisplayObject*>>>& lists) const;
    void addFields(QVariantMap& fields) const;

private:
    // ---- views (BankChooser.cpp, SentenceList.cpp, EntryEditing.cpp, EntryPreview.cpp) ----
    void showBanks();
    void showSentences();
    void showEntry();
    void buildBanks();
    void buildSentences();
    void buildEntry();
    void buildWords(DisplayObject* parent, double width);
    void buildGameControls(DisplayObject* parent, double width);
    double buildPreview(DisplayObject* parent, double width, double height);   // returns the height used
    void buildMessages(DisplayObject* parent, double width);
    void refresh();                       // the current view built again from the state

    // ---- the bank ---------------------------------------------------------------------------
    void openBank(int index);
    void closeBank();
    void save();
    void changeDocument(const BankDocument& document);
    void undo();
    void redo();
    void addSentence();
    void duplicateSentence();
    void deleteSentence();
    void moveSentence(int step);
    void selectRow(int row);
    void scrollRows(int rows);            // the list moved by whole rows, down for positive
    void answerPageButtons();             // "Précédentes" and "Suivantes" as the list's place says
    QList<int> shownRows() const;         // entries matching the search, in order

    // ---- the sentence being marked ---------------------------------------------------------
    EntryDraft draft() const;
    EntryMarks marks() const;             // of the draft's markup; none when a "+" is unpaired
    void setDraft(const EntryDraft& draft);
    void typedSentence(const QString& typed);
    void typedMarkup(const QString& markup);
    void wordPressed(int word);
    void wordReleased(int word);
    int wordAt(const QPointF& stagePoint) const;   // the word under that point, or -1
    void showDrag(int word);                        // the words a drag covers, lit
    void setAnswer(bool oui);
    void setSubstitute(int slot);

    // ---- leaving, with the question when something is unsaved ------------------------------
    void leave();
    void back();                          // Escape: one view back
    void askToSave(std::function<void()> then);
    void closeDialog();
    void fadeIn(DisplayObject* view);
    void armButton(DisplayObject* button, std::function<void()> handler);
    // The buttons side by side, of one width, filling the area; those that do not answer are dimmed.
    void buttonRow(DisplayObject* parent, const QList<ToolButton>& buttons, const QRectF& area);

    BankKind kind() const { return banks_.value(bankIndex_).kind; }
    double unit() const;                  // the scene's short side
    struct Metrics {
        double unit, margin, gap, button;   // in pixels, from the look's shares of the short side
    };
    Metrics metrics() const;
    void say(const QString& status, bool error = false);

    GameHost& host_;
    QString userFolder_, shippedFolder_;
    std::function<void()> onLeave_;
    View view_ = View::Banks;
    int game_ = 1;                        // the game whose banks are listed
    QList<BankRef> banks_;
    int bankIndex_ = -1;
    std::optional<EditHistory> history_;
    int selected_ = -1;                   // the entry chosen in the list, or being edited
    std::unique_ptr<DragScroll> listScroll_;   // the list of sentences, scrolled by a finger
    bool revealSelected_ = false;         // the next list shows the entry chosen, which has changed
    int dragFrom_ = -1;                   // the word a press started on
    int dragTo_ = -1;                     // the last word the drag went over
    int stageListeners_[2] = {0, 0};      // the drag over the words: moves and the release
    QStringList messages_;                // the checker's messages on the sentence being marked
    int anchorWord_ = -1;                 // the last word tapped: Shift+Return marks from it
    QString status_;
    bool statusIsError_ = false;

    Obj screen_;                          // everything the editor shows
    Obj content_;                         // the current view, built again on each change
    Obj dialog_;                          // the veil under the question
    Obj dialogPanel_;
    TextInput* search_ = nullptr;         // owned by the screen, kept across rebuilds
    TextInput* sentence_ = nullptr;
    TextInput* markup_ = nullptr;
    QList<DisplayObject*> words_;
    std::array<SentenceView, 2> previews_;  // the sentence in each font
};
