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
    return folder + (chrome_.niveau == 2 ? QStringLiteral("/%1-cycle4.xml") : QStringLiteral("/%1.xml")).arg(category);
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
void GameHost::requestVerbBank(void (GameHost::*onArrival)(const AskableBank&), void (GameHost::*onFailure)())
{
    zeroTheCounters(*this);
    const int generation = ++loading_.generation;
    const BankKind kind{BankGame::VerbHunt, chrome_.niveau};
    platform().files->loadAs<AskableBank>(loaderPath(1, chrome_.niveau),
        [kind](const QByteArray& data) { return readAskableBank(kind, data); },
        [this, generation, onArrival](const AskableBank& data) {
            if (generation == loading_.generation)
                (this->*onArrival)(data);
        },
        [this, generation, onFailure](const QString&) {
            if (generation == loading_.generation)
                (this->*onFailure)();
        });
}

// Takes the entries of a verb bank as the series' sentences; false when it does not parse or
// holds none that the game may ask. A short bank makes a shorter series.
bool GameHost::takeVerbBank(const AskableBank& arrived, bool shuffle)
{
    BankReadResult bank = arrived.read;
    record.noteBank(loaderPath(1, chrome_.niveau).section(QLatin1Char('/'), -2), bank.entries);
    bank.entries = arrived.askable;
    if (!bank.ok || bank.entries.isEmpty())
        return false;
    if (shuffle)
        shuffleList(bank.entries, *platform().random);
    else
        chrome_.nbQuestions = int(bank.entries.size());
    chrome_.nbQuestions = std::min(chrome_.nbQuestions, int(bank.entries.size()));
    loading_.arrayExercice = withPlaceholder(bank.entries);
    return true;
}

void GameHost::loadDataExo1()
{
    requestVerbBank(&GameHost::importData1, &GameHost::erreurData);
}

void GameHost::importData1(const AskableBank& data)
{
    if (!takeVerbBank(data, !settings_.testData)) {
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
    requestVerbBank(&GameHost::importDataMulti, &GameHost::erreurDataMulti);
}

// The duel always shuffles: test-data mode does not apply to it.
void GameHost::importDataMulti(const AskableBank& data)
{
    if (!takeVerbBank(data, true)) {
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
    CategoryState& state = categoryState(game);
    loading_.arrayExercice.clear();
    loading_.arrayExerciceParCategorie.clear();
    loading_.arrayExerciceLab.clear();
    loading_.loadingSuccess = 0;
    state.inPlay.clear();
    state.missing.clear();
    for (int c = 1; c < state.selection.size(); ++c)
        if (state.selection.at(c) == 1)
            state.inPlay.append(c);
    loading_.load.start(state.inPlay);

    const int generation = ++loading_.generation;
    if (state.inPlay.isEmpty()) {
        checkLoadingExo(game, twoPlayers);
        return;
    }
    const QList<int> requested = state.inPlay;
    for (int c : requested) {
        auto ended = [this, game, twoPlayers, generation] {
            if (generation == loading_.generation && loading_.load.finished())
                checkLoadingExo(game, twoPlayers);
        };
        auto failed = [this, game, c, ended] {
            loading_.load.failed(c);
            categoryState(game).missing.append(c);
            ended();
        };
        const BankKind kind{BankGame(game), c};
        platform_.files->loadAs<AskableBank>(loaderPath(game, c),
            [kind](const QByteArray& data) { return readAskableBank(kind, data); },
            [this, game, twoPlayers, c, generation, failed, ended](const AskableBank& arrived) {
                if (generation != loading_.generation)
                    return;
                BankReadResult bank = arrived.read;
                record.noteBank(loaderPath(game, c).section(QLatin1Char('/'), -2), bank.entries);
                // Entries with errors and empty entries (a question without a sentence) are left
                // out; a bank with nothing else is named among the missing ones.
                bank.entries = arrived.askable;
                bank.entries.removeIf([](const QString& entry) { return entry.trimmed().isEmpty(); });
                if (!bank.ok || bank.entries.isEmpty()) {
                    failed();
                    return;
                }
                // The class duel asks entry n of a bank in file order, whatever the mode.
                if (!twoPlayers) {
                    if (!settings_.testData)
                        shuffleList(bank.entries, *platform_.random);
                    else
                        chrome_.nbQuestions = int(bank.entries.size());
                }
                const QStringList entries = withPlaceholder(bank.entries);
                loading_.load.arrived(c, entries);
                loading_.loadingSuccess = loading_.load.loadingSuccess();
                if (game == 3) {
                    QList<LabEntry> labEntries;
                    for (const QString& entry : entries)
                        labEntries.append(splitLabEntry(entry));
                    loading_.arrayExerciceLab[c] = labEntries;
                } else {
                    loading_.arrayExerciceParCategorie[c] = entries;
                }
                ended();
            },
            [this, failed, generation](const QString&) {
                if (generation == loading_.generation)
                    failed();
            });
    }
}

void GameHost::checkLoadingExo(int game, bool twoPlayers)
{
    switch (loading_.load.outcome()) {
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
DisplayObject* GameHost::showLoadingPanel(const QString& assetClass, std::function<void()> onTap)
{
    remove(loading_.erreurPanel);
    DisplayObject* panel = make(assetClass);
    const double h = fittingPanelHeight(settings_.ecranXLarge ? 0.75 : 0.45, H() / 2, 450.0 / 384.0);
    panel->setScale(h / panel->height());
    panel->setScaleX(h * 450.0 / 384.0 / (panel->width() / panel->scaleX()));
    loading_.erreurPanel = panel;
    enterPanel(panel, H() / 2, [this, onTap] {
        loading_.stageTapId = platform().stage->onStage(PointerEventType::Tap, [this, onTap](const PointerEvent&) {
            platform().stage->offStage(loading_.stageTapId);
            loading_.stageTapId = 0;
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
        requested.append(app.loaderPath(1, app.chrome().niveau));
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
    nameUnreadFiles(*this, showLoadingPanel(QStringLiteral("XMLErrror"), [this] { exitErreurData(); }),
                    loadingGame(*this));
}

void GameHost::exitErreurData()
{
    playSound(QStringLiteral("Close"));
    exitPanel(loading_.erreurPanel);
    leaveForMenu({&chrome_.fondTrans, &loading_.erreurPanel});
}

void GameHost::afficheErreurDataMulti()
{
    nameUnreadFiles(*this, showLoadingPanel(QStringLiteral("XMLErrror"), [this] { exitErreurDataMulti(); }),
                    loadingGame(*this));
}

void GameHost::exitErreurDataMulti()
{
    playSound(QStringLiteral("Close"));
    exitPanel(loading_.erreurPanel, [this] {
        remove(loading_.erreurPanel);
        // The duel had hidden the backdrop; the menu makes a new one.
        remove(menu_.fond);
        gotoScreen(Screen::Menu);
    });
}

void GameHost::afficheErreurDataCategories(int game, bool twoPlayers)
{
    addFondTrans();
    DisplayObject* panel = showLoadingPanel(QStringLiteral("XMLError2"),
                                            [this, game, twoPlayers] { exitErreurDataCategories(game, twoPlayers); });
    if (TextField* info = textPart(panel, QStringLiteral("info")))
        info->setText(missingCategoriesText(categoryGame(game).names, categoryState(game).missing));
    nameUnreadFiles(*this, panel, game);
}

void GameHost::exitErreurDataCategories(int game, bool twoPlayers)
{
    if (chrome_.fondTrans)
        tween(chrome_.fondTrans, Motion::panel).alpha(0);
    if (!loading_.erreurPanel)
        return;
    tween(loading_.erreurPanel, Motion::panel).alpha(0).onComplete([this, game, twoPlayers] {
        remove(chrome_.fondTrans);
        remove(loading_.erreurPanel);
        CategoryState& state = categoryState(game);
        state.inPlay = loading_.load.categoriesAfterDismiss();
        if (!categoryGame(game).keepsCountAfterMissing)
            state.count = int(state.inPlay.size());
        beginRecordedSeries(game, twoPlayers);
        controller(game).startSeries(twoPlayers);
    });
}
