// Screen 2: the backdrop and title art on top, the five game buttons below.
#include "app/AppTimeline.h"

#include <algorithm>

namespace {
FilterParams restingShadow()
{
    FilterParams f;
    f.enabled = true;
    f.colour = QColor(0x35, 0x2A, 0x5C);
    f.alpha = 1;
    f.blurX = f.blurY = 8;
    f.strength = 1;
    f.angle = 45;
    f.distance = 10;
    return f;
}

FilterParams overGlow()
{
    FilterParams f;
    f.enabled = true;
    f.colour = QColor(0x9E, 0x95, 0xDA);
    f.alpha = 1;
    f.blurX = f.blurY = 20;
    f.strength = 2;
    f.angle = 0;
    f.distance = 0;
    return f;
}

const QStringList menuButtons = {QStringLiteral("bt01"), QStringLiteral("bt02"), QStringLiteral("bt03"),
                                 QStringLiteral("bt04"), QStringLiteral("bt05")};
}

void AppTimeline::addMenuTop()
{
    menu.fond = make(QStringLiteral("FondMenu"));
    menu.fond->setWidth(W());
    menu.fond->setHeight(H() / 2);
    menu.fond->setXY(0, 0);
    platform_.stage->root()->addChild(menu.fond);

    menu.menuTop = make(settings.pc ? QStringLiteral("MenuTopPC") : QStringLiteral("MenuTop"));
    DisplayObject* top = menu.menuTop;
    const double scale = std::min((H() / 2) / top->height(), W() / top->width());
    top->setScale(scale);
    top->setXY(W() / 2, H() / 4);
    top->setAlpha(0);

    DisplayObject* coche = top->child(QStringLiteral("cocheTest"));
    if (settings.modeTestData) {
        if (coche)
            coche->setVisible(true);
        initCaseCocheModeTest();
    } else {
        if (coche)
            coche->setVisible(false);
        settings.testData = false;
    }
    platform_.stage->root()->addChild(top);
    tween(top, 0.3).alpha(1);

    arm(top->child(QStringLiteral("btAbout")), PointerEventType::Tap, [this](DisplayObject*) { openAbout(); });
    arm(top->child(QStringLiteral("btMore")), PointerEventType::Tap, [this](DisplayObject*) { openAllApps(); });
    if (settings.pc)
        arm(top->child(QStringLiteral("btClose")), PointerEventType::Tap, [this](DisplayObject*) { closeApp(); });
}

void AppTimeline::initCaseCocheModeTest()
{
    DisplayObject* box = menu.menuTop ? menu.menuTop->child(QStringLiteral("cocheTest")) : nullptr;
    if (!box)
        return;
    box->setMouseChildren(false);
    box->setButtonMode(true);
    auto* val = qobject_cast<TextField*>(box->child(QStringLiteral("val")));
    DisplayObject* mark = box->child(QStringLiteral("coche"));
    DisplayObject* square = box->child(QStringLiteral("fond"));
    const QColor green(0xC9, 0xDB, 0x70);
    if (!settings.testData) {
        if (val)
            val->setText(QStringLiteral("Mode test désactivé..."));
        if (mark) {
            platform_.tweens->kill(mark);
            mark->setAlpha(0);
            mark->setScale(0);
        }
        box->setProperty("select", false);
    } else {
        if (val) {
            val->setText(QStringLiteral("Mode test activé !"));
            tween(val, 0.3).tint(green);
        }
        if (square)
            tween(square, 0.3).tint(green);
        if (mark) {
            mark->setScale(1);
            const double w = mark->width(), h = mark->height();
            mark->setScale(0);
            if (w > 0 && h > 0)
                tween(mark, 0.3).scaleX(24.7 / w).scaleY(20.0 / h).alpha(1);
        }
        box->setProperty("select", true);
    }
    arm(box, PointerEventType::Tap, [this](DisplayObject*) { changeModeTest(); });
}

void AppTimeline::changeModeTest()
{
    if (menu.menuTop)
        disarm(menu.menuTop->child(QStringLiteral("cocheTest")));
    settings.testData = !settings.testData;
    initCaseCocheModeTest();
}

void AppTimeline::closeApp()
{
    if (platform_.closeWindow)
        platform_.closeWindow();
}

void AppTimeline::addMenuBottom()
{
    menu.menu = make(QStringLiteral("Menu"));
    DisplayObject* m = menu.menu;
    const double scale = settings.ecranLarge
        ? std::min(0.85 * W() / m->width(), 0.4 * H() / m->height())
        : std::min(W() / m->width(), 0.4 * H() / m->height());
    m->setScale(scale);
    m->setXY(W() / 2, 3 * H() / 4);
    m->setAlpha(0);
    platform_.stage->root()->addChild(m);

    for (const QString& name : menuButtons) {
        DisplayObject* bt = m->child(name);
        if (!bt)
            continue;
        bt->setMouseChildren(false);
        arm(bt, PointerEventType::Over, [this](DisplayObject* b) { btMenuOver(b); });
        arm(bt, PointerEventType::Tap, [this](DisplayObject* b) { goExo(b); });
        if (DisplayObject* coche = bt->child(QStringLiteral("coche")))
            coche->setAlpha(0);
        bt->setShadow(restingShadow());
    }
    tween(m, 0.3).alpha(1);
}

void AppTimeline::btMenuOver(DisplayObject* bt)
{
    playSound(QStringLiteral("Hoover"));
    arm(bt, PointerEventType::Out, [this](DisplayObject* b) { btMenuOUT(b); });
    tween(bt, 0.5).shadow(overGlow());
    if (DisplayObject* anime = bt->child(QStringLiteral("anime")))
        tween(anime, 0.3).scaleX(0);
    if (DisplayObject* coche = bt->child(QStringLiteral("coche")))
        tween(coche, 0.3).alpha(1);
}

void AppTimeline::btMenuOUT(DisplayObject* bt)
{
    disarm(bt, PointerEventType::Out);
    tween(bt, 0.5).shadow(restingShadow());
    if (DisplayObject* anime = bt->child(QStringLiteral("anime")))
        tween(anime, 0.3).scaleX(1);
    if (DisplayObject* coche = bt->child(QStringLiteral("coche")))
        tween(coche, 0.2).alpha(0).ease(Ease::BackOut);
}

void AppTimeline::goExo(DisplayObject* bt)
{
    playSound(QStringLiteral("Click"));
    const int n = bt->name().right(1).toInt();

    for (const QString& name : menuButtons) {
        DisplayObject* b = menu.menu ? menu.menu->child(name) : nullptr;
        disarm(b, PointerEventType::Over);
        disarm(b, PointerEventType::Out);
        disarm(b, PointerEventType::Tap);
    }
    if (menu.menuTop) {
        disarm(menu.menuTop->child(QStringLiteral("btAbout")));
        disarm(menu.menuTop->child(QStringLiteral("btMore")));
        if (settings.pc)
            disarm(menu.menuTop->child(QStringLiteral("btClose")));
        tween(menu.menuTop, 0.5).alpha(0).y(menu.menuTop->y() - 0.65 * menu.menuTop->height());
    }
    if (menu.fond)
        tween(menu.fond, 0.5).y(-0.65 * menu.fond->height());
    if (!menu.menu)
        return;
    tween(menu.menu, 0.5).alpha(0).y(menu.menu->y() + 0.75 * menu.menu->height()).onComplete([this, n] {
        remove(menu.menu);
        remove(menu.menuTop);
        gotoScreen(5 * n);
    });
}

// The about box and the catalogue of apps are not built yet: their buttons answer with a note.
void AppTimeline::openAbout()
{
    playSound(QStringLiteral("Click"));
    showComingSoon(QStringLiteral("À propos de Phrasello : bientôt ici."));
}

void AppTimeline::openAllApps()
{
    playSound(QStringLiteral("Click"));
    showComingSoon(QStringLiteral("Les autres applications : bientôt ici."));
}
