// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a game is given by the program that hosts it: the shared settings and category tables,
// the chrome, the choreography, the option boxes, the bank loading, the sentence engine, the
// players, and the screen changes, which the root makes. Per-player state (the sentence, its
// blocks, the countdown, the counters) lives in `players`: one player uses players[0], the duel both.
#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "kit/Look.h"
#include "kit/Player.h"
#include "kit/Screens.h"
#include "kit/SeriesRecorder.h"
#include "platform/Obj.h"
#include "kit/logic/CategoryGames.h"
#include "platform/DisplayObject.h"
#include "platform/Platform.h"
#include "platform/TextField.h"
#include "rappels/logic/RappelCards.h"
#include "sentence/logic/BankLoad.h"
#include "sentence/logic/BankReader.h"
#include "sentence/logic/LayoutBox.h"

struct AskableBank;
class ResultsPanel;
class GameController;
class SettingsStore;
class HelpPage;
class QuestionHelp;

class GameHost : public QObject {
    Q_OBJECT
public:
    explicit GameHost(Platform& platform, QObject* parent = nullptr);
    ~GameHost() override;
    Platform& platform() { return platform_; }

    // ===== what the root does: the screen walk and the games' controllers =====
    virtual void gotoScreen(Screen screen) = 0;
    virtual int currentScreen() const = 0;
    virtual GameController& controller(int game) = 0;   // game 1 to 5
    virtual QString banksFolder(int game) const = 0;    // under the data folder

    // The host's state: games read it here and change it only through the verbs further down.
    // ---- settings (screen 1) ----------------------------------------------------
    struct Settings {
        bool test = false, modeTestData = false, testData = false, pc = false;
        double largeurScene = 1024, hauteurScene = 768;
        double stageWidth = 1024;        // font sizes follow the real stage width
        bool ecranLarge = false, ecranXLarge = false;
        TextFormat formatTexte, formatTexteDP;
        int id_police = 3;
        QColor couleur = Palette::white, couleurSelect = Palette::cyan;
    };
    const Settings& settings() const { return settings_; }

    // ---- the category games (2 to 5): selections kept across games, loads in play ------
    const CategoryState& category(int game) const;
    // A category of the game's options chosen or no longer chosen, and the count following;
    // nothing for a number the game's table does not have.
    std::optional<bool> toggleCategory(int game, int category);
    int recountCategories(int game);   // the count of the chosen ones, as the panel opens

    // ---- main menu -----------------------------------------------------------------
    struct Menu {
        Obj fond, menuTop, menu;
    };
    const Menu& menu() const { return menu_; }

    // ---- options panel ----------------------------------------------------------------
    struct Options {
        Obj options, boxDelai;
        int nbNiveaux = 2, nbJoueurs = 1;
    };
    const Options& options() const { return options_; }

    // ---- exercise chrome and the series' settings ---------------------------------------
    struct Chrome {
        Obj bandeau, clipQuitte, infos, confirmQuit, fondTrans;
        bool confirmQuitEstAffiche = false;
        int nbQuestions = 10, niveau = 1, delai = 1, countTime = 30;
    };
    const Chrome& chrome() const { return chrome_; }

    // ---- sentence banks and loading -------------------------------------------------------
    struct Loading {
        QStringList arrayExercice;                         // game 1: "rien" then the entries
        QMap<int, QStringList> arrayExerciceParCategorie;  // games 2, 4, 5: per category
        QMap<int, QList<LabEntry>> arrayExerciceLab;       // game 3: (sentence, code) per category
        BankLoad load;                                     // the several-bank load in progress
        int loadingSuccess = 0;
        Obj erreurPanel;                                   // the panel shown (no data, missing categories)
        int stageTapId = 0;                                // its tap-anywhere listener
        int generation = 0;                                // ignores arrivals of a load already left
    };
    const Loading& loading() const { return loading_; }

    // ---- the results panel of the one-player games ----------------------------------------------------
    std::unique_ptr<ResultsPanel> results;

    // ---- how to play, over the options and the questions ----------------------------------------------
    std::unique_ptr<HelpPage> helpPage;
    // ---- the pupils' carnet: who plays, and what each series and answer was ----------------
    SeriesRecorder record;

    // ---- the players: players[0] alone, both in a duel ------------------------------------
    std::array<Player, 2> players;
    Player& solo() { return players[0]; }
    const Player& solo() const { return players[0]; }

    // ---- the helps of each player's question: the speaker and the rule cards --------------------
    const QList<RappelCard>& rappels() const { return rappels_; }
    QuestionHelp& help(int player) { return *helps_[player]; }
    const QuestionHelp& help(int player) const { return *helps_[player]; }

    // ===== options panel (kit/OptionsPanel.cpp) =====
    void addOptions(int n);
    void setBoxQuestions(DisplayObject* box, int choice);
    void setBoxNiveau(DisplayObject* box, int choice);
    void setBoxJoueurs(DisplayObject* box, int choice);
    void setBoxDelais(DisplayObject* box, int choice);
    void deleteBoxQuestions(DisplayObject* box);
    void deleteBoxNiveau(DisplayObject* box);
    void deleteBoxNbJoueurs(DisplayObject* box);
    void deleteBoxDelais(DisplayObject* box);
    void changeQuestions(DisplayObject* bt);
    void changeNiveau(DisplayObject* bt);
    void changeNbJoueurs(DisplayObject* bt);
    void changeDelais(DisplayObject* bt);
    void setCountTime(int choice);
    void allowSecondsPerQuestion(int seconds);   // the countdown of each question, when one runs
    void offerLevels(int count);                 // the level box's buttons
    void putDelayBox(bool multi);         // BoxDelai / BoxDelaiMulti in the place of the box there
    int boxChoice(DisplayObject* box) const;
    // shared leave/validate moves of an options screen
    void quitteOptions();
    void valideOptions(Screen next, bool twoPlayers);   // toward a duel the chrome leaves too
    void setBloque(int chosen, int minimum);         // the cover over validate
    // The boxes every panel has (questions on 10, delay on no limit), quit and validate armed.
    void setUpSharedBoxes(std::function<void()> onQuit, std::function<void()> onValidate);
    // Set-up of the panels of the category games that carry their own delay box (2, 3 and 5).
    void setUpCategoryOptions(int game);

    // ===== the choices a panel opens with (kit/KeptOptions.cpp) =====
    // Where the options validated are kept between runs; none in the automation mode.
    void keepOptionsIn(SettingsStore* store);
    void recallKeptOptions(int game);      // before the panel's set-up: the categories and the level
    void showKeptOptions(int game);        // after it: the boxes on the choices kept
    void showKeptDuelDelay(int game);      // the duel's delay box on the duel's last delay
    void keepValidatedOptions(int game);   // the panel's choices, for the run and the next runs

    // ===== exercise chrome (kit/Chrome.cpp) =====
    void addTitreExo(int n);
    void addBtQuitteExo();
    void addBarreInfos(int n);
    // The information bar of this series, made from that asset in the place of the last one.
    DisplayObject* replaceInfoBar(const QString& assetClass);
    void removeInfoBar();
    void initInfos();
    void majInfos();
    void majScore();
    // Banks too short for the series chosen: it ends after that many questions.
    void shortenSeries(int questions);
    void setTimer(std::function<void()> onTimeOut);
    void stopTimer();
    void openConfirmQuit();
    void closeConfirmQuit();
    void setCloseConfirmQuit(bool withSound = true);
    void fermeFenQuitteSiBesoin();
    // A confirmation opened in a series' last moments goes at once, its buttons with it.
    void dropConfirmQuit();
    void addFondTrans();
    void addFondTransSpecial(const QColor& colour, double opacity);
    // The overlay becomes the caller's, to go with its panel: the next one laid leaves it be.
    Obj takeOverlay();
    void setShadow(DisplayObject* obj, const QColor& colour, double angle);
    void playSound(const QString& name);
    double bandHeight() const;

    // ===== shared choreography (kit/Choreography.cpp) =====
    // The title band's quit button: armed with a handler, or answering nothing.
    void armQuit(std::function<void()> handler);
    void disarmQuit();
    // The backdrop as the strip behind the title band, or back home at the top; opaque both.
    void backdropToStrip(double seconds = Motion::menu);
    void backdropHome(double seconds = Motion::panel);
    // Back to the menu: the title band and the quit button slide up, the backdrop goes home,
    // the given objects fade out; then all of them are removed and the menu is built again.
    void leaveForMenu(const QList<Obj*>& owned);
    // Quitting a question for the menu: the information bar goes with the game's objects.
    void leaveQuestionForMenu(QList<Obj*> owned);
    // After a series' results: the title band and its quit button go at once.
    void removeTitleBand();
    // The duel's backdrop goes with it; the menu lays its own.
    void removeBackdrop();
    // A panel's entrance: with the panel shadow, transparent, a third of its height below the
    // middle of the scene, it rises to targetY while fading in; then onInPlace runs.
    void enterPanel(DisplayObject* panel, double targetY, std::function<void()> onInPlace);
    // The reverse: it sinks back while fading out, then onGone runs.
    void exitPanel(DisplayObject* panel, std::function<void()> onGone = {});
    double panelStartY(const DisplayObject* panel) const;
    // A panel's height: `share` of the scene's height, but never more than lets it stand, centred
    // at centreY, between the title band and the bottom edge, and across the scene at its
    // width-to-height ratio, with a small margin.
    double fittingPanelHeight(double share, double centreY, double widthPerHeight) const;
    // The box of a hunt's sentence: the whole scene, but never over the instruction banner above
    // (once at rest, 1.85 band heights down) nor under the validate button and the correction
    // panel below, whatever the screen's shape.
    LayoutBox questionSentenceBox(const DisplayObject* banner) const;
    // Quitting a question: "Close" and the confirmation dialog, whose quit button runs `stop`;
    // the first steps of every stop handler (the countdown stopped, the dialog closed, the quit
    // button disarmed).
    void askToQuit(std::function<void()> stop);
    void confirmStop();
    // Ending a series: the instruction banner, the quit button and the top bar fade out, then the
    // banner and the bar go and `openResults` runs.
    void closeSeriesChrome(Obj& consigne, std::function<void()> openResults);

    // ===== loading (kit/BankLoading.cpp) =====
    void loadDataExo1();
    void loadDataExoMulti();
    void loadCategoryBanks(int game, bool twoPlayers);   // loadDataExo2..5 and loadDataExoMulti4
    void importData1(const AskableBank& data);
    void erreurData();
    void importDataMulti(const AskableBank& data);
    void erreurDataMulti();
    void afficheErreurData();
    void exitErreurData();
    void afficheErreurDataMulti();
    void exitErreurDataMulti();
    void afficheErreurDataCategories(int game, bool twoPlayers);   // afficheErreurData2..5 and Multi4
    void exitErreurDataCategories(int game, bool twoPlayers);
    void checkLoadingExo(int game, bool twoPlayers);                // checkLoadingExo2..5 and Multi4
    QString loaderPath(int game, int category) const;
    void beginRecordedSeries(int game, bool twoPlayers);   // kit/SeriesRecording.cpp

    // ===== sentence engine (sentence/WordBlocks.cpp), on players[0] =====
    void initChampTexte(TextField* field);
    TextField* creationMot(const QString& text);
    void affichePhrase(const QStringList& tokens);
    void encadre1Bloc(DisplayObject* bloc, const QColor& colour);
    void removePhrase();                               // the sentence's container and its lists
    QString texteDuBloc(DisplayObject* bloc) const;    // the text its block shows
    double startingSentenceSize() const;               // a series' first sentence, on this stage
    // A layout that had to restart lowered the size: every later sentence of either player keeps it.
    void keepSentenceSize(double size);
    // What `draw` lays out is in that font at the starting size, as a pupil's first sentence;
    // the settings are as they were once it has run.
    void inSentenceFont(int idPolice, const std::function<void()>& draw);

    // ===== helpers =====
    DisplayObject* make(const QString& assetClass);   // from the asset library
    void remove(Obj& obj);                            // kills its tweens, removes and forgets it
    Tween& tween(DisplayObject* obj, double seconds);
    void arm(DisplayObject* obj, PointerEventType type, std::function<void(DisplayObject*)> handler, bool hand = true);
    void disarm(DisplayObject* obj, PointerEventType type = PointerEventType::Tap);
    double W() const { return settings_.largeurScene; }
    double H() const { return settings_.hauteurScene; }

private:
    void requestVerbBank(void (GameHost::*onArrival)(const AskableBank&), void (GameHost::*onFailure)());
    bool takeVerbBank(const AskableBank& arrived, bool shuffle);
    DisplayObject* showLoadingPanel(const QString& assetClass, std::function<void()> onTap);
    void takeChoicesAndRemovePanel();

protected:
    CategoryState& categoryState(int game) { return categories_[game]; }
    Settings settings_;
    QMap<int, CategoryState> categories_;
    Menu menu_;
    Options options_;
    Chrome chrome_;
    Loading loading_;
    QList<RappelCard> rappels_;
    Platform& platform_;
    std::array<std::unique_ptr<QuestionHelp>, 2> helps_;
    bool closeWhenBackOnMenu_ = false;   // Ctrl+Q during a question, confirmed; going on playing takes it back
    SettingsStore* keptOptions_ = nullptr;
};
