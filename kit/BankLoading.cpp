// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the sentence banks of a game: one bank for the verb hunt, one bank per chosen
// category for the others, requested together and ended in any order; then the hand-off
// to the game, or a panel when banks are missing.
#include "kit/GameHost.h"

#include <algorithm>

#include "kit/GameController.h"
#include "kit/Parts.h"
#include "sentence/logic/EntryRules.h"
#include "sentence/logic/Shuffle.h"

QString GameHost::loaderPath(int game, int category) const
{
    const QString folder = QStringLiteral("/dataPhrasello/") + banksFolder(game);
    // The verb hunt's banks are its levels; the other games' Cycle 4 parts stand beside their banks.
    if (game == 1)
        return folder + QStringLiteral("/niv%1.xml").arg(category);
    return folder + (chrome.niveau == 2 ? QStringLiteral("/%1-cycle4.xml") : QStringLiteral("/%1.xml")).arg(category);
}

// Every series starts its counters from zero as soon as it is asked for, whatever the series
// before it (one player or two) left in them: nothing on screen counts the old one meanwhile.
static void zeroTheCounters(GameHost& app)
{
    for (Player& player : app.players) {
        player.resetCounters();
        player.numQuestion = 0;
        player.score = 0;
    }
}

// ---- the verb hunt: one bank -------------------------------------------------------------

// The verb bank of the chosen level; answers of a load already left are ignored.
static void requestVerbBank(GameHost& app, void (GameHost::*onArrival)(const AskableBank&),
                            void (GameHost::*onFailure)())
{
    zeroTheCounters(app);
    const int generation = ++app.loading.generation;
    const BankKind kind{BankGame::VerbHunt, app.chrome.niveau};
    app.platform().files->loadAs<AskableBank>(app.loaderPath(1, app.chrome.niveau),
        [kind](const QByteArray& data) { return readAskableBank(kind, data); },
        [&app, generation, onArrival](const AskableBank& data) {
            if (generation == app.loading.generation)
                (app.*onArrival)(data);
        },
        [&app, generation, onFailure](const QString&) {
            if (generation == app.loading.generation)
                (app.*onFailure)();
        });
}

// Takes the entries of a verb bank as the series' sentences; false when it does not parse or
// holds none that the game may ask. A short bank makes a shorter series.
static bool takeVerbBank(GameHost& app, const AskableBank& arrived, bool shuffle)
{
    BankReadResult bank = arrived.read;
    app.record.noteBank(app.loaderPath(1, app.chrome.niveau).section(QLatin1Char('/'), -2), bank.entries);
    bank.entries = arrived.askable;
    if (!bank.ok || bank.entries.isEmpty())
        return false;
    if (shuffle)
        shuffleList(bank.entries, *app.platform().random);
    else
        app.chrome.nbQuestions = int(bank.entries.size());
    app.chrome.nbQuestions = std::min(app.chrome.nbQuestions, int(bank.entries.size()));
    app.loading.arrayExercice = withPlaceholder(bank.entries);
    return true;
}

void GameHost::loadDataExo1()
{
    requestVerbBank(*this, &GameHost::importData1, &GameHost::erreurData);
}

void GameHost::importData1(const AskableBank& data)
{
    if (!takeVerbBank(*this, data, !settings.testData)) {
        erreurData();
        return;
    }
    beginRecordedSeries(1, false);
    controller(1).startSeries(false);
}

void GameHost::erreurData()
{
    afficheErreurData();
}

void GameHost::loadDataExoMulti()
{
    requestVerbBank(*this, &GameHost::importDataMulti, &GameHost::erreurDataMulti);
}

// The duel always shuffles: test-data mode does not apply to it.
void GameHost::importDataMulti(const AskableBank& data)
{
    if (!takeVerbBank(*this, data, true)) {
        erreurDataMulti();
        return;
    }
    beginRecordedSeries(1, true);
    controller(1).startSeries(true);
}

void GameHost::erreurDataMulti()
{
    afficheErreurDataMulti();
}

// ---- several banks --------------------------------------------------------------------------

void GameHost::loadCategoryBanks(int game, bool twoPlayers)
{
    zeroTheCounters(*this);
    CategoryState& state = category(game);
    loading.arrayExercice.clear();
    loading.arrayExerciceParCategorie.clear();
    loading.arrayExerciceLab.clear();
    loading.loadingSuccess = 0;
    state.inPlay.clear();
    state.missing.clear();
    for (int c = 1; c < state.selection.size(); ++c)
        if (state.selection.at(c) == 1)
            state.inPlay.append(c);
    loading.load.start(state.inPlay);

    const int generation = ++loading.generation;
    if (state.inPlay.isEmpty()) {
        checkLoadingExo(game, twoPlayers);
        return;
    }
    const QList<int> requested = state.inPlay;
    for (int c : requested) {
        auto ended = [this, game, twoPlayers, generation] {
            if (generation == loading.generation && loading.load.finished())
                checkLoadingExo(game, twoPlayers);
        };
        auto failed = [this, game, c, ended] {
            loading.load.failed(c);
            category(game).missing.append(c);
            ended();
        };
        const BankKind kind{BankGame(game), c};
        platform_.files->loadAs<AskableBank>(loaderPath(game, c),
            [kind](const QByteArray& data) { return readAskableBank(kind, data); },
            [this, game, twoPlayers, c, generation, failed, ended](const AskableBank& arrived) {
                if (generation != loading.generation)
                    return;
                BankReadResult bank = arrived.read;
                record.noteBank(loaderPath(game, c).section(QLatin1Char('/'), -2), bank.entries);
                // Entries with errors and empty entries (a question without a sentence) are left
                // out; a bank with nothing else is named among the missing ones.
                bank.entries = arrived.askable;
                bank.entries.removeIf([](const QString& entry) { return entry.isEmpty(); });
                if (!bank.ok || bank.entries.isEmpty()) {
                    failed();
                    return;
                }
                // The class duel asks entry n of a bank in file order, whatever the mode.
                if (!twoPlayers) {
                    if (!settings.testData)
                        shuffleList(bank.entries, *platform_.random);
                    else
                        chrome.nbQuestions = int(bank.entries.size());
                }
                const QStringList entries = withPlaceholder(bank.entries);
                loading.load.arrived(c, entries);
                loading.loadingSuccess = loading.load.loadingSuccess();
                if (game == 3) {
                    QList<LabEntry> labEntries;
                    for (const QString& entry : entries)
                        labEntries.append(splitLabEntry(entry));
                    loading.arrayExerciceLab[c] = labEntries;
                } else {
                    loading.arrayExerciceParCategorie[c] = entries;
                }
                ended();
            },
            [this, failed, generation](const QString&) {
                if (generation == loading.generation)
                    failed();
            });
    }
}

void GameHost::checkLoadingExo(int game, bool twoPlayers)
{
    switch (loading.load.outcome()) {
    case BankLoad::Outcome::Pending:
        return;
    case BankLoad::Outcome::NoData:
        if (twoPlayers)
            afficheErreurDataMulti();
        else
            afficheErreurData();
        return;
    case BankLoad::Outcome::Complete:
        beginRecordedSeries(game, twoPlayers);
        controller(game).startSeries(twoPlayers);
        return;
    case BankLoad::Outcome::Partial:
        afficheErreurDataCategories(game, twoPlayers);
        return;
    }
}

// ---- the panels -------------------------------------------------------------------------------

// All three share a geometry; they rise into place, then wait for a tap anywhere.
static DisplayObject* showLoadingPanel(GameHost& app, const QString& assetClass, std::function<void()> onTap)
{
    app.remove(app.loading.erreurPanel);
    DisplayObject* panel = app.make(assetClass);
    const double h = app.fittingPanelHeight(app.settings.ecranXLarge ? 0.75 : 0.45, app.H() / 2, 450.0 / 384.0);
    panel->setScale(h / panel->height());
    panel->setScaleX(h * 450.0 / 384.0 / (panel->width() / panel->scaleX()));
    app.loading.erreurPanel = panel;
    app.enterPanel(panel, app.H() / 2, [&app, onTap] {
        app.loading.stageTapId = app.platform().stage->onStage(PointerEventType::Tap, [&app, onTap](const PointerEvent&) {
            app.platform().stage->offStage(app.loading.stageTapId);
            app.loading.stageTapId = 0;
            onTap();
        });
    });
    return panel;
}

// The files of the load that could not be read: the shipped ones as the data folder names
// them, the teacher's own by their full path.
static void nameUnreadFiles(GameHost& app, DisplayObject* panel, int game)
{
    QStringList requested;
    if (game == 1)
        requested.append(app.loaderPath(1, app.chrome.niveau));
    else
        for (int c : app.category(game).missing)
            requested.append(app.loaderPath(game, c));
    QStringList shipped, own;
    for (const QString& path : std::as_const(requested)) {
        const QString ownFile = app.platform().files->ownFileServing(path);
        if (ownFile.isEmpty())
            shipped.append(QString(path).remove(QStringLiteral("/dataPhrasello/")));
        else
            own.append(ownFile);
    }
    TextField* field = textPart(panel, QStringLiteral("fichiers"));
    if (!field)
        return;
    field->setText(unreadFilesText(shipped, own));
    constexpr double smallestSize = 12, gap = 4;
    // A full path takes lines: the files come up under the categories' names, when those leave
    // room, and the text goes down in size until it stands above the invite.
    if (const TextField* info = textPart(panel, QStringLiteral("info")); info && !info->text().isEmpty())
        field->setY(std::min(field->y(), info->y() + info->textHeight() + gap));
    const TextField* invite = textPart(panel, QStringLiteral("invite"));
    while (invite && field->y() + field->textHeight() + gap > invite->y() && field->format().size > smallestSize) {
        TextFormat smaller = field->format();
        smaller.size -= 1;
        field->setFormat(smaller);
    }
}

// Game N loads its banks on screens 5N + 1 and 5N + 2.
static int loadingGame(const GameHost& app)
{
    return app.currentScreen() / 5;
}

void GameHost::afficheErreurData()
{
    addFondTrans();
    nameUnreadFiles(*this, showLoadingPanel(*this, QStringLiteral("XMLErrror"), [this] { exitErreurData(); }),
                    loadingGame(*this));
}

void GameHost::exitErreurData()
{
    playSound(QStringLiteral("Close"));
    exitPanel(loading.erreurPanel);
    leaveForMenu({&chrome.fondTrans, &loading.erreurPanel});
}

void GameHost::afficheErreurDataMulti()
{
    nameUnreadFiles(*this, showLoadingPanel(*this, QStringLiteral("XMLErrror"), [this] { exitErreurDataMulti(); }),
                    loadingGame(*this));
}

void GameHost::exitErreurDataMulti()
{
    playSound(QStringLiteral("Close"));
    exitPanel(loading.erreurPanel, [this] {
        remove(loading.erreurPanel);
        // The duel had hidden the backdrop; the menu makes a new one.
        remove(menu.fond);
        gotoScreen(Screen::Menu);
    });
}

void GameHost::afficheErreurDataCategories(int game, bool twoPlayers)
{
    addFondTrans();
    DisplayObject* panel = showLoadingPanel(*this, QStringLiteral("XMLError2"),
                                            [this, game, twoPlayers] { exitErreurDataCategories(game, twoPlayers); });
    if (TextField* info = textPart(panel, QStringLiteral("info")))
        info->setText(missingCategoriesText(categoryGame(game).names, category(game).missing));
    nameUnreadFiles(*this, panel, game);
}

void GameHost::exitErreurDataCategories(int game, bool twoPlayers)
{
    if (chrome.fondTrans)
        tween(chrome.fondTrans, Motion::panel).alpha(0);
    if (!loading.erreurPanel)
        return;
    tween(loading.erreurPanel, Motion::panel).alpha(0).onComplete([this, game, twoPlayers] {
        remove(chrome.fondTrans);
        remove(loading.erreurPanel);
        CategoryState& state = category(game);
        state.inPlay = loading.load.categoriesAfterDismiss();
        if (!categoryGame(game).keepsCountAfterMissing)
            state.count = int(state.inPlay.size());
        beginRecordedSeries(game, twoPlayers);
        controller(game).startSeries(twoPlayers);
    });
}
