// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Screen 20: the options of the word-class hunt, and the class-choice panel that opens over them.
// Ticks in the panel change the classes chosen at once, but the options panel (its class box
// and the cover over validate) follows only when the panel closes.
#include "games/classes/ClassHunt.h"

#include "kit/GameHost.h"
#include "kit/CheckBoxes.h"
#include "kit/Parts.h"
#include "games/classes/logic/ClassTable.h"

namespace {
// A class box is named "c" and its class number.
int classOf(const DisplayObject* box)
{
    return box ? box->name().mid(1).toInt() : 0;
}

// Not chosen, without the shrinking tick: so a class never ticked looks like one just unticked.
void showNotChosenAtOnce(GameHost& app, DisplayObject* box)
{
    hideTickAtOnce(app, box);
    if (DisplayObject* square = part(box, QStringLiteral("fond")))
        square->setTint(Palette::lilac);
    if (DisplayObject* label = part(box, QStringLiteral("val")))
        label->setTint(Palette::paleLilac);
}
}

void ClassHunt::setOptions4()
{
    app_.putDelayBox(false);
    app_.setUpSharedBoxes([this] { quitteOptions4(); }, [this] { valideOptions4(); });
    app_.setBoxJoueurs(part(app_.options().options, QStringLiteral("boxJoueurs")), 1);
    app_.recountCategories(4);
    showClassBox();
}

void ClassHunt::showClassBox()
{
    const int count = app_.category(4).count;
    DisplayObject* box = part(app_.options().options, QStringLiteral("boxClasse"));
    if (box) {
        disarmClassBox();
        box->gotoFrame(count == 0 ? 1 : 2);
        if (count > 0)
            if (TextField* info = textPart(box, QStringLiteral("info")))
                info->setText(classesChosenText(count));
        DisplayObject* bt = part(box, count == 0 ? QStringLiteral("btChoix") : QStringLiteral("btModifChoix"));
        if (bt)
            bt->setMouseChildren(false);
        app_.arm(bt, PointerEventType::Tap, [this](DisplayObject*) { choixClasses(); });
    }
    app_.setBloque(count, categoryGame(4).minimumChosen);
}

void ClassHunt::disarmClassBox()
{
    DisplayObject* box = part(app_.options().options, QStringLiteral("boxClasse"));
    app_.disarm(part(box, QStringLiteral("btChoix")));
    app_.disarm(part(box, QStringLiteral("btModifChoix")));
}

void ClassHunt::quitteOptions4()
{
    disarmClassBox();
    app_.quitteOptions();
}

void ClassHunt::valideOptions4()
{
    disarmClassBox();
    const bool duel = app_.options().nbJoueurs == 2;
    app_.valideOptions(duel ? Screen::ClassDuelLoading : Screen::ClassLoading, duel);
}

// ---- the class-choice panel, modal over the options ---------------------------------------------

void ClassHunt::choixClasses()
{
    if (clipClasses)
        return;
    app_.addFondTrans();
    clipClasses = app_.make(QStringLiteral("ClipClasses"));
    DisplayObject* panel = clipClasses;
    const double h = app_.fittingPanelHeight(app_.settings().ecranXLarge ? 0.85 : 0.6, app_.H() / 2, finalPanel.widthPerHeight());
    panel->setHeight(h);
    panel->setWidth(finalPanel.widthFor(h));
    const QStringList& names = categoryGame(4).names;
    for (int c = 1; c <= classCount; ++c) {
        DisplayObject* box = part(panel, QStringLiteral("c%1").arg(c));
        if (!box)
            continue;
        if (TextField* label = textPart(box, QStringLiteral("val"))) {
            label->setAutoSize();
            label->setText(names.value(c));
        }
        initCaseCocheE4(box);
        app_.arm(box, PointerEventType::Tap, [this](DisplayObject* b) { chooseClasse(b); });
    }
    if (DisplayObject* done = part(panel, QStringLiteral("btQuitter")))
        done->setMouseChildren(false);
    app_.enterPanel(panel, app_.H() / 2, [this] {
        app_.arm(part(clipClasses, QStringLiteral("btQuitter")), PointerEventType::Tap,
                 [this](DisplayObject*) { closeChoixClasses(); });
    });
}

void ClassHunt::initCaseCocheE4(DisplayObject* box)
{
    if (app_.category(4).selection.value(classOf(box)) == 1)
        showChosen(app_, box);
    else
        showNotChosenAtOnce(app_, box);
}

void ClassHunt::chooseClasse(DisplayObject* box)
{
    const std::optional<bool> chosen = app_.toggleCategory(4, classOf(box));
    if (!chosen)
        return;
    if (*chosen)
        showChosen(app_, box);
    else
        showNotChosen(app_, box);
}

bool ClassHunt::closeTopmost()
{
    if (!clipClasses)
        return false;
    // While it comes in or goes out the key is spent on it, as a tap there would be.
    if (const DisplayObject* done = part(clipClasses, QStringLiteral("btQuitter")); done && done->hasListener(PointerEventType::Tap))
        closeChoixClasses();
    return true;
}

void ClassHunt::closeChoixClasses()
{
    DisplayObject* panel = clipClasses;
    if (!panel)
        return;
    for (int c = 1; c <= classCount; ++c)
        app_.disarm(part(panel, QStringLiteral("c%1").arg(c)));
    app_.disarm(part(panel, QStringLiteral("btQuitter")));
    app_.recountCategories(4);
    showClassBox();
    // The overlay is this panel's own: it goes with it.
    Obj overlay = app_.takeOverlay();
    if (overlay)
        app_.tween(overlay, Motion::panel).alpha(0);
    app_.exitPanel(panel, [this, overlay]() mutable {
        app_.remove(clipClasses);
        app_.remove(overlay);
    });
}
