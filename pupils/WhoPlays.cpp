// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// "Qui joue ?": a tile per pupil (face and first name), "Invité", and "Nouveau", which asks for a
// first name (the keyboard, or the screen's keys on a tablet) and a face.
#include "pupils/PupilScreens.h"

#include <algorithm>

#include "kit/AssetParts.h"
#include "carnet/Carnet.h"
#include "kit/GameHost.h"
#include "kit/PageSwipe.h"
#include "kit/Parts.h"
#include "pupils/Modal.h"
#include "pupils/NameEntry.h"
#include "pupils/PupilLook.h"
#include "pupils/TeacherScreens.h"
#include "pupils/logic/ClassOrder.h"
#include "pupils/logic/FirstName.h"
#include "pupils/logic/TileGrid.h"

using namespace AssetParts;

namespace {
// Runs two panels, one laid over the other: the choice of a pupil, and the making of a new one.
// openWhoPlays copies and sorts the profiles, and showPage builds the card from that copy, again
// at each page turn. A pupil's tile, the guest button and a kept new profile all end in
// finishChoice, which closes both panels and then calls the handler stored at opening. In the new
// panel, keys and taps change typedName_ or chosenFace_, and refreshNewProfile then redraws from
// these two.
constexpr QSizeF cardSize = PupilLook::panelLargest;
constexpr double titleY = -300, footY = 290;
// Centred on x = 0, and it ends at y = 225 to stay clear of the foot buttons at 290.
const QRectF tileArea(-440, -245, 880, 470);
constexpr QSizeF footButton{230, 64};

// On a tablet the faces stand closer to leave the screen's keys their room.
struct FaceRows {
    double top, step, side;
};
constexpr FaceRows facesPc{-135, 96, 78}, facesTablet{-148, 76, 62};
// With the tablet's rows, a second row of faces stands at -148 + 76 = -72 and its rings reach 38
// lower, to -34, just above the keys. Moving the rows or this line means checking the other.
constexpr double keysTop = -28;

DisplayObject* addTitle(DisplayObject* card, const QString& text)
{
    // The name "titre" matters: showPage destroys every child of the card except the one that
    // bears it.
    TextField* title = decoration(line(text, format(PupilLook::titleSize), cardSize.width() - 80, {0, titleY},
                                       QStringLiteral("titre")));
    card->addChild(title);
    return title;
}

// Drawn around its own centre, so showPage places it by its middle. The caller adds it to the card
// and arms the tap on the tile as a whole, not on its picture or its name.
DisplayObject* pupilTile(AssetLibrary& lib, const QString& name, const Profile& pupil)
{
    const QSizeF size = PupilLook::tile;
    auto* tile = new DisplayObject(name);
    drawPanel(tile->graphics(), QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height()), Palette::violet);
    tile->graphicsChanged();
    tile->setMouseChildren(false);
    tile->addChild(decoration(picture(lib, PupilLook::faceFile(pupil.face), {PupilLook::tileFace, PupilLook::tileFace},
                                      {0, -16})));
    tile->addChild(decoration(line(pupil.firstName, format(PupilLook::smallTextSize), size.width() - 12, {0, 42},
                                   QStringLiteral("nom"))));
    return tile;
}
}

bool PupilScreens::isOpen() const
{
    return whoPlays_ || newProfile_;
}

void PupilScreens::openWhoPlays(const QString& title, std::function<void(const Profile&)> onChosen, double rotation)
{
    // When this returns early, here or just below, onChosen is dropped without being called, and a
    // handler already waiting stays in place.
    if (whoPlays_ || !app_.record.carnet())
        return;
    // A carnet that keeps nothing has no pupil to offer: its line says why, play goes on as Invité.
    if (!app_.record.keeping()) {
        showProblem(app_.record.carnet()->problemText());
        return;
    }
    onChosen_ = std::move(onChosen);
    profiles_ = app_.record.carnet()->profiles();
    // Sorted before any tile is made: the tiles' names and tap handlers hold indices into this
    // order, so the list must not change while the panel is open.
    sortAsAClassList(profiles_);
    rotation_ = rotation;
    whoPlays_ = openModal(app_, QStringLiteral("quiJoue"), cardSize, rotation_);
    addTitle(modalCard(whoPlays_), title);
    // Made at the first opening and kept for the next ones, so it can outlive a panel: hence the
    // test on whoPlays_ in its handler. It may ask for a page before the first or after the last,
    // which showPage clamps. Each opening makes a new card, which has to be watched in its turn.
    if (!pageSwipe_)
        pageSwipe_ = std::make_unique<PageSwipe>(*app_.platform().stage, [this](int step) {
            if (whoPlays_)
                showPage(page_ + step);
        });
    pageSwipe_->watch(modalCard(whoPlays_));
    showPage(0);
}

void PupilScreens::showPage(int page)
{
    DisplayObject* card = modalCard(whoPlays_);
    if (!card)
        return;
    // The buttons go too, since which page turns are offered depends on the page shown.
    for (DisplayObject* child : card->children())
        if (child->name() != QLatin1String("titre"))
            child->destroy();
    const TileGrid grid = tileGrid(int(profiles_.size()), tileArea.size(), PupilLook::tile, PupilLook::tileGap);
    // grid.pages is at least 1, so the range is valid even without a pupil. A swipe back from page
    // 0 asks for -1 and stays on 0.
    page_ = std::clamp(page, 0, grid.pages - 1);
    const QList<int> shown = tilesOnPage(int(profiles_.size()), grid, page_);
    // Rounded up to count a part-filled row: 7 tiles in 5 columns give (7 + 4) / 5 = 2 rows.
    const int rows = std::min(grid.rows, int((shown.size() + grid.columns - 1) / grid.columns));
    const int columns = std::min(grid.columns, int(shown.size()));
    const double stepX = PupilLook::tile.width() + PupilLook::tileGap, stepY = PupilLook::tile.height() + PupilLook::tileGap;
    // The centre of the first row, with the rows used centred as a block in the area. For tiles
    // 100 high and 10 apart, two rows take 2 * 110 - 10 = 210, so the first centre is 105 - 50 =
    // 55 above the middle.
    const double top = tileArea.center().y() - (rows * stepY - PupilLook::tileGap) / 2 + PupilLook::tile.height() / 2;
    for (int k = 0; k < shown.size(); ++k) {
        const int row = k / grid.columns, column = k % grid.columns;
        // The last row is centred on the tiles it really holds: with 7 tiles in 5 columns, it
        // takes 7 - 5 = 2 and stands in the middle under the five.
        const int inRow = row == rows - 1 ? int(shown.size()) - row * grid.columns : columns;
        const double left = -(inRow * stepX - PupilLook::tileGap) / 2 + PupilLook::tile.width() / 2;
        const int index = shown[k];
        DisplayObject* tile = pupilTile(*app_.platform().assets, QStringLiteral("eleve%1").arg(index), profiles_[index]);
        tile->setXY(left + column * stepX, top + row * stepY);
        card->addChild(tile);
        app_.arm(tile, PointerEventType::Tap, [this, index](DisplayObject*) {
            app_.playSound(QStringLiteral("Click"));
            // value() gives a copy, which the choice needs: the handler may open the panel again,
            // and that refills profiles_ while the chosen pupil is still in use.
            finishChoice(profiles_.value(index));
        });
    }
    if (profiles_.isEmpty())
        card->addChild(decoration(paragraph(QStringLiteral("Personne n'a encore de carnet ici. Touche « Nouveau » pour "
                                                           "créer le tien, ou « Invité » pour jouer sans rien garder."),
                                            format(PupilLook::textSize, Palette::paleLilac), 640, tileArea.center())));

    DisplayObject* guest = textButton(QStringLiteral("btInvite"), QStringLiteral("Invité"), footButton, secondaryButton,
                                      PupilLook::textSize);
    guest->setXY(-footButton.width() / 2 - 20, footY);
    card->addChild(guest);
    app_.arm(guest, PointerEventType::Tap, [this](DisplayObject*) {
        app_.playSound(QStringLiteral("Click"));
        // Invité is passed on as a default-built Profile, so the handler is called for a guest as
        // well.
        finishChoice({});
    });
    DisplayObject* fresh = textButton(QStringLiteral("btNouveau"), QStringLiteral("Nouveau"), footButton, primaryButton,
                                      PupilLook::textSize);
    fresh->setXY(footButton.width() / 2 + 20, footY);
    card->addChild(fresh);
    app_.arm(fresh, PointerEventType::Tap, [this](DisplayObject*) {
        app_.playSound(QStringLiteral("Click"));
        openNewProfile();
    });
    // Pages of a large class, either side of the two buttons.
    const QList<std::tuple<QString, QString, int, double>> turns = {
        {QStringLiteral("pagePrecedente"), QStringLiteral("Précédents"), page_ - 1, -370.0},
        {QStringLiteral("pageSuivante"), QStringLiteral("Suivants"), page_ + 1, 370.0},
    };
    for (const auto& [name, sign, target, x] : turns) {
        // A turn is offered only towards a page that exists: on page 0 of 3, the targets are -1
        // and 1 and only "Suivants" is drawn. With a single page there is neither.
        if (target < 0 || target >= grid.pages)
            continue;
        DisplayObject* turn = textButton(name, sign, {150, 64}, secondaryButton, PupilLook::smallTextSize);
        turn->setMouseChildren(false);
        turn->setXY(x, footY);
        card->addChild(turn);
        app_.arm(turn, PointerEventType::Tap, [this, target](DisplayObject*) { showPage(target); });
    }
}

// The handler may open the panel again (the duel's second player): it runs from a copy.
void PupilScreens::finishChoice(const Profile& chosen)
{
    // Taken out before anything else, so that a handler which opens the panel again can store its
    // own without it being wiped afterwards.
    const auto handler = std::exchange(onChosen_, {});
    // Closed before the handler runs, because openWhoPlays refuses to open while whoPlays_ is
    // still set.
    closeWhoPlays();
    if (handler)
        handler(chosen);
}

// Closes both panels without calling the handler. After Escape, onChosen_ stays stored until the
// next opening replaces it.
void PupilScreens::closeWhoPlays()
{
    closeNewProfile();
    closeModal(app_, whoPlays_);
}

// ---- "Nouveau" ------------------------------------------------------------------------------------

void PupilScreens::openNewProfile()
{
    if (newProfile_)
        return;
    typedName_.clear();
    // Offers the faces in turn as the class grows, starting over after the last: with 12 faces, a
    // class of 13 would be offered face 13 % 12 = 1.
    chosenFace_ = int(profiles_.size()) % PupilLook::faceCount;
    newProfile_ = openModal(app_, QStringLiteral("nouveauProfil"), cardSize, rotation_);
    DisplayObject* card = modalCard(newProfile_);
    addTitle(card, QStringLiteral("Nouveau carnet"));

    addNameField(card, -225);

    const FaceRows& faces = app_.settings().pc ? facesPc : facesTablet;
    for (int face = 0; face < PupilLook::faceCount; ++face) {
        // Six faces to a row. Taking 2.5 from the column centres the row: on a PC, x runs from
        // -2.5 * 96 = -240 to 240.
        const int row = face / 6, column = face % 6;
        auto* button = new DisplayObject(QStringLiteral("visage%1").arg(face));
        button->setMouseChildren(false);
        button->setXY((column - 2.5) * faces.step, faces.top + row * faces.step);
        button->addChild(decoration(picture(*app_.platform().assets, PupilLook::faceFile(face), {faces.side, faces.side})));
        card->addChild(button);
        app_.arm(button, PointerEventType::Tap, [this, face](DisplayObject*) { chooseFace(face); });
    }

    if (!app_.settings().pc) {
        addScreenKeys(app_, card, keysTop, [this](const QString& text) { tapScreenKey(text); });
    } else {
        card->addChild(decoration(line(QStringLiteral("Tape ton prénom au clavier, puis choisis ton visage."),
                                       format(PupilLook::textSize, Palette::paleLilac), 800, {0, 120})));
    }

    DisplayObject* back = textButton(QStringLiteral("btRetour"), QStringLiteral("Retour"), footButton, secondaryButton,
                                     PupilLook::textSize);
    back->setXY(-footButton.width() / 2 - 20, footY);
    card->addChild(back);
    app_.arm(back, PointerEventType::Tap, [this](DisplayObject*) {
        app_.playSound(QStringLiteral("Close"));
        closeNewProfile();
    });
    DisplayObject* keep = textButton(QStringLiteral("btGarder"), QStringLiteral("C'est moi !"), footButton, primaryButton,
                                     PupilLook::textSize);
    keep->setXY(footButton.width() / 2 + 20, footY);
    card->addChild(keep);
    // Must come after the faces and "btGarder" are on the card, as it finds them by name. It draws
    // the first rings and decides whether "C'est moi !" answers, which is why that button is not
    // armed above.
    refreshNewProfile();
}

// The name as typed (or what to do when it is empty), the chosen face ringed, "C'est moi !"
// answering only for a complete name.
void PupilScreens::refreshNewProfile()
{
    DisplayObject* card = modalCard(newProfile_);
    if (!card)
        return;
    showName(card, typedName_, QStringLiteral("Ton prénom"));
    for (int face = 0; face < PupilLook::faceCount; ++face) {
        DisplayObject* button = card->child(QStringLiteral("visage%1").arg(face));
        if (!button)
            continue;
        button->graphics().clear();
        const bool chosen = face == chosenFace_;
        // The ring goes 7 beyond the picture on each side, so it is side + 14 wide and has to fit
        // in the step between faces: 92 in 96 on a PC, and 76 in 76 on a tablet, where neighbours
        // already touch.
        const double ring = (app_.settings().pc ? facesPc : facesTablet).side / 2 + 7;
        button->graphics().lineStyle(chosen ? 6 : 2, chosen ? Palette::green : Palette::lilac);
        button->graphics().beginFill(chosen ? Palette::violet : Palette::deepPurple);
        button->graphics().drawEllipse(-ring, -ring, 2 * ring, 2 * ring);
        button->graphics().endFill();
        button->graphicsChanged();
    }
    DisplayObject* keep = card->child(QStringLiteral("btGarder"));
    // The paler button only shows the state; it is disarming that stops the tap. This is worked
    // out again at each key, since a Backspace can make a complete name incomplete.
    const bool complete = firstNameIsComplete(typedName_);
    keep->setAlpha(complete ? 1.0 : 0.45);
    if (complete)
        app_.arm(keep, PointerEventType::Tap, [this](DisplayObject*) { keepNewProfile(); });
    else
        app_.disarm(keep);
}

void PupilScreens::typeKey(int qtKey)
{
    typedName_ = typeIntoFirstName(typedName_, qtKey);
    refreshNewProfile();
}

void PupilScreens::tapScreenKey(const QString& keyText)
{
    app_.playSound(QStringLiteral("Click"));
    typedName_ = tapIntoFirstName(typedName_, keyText);
    refreshNewProfile();
}

void PupilScreens::chooseFace(int face)
{
    app_.playSound(QStringLiteral("Click"));
    chosenFace_ = face;
    refreshNewProfile();
}

void PupilScreens::keepNewProfile()
{
    // Checked here as well because Return comes straight from handleKey, whatever the state of the
    // button.
    if (!firstNameIsComplete(typedName_) || !app_.record.carnet())
        return;
    app_.playSound(QStringLiteral("Juste"));
    // The new pupil is chosen at once, without going back to the tiles. profiles_ is not updated,
    // as both panels close and the next opening reads the list again.
    finishChoice(app_.record.carnet()->createProfile(typedName_, chosenFace_));
}

void PupilScreens::closeNewProfile()
{
    closeModal(app_, newProfile_);
}

// Tells whether the key was used. The teacher's screens are asked first, then the panel on top:
// with both panels open, a first Escape closes the new profile and a second one closes the choice.
bool PupilScreens::handleKey(int qtKey)
{
    if (teacher->handleKey(qtKey))
        return true;
    if (newProfile_) {
        if (qtKey == Qt::Key_Escape) {
            closeNewProfile();
            return true;
        }
        // Return keeps the name, unless the focus ring stands on a button for it to tap.
        if ((qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) && !app_.platform().focus->ringShown()) {
            keepNewProfile();
            return true;
        }
        const QString before = typedName_;
        typeKey(qtKey);
        // Backspace and the plain letters count as used even when the name stays the same, such as
        // a K after the sixteenth character. A refused hyphen, or Return while the focus ring is
        // shown, changes nothing and gives false.
        return typedName_ != before || qtKey == Qt::Key_Backspace || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z);
    }
    if (whoPlays_ && qtKey == Qt::Key_Escape) {
        closeWhoPlays();
        return true;
    }
    return false;
}

void PupilScreens::addNamedObjects(GameController::NamedObjects& objects) const
{
    const QList<QPair<QString, Obj>> own = {
        {QStringLiteral("quiJoue"), whoPlays_},     {QStringLiteral("nouveauProfil"), newProfile_},
        {QStringLiteral("btQuiJoue"), pill_},       {QStringLiteral("btCarnet"), carnetButton_},
        {QStringLiteral("ligneCarnet"), problemLine_}, {QStringLiteral("attenteEnvoi"), waitingSign_},
    };
    // Objects that do not exist at the moment are left out of the list, not given as null.
    for (const auto& [name, object] : own)
        if (object)
            objects.append({name, object.data()});
    teacher->addNamedObjects(objects);
}

void PupilScreens::addFields(QVariantMap& fields) const
{
    const Profile& pupil = app_.record.seated(0);
    fields[QStringLiteral("eleve")] = pupil.firstName;
    fields[QStringLiteral("eleveId")] = pupil.id;
    fields[QStringLiteral("eleve2")] = app_.record.seated(1).firstName;
    fields[QStringLiteral("carnetGarde")] = app_.record.keeping();
    fields[QStringLiteral("reponsesEnAttente")] = waiting_;
    // The typed name and the face keep their last values once the panel is closed; openNewProfile
    // is what resets them.
    fields[QStringLiteral("prenomTape")] = typedName_;
    fields[QStringLiteral("visageChoisi")] = chosenFace_;
}
