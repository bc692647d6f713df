// Game 1, the verb hunt: frame the conjugated verb (level 1) or every conjugated verb
// (level 2) of each sentence, validate or let the time run out, read the correction.
#include "app/AppTimeline.h"

#include "games/verbs/logic/Judging.h"
#include "sentence/logic/Tokeniser.h"

namespace {
const QColor green(0xC9, 0xDB, 0x70);
const QColor red(0xE6, 0x45, 0x40);
}

void AppTimeline::addConsigne1()
{
    remove(verbs.consigne);
    verbs.consigne = make(QStringLiteral("Consigne11"));
    DisplayObject* banner = verbs.consigne;
    const double barW = chrome.infos ? chrome.infos->width() : 0.75 * W();
    banner->setWidth(0.9 * barW);
    banner->setHeight(0.9 * barW * 122.0 / 771.0);
    if (chrome.niveau == 2)
        banner->gotoFrame(2);
    banner->setXY(W() / 2, 3 * bandHeight());
    banner->setAlpha(0);
    platform_.stage->root()->addChild(banner);
    tween(banner, 0.3).y(1.85 * bandHeight()).alpha(1);
}

void AppTimeline::setQuestionsExo1()
{
    chrome.numQuestion += 1;
    majInfos();
    sentence.blocsEncadres.clear();
    sentence.texte = loading.arrayExercice.value(chrome.numQuestion);
    sentence.arraySol = sortedSolutions(sentence.texte);
    if (chrome.niveau == 2)
        counters.verbes_total += int(sentence.arraySol.size());
    sentence.arrayPhrase = decoupePhrase(sentence.texte);
    affichePhrase(sentence.arrayPhrase);
    sentence.clipPhrase->setAlpha(0);
    tween(sentence.clipPhrase, 1).alpha(1);

    remove(verbs.btValider);
    verbs.btValider = make(QStringLiteral("BtValider"));
    DisplayObject* bt = verbs.btValider;
    const double bannerH = verbs.consigne ? verbs.consigne->height() : 0.1 * H();
    bt->setScale(0.8 * bannerH / bt->height());
    bt->setXY(W() / 2, H() + bt->height());
    bt->setAlpha(0);
    bt->setMouseChildren(false);
    setShadow(bt, QColor(0x3B, 0x2F, 0x66), 45);
    platform_.stage->root()->addChild(bt);
    tween(bt, 0.5).y(H() - bt->height()).alpha(1).onComplete([this] {
        if (chrome.niveau == 1)
            addManipEncadrer1bloc();
        else
            addManipEncadrerBlocs();
        arm(verbs.btValider, PointerEventType::Tap, [this](DisplayObject*) { valideExo1(); });
        if (chrome.clipQuitte)
            arm(chrome.clipQuitte->child(QStringLiteral("btQuitte")), PointerEventType::Tap,
                [this](DisplayObject*) { quitterEnCoursExo1(); });
        chrome.delaiDepasse = false;
        setTimer([this] { valideAutoExo1(); });
    });
}

void AppTimeline::valideExo1()
{
    stopTimer();
    valideRep1();
}

void AppTimeline::valideAutoExo1()
{
    fermeFenQuitteSiBesoin();
    chrome.delaiDepasse = true;
    valideRep1();
}

void AppTimeline::valideRep1()
{
    // Nothing framed and time left: the question stays open (without a countdown now).
    if (sentence.blocsEncadres.isEmpty() && !chrome.delaiDepasse)
        return;
    if (chrome.clipQuitte)
        disarm(chrome.clipQuitte->child(QStringLiteral("btQuitte")));
    removeManip();
    if (verbs.btValider) {
        disarm(verbs.btValider);
        tween(verbs.btValider, 0.3).y(H() + verbs.btValider->height()).alpha(0);
    }

    QStringList answer;
    for (const Obj& bloc : sentence.blocsEncadres)
        answer.append(texteDuBloc(bloc));
    const VerbJudgement j = judgeVerbAnswer(answer, sentence.arraySol, chrome.niveau);
    chrome.score += j.points;
    counters.verbes_identifies += j.found;
    counters.verbes_erreurs += j.errors;

    if (j.right) {
        for (const Obj& bloc : sentence.blocsEncadres)
            if (bloc) {
                platform_.tweens->kill(bloc.data());
                tween(bloc, 0.3).tint(green);
            }
    } else {
        for (const Obj& bloc : sentence.blocsEncadres)
            if (bloc && !sentence.arraySol.contains(texteDuBloc(bloc))) {
                platform_.tweens->kill(bloc.data());
                tween(bloc, 0.3).tint(red);
            }
        // Every block showing a solution is framed: green when found, in the selection colour when missed.
        for (const Obj& bloc : sentence.arrayBlocs) {
            const QString text = texteDuBloc(bloc);
            if (sentence.arraySol.contains(text))
                encadre1Bloc(bloc, answer.contains(text) ? green : settings.couleurSelect);
        }
    }
    majScore();

    remove(verbs.correction);
    verbs.correction = make(QStringLiteral("Correction1"));
    DisplayObject* panel = verbs.correction;
    const double bandW = chrome.bandeau ? chrome.bandeau->width() : W();
    panel->setWidth(bandW);
    panel->setHeight(bandW * 140.0 / 1024.0);
    panel->setXY(W() / 2, H() + 0.55 * panel->height());
    panel->setAlpha(0);
    if (j.right) {
        panel->gotoFrame(1);
        playSound(QStringLiteral("Juste"));
    } else {
        playSound(QStringLiteral("Faux"));
        panel->gotoFrame(2);
        if (DisplayObject* invite = panel->child(QStringLiteral("toucheEcran")))
            invite->setY(-100);
    }
    platform_.stage->root()->addChild(panel);
    tween(panel, 0.3).y(H() - 0.55 * panel->height()).alpha(1).onComplete([this] {
        verbs.stageTapId = platform_.stage->onStage(PointerEventType::Tap, [this](const PointerEvent&) { suiteExo1(); });
    });
}

void AppTimeline::suiteExo1()
{
    platform_.stage->offStage(verbs.stageTapId);
    verbs.stageTapId = 0;
    if (verbs.correction)
        tween(verbs.correction, 0.3).y(H() + 0.55 * verbs.correction->height()).alpha(0);
    if (!sentence.clipPhrase)
        return;
    tween(sentence.clipPhrase, 0.3).alpha(0).onComplete([this] {
        remove(verbs.btValider);
        removePhrase();
        remove(verbs.correction);
        if (chrome.numQuestion < chrome.nbQuestions) {
            setQuestionsExo1();
            return;
        }
        if (verbs.consigne)
            tween(verbs.consigne, 0.3).alpha(0);
        if (chrome.clipQuitte)
            tween(chrome.clipQuitte, 0.3).alpha(0);
        if (!chrome.infos) {
            openBilan1();
            return;
        }
        tween(chrome.infos, 0.3).alpha(0).onComplete([this] {
            remove(verbs.consigne);
            remove(chrome.infos);
            openBilan1();
        });
    });
}

void AppTimeline::quitterEnCoursExo1()
{
    playSound(QStringLiteral("Close"));
    openConfirmQuit();
    arm(chrome.confirmQuit->child(QStringLiteral("btQuitter")), PointerEventType::Tap, [this](DisplayObject*) { stopExo1(); });
}

void AppTimeline::stopExo1()
{
    playSound(QStringLiteral("Close"));
    stopTimer();
    if (chrome.confirmQuit)
        disarm(chrome.confirmQuit->child(QStringLiteral("btQuitter")));
    setCloseConfirmQuit();
    if (verbs.btValider)
        disarm(verbs.btValider);
    if (chrome.clipQuitte)
        disarm(chrome.clipQuitte->child(QStringLiteral("btQuitte")));
    removeManip();

    if (verbs.consigne)
        tween(verbs.consigne, 0.3).alpha(0);
    if (sentence.clipPhrase)
        tween(sentence.clipPhrase, 0.3).alpha(0);
    if (verbs.btValider)
        tween(verbs.btValider, 0.3).y(H() + verbs.btValider->height() / 2).alpha(0);
    auto leave = [this] {
        remove(menu.fond);
        remove(chrome.clipQuitte);
        remove(verbs.consigne);
        removePhrase();
        remove(verbs.btValider);
        remove(chrome.bandeau);
        remove(chrome.infos);
        gotoScreen(2);
    };
    if (!chrome.infos) {
        slideChromeAway(leave);
        return;
    }
    slideChromeAway();
    tween(chrome.infos, 0.3).y(-chrome.infos->height()).alpha(0).onComplete(leave);
}
