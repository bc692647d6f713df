// The application's state under its own field names, for the automation mode's dump.
#include "app/AppTimeline.h"

#include <QVariantList>

static QVariantList toVariantList(const QList<int>& list)
{
    QVariantList out;
    for (int v : list)
        out.append(v);
    return out;
}

QList<QPair<QString, DisplayObject*>> AppTimeline::namedObjects() const
{
    return {
        {QStringLiteral("fond"), menu.fond}, {QStringLiteral("menuTop"), menu.menuTop}, {QStringLiteral("menu"), menu.menu},
        {QStringLiteral("options"), options.options}, {QStringLiteral("boxDelai"), options.boxDelai},
        {QStringLiteral("bandeau"), chrome.bandeau}, {QStringLiteral("clipQuitte"), chrome.clipQuitte},
        {QStringLiteral("infos"), chrome.infos}, {QStringLiteral("confirmQuit"), chrome.confirmQuit},
        {QStringLiteral("fondTrans"), chrome.fondTrans}, {QStringLiteral("erreurPanel"), loading.erreurPanel},
        {QStringLiteral("clipPhrase"), sentence.clipPhrase}, {QStringLiteral("consigne"), verbs.consigne},
        {QStringLiteral("btValider"), verbs.btValider}, {QStringLiteral("correction"), verbs.correction},
        {QStringLiteral("bilan"), results.bilan}, {QStringLiteral("comingSoon"), placeholder.panel},
    };
}

QList<QPair<QString, QList<DisplayObject*>>> AppTimeline::namedLists() const
{
    auto plain = [](const auto& list) {
        QList<DisplayObject*> out;
        for (const auto& p : list)
            out.append(p.data());
        return out;
    };
    return {
        {QStringLiteral("arrayBlocs"), plain(sentence.arrayBlocs)},
        {QStringLiteral("arrayTextes"), plain(sentence.arrayTextes)},
        {QStringLiteral("blocsEncadres"), plain(sentence.blocsEncadres)},
    };
}

QVariantMap AppTimeline::fieldValues() const
{
    QVariantMap f;
    f[QStringLiteral("test")] = settings.test;
    f[QStringLiteral("modeTestData")] = settings.modeTestData;
    f[QStringLiteral("testData")] = settings.testData;
    f[QStringLiteral("pc")] = settings.pc;
    f[QStringLiteral("largeurScene")] = settings.largeurScene;
    f[QStringLiteral("hauteurScene")] = settings.hauteurScene;
    f[QStringLiteral("ecranLarge")] = settings.ecranLarge;
    f[QStringLiteral("ecranXLarge")] = settings.ecranXLarge;
    f[QStringLiteral("formatTexteSize")] = settings.formatTexte.size;
    f[QStringLiteral("id_police")] = settings.id_police;

    f[QStringLiteral("arrayFonctionSelect")] = toVariantList(tables.arrayFonctionSelect);
    f[QStringLiteral("arrayFonctionSelect3")] = toVariantList(tables.arrayFonctionSelect3);
    f[QStringLiteral("arrayClasseSelect")] = toVariantList(tables.arrayClasseSelect);
    f[QStringLiteral("arrayPropositionSelect")] = toVariantList(tables.arrayPropositionSelect);
    f[QStringLiteral("nbFonctions")] = tables.nbFonctions;
    f[QStringLiteral("nbFonctions3")] = tables.nbFonctions3;
    f[QStringLiteral("nbClasses")] = tables.nbClasses;
    f[QStringLiteral("nbPropositions")] = tables.nbPropositions;

    f[QStringLiteral("nbNiveaux")] = options.nbNiveaux;
    f[QStringLiteral("nbJoueurs")] = options.nbJoueurs;
    f[QStringLiteral("confirmQuitEstAffiche")] = chrome.confirmQuitEstAffiche;
    f[QStringLiteral("delaiDepasse")] = chrome.delaiDepasse;
    f[QStringLiteral("numQuestion")] = chrome.numQuestion;
    f[QStringLiteral("nbQuestions")] = chrome.nbQuestions;
    f[QStringLiteral("score")] = chrome.score;
    f[QStringLiteral("niveau")] = chrome.niveau;
    f[QStringLiteral("delai")] = chrome.delai;
    f[QStringLiteral("countTime")] = chrome.countTime;

    f[QStringLiteral("loadingSuccess")] = loading.loadingSuccess;
    f[QStringLiteral("arrayExercice")] = loading.arrayExercice;
    QVariantMap perCategory;
    for (auto it = loading.arrayExerciceParCategorie.cbegin(); it != loading.arrayExerciceParCategorie.cend(); ++it)
        perCategory[QString::number(it.key())] = it.value();
    for (auto it = loading.arrayExerciceLab.cbegin(); it != loading.arrayExerciceLab.cend(); ++it) {
        QVariantList pairs;
        for (const LabEntry& e : it.value())
            pairs.append(QVariantList{e.sentence, e.code});
        perCategory[QString::number(it.key())] = pairs;
    }
    f[QStringLiteral("arrayExerciceParCategorie")] = perCategory;
    f[QStringLiteral("arrayFonctionExo")] = toVariantList(loading.arrayFonctionExo);
    f[QStringLiteral("arrayFonctionExo3")] = toVariantList(loading.arrayFonctionExo3);
    f[QStringLiteral("arrayClasseExo")] = toVariantList(loading.arrayClasseExo);
    f[QStringLiteral("arrayPropositionExo")] = toVariantList(loading.arrayPropositionExo);
    f[QStringLiteral("arrayFonctionManquante")] = toVariantList(loading.arrayFonctionManquante);
    f[QStringLiteral("arrayFonctionManquante3")] = toVariantList(loading.arrayFonctionManquante3);
    f[QStringLiteral("arrayClasseManquante")] = toVariantList(loading.arrayClasseManquante);
    f[QStringLiteral("arrayPropositionManquante")] = toVariantList(loading.arrayPropositionManquante);

    f[QStringLiteral("verbes_total")] = counters.verbes_total;
    f[QStringLiteral("verbes_identifies")] = counters.verbes_identifies;
    f[QStringLiteral("verbes_erreurs")] = counters.verbes_erreurs;

    f[QStringLiteral("texte")] = sentence.texte;
    f[QStringLiteral("arraySol")] = sentence.arraySol;
    f[QStringLiteral("arrayPhrase")] = sentence.arrayPhrase;
    f[QStringLiteral("indicesRemplacables")] = toVariantList(sentence.indicesRemplacables);
    f[QStringLiteral("id_manip")] = sentence.id_manip;
    f[QStringLiteral("longueurPhrase")] = sentence.longueurPhrase;
    f[QStringLiteral("nombreLignes")] = sentence.nombreLignes;
    f[QStringLiteral("nbManip")] = sentence.nbManip;
    QStringList framed;
    for (const Obj& b : sentence.blocsEncadres)
        framed.append(texteDuBloc(b));
    f[QStringLiteral("blocsEncadresTextes")] = framed;
    f[QStringLiteral("arrayPoints")] = QVariantList{results.arrayPoints.value(0)};
    return f;
}
