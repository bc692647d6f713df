// Loading the sentence banks of a game: one bank for the verb hunt, one bank per chosen
// category for the others, requested together and ended in any order; then the hand-off
// to the game, or a panel when banks are missing.
#include "app/AppTimeline.h"

#include <algorithm>

#include "sentence/logic/Shuffle.h"

namespace {
// Game numbers of the several-bank loads; the class duel is told apart from game 4 alone.
constexpr int classDuel = 40;

// The class duel reads game 4's files, so loaderPath(40, 3) gives /dataPhrasello/4/3.xml, but
// keeps its own number because shuffling, panel and hand-off depend on it.
int bankFolder(int game) { return game == classDuel ? 4 : game; }
}

// For game 1 the category argument is the level: loaderPath(1, 2) gives /dataPhrasello/1/niv2.xml.
QString AppTimeline::loaderPath(int game, int category) const
{
    if (game == 1)
        return QStringLiteral("/dataPhrasello/1/niv%1.xml").arg(category);
    return QStringLiteral("/dataPhrasello/%1/%2.xml").arg(bankFolder(game)).arg(category);
}

// ---- the verb hunt: one bank -------------------------------------------------------------

// The verb bank of the chosen level; answers of a load already left are ignored.
static void requestVerbBank(AppTimeline& app, void (AppTimeline::*onArrival)(const QByteArray&),
                            void (AppTimeline::*onFailure)())
{
    // Both callbacks compare their copy with the current value, so a request made at 4 goes
    // unheeded once another load has moved the counter to 5. loadCategories raises the same
    // counter.
    const int generation = ++app.loading.generation;
    app.platform().files->load(app.loaderPath(1, app.chrome.niveau),
        [&app, generation, onArrival](const QByteArray& data) {
            if (generation == app.loading.generation)
                (app.*onArrival)(data);
        },
        [&app, generation, onFailure](const QString&) {
            if (generation == app.loading.generation)
                (app.*onFailure)();
        });
}

void AppTimeline::loadDataExo1()
{
    requestVerbBank(*this, &AppTimeline::importData1, &AppTimeline::erreurData);
}

void AppTimeline::importData1(const QByteArray& data)
{
    BankReadResult bank = readBank(data);
    bank.entries.removeAll(QString());   // an empty entry would be a question without a sentence
    // An unparsable bank and one with only empty entries end alike: nbQuestions and arrayExercice
    // stay untouched and no game starts.
    if (!bank.ok || bank.entries.isEmpty()) {
        erreurData();
        return;
    }
    // Test-data mode keeps the file order and asks the whole bank: 37 entries make 37 questions.
    if (!settings.testData)
        shuffleList(bank.entries, *platform_.random);
    else
        chrome.nbQuestions = int(bank.entries.size());
    // A short bank makes a shorter series rather than questions without a sentence.
    chrome.nbQuestions = std::min(chrome.nbQuestions, int(bank.entries.size()));
    loading.arrayExercice = withPlaceholder(bank.entries);
    handOff(1);
}

void AppTimeline::erreurData()
{
    afficheErreurData();
}

void AppTimeline::loadDataExoMulti()
{
    requestVerbBank(*this, &AppTimeline::importDataMulti, &AppTimeline::erreurDataMulti);
}

// The duel always shuffles: test-data mode does not apply to it.
void AppTimeline::importDataMulti(const QByteArray& data)
{
    BankReadResult bank = readBank(data);
    bank.entries.removeAll(QString());
    if (!bank.ok || bank.entries.isEmpty()) {
        erreurDataMulti();
        return;
    }
    shuffleList(bank.entries, *platform_.random);
    // With 10 questions chosen and 6 entries left, the duel asks 6. The count is taken before
    // withPlaceholder, so what that adds is not counted.
    chrome.nbQuestions = std::min(chrome.nbQuestions, int(bank.entries.size()));
    loading.arrayExercice = withPlaceholder(bank.entries);
    handOff(10);
}

void AppTimeline::erreurDataMulti()
{
    afficheErreurDataMulti();
}

// ---- several banks --------------------------------------------------------------------------

namespace {
// These point into the timeline's own lists: writing through inPlay or missing changes the state
// the game and the panel read.
struct CategoryLists {
    QList<int>* inPlay;
    QList<int>* missing;
    const QList<int>* selection;
};
}

// Game 4 and the class duel share the default case, hence the same class lists.
static CategoryLists categoryLists(AppTimeline& app, int game)
{
    switch (game) {
    case 2: return {&app.loading.arrayFonctionExo, &app.loading.arrayFonctionManquante, &app.tables.arrayFonctionSelect};
    case 3: return {&app.loading.arrayFonctionExo3, &app.loading.arrayFonctionManquante3, &app.tables.arrayFonctionSelect3};
    case 5: return {&app.loading.arrayPropositionExo, &app.loading.arrayPropositionManquante, &app.tables.arrayPropositionSelect};
    default: return {&app.loading.arrayClasseExo, &app.loading.arrayClasseManquante, &app.tables.arrayClasseSelect};
    }
}

static void loadCategories(AppTimeline& app, int game)
{
    CategoryLists lists = categoryLists(app, game);
    // The two maps are filled category by category as answers come, so a category kept from an
    // earlier load would stay among the new ones.
    app.loading.arrayExercice.clear();
    app.loading.arrayExerciceParCategorie.clear();
    app.loading.arrayExerciceLab.clear();
    app.loading.loadingSuccess = 0;
    lists.inPlay->clear();
    lists.missing->clear();
    // The index is the category number and index 0 is skipped: a selection of {0, 1, 0, 1} puts 1
    // and 3 in play.
    for (int category = 1; category < lists.selection->size(); ++category)
        if (lists.selection->at(category) == 1)
            lists.inPlay->append(category);
    // The tracker gets the whole list before any request goes out, since the callbacks report to
    // it and ask it whether the load is finished.
    app.loading.load.start(*lists.inPlay);

    const int generation = ++app.loading.generation;
    // With nothing selected no callback would ever come, so the outcome is asked for here.
    if (lists.inPlay->isEmpty()) {
        app.checkLoadingExo(game);
        return;
    }
    // The loop walks a copy because inPlay is shared state, and changing a list while it is walked
    // would break the iteration.
    const QList<int> requested = *lists.inPlay;
    for (int category : requested) {
        auto ended = [&app, game, generation] {
            if (generation == app.loading.generation && app.loading.load.finished())
                app.checkLoadingExo(game);
        };
        // The tracker decides the outcome, the missing list feeds the panel's text. That list is
        // looked up again because the local lists variable is gone once loadCategories has
        // returned. ended() comes last, as it may open the panel.
        auto failed = [&app, game, category, ended] {
            app.loading.load.failed(category);
            categoryLists(app, game).missing->append(category);
            ended();
        };
        app.platform().files->load(app.loaderPath(game, category),
            [&app, game, category, generation, failed, ended](const QByteArray& data) {
                // Tested before anything is written, so that a late answer cannot mix its entries
                // with those of the current load.
                if (generation != app.loading.generation)
                    return;
                BankReadResult bank = readBank(data);
                if (!bank.ok) {
                    failed();
                    return;
                }
                if (game != classDuel) {
                    if (!app.settings.testData)
                        shuffleList(bank.entries, *app.platform().random);
                    else
                        app.chrome.nbQuestions = int(bank.entries.size());
                }
                const QStringList entries = withPlaceholder(bank.entries);
                app.loading.load.arrived(category, entries);
                app.loading.loadingSuccess = app.loading.load.loadingSuccess();
                // The lab keeps split entries in a map of its own, one per string, so a position
                // means the same in both forms.
                if (game == 3) {
                    QList<LabEntry> lab;
                    for (const QString& entry : entries)
                        lab.append(splitLabEntry(entry));
                    app.loading.arrayExerciceLab[category] = lab;
                } else {
                    app.loading.arrayExerciceParCategorie[category] = entries;
                }
                // Last, because it may hand off to the game, which needs this bank already stored.
                ended();
            },
            [failed, generation, &app](const QString&) {
                // failed() writes to the tracker and the missing list before ended() tests the
                // generation, so the test is needed here too.
                if (generation == app.loading.generation)
                    failed();
            });
    }
}

void AppTimeline::loadDataExo2() { loadCategories(*this, 2); }
void AppTimeline::loadDataExo3() { loadCategories(*this, 3); }
void AppTimeline::loadDataExo4() { loadCategories(*this, 4); }
void AppTimeline::loadDataExoMulti4() { loadCategories(*this, classDuel); }
void AppTimeline::loadDataExo5() { loadCategories(*this, 5); }

// Complete goes straight to the game; Partial gets there only once the player has dismissed the
// panel naming the missing categories.
void AppTimeline::checkLoadingExo(int game)
{
    switch (loading.load.outcome()) {
    case BankLoad::Outcome::Pending:
        return;
    case BankLoad::Outcome::NoData:
        if (game == classDuel)
            afficheErreurDataMulti();
        else
            afficheErreurData();
        return;
    case BankLoad::Outcome::Complete:
        handOff(game);
        return;
    case BankLoad::Outcome::Partial:
        afficheErreurDataCategories(game);
        return;
    }
}

// ---- the panels -------------------------------------------------------------------------------

// All three share a geometry; they rise into place, then wait for a tap anywhere.
static DisplayObject* showLoadingPanel(AppTimeline& app, const QString& assetClass, std::function<void()> onTap)
{
    app.remove(app.loading.erreurPanel);
    DisplayObject* panel = app.make(assetClass);
    const double h = (app.settings.ecranXLarge ? 0.75 : 0.45) * app.H();
    panel->setScale(h / panel->height());
    // The width becomes h × 450 / 384 whatever the artwork's proportions: 450 for an h of 384.
    // Dividing width() by scaleX() takes out the scale set just above.
    panel->setScaleX(h * 450.0 / 384.0 / (panel->width() / panel->scaleX()));
    panel->setXY(app.W() / 2, app.H() / 2 + h / 3);
    panel->setAlpha(0);
    app.setShadow(panel, QColor(0x16, 0x17, 0x28), 45);
    app.platform().stage->root()->addChild(panel);
    app.loading.erreurPanel = panel;
    // The tap is listened for only once the panel is in place, so a tap during its rise does not
    // dismiss it.
    app.tween(panel, 0.3).alpha(1).y(app.H() / 2).onComplete([&app, onTap] {
        app.loading.stageTapId = app.platform().stage->onStage(PointerEventType::Tap, [&app, onTap](const PointerEvent&) {
            // The listener goes before onTap runs, so a second tap during the fade cannot start
            // the exit again.
            app.platform().stage->offStage(app.loading.stageTapId);
            app.loading.stageTapId = 0;
            onTap();
        });
    });
    return panel;
}

void AppTimeline::afficheErreurData()
{
    addFondTrans();
    showLoadingPanel(*this, QStringLiteral("XMLErrror"), [this] { exitErreurData(); });
}

void AppTimeline::exitErreurData()
{
    playSound(QStringLiteral("Close"));
    if (chrome.fondTrans)
        tween(chrome.fondTrans, 0.3).alpha(0);
    DisplayObject* panel = loading.erreurPanel;
    if (panel)
        tween(panel, 0.3).alpha(0).y(H() / 2 + panel->height() / 3);
    // The removals wait for this callback because the tweens above still work on the backdrop and
    // the panel.
    slideChromeAway([this] {
        remove(chrome.fondTrans);
        remove(menu.fond);
        remove(chrome.clipQuitte);
        remove(chrome.bandeau);
        remove(loading.erreurPanel);
        gotoScreen(2);
    });
}

void AppTimeline::afficheErreurDataMulti()
{
    showLoadingPanel(*this, QStringLiteral("XMLErrror"), [this] { exitErreurDataMulti(); });
}

void AppTimeline::exitErreurDataMulti()
{
    playSound(QStringLiteral("Close"));
    DisplayObject* panel = loading.erreurPanel;
    // Without a panel there is no tween whose end could change the screen, so it changes at once.
    if (!panel) {
        gotoScreen(2);
        return;
    }
    tween(panel, 0.3).alpha(0).y(H() / 2 + panel->height() / 3).onComplete([this] {
        remove(loading.erreurPanel);
        // The duel had hidden the backdrop; the menu makes a new one.
        remove(menu.fond);
        gotoScreen(2);
    });
}

// Must agree with categoryLists on the game numbers, or the panel would name categories from
// another game's table.
static const QStringList& categoryNames(const AppTimeline& app, int game)
{
    switch (game) {
    case 2: return app.tables.arrayNomFonction;
    case 3: return app.tables.arrayNomFonction3;
    case 5: return app.tables.arrayNomPropositions;
    default: return app.tables.arrayNomClasse;
    }
}

void AppTimeline::afficheErreurDataCategories(int game)
{
    addFondTrans();
    DisplayObject* panel = showLoadingPanel(*this, QStringLiteral("XMLError2"), [this, game] { exitErreurDataCategories(game); });
    // If the panel has no text field called info, the cast gives null and the panel shows without
    // the list.
    if (auto* info = qobject_cast<TextField*>(panel->child(QStringLiteral("info"))))
        info->setText(missingCategoriesText(categoryNames(*this, game), *categoryLists(*this, game).missing));
}

void AppTimeline::exitErreurDataCategories(int game)
{
    if (chrome.fondTrans)
        tween(chrome.fondTrans, 0.3).alpha(0);
    if (!loading.erreurPanel)
        return;
    tween(loading.erreurPanel, 0.3).alpha(0).onComplete([this, game] {
        remove(chrome.fondTrans);
        remove(loading.erreurPanel);
        // inPlay is rewritten before the count is taken from it: three categories left in game 2
        // make nbFonctions 3.
        CategoryLists lists = categoryLists(*this, game);
        *lists.inPlay = loading.load.categoriesAfterDismiss();
        switch (game) {
        case 2: tables.nbFonctions = int(lists.inPlay->size()); break;
        case 3: tables.nbFonctions3 = int(lists.inPlay->size()); break;
        case 5: tables.nbPropositions = int(lists.inPlay->size()); break;
        default: break;   // the class games keep the number of classes chosen
        }
        handOff(game);
    });
}
