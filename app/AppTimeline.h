#pragma once
// The one application object: every setting, every piece of game state, every display
// object and every handler. Its life is a walk over numbered screens 1 to 26; entering a
// screen runs that screen's entry script once. The handlers of each subsystem live in the
// files of its own folder (app/, sentence/, games/..., duel/); the state is grouped below
// by subsystem.
#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "platform/DisplayObject.h"
#include "platform/Platform.h"
#include "platform/TextField.h"
#include "sentence/logic/BankLoad.h"
#include "sentence/logic/BankReader.h"

using Obj = QPointer<DisplayObject>;

class AppTimeline : public QObject {
    Q_OBJECT
public:
    struct StartSettings {
        bool test = false;
        bool modeTestData = false;
        bool pc = false;
        double stageWidth = 1024, stageHeight = 768;
    };
    AppTimeline(Platform& platform, const StartSettings& start, QObject* parent = nullptr);
    ~AppTimeline() override;

    void start();                        // screen 1, which goes on to screen 2
    int currentScreen() const { return screen_; }
    Platform& platform() { return platform_; }

    // ---- settings (screen 1) ----------------------------------------------------
    struct Settings {
        bool test = false, modeTestData = false, testData = false, pc = false;
        double largeurScene = 1024, hauteurScene = 768;
        double stageWidth = 1024;        // font sizes follow the real stage width
        bool ecranLarge = false, ecranXLarge = false;
        TextFormat formatTexte, formatTexteDP;
        int id_police = 3;
        QColor couleur{0xFF, 0xFF, 0xFF}, couleurSelect{0x9B, 0xE4, 0xEE};
    } settings;

    // ---- category tables (1-based; slot 0 holds no category) -----------------------
    struct Tables {
        QStringList arrayNomFonction, arrayNomFonction3, arrayNomClasse, arrayNomPropositions;
        QList<int> arrayFonctionSelect, arrayFonctionSelect3, arrayClasseSelect, arrayPropositionSelect;
        int nbFonctions = 0, nbFonctions3 = 0, nbClasses = 0, nbPropositions = 0;
    } tables;

    // ---- main menu -----------------------------------------------------------------
    struct Menu {
        Obj fond, menuTop, menu;
    } menu;

    // ---- options panel ----------------------------------------------------------------
    struct Options {
        Obj options, boxDelai;
        int nbNiveaux = 2, nbJoueurs = 1;
    } options;

    // ---- exercise chrome ----------------------------------------------------------------
    struct Chrome {
        Obj bandeau, clipQuitte, infos, confirmQuit, fondTrans;
        bool confirmQuitEstAffiche = false, delaiDepasse = false;
        int numQuestion = 0, nbQuestions = 10, niveau = 1, delai = 1, countTime = 30;
        double score = 0;
        std::function<void()> timeOutHandler;   // the running countdown's handler
    } chrome;

    // ---- sentence banks and loading -------------------------------------------------------
    struct Loading {
        QStringList arrayExercice;                         // game 1: "rien" then the entries
        QMap<int, QStringList> arrayExerciceParCategorie;  // games 2, 4, 5: per category
        QMap<int, QList<LabEntry>> arrayExerciceLab;       // game 3: (sentence, code) per category
        BankLoad load;                                     // the several-bank load in progress
        int loadingSuccess = 0;
        QList<int> arrayFonctionExo, arrayFonctionExo3, arrayClasseExo, arrayPropositionExo;
        QList<int> arrayFonctionManquante, arrayFonctionManquante3, arrayClasseManquante, arrayPropositionManquante;
        Obj erreurPanel;                                   // the panel shown (no data, missing categories)
        int stageTapId = 0;                                // its tap-anywhere listener
        int generation = 0;                                // ignores arrivals of a load already left
    } loading;

    // ---- series counters -------------------------------------------------------------------
    struct Counters {
        int verbes_total = 0, verbes_identifies = 0, verbes_erreurs = 0;
    } counters;

    // ---- the current sentence ------------------------------------------------------------------
    struct Sentence {
        QString texte;
        QStringList arraySol, arrayPhrase;
        QList<int> indicesRemplacables;
        Obj clipPhrase;
        QList<Obj> arrayBlocs;            // word-block holders, token order
        QList<QPointer<TextField>> arrayTextes;
        QList<Obj> blocsEncadres;         // framed blocks, in the order framed
        int id_manip = 0;
        double longueurPhrase = 0;
        int nombreLignes = 0;
        // the gestures lab's history, reset by every tokenisation
        QList<QStringList> arrayHistorique;
        QList<QList<int>> arrayHistoriqueIndices;
        QList<int> arrayHistoriqueTypes;
        int nbManip = 0;
        bool dejaEncadre = false;
    } sentence;

    // ---- verb hunt --------------------------------------------------------------------------------
    struct VerbHunt {
        Obj consigne, btValider, correction;
        int stageTapId = 0;
    } verbs;

    // ---- results panel -------------------------------------------------------------------------------
    struct Results {
        Obj bilan;
        QList<double> arrayPoints{0.0};
        int tickId = 0;
    } results;

    // ---- the duel's per-player counters ---------------------------------------------------------------
    struct Duel {
        int verbes_total1 = 0, verbes_identifies1 = 0, verbes_erreurs1 = 0;
        int verbes_total2 = 0, verbes_identifies2 = 0, verbes_erreurs2 = 0;
    } duel;

    // ---- placeholder for games whose questions come later ---------------------------------------------
    struct Placeholder {
        Obj panel;
        int stageTapId = 0;
    } placeholder;

    // ---- the automation mode's view of the state ------------------------------------------------------
    // Objects held in fields, by field name, and lists of objects.
    QList<QPair<QString, DisplayObject*>> namedObjects() const;
    QList<QPair<QString, QList<DisplayObject*>>> namedLists() const;
    QVariantMap fieldValues() const;

    // ===== screens (app/ScreenFlow.cpp) =====
    void gotoScreen(int n);

    // ===== main menu (app/MainMenu.cpp) =====
    void addMenuTop();
    void addMenuBottom();
    void initCaseCocheModeTest();
    void changeModeTest();
    void closeApp();
    void btMenuOver(DisplayObject* bt);
    void btMenuOUT(DisplayObject* bt);
    void goExo(DisplayObject* bt);
    void openAbout();
    void openAllApps();

    // ===== options panel (app/OptionsPanel.cpp) =====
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
    void putDelayBox(bool multi);         // BoxDelai / BoxDelaiMulti at (291, 108)
    int boxChoice(DisplayObject* box) const;
    // shared leave/validate moves of an options screen
    void quitteOptions();
    void valideOptionsToLoading(int loadingScreen);
    void valideOptionsToDuel(int loadingScreen);      // two players: the chrome leaves too
    void setBloque(int chosen, int minimum);          // the cover over validate
    // Shared set-up of the panels with their own delay box (games 2, 3 and 5).
    void setUpCategoryOptions(int game, int chosen, int minimum);

    // ===== exercise chrome (app/Chrome.cpp) =====
    void addTitreExo(int n);
    void addBtQuitteExo();
    void addBarreInfos(int n);
    void initInfos();
    void majInfos();
    void majScore();
    void setTimer(std::function<void()> onTimeOut);
    void stopTimer();
    void openConfirmQuit();
    void closeConfirmQuit();
    void setCloseConfirmQuit(bool withSound = true);
    void fermeFenQuitteSiBesoin();
    void addFondTrans();
    void addFondTransSpecial(const QColor& colour, double opacity);
    void setShadow(DisplayObject* obj, const QColor& colour, double angle);
    void playSound(const QString& name);
    // chrome leaving toward the menu: band and quit button up, backdrop back to y = 0
    // (onDone runs when the quit button's slide ends, or at once when there is nothing to slide)
    void slideChromeAway(std::function<void()> onDone = {}, double seconds = 0.3);
    double bandHeight() const;

    // ===== loading (sentence/BankLoading.cpp) =====
    void loadDataExo1();
    void loadDataExoMulti();
    void loadDataExo2();
    void loadDataExo3();
    void loadDataExo4();
    void loadDataExoMulti4();
    void loadDataExo5();
    void importData1(const QByteArray& data);
    void erreurData();
    void importDataMulti(const QByteArray& data);
    void erreurDataMulti();
    void afficheErreurData();
    void exitErreurData();
    void afficheErreurDataMulti();
    void exitErreurDataMulti();
    void afficheErreurDataCategories(int game);   // afficheErreurData2..5 and Multi4
    void exitErreurDataCategories(int game);
    void checkLoadingExo(int game);               // checkLoadingExo2..5 and Multi4 (game 40)
    void handOff(int game);                       // what runs once the banks are in
    QString loaderPath(int game, int category) const;

    // ===== sentence engine (sentence/) =====
    QStringList decoupePhrase(const QString& texte);   // tokens; sets indicesRemplacables, resets the lab history
    void initChampTexte(TextField* field);
    TextField* creationMot(const QString& text);
    void affichePhrase(const QStringList& tokens);
    void addManipEncadrer1bloc();
    void addManipEncadrerBlocs();
    void encadreUniqueBloc(DisplayObject* bloc);
    void encadreBlocs(DisplayObject* bloc);
    void encadre1Bloc(DisplayObject* bloc, const QColor& colour);
    void removeManip();
    void removePhrase();                               // the sentence's container and its lists
    QString texteDuBloc(DisplayObject* bloc) const;    // the text its block shows

    // ===== verb hunt (games/verbs/) =====
    void setOptions1();
    void quitteOptions1();
    void valideOptions1();
    void addConsigne1();
    void setQuestionsExo1();
    void valideExo1();
    void valideAutoExo1();
    void valideRep1();
    void suiteExo1();
    void quitterEnCoursExo1();
    void stopExo1();

    // ===== results panel (games/verbs/Results.cpp, shared by the one-player games) =====
    void openBilan1();
    void closeBilan1();
    void rejouerExo1();
    void afficheEtoileEtScore();
    void affichePoints();
    void stopAffichage();
    void closeBilan(int optionsScreenForReplay, bool replay);

    // ===== options of games 2 to 5 (games/.../) =====
    void setOptions2();
    void setOptions3();
    void setOptions4();
    void setOptions5();
    void valideOptions4();

    // ===== placeholders for what later work brings (app/Placeholder.cpp) =====
    void showComingSoon(const QString& message);

    // ===== helpers =====
    DisplayObject* make(const QString& assetClass);   // from the asset library
    void remove(Obj& obj);                            // kills its tweens, removes and forgets it
    Tween& tween(DisplayObject* obj, double seconds);
    void arm(DisplayObject* obj, PointerEventType type, std::function<void(DisplayObject*)> handler, bool hand = true);
    void disarm(DisplayObject* obj, PointerEventType type = PointerEventType::Tap);
    double W() const { return settings.largeurScene; }
    double H() const { return settings.hauteurScene; }

private:
    void setUpSettingsAndTables(const StartSettings& start);
    Platform& platform_;
    StartSettings start_;
    int screen_ = 0;
};
