// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The options panel of every game and its single-choice boxes. Box buttons react when
// pressed, not on release; the dot pops onto the chosen button.
#include "kit/GameHost.h"

#include "kit/Parts.h"
#include "platform/Accessible.h"
#include "platform/KeyboardFocus.h"

#include <algorithm>

#include "kit/logic/Categories.h"

namespace {
QString buttonName(int choice)
{
    return QStringLiteral("bt%1").arg(choice, 2, 10, QLatin1Char('0'));
}

int choiceOf(const DisplayObject* bt)
{
    return bt ? bt->name().right(1).toInt() : 0;
}

// The first text a holder shows: a box's title, a button's label.
QString firstText(const DisplayObject* holder)
{
    for (const DisplayObject* child : holder->children())
        if (const auto* field = qobject_cast<const TextField*>(child); field && !field->text().isEmpty())
            return field->text();
    return {};
}

// A screen reader reads each button of the box as a radio button, "Nombre de questions : 10",
// and hears which one is chosen.
void markChosen(DisplayObject* box, int choice)
{
    const QString title = firstText(box);
    for (DisplayObject* child : box->children())
        if (child->name().startsWith(QLatin1String("bt")))
            setAccessibleRadioButton(child, title + QStringLiteral(" : ") + firstText(child), choiceOf(child) == choice);
}

void placeDot(DisplayObject* box, int choice, bool pop, Tweens& tweens)
{
    markChosen(box, choice);
    DisplayObject* dot = part(box, QStringLiteral("dot"));
    DisplayObject* bt = part(box, buttonName(choice));
    if (!dot || !bt)
        return;
    tweens.kill(dot);
    dot->setXY(bt->x(), bt->y());
    dot->setScale(1);
    const double w = dot->width(), h = dot->height();
    if (w <= 0 || h <= 0)
        return;
    if (!pop) {
        dot->setScaleX(15.0 / w);
        dot->setScaleY(15.0 / h);
        dot->setAlpha(1);
        return;
    }
    dot->setScale(0);
    dot->setAlpha(0);
    tweens.to(dot, Motion::panel).scaleX(15.0 / w).scaleY(15.0 / h).alpha(1);
}
}

void GameHost::addOptions(int n)
{
    options_.options = make(QStringLiteral("Options%1").arg(n));
    DisplayObject* panel = options_.options;
    const double scale = std::min(0.75 * H() / panel->height(), 0.9 * W() / panel->width());
    panel->setScale(scale);
    panel->setXY(W() / 2, (H() + bandHeight()) / 2);
    panel->setAlpha(0);
    platform_.stage->root()->addChild(panel);
    // Two columns of boxes, and two of check boxes in the categories' box: the keyboard reads
    // each column top to bottom, then the next.
    KeyboardFocus::readInColumns(panel);
    for (const QString& box : {QStringLiteral("boxFonctions"), QStringLiteral("boxFonctions1")})
        KeyboardFocus::readInColumns(panel->child(box));
    tween(panel, Motion::panel).alpha(1);
    // Every panel carries its delay box; a duel's takes its place (putDelayBox).
    options_.boxDelai = panel->child(QStringLiteral("boxDelai"));
}

int GameHost::boxChoice(DisplayObject* box) const
{
    return box ? box->property("num").toInt() : 0;
}

// Arms buttons first..last of a box with the press handler, and puts the dot on `choice` at once.
static void setBox(GameHost& app, DisplayObject* box, int first, int last, int choice,
                   void (GameHost::*handler)(DisplayObject*))
{
    if (!box)
        return;
    for (int i = first; i <= last; ++i) {
        DisplayObject* bt = part(box, buttonName(i));
        if (!bt)
            continue;
        bt->setMouseChildren(false);
        app.arm(bt, PointerEventType::Press, [&app, handler](DisplayObject* b) { (app.*handler)(b); });
    }
    placeDot(box, choice, false, *app.platform().tweens);
    box->setProperty("num", choice);
}

static void deleteBox(GameHost& app, DisplayObject* box, int first, int last)
{
    if (!box)
        return;
    for (int i = first; i <= last; ++i)
        app.disarm(part(box, buttonName(i)), PointerEventType::Press);
}

// Duels always have a time limit: with two players on screens 5 and 20 only choices 2 to 4 exist.
static int firstDelayChoice(const GameHost& app)
{
    const int screen = app.currentScreen();
    return (app.options().nbJoueurs == 2 && (screen == int(Screen::VerbOptions) || screen == int(Screen::ClassOptions))) ? 2
                                                                                                                   : 1;
}

void GameHost::setBoxQuestions(DisplayObject* box, int choice) { setBox(*this, box, 1, 4, choice, &GameHost::changeQuestions); }
void GameHost::setBoxNiveau(DisplayObject* box, int choice) { setBox(*this, box, 1, options_.nbNiveaux, choice, &GameHost::changeNiveau); }
void GameHost::setBoxJoueurs(DisplayObject* box, int choice)
{
    setBox(*this, box, 1, 2, choice, &GameHost::changeNbJoueurs);
    options_.nbJoueurs = choice;
}
void GameHost::setBoxDelais(DisplayObject* box, int choice)
{
    setBox(*this, box, firstDelayChoice(*this), 4, choice, &GameHost::changeDelais);
    setCountTime(choice);
}
void GameHost::deleteBoxQuestions(DisplayObject* box) { deleteBox(*this, box, 1, 4); }
void GameHost::deleteBoxNiveau(DisplayObject* box) { deleteBox(*this, box, 1, options_.nbNiveaux); }
void GameHost::deleteBoxNbJoueurs(DisplayObject* box) { deleteBox(*this, box, 1, 2); }
void GameHost::deleteBoxDelais(DisplayObject* box) { deleteBox(*this, box, firstDelayChoice(*this), 4); }

// Steps shared by every box: the dot pops onto the pressed button and the box remembers it.
static int pressBoxButton(GameHost& app, DisplayObject* bt)
{
    DisplayObject* box = bt->parentObject();
    const int choice = choiceOf(bt);
    if (box) {
        placeDot(box, choice, true, *app.platform().tweens);
        box->setProperty("num", choice);
    }
    return choice;
}

void GameHost::changeQuestions(DisplayObject* bt) { pressBoxButton(*this, bt); }
void GameHost::changeNiveau(DisplayObject* bt) { pressBoxButton(*this, bt); }
void GameHost::changeDelais(DisplayObject* bt) { setCountTime(pressBoxButton(*this, bt)); }

void GameHost::changeNbJoueurs(DisplayObject* bt)
{
    const int choice = pressBoxButton(*this, bt);
    // The delay chosen before is lost: a new box takes the old one's place.
    deleteBoxDelais(options_.boxDelai);
    options_.nbJoueurs = choice;
    putDelayBox(choice == 2);
    if (choice == 2)
        showKeptDuelDelay(gameOfScreen(Screen(currentScreen())));
}

void GameHost::putDelayBox(bool multi)
{
    const QPointF place = options_.boxDelai ? QPointF(options_.boxDelai->x(), options_.boxDelai->y()) : QPointF();
    remove(options_.boxDelai);
    if (!options_.options)
        return;
    options_.boxDelai = make(multi ? QStringLiteral("BoxDelaiMulti") : QStringLiteral("BoxDelai"));
    options_.boxDelai->setName(QStringLiteral("boxDelai"));
    options_.boxDelai->setXY(place.x(), place.y());
    options_.options->addChild(options_.boxDelai);
    setBoxDelais(options_.boxDelai, multi ? 2 : 1);
}

void GameHost::setCountTime(int choice)
{
    switch (choice) {
    case 2: allowSecondsPerQuestion(30); break;
    case 3: allowSecondsPerQuestion(20); break;
    case 4: allowSecondsPerQuestion(10); break;
    default: break;   // no limit: no countdown runs, the last time stays
    }
}

void GameHost::allowSecondsPerQuestion(int seconds)
{
    chrome_.countTime = seconds;
}

void GameHost::offerLevels(int count)
{
    options_.nbNiveaux = count;
}

// Every box of the panel, the validate button and the quit button stop answering.
static void disarmOptions(GameHost& app, DisplayObject* panel)
{
    app.deleteBoxQuestions(panel->child(QStringLiteral("boxQuestions")));
    app.deleteBoxNiveau(panel->child(QStringLiteral("boxNiveau")));
    app.deleteBoxNbJoueurs(panel->child(QStringLiteral("boxJoueurs")));
    app.deleteBoxDelais(app.options().boxDelai);
    app.disarm(part(panel, QStringLiteral("btValider")));
    app.disarmQuit();
}

// Leaving an options screen for the menu.
void GameHost::quitteOptions()
{
    playSound(QStringLiteral("Close"));
    DisplayObject* panel = options_.options;
    if (panel) {
        disarmOptions(*this, panel);
        tween(panel, Motion::panel).alpha(0).y(H() / 2 + panel->height() / 2);
    }
    options_.boxDelai = nullptr;
    leaveForMenu({&options_.options});
}

// Once the panel has faded: the choices become the series' settings, and the panel goes.
void GameHost::takeChoicesAndRemovePanel()
{
    DisplayObject* p = options_.options;
    if (DisplayObject* niveau = p->child(QStringLiteral("boxNiveau")))
        chrome_.niveau = boxChoice(niveau);
    chrome_.nbQuestions = 5 * boxChoice(part(p, QStringLiteral("boxQuestions")));
    chrome_.delai = boxChoice(options_.boxDelai);
    solo().score = 0;
    remove(options_.options);
    options_.boxDelai = nullptr;
}

// Validating: the click, every box and button of the panel stops answering (a press during the
// panel's exit must change nothing), the panel fades, then the choices are read. Toward a duel
// the title band, the quit button and the backdrop leave too.
void GameHost::valideOptions(Screen next, bool twoPlayers)
{
    DisplayObject* panel = options_.options;
    if (!panel)
        return;
    keepValidatedOptions(gameOfScreen(Screen(currentScreen())));
    playSound(QStringLiteral("Click"));
    disarmOptions(*this, panel);
    if (twoPlayers) {
        if (chrome_.bandeau)
            tween(chrome_.bandeau, Motion::panel).y(-chrome_.bandeau->height()).alpha(0);
        if (chrome_.clipQuitte)
            tween(chrome_.clipQuitte, Motion::panel).y(-chrome_.clipQuitte->height()).alpha(0);
        if (menu_.fond)
            tween(menu_.fond, Motion::panel).y(-menu_.fond->height());
    }
    tween(panel, Motion::panel).alpha(0).onComplete([this, next, twoPlayers] {
        takeChoicesAndRemovePanel();
        if (twoPlayers) {
            remove(chrome_.bandeau);
            remove(chrome_.clipQuitte);
            if (menu_.fond)
                menu_.fond->setAlpha(0);
        }
        gotoScreen(next);
    });
}

void GameHost::setBloque(int chosen, int minimum)
{
    DisplayObject* cover = part(options_.options, QStringLiteral("bloque"));
    if (!cover)
        return;
    const bool blocks = chosen < minimum;
    cover->setMouseEnabled(blocks);
    cover->setMouseChildren(false);
    if (blocks)
        cover->setVisible(true);
    tween(cover, Motion::panel).alpha(blocks ? 1 : 0);
}

void GameHost::setUpSharedBoxes(std::function<void()> onQuit, std::function<void()> onValidate)
{
    armQuit(std::move(onQuit));
    options_.nbJoueurs = 1;
    DisplayObject* panel = options_.options;
    setBoxQuestions(part(panel, QStringLiteral("boxQuestions")), 2);
    setBoxDelais(options_.boxDelai, 1);
    DisplayObject* validate = part(panel, QStringLiteral("btValider"));
    if (validate)
        validate->setMouseChildren(false);
    arm(validate, PointerEventType::Tap, [onValidate = std::move(onValidate)](DisplayObject*) { onValidate(); });
}

const CategoryState& GameHost::category(int game) const
{
    static const CategoryState none;
    const auto found = categories_.constFind(game);
    return found == categories_.cend() ? none : *found;
}

std::optional<bool> GameHost::toggleCategory(int game, int category)
{
    CategoryState& state = categoryState(game);
    if (category < 1 || category >= state.selection.size())
        return std::nullopt;
    state.selection[category] = state.selection[category] == 1 ? 0 : 1;
    state.count = countChosen(state.selection);
    return state.selection[category] == 1;
}

int GameHost::recountCategories(int game)
{
    CategoryState& state = categoryState(game);
    state.count = countChosen(state.selection);
    return state.count;
}

void GameHost::setUpCategoryOptions(int game)
{
    const int count = recountCategories(game);
    setUpSharedBoxes([this] { quitteOptions(); }, [this, game] { valideOptions(loadingScreen(game), false); });
    setBloque(count, categoryGame(game).minimumChosen);
}
