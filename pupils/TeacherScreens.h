// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's carnet, from the menu's "Carnet" button: first the teacher's code (four digits,
// chosen at the first opening, typed on a digit pad or the keyboard), then the carnet: a list of the
// pupils and the class; for the one chosen, the series and the time, success per category month by
// month, the sentences most often missed and the confusion table; exports, rename and delete.
#include <QList>
#include <QString>
#include <functional>

#include "carnet/CarnetStore.h"
#include "kit/DragScroll.h"
#include "kit/GameController.h"
#include "platform/Obj.h"

class GameHost;

class TeacherScreens {
public:
    explicit TeacherScreens(GameHost& app) : app_(app) {}

    // ---- the code (pupils/TeacherGate.cpp) ----
    // The right code runs `opened`; with none given, it opens the carnet.
    void openGate(std::function<void()> opened = {});
    void typeDigit(int digit);
    void eraseDigit();
    void closeGate();

    // ---- the carnet (pupils/TeacherCarnet.cpp) ----
    void openCarnet();
    void showScope(int pupil);          // -1: the class
    void showConfusions(CategoryKind kind);
    void exportCsv();
    void exportPdf();
    void exportDevice();
    void importDevice();
    void askRename();
    void refreshRename();
    void keepRename();
    void askDelete();
    void changeCode();
    void closeCarnet();

    // ---- the school's server (pupils/TeacherServer.cpp) ----
    // What is kept, and how to keep it: `keep` returns why an address is refused, or "" once kept.
    // Without it (the automation mode keeps no settings) the screen offers no server setting.
    struct SchoolServer {
        QString address, className;
        std::function<QString(const QString& address, const QString& className)> keep;
    };
    void setSchoolServer(SchoolServer server);
    void openServerSetting();
    void tapServerKey(const QString& keyText);
    void keepServerSetting();

    bool handleKey(int qtKey);
    void addNamedObjects(GameController::NamedObjects& objects) const;
    // Where exports go, and where "Importer" looks: a folder the teacher can open on any machine.
    static QString exportFolder();
    // "Éditer les phrases" on the carnet: the editor, back to the carnet when it closes.
    std::function<void()> openEditor;

private:
    enum class GateStep { Check, ChooseFirst, ConfirmFirst, ChangeOld, ChangeNew, ChangeConfirm };
    void showGateStep(GateStep step, const QString& message = {});
    void refreshDots();
    void codeComplete();
    void drawScope();
    DisplayObject* pupilRow(int index);   // -1: the class
    void drawPupilPages();
    void say(const QString& line, bool problem = false);
    void refreshServerSetting();
    bool handleServerKey(int qtKey);
    Scope scope() const;
    QString scopeName() const;

    GameHost& app_;
    Obj gate_, carnet_, rename_, server_;
    SchoolServer school_;
    QString typedAddress_, typedClass_, serverMessage_;
    int serverField_ = 0;   // 0: the address, 1: the class
    QString renamed_;
    GateStep step_ = GateStep::Check;
    std::function<void()> opened_;   // what the right code opens
    QString digits_, firstCode_, oldCode_;
    QList<PupilSummary> pupils_;
    int shown_ = -1;
    bool revealShown_ = false;               // the next list shows the one chosen, which has changed
    std::unique_ptr<DragScroll> pupilScroll_;   // the pupils' list, scrolled by a finger
    CategoryKind confusionKind_ = CategoryKind::Function;
    bool confirmingDelete_ = false;
};
