// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's code before the carnet: a digit pad (touch, mouse, or the keyboard's digits), four
// dots for the digits typed. The first opening asks for a code twice; "Changer le code" asks for the
// old one, then the new one twice.
#include "pupils/TeacherScreens.h"

#include "kit/AssetParts.h"
#include "carnet/Carnet.h"
#include "kit/GameHost.h"
#include "kit/Parts.h"
#include "pupils/Modal.h"
#include "pupils/PupilLook.h"
#include "pupils/logic/FirstName.h"

using namespace AssetParts;

namespace {
// The card's origin is its centre, so y runs from -330 to 330: the titles sit near -285 and the
// last row of keys is centred on 224.
constexpr QSizeF gateSize{540, 660};
constexpr QSizeF padKey{130, 84};
constexpr double padGap = 14, padTop = -70;
constexpr int codeLength = 4;

// The numbers follow the order of GateStep in TeacherScreens.h, where Check is 0 and falls to the
// default. A step inserted or moved in the enum shifts these titles without a compile error.
QString stepTitle(int step)
{
    switch (step) {
    case 1: return QStringLiteral("Choisis un code à quatre chiffres");
    case 2: return QStringLiteral("Tape ce code une seconde fois");
    case 3: return QStringLiteral("Ton code actuel");
    case 4: return QStringLiteral("Ton nouveau code");
    case 5: return QStringLiteral("Le nouveau code, une seconde fois");
    default: return QStringLiteral("Code de l'enseignant");
    }
}
}

// Builds the card once with empty texts and dots, then leaves showGateStep to fill them. The parts
// are found again by name ("titre", "message", "points"), so a name changed here must change in
// showGateStep or refreshDots too.
void TeacherScreens::openGate(std::function<void()> opened)
{
    Carnet* carnet = app_.record.carnet();
    // An open gate is not replaced: its steps and its callback stay as they were.
    if (gate_ || carnet_ || !carnet)
        return;
    // Held until the code is right, since several steps may pass before codeComplete runs it.
    opened_ = opened ? std::move(opened) : [this] { openCarnet(); };
    app_.playSound(QStringLiteral("Click"));
    gate_ = openModal(app_, QStringLiteral("codeEnseignant"), gateSize);
    DisplayObject* card = modalCard(gate_);
    card->addChild(decoration(line({}, format(30), gateSize.width() - 40, {0, -285}, QStringLiteral("titre"))));
    card->addChild(decoration(line({}, format(20, Palette::paleLilac), gateSize.width() - 40, {0, -240},
                                   QStringLiteral("message"))));
    auto* dots = decoration(new DisplayObject(QStringLiteral("points")));
    dots->setXY(0, -170);
    card->addChild(dots);

    const QStringList labels = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "⌫", "0", "Retour"};
    // Four rows of three keys: k = 9 is ⌫ at the left of the last row, 10 is "0" in its middle,
    // and 11 is "Retour" at its right. The erase key is recognised by that index, so moving a
    // label means changing the tests on 9 as well.
    for (int k = 0; k < labels.size(); ++k) {
        const int row = k / 3, column = k % 3;
        const QString label = labels[k];
        const bool digit = label.size() == 1 && label.front().isDigit();
        const QString name = digit ? QStringLiteral("chiffre") + label : (k == 9 ? QStringLiteral("btEffacer") : QStringLiteral("btRetour"));
        DisplayObject* key = textButton(name, label, padKey, digit ? secondaryButton : ButtonStyle{Palette::night, Palette::white, true},
                                        digit ? 36 : 24);
        key->setXY((column - 1) * (padKey.width() + padGap), padTop + row * (padKey.height() + padGap));
        card->addChild(key);
        app_.arm(key, PointerEventType::Tap, [this, label, digit, k](DisplayObject*) {
            if (digit)
                typeDigit(label.toInt());
            else if (k == 9)
                eraseDigit();
            else
                closeGate();
        });
    }
    // Choosing a first code is not offered here, even if none is set: the gate stays at Check and
    // shows the carnet's own explanation.
    if (!carnet->isKeeping()) {
        showGateStep(GateStep::Check, carnet->problemText());
        return;
    }
    showGateStep(carnet->teacherCodeIsSet() ? GateStep::Check : GateStep::ChooseFirst);
}

// Each change of step comes through here, so a step starts with no digits and with its own title.
// The step and digits are reset even when there is no card to redraw.
void TeacherScreens::showGateStep(GateStep step, const QString& message)
{
    step_ = step;
    // With four digits still held, typeDigit would ignore whatever comes next, so a wrong code has
    // to be emptied before another try.
    digits_.clear();
    DisplayObject* card = modalCard(gate_);
    if (!card)
        return;
    if (TextField* title = textPart(card, QStringLiteral("titre")))
        title->setText(stepTitle(int(step)));
    if (TextField* said = textPart(card, QStringLiteral("message"))) {
        // The hint appears only when a first code is asked for with nothing else to say. After two
        // codes that differ, the step is ChooseFirst again but the error takes its place.
        said->setText(message.isEmpty() && step == GateStep::ChooseFirst
                          ? QStringLiteral("Il ouvrira le carnet de la classe. Garde-le pour toi.")
                          : message);
        TextFormat look = said->format();
        // The test is on the message passed in, not the text shown, so the hint keeps the quiet
        // colour and only a problem turns yellow.
        look.colour = message.isEmpty() ? Palette::paleLilac : Palette::yellow;
        said->setFormat(look);
    }
    refreshDots();
}

void TeacherScreens::refreshDots()
{
    DisplayObject* dots = modalCard(gate_) ? modalCard(gate_)->child(QStringLiteral("points")) : nullptr;
    if (!dots)
        return;
    dots->graphics().clear();
    for (int k = 0; k < codeLength; ++k) {
        const bool typed = k < digits_.size();
        dots->graphics().lineStyle(3, Palette::lilac);
        dots->graphics().beginFill(typed ? Palette::green : Palette::night);
        // Circles 36 wide, centred on x = -90, -30, 30 and 90: for k = 0, -1.5 * 60 - 18 puts the
        // left edge at -108.
        dots->graphics().drawEllipse((k - 1.5) * 60 - 18, -18, 36, 36);
        dots->graphics().endFill();
    }
    dots->graphicsChanged();
}

// Shared by the pad and the keyboard. The fourth digit submits the code by itself, so there is no
// confirm key; codeComplete then either moves to a step with empty digits or closes the gate.
void TeacherScreens::typeDigit(int digit)
{
    if (!gate_ || digits_.size() >= codeLength)
        return;
    app_.playSound(QStringLiteral("Click"));
    digits_ += QString::number(digit);
    refreshDots();
    if (digits_.size() == codeLength)
        codeComplete();
}

void TeacherScreens::eraseDigit()
{
    // Chopping an empty string changes nothing, so erasing with no digit typed is harmless.
    digits_.chop(1);
    refreshDots();
}

void TeacherScreens::codeComplete()
{
    Carnet* carnet = app_.record.carnet();
    const QString code = digits_;
    switch (step_) {
    case GateStep::Check:
        if (carnet->checkTeacherCode(code)) {
            // Copied because the callback may open a gate again, and openGate assigns opened_,
            // which would replace the function while it runs. The gate closes first, as openGate
            // refuses to work over an open one.
            const auto opened = opened_;
            closeGate();
            opened();
        } else {
            app_.playSound(QStringLiteral("Faux"));
            showGateStep(GateStep::Check, QStringLiteral("Ce n'est pas le code. Essaie encore."));
        }
        return;
    case GateStep::ChooseFirst:
    case GateStep::ChangeNew:
        // Kept for comparison with the second typing, since showGateStep empties digits_.
        firstCode_ = code;
        showGateStep(step_ == GateStep::ChooseFirst ? GateStep::ConfirmFirst : GateStep::ChangeConfirm);
        return;
    case GateStep::ConfirmFirst:
    case GateStep::ChangeConfirm: {
        const bool changing = step_ == GateStep::ChangeConfirm;
        if (code != firstCode_) {
            app_.playSound(QStringLiteral("Faux"));
            // Either typing may hold the slip, so both are asked again. With 1234 then 1243 on a
            // first opening, the gate returns to ChooseFirst and firstCode_ is overwritten by the
            // next code.
            showGateStep(changing ? GateStep::ChangeNew : GateStep::ChooseFirst,
                         QStringLiteral("Les deux codes diffèrent : recommence."));
            return;
        }
        const bool kept = changing ? carnet->changeTeacherCode(oldCode_, code) : carnet->setTeacherCode(code);
        if (!kept) {
            // The step stays the same and firstCode_ is untouched, so typing the second code again
            // is enough to retry.
            showGateStep(step_, QStringLiteral("Le code n'a pas pu être gardé."));
            return;
        }
        // A first code continues to whatever openGate was asked to open; a changed code goes back
        // to the carnet that changeCode closed.
        const auto opened = changing ? std::function<void()>([this] { openCarnet(); }) : opened_;
        closeGate();
        opened();
        if (changing)
            say(QStringLiteral("Le nouveau code est gardé."));
        return;
    }
    case GateStep::ChangeOld:
        if (!carnet->checkTeacherCode(code)) {
            app_.playSound(QStringLiteral("Faux"));
            showGateStep(GateStep::ChangeOld, QStringLiteral("Ce n'est pas le code actuel."));
            return;
        }
        // Needed two steps later, when changeTeacherCode is given the old code together with the
        // new one.
        oldCode_ = code;
        showGateStep(GateStep::ChangeNew);
        return;
    }
}

void TeacherScreens::closeGate()
{
    digits_.clear();
    closeModal(app_, gate_);
}

// From the carnet: the gate opens over it, for the old code then the new one twice.
void TeacherScreens::changeCode()
{
    // The carnet has to close first because openGate returns at once while carnet_ is set.
    // openGate then picks its own step, which the last line replaces with ChangeOld.
    closeCarnet();
    openGate();
    showGateStep(GateStep::ChangeOld);
}

// Returns true when the key was used. The windows are tried in a fixed order, and the carnet comes
// last so that Escape in the rename window closes that window and leaves the carnet open.
bool TeacherScreens::handleKey(int qtKey)
{
    if (gate_) {
        // Qt numbers the digit keys in sequence, so Key_7 - Key_0 gives 7.
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            typeDigit(qtKey - Qt::Key_0);
        else if (qtKey == Qt::Key_Backspace)
            eraseDigit();
        else if (qtKey == Qt::Key_Escape)
            closeGate();
        else
            return false;
        return true;
    }
    if (server_)
        return handleServerKey(qtKey);
    if (rename_) {
        if (qtKey == Qt::Key_Escape)
            closeModal(app_, rename_);
        else if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter)
            keepRename();
        else {
            const QString typed = typeIntoFirstName(renamed_, qtKey);
            // A key that leaves the name as it was is reported as unused.
            if (typed == renamed_)
                return false;
            renamed_ = typed;
            refreshRename();
        }
        return true;
    }
    if (carnet_ && qtKey == Qt::Key_Escape) {
        closeCarnet();
        return true;
    }
    return false;
}
