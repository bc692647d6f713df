// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Screen 2: the backdrop and title art on top, the five game buttons below.
#include "app/AppTimeline.h"

#include <algorithm>

#include "app/About.h"
#include "app/KioskLock.h"
#include "kit/CheckBoxes.h"
#include "kit/Parts.h"
#include "platform/Accessible.h"
#include "pupils/PupilScreens.h"

namespace {
// The part names of the five game buttons in the `Menu` asset. addMenuBottom and goExo both walk
// this list, and goExo takes the game's number from the last character of the name: "bt04" gives
// 4. A name such as "bt10" would give 0.
const QStringList menuButtons = {QStringLiteral("bt01"), QStringLiteral("bt02"), QStringLiteral("bt03"),
                                 QStringLiteral("bt04"), QStringLiteral("bt05")};
}

// Stores the backdrop and the title art in menu_ before arming anything, because the init methods
// called at the end each find their button through menu_.menuTop.
void AppTimeline::addMenuTop()
{
    menu_.fond = make(QStringLiteral("FondMenu"));
    menu_.fond->setWidth(W());
    menu_.fond->setHeight(H() / 2);
    menu_.fond->setXY(0, 0);
    platform_.stage->root()->addChild(menu_.fond);

    // hasCloseButton() picks the art here, then arms btClose below and disarms it in goExo, so the
    // picture and its handler agree as long as the answer stays the same while the menu is up.
    menu_.menuTop = make(hasCloseButton() ? QStringLiteral("MenuTopPC") : QStringLiteral("MenuTop"));
    DisplayObject* top = menu_.menuTop;
    // The smaller ratio keeps the whole art within the top half and the stage's width, in
    // proportion. On a 1024 by 768 stage, art of 1200 by 400 gives min(384 / 400, 1024 / 1200), so
    // the width decides: about 0.853.
    const double scale = std::min((H() / 2) / top->height(), W() / top->width());
    top->setScale(scale);
    top->setXY(W() / 2, H() / 4);
    top->setAlpha(0);

    DisplayObject* coche = part(top, QStringLiteral("cocheTest"));
    if (settings_.modeTestData) {
        if (coche)
            coche->setVisible(true);
        initCaseCocheModeTest();
    } else {
        if (coche)
            coche->setVisible(false);
        // With the box hidden nobody could switch the test data off from here, so a value left on
        // is cleared.
        settings_.testData = false;
    }
    platform_.stage->root()->addChild(top);
    tween(top, Motion::panel).alpha(1);

    arm(part(top, QStringLiteral("btAbout")), PointerEventType::Tap, [this](DisplayObject*) { openAbout(); });
    arm(part(top, QStringLiteral("btMore")), PointerEventType::Tap, [this](DisplayObject*) { openAllApps(); });
    if (hasCloseButton())
        arm(part(top, QStringLiteral("btClose")), PointerEventType::Tap, [this](DisplayObject*) { closeApp(); });
    initBoutonPolice();
    initBoutonSon();
    pupils->addToMenu(top);
}

// The sentences' font, Andika or OpenDyslexic, kept for the run; its label shows in that font.
void AppTimeline::initBoutonPolice()
{
    DisplayObject* button = part(menu_.menuTop, QStringLiteral("btPolice"));
    TextField* label = textPart(button, QStringLiteral("val"));
    if (label) {
        // Only 2 means OpenDyslexic; any other value is shown as Andika.
        const bool dyslexic = settings_.id_police == 2;
        TextFormat format = label->format();
        format.font = dyslexic ? QStringLiteral("OpenDys") : QStringLiteral("Andika");
        label->setFormat(format);
        label->setText(dyslexic ? QStringLiteral("Lecture : OpenDyslexic") : QStringLiteral("Lecture : Andika"));
        setAccessibleName(button, label->text());   // the "Aa" beside it is a picture
    }
    arm(button, PointerEventType::Tap, [this](DisplayObject*) { changePolice(); });
}

// The desktop's close button; a classroom's locked program has none.
bool AppTimeline::hasCloseButton() const
{
    // The lock is consulted only when settings_.pc is set, and `kiosk` must exist by then.
    return settings_.pc && !kiosk->locked();
}

// The sound switch shows whether the sounds play; kept for the next runs.
void AppTimeline::initBoutonSon()
{
    DisplayObject* button = part(menu_.menuTop, QStringLiteral("btSon"));
    if (!button)
        return;
    // Frame 1 is the switch on, frame 2 off. The state is read from the player each time, so the
    // button holds none of its own.
    const bool on = !platform_.sounds->silenced();
    button->gotoFrame(on ? 1 : 2);
    setAccessibleName(button, on ? QStringLiteral("Son activé") : QStringLiteral("Son coupé"));
    button->setMouseChildren(false);
    arm(button, PointerEventType::Tap, [this](DisplayObject*) { toggleSound(); });
}

// The voice follows the sounds but also obeys muted(): switching the sounds back on leaves the
// voice silent while they are muted. silenced() is read again after setSilenced, so the voice gets
// the new state.
void AppTimeline::toggleSound()
{
    platform_.sounds->setSilenced(!platform_.sounds->silenced());
    platform_.voice->setSilenced(platform_.sounds->silenced() || platform_.sounds->muted());
    // Asked for after the switch, so the click falls under the new state.
    playSound(QStringLiteral("Click"));
    if (menu_.menuTop)
        initBoutonSon();
}

// The setting alternates between 2 and 3, and any other value goes to 2. It must change before
// initBoutonPolice, which reads it to choose the label's font and text.
void AppTimeline::changePolice()
{
    playSound(QStringLiteral("Click"));
    settings_.id_police = settings_.id_police == 2 ? 3 : 2;
    initBoutonPolice();
}

// Run when the menu is built and after each tap. The label, the tick and the `select` property all
// derive from settings_.testData, which must be up to date beforehand.
void AppTimeline::initCaseCocheModeTest()
{
    DisplayObject* box = part(menu_.menuTop, QStringLiteral("cocheTest"));
    if (!box)
        return;
    box->setMouseChildren(false);
    box->setButtonMode(true);
    TextField* val = textPart(box, QStringLiteral("val"));
    // Switching the mode off hides the tick at once; the green that switching on gave stays.
    if (!settings_.testData) {
        if (val)
            val->setText(QStringLiteral("Mode test désactivé..."));
        hideTickAtOnce(*this, box);
        box->setProperty("select", false);
    } else {
        if (val)
            val->setText(QStringLiteral("Mode test activé !"));
        showChosen(*this, box);
        box->setProperty("select", true);
    }
    arm(box, PointerEventType::Tap, [this](DisplayObject*) { changeModeTest(); });
}

// The box is disarmed first because initCaseCocheModeTest arms it again at its end, and the flag
// is flipped before that call so that the box shows the new mode.
void AppTimeline::changeModeTest()
{
    if (menu_.menuTop)
        disarm(part(menu_.menuTop, QStringLiteral("cocheTest")));
    settings_.testData = !settings_.testData;
    initCaseCocheModeTest();
}

// Besides the close button, gotoScreen calls this on a return to the menu, so the lock is asked
// here too: a locked program closes only once the teacher's chord has set leaving_.
void AppTimeline::closeApp()
{
    if (platform_.closeWindow && kiosk->mayLeave())
        platform_.closeWindow();
}

void AppTimeline::addMenuBottom()
{
    menu_.menu = make(QStringLiteral("Menu"));
    DisplayObject* m = menu_.menu;
    // The panel may take 40% of the height, and the full width or 85% of it when ecranLarge is
    // set. On 1024 by 768, a menu of 1000 by 250 scales by 1.024 normally and by 0.8704 with
    // ecranLarge.
    const double scale = settings_.ecranLarge
        ? std::min(0.85 * W() / m->width(), 0.4 * H() / m->height())
        : std::min(W() / m->width(), 0.4 * H() / m->height());
    m->setScale(scale);
    m->setXY(W() / 2, 3 * H() / 4);
    m->setAlpha(0);
    platform_.stage->root()->addChild(m);

    for (const QString& name : menuButtons) {
        DisplayObject* bt = part(m, name);
        if (!bt)
            continue;
        bt->setMouseChildren(false);
        // Out is not armed here: btMenuOver arms it and btMenuOUT disarms it, so it is listened
        // for only while a button is lit.
        arm(bt, PointerEventType::Over, [this](DisplayObject* b) { btMenuOver(b); });
        arm(bt, PointerEventType::Tap, [this](DisplayObject* b) { goExo(b); });
        if (DisplayObject* coche = part(bt, QStringLiteral("coche")))
            coche->setAlpha(0);
        bt->setShadow(Shadows::menuRest());
    }
    // A pending launch waits for the end of the fade, then takes the place of menuInPlace(), since
    // it leaves the menu through goExo straight away.
    tween(m, Motion::panel).alpha(1).onComplete([this] {
        if (launchPending_)
            launchIfAsked();
        else
            pupils->menuInPlace();
    });
}

// Lights the button: the glow comes up while `anime` is squeezed to no width and `coche` fades in.
// btMenuOUT undoes each of these.
void AppTimeline::btMenuOver(DisplayObject* bt)
{
    playSound(QStringLiteral("Hoover"));
    arm(bt, PointerEventType::Out, [this](DisplayObject* b) { btMenuOUT(b); });
    tween(bt, Motion::menu).shadow(Shadows::menuGlow());
    if (DisplayObject* anime = part(bt, QStringLiteral("anime")))
        tween(anime, Motion::panel).scaleX(0);
    if (DisplayObject* coche = part(bt, QStringLiteral("coche")))
        tween(coche, Motion::panel).alpha(1);
}

void AppTimeline::btMenuOUT(DisplayObject* bt)
{
    disarm(bt, PointerEventType::Out);
    tween(bt, Motion::menu).shadow(Shadows::menuRest());
    if (DisplayObject* anime = part(bt, QStringLiteral("anime")))
        tween(anime, Motion::panel).scaleX(1);
    if (DisplayObject* coche = part(bt, QStringLiteral("coche")))
        tween(coche, 0.2).alpha(0).ease(Ease::BackOut);
}

// Reached by a tap or by launchIfAsked. All the menu's handlers go before the exit starts, so a
// second tap during the animation cannot start another change of screen.
void AppTimeline::goExo(DisplayObject* bt)
{
    playSound(QStringLiteral("Click"));
    // Read now and captured by value below, because the button's panel is removed before the
    // number is used.
    const int n = bt->name().right(1).toInt();
    pupils->disarmMenu();

    for (const QString& name : menuButtons) {
        DisplayObject* b = part(menu_.menu, name);
        disarm(b, PointerEventType::Over);
        // The tapped button usually has the pointer over it, so its Out handler may still be
        // armed.
        disarm(b, PointerEventType::Out);
        disarm(b, PointerEventType::Tap);
    }
    if (menu_.menuTop) {
        disarm(part(menu_.menuTop, QStringLiteral("btPolice")));
        disarm(part(menu_.menuTop, QStringLiteral("btAbout")));
        disarm(part(menu_.menuTop, QStringLiteral("btMore")));
        disarm(part(menu_.menuTop, QStringLiteral("btSon")));
        if (hasCloseButton())
            disarm(part(menu_.menuTop, QStringLiteral("btClose")));
        tween(menu_.menuTop, Motion::menu).alpha(0).y(menu_.menuTop->y() - backdropStripRise * menu_.menuTop->height());
    }
    backdropToStrip();
    if (!menu_.menu)
        return;
    // The panel sinks by three quarters of its height, 225 for a height of 300, as it fades. The
    // next screen is entered only after both menu parts are removed; the backdrop is not removed
    // here, as backdropToStrip keeps using it.
    tween(menu_.menu, Motion::menu).alpha(0).y(menu_.menu->y() + 0.75 * menu_.menu->height()).onComplete([this, n] {
        remove(menu_.menu);
        remove(menu_.menuTop);
        gotoScreen(optionsScreen(n));
    });
}

void AppTimeline::openAbout()
{
    about->openAbout();
}

void AppTimeline::openAllApps()
{
    about->openAllApps();
}
