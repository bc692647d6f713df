// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// On the menu: the pupil who plays, the teacher's button, and the carnet's line when it keeps nothing.
#include "pupils/PupilScreens.h"

#include "kit/AssetParts.h"
#include "kit/GameHost.h"
#include "kit/PageSwipe.h"
#include "platform/Accessible.h"
#include "pupils/PupilLook.h"
#include "pupils/TeacherScreens.h"

using namespace AssetParts;

// Puts the pupil's pill and the teacher's Carnet button on the menu and decides who sits in the
// record's two seats. addToMenu builds both objects, and the other methods redraw, arm or disarm
// what it made. A choice in "Qui joue ?" comes back through seatPupil, which stores the pupil in
// menuPupil_, seats them and redraws the pill. chooseDuelPlayers fills both seats but leaves
// menuPupil_ alone, so the next addToMenu can seat the menu's pupil again. The text of the problem
// line stays in problem_ and is drawn again with each new menu.
PupilScreens::PupilScreens(GameHost& app) : teacher(std::make_unique<TeacherScreens>(app)), app_(app) {}

PupilScreens::~PupilScreens() = default;

void PupilScreens::addToMenu(DisplayObject* menuTop)
{
    if (!menuTop)
        return;
    app_.record.seat(0, menuPupil_);
    // An empty profile clears the second seat, which a duel may have filled.
    app_.record.seat(1, {});
    pill_ = new DisplayObject(QStringLiteral("btQuiJoue"));
    // A tap on the face or the name must count as a tap on the pill, the only object armed here.
    pill_->setMouseChildren(false);
    pill_->setXY(PupilLook::pupilPillX, PupilLook::pupilPillY);
    menuTop->addChild(pill_);
    refreshPill();
    app_.arm(pill_, PointerEventType::Tap, [this](DisplayObject*) {
        app_.playSound(QStringLiteral("Click"));
        openWhoPlays(QStringLiteral("Qui joue ?"), [this](const Profile& chosen) { seatPupil(chosen); });
    });

    carnetButton_ = roundIconButton(*app_.platform().assets, QStringLiteral("btCarnet"), QStringLiteral("carnet"),
                                    PupilLook::carnetButtonSide);
    carnetButton_->setMouseChildren(false);
    setAccessible(carnetButton_, AccessibleRole::Button, QStringLiteral("Carnet de l'enseignant"));
    carnetButton_->setXY(app_.settings().pc ? PupilLook::carnetButtonXPc : PupilLook::carnetButtonXTablet,
                         PupilLook::carnetButtonY);
    menuTop->addChild(carnetButton_);
    app_.arm(carnetButton_, PointerEventType::Tap, [this](DisplayObject*) { teacher->openGate(); });
    // Comes after addChild, because the badge is placed in the button's parent and is not drawn
    // while there is none. A count given to showWaiting before this menu was built appears now.
    refreshWaitingSign();

    if (!problem_.isEmpty())
        showProblem(problem_);
}

// "Qui joue ?" with no pupil chosen; the pupil's face and first name once one is.
void PupilScreens::refreshPill()
{
    if (!pill_)
        return;
    // Only the contents are rebuilt. The pill object stays, and with it its place on the menu and
    // the tap armed in addToMenu.
    for (DisplayObject* child : pill_->children())
        child->destroy();
    pill_->graphics().clear();
    const QSizeF size = PupilLook::pupilPill;
    drawPanel(pill_->graphics(), QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()),
              Palette::night, 0.45, false);
    pill_->graphicsChanged();
    const Profile& pupil = app_.record.seated(0);
    setAccessible(pill_, AccessibleRole::Button,
                  pupil.id.isEmpty() ? QStringLiteral("Qui joue ?") : QStringLiteral("Élève : ") + pupil.firstName);
    // The face is 56 - 10 = 46 units high, which leaves 5 above and below it in the pill.
    const double faceSide = size.height() - 10;
    const double left = -size.width() / 2;
    if (pupil.id.isEmpty()) {
        pill_->addChild(decoration(line(QStringLiteral("Qui joue ?"), format(24, Palette::cyan), size.width() - 20, {},
                                        QStringLiteral("nom"))));
        return;
    }
    pill_->addChild(decoration(picture(*app_.platform().assets, PupilLook::faceFile(pupil.face), {faceSide, faceSide},
                                       {left + 8 + faceSide / 2, 0}, QStringLiteral("visage"))));
    // The pill's origin is its centre, so its left edge is at -125. The name gets 250 - 46 - 30 =
    // 174 units centred on x = 28, from -59 to 115: clear of the face, which ends at -71, and 10
    // short of the right edge.
    pill_->addChild(decoration(line(pupil.firstName, format(24, Palette::white, true, Qt::AlignLeft),
                                    size.width() - faceSide - 30, {left + faceSide + 20 + (size.width() - faceSide - 30) / 2, 0},
                                    QStringLiteral("nom"))));
}

void PupilScreens::seatPupil(const Profile& profile)
{
    menuPupil_ = profile;
    app_.record.seat(0, profile);
    refreshPill();
}

void PupilScreens::disarmMenu()
{
    app_.disarm(pill_);
    app_.disarm(carnetButton_);
    // The line is a child of the stage's root, not of the menu's top, so it has to be taken away
    // by itself. problem_ keeps the text for the next menu.
    app_.remove(problemLine_);
}

void PupilScreens::menuInPlace()
{
    // The flag is set only past this test, so a menu shown while the carnet keeps nothing does not
    // use up the run's one offer.
    if (offeredThisRun_ || !app_.record.keeping())
        return;
    offeredThisRun_ = true;
    if (!app_.record.seated(0).id.isEmpty() || app_.record.carnet()->profiles().isEmpty())
        return;
    openWhoPlays(QStringLiteral("Qui joue ?"), [this](const Profile& chosen) { seatPupil(chosen); });
}

// Player 1 then player 2, each a pupil or Invité; nothing to ask while no pupil has a carnet.
void PupilScreens::chooseDuelPlayers(std::function<void()> then)
{
    // Without pupils the duel goes on at once and the seats stay as they were.
    if (!app_.record.keeping() || app_.record.carnet()->profiles().isEmpty()) {
        then();
        return;
    }
    // On a tablet each player reads the panel turned toward their side, as the duel's halves are.
    const double toFirst = app_.settings().pc ? 0 : 90, toSecond = app_.settings().pc ? 0 : -90;
    // The second panel opens from the first one's answer, so seat 0 is filled before player 2 is
    // asked, and `then` runs only after both choices.
    openWhoPlays(QStringLiteral("Joueur 1 : qui joue ?"), [this, then, toSecond](const Profile& first) {
        app_.record.seat(0, first);
        openWhoPlays(QStringLiteral("Joueur 2 : qui joue ?"), [this, then](const Profile& second) {
            app_.record.seat(1, second);
            then();
        }, toSecond);
    }, toFirst);
}

void PupilScreens::showProblem(const QString& line)
{
    problem_ = line;
    // The old line goes before the test below, so an empty text clears the message and a new one
    // never lies over the last.
    app_.remove(problemLine_);
    if (!app_.menu().menu || line.isEmpty())
        return;
    // At the foot of the scene, under the game buttons: read by the teacher, never in the way.
    const double size = 18.0 * app_.settings().stageWidth / 1024.0;
    TextField* field = decoration(AssetParts::paragraph(QStringLiteral("Carnet : ") + line, format(size, Palette::yellow),
                                                        0.9 * app_.W(), {app_.W() / 2, app_.H() - 1.4 * size},
                                                        QStringLiteral("ligneCarnet")));
    problemLine_ = field;
    app_.platform().stage->root()->addChild(field);
}
