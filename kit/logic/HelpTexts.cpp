// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/logic/HelpTexts.h"

#include "kit/logic/FrenchSpacing.h"

namespace {
// What the options panel chooses before the questions: `what` first, then the shared boxes.
HelpLine options(const QString& what)
{
    // `what` lands in the middle of an enumeration, so it must be a noun phrase with its article
    // and no final comma or "et".
    return {HelpPicture::Tap, QStringLiteral("Avant de jouer, choisis %1, le nombre de questions et le temps par "
                                             "question, puis touche « C'est parti ! ».").arg(what)};
}

// The recap of what is in play, on the "i" button of the top bar; its "Rappel" buttons come
// once the question is answered where the bar's recap opens then, else on the results.
HelpLine recap(const QString& what, bool afterTheAnswer)
{
    // Starts a sentence in the text below, hence the capital.
    const QString when = afterTheAnswer ? QStringLiteral("Après ta réponse et à la fin de la série")
                                        : QStringLiteral("À la fin de la série");
    // `what` must be feminine plural, as "les fonctions" is: "affichées" and "les" agree with it.
    // Both markers are filled by one arg call, so a % sequence inside `what` would not be taken
    // for a marker.
    return {HelpPicture::Hold, QStringLiteral("Touche « i » en haut : %1 en jeu restent "
                                              "affichées ; touche-le de nouveau, ou touche ×, pour les cacher. Garde "
                                              "le doigt dessus pour les voir un instant. %2, « Rappel » à côté d'un "
                                              "nom t'explique la notion.")
                                   .arg(what, when)};
}

// The speaker beside the sentence and the rule card after a mistake.
HelpLine listenAndRecall()
{
    // Takes no argument: the wording names no category, so it suits every game's page.
    return {HelpPicture::Tap, QStringLiteral("Le haut-parleur lit la phrase (Ctrl+R). Après une erreur, « Rappel » "
                                             "t'explique la notion.")};
}

// The keyboard line, placed last on each page.
HelpLine keys()
{
    return {HelpPicture::Keys, QStringLiteral("Au clavier : Tab et les flèches déplacent le cadre blanc, Espace ou "
                                              "Entrée touche ce qu'il entoure, Échap ferme une fenêtre ou propose de "
                                              "quitter.")};
}

// The page common to games 2 and 5, which differ only in these words. `recapped` serves twice: it
// closes the list of choices in the options line and names what the recap shows. `asked` is
// singular, the one category a question is about.
HelpText quiz(const QString& title, const QString& asked, const QString& recapped)
{
    // The lines are shown in the order of this list. Passing false makes the recap line promise
    // "Rappel" at the end of the series only.
    return {title,
            {options(QStringLiteral("le niveau (Cycle 3 ou Cycle 4), ") + recapped),
             {HelpPicture::Tap, QStringLiteral("Lis la phrase. Touche « Vrai » si elle contient %1, « Faux » sinon.")
                                    .arg(asked)},
             recap(recapped, false), listenAndRecall(), keys()}};
}
}

// Builds the page with ordinary spaces before the French marks; helpText sets them afterwards, so
// a page should be obtained through it.
static HelpText pageOf(int game)
{
    switch (game) {
    case 1:
        return {QStringLiteral("Chasse aux verbes"),
                {options(QStringLiteral("le niveau, un ou deux joueurs")),
                 {HelpPicture::Tap, QStringLiteral("Touche un mot pour l'encadrer ; touche-le de nouveau pour enlever "
                                                   "le cadre. Au niveau 2, encadre chaque verbe conjugué.")},
                 {HelpPicture::Tap, QStringLiteral("Quand ta réponse est prête, touche « Valider » : la correction "
                                                   "s'affiche.")},
                 listenAndRecall(), keys()}};
    case 2:
        return quiz(QStringLiteral("Quiz des fonctions"), QStringLiteral("la fonction demandée"),
                    QStringLiteral("les fonctions"));
    // This page starts directly with the tools, without an options line. Its recap passes true:
    // "Rappel" is also announced after each answer.
    case 3:
        return {QStringLiteral("Labo des manipulations"),
                {{HelpPicture::Tap, QStringLiteral("Choisis un outil : Supprimer, Encadrer ou Remplacer, puis touche "
                                                   "le groupe en bleu. « Annuler » défait ta dernière manipulation.")},
                 {HelpPicture::Drag, QStringLiteral("Avec l'outil Déplacer, fais glisser le groupe du doigt jusqu'à sa "
                                                    "nouvelle place. Au clavier, Espace le soulève, les "
                                                    "flèches choisissent sa place, Entrée le pose.")},
                 {HelpPicture::Tap, QStringLiteral("Touche « Continuer », choisis la fonction du groupe, puis touche "
                                                   "« Valider ».")},
                 recap(QStringLiteral("les fonctions"), true), listenAndRecall(), keys()}};
    // Written out rather than built by quiz(), since the pupil underlines a word here instead of
    // choosing Vrai or Faux.
    case 4:
        return {QStringLiteral("Chasse aux classes de mots"),
                {options(QStringLiteral("le niveau (Cycle 3 ou Cycle 4), les classes, un ou deux joueurs")),
                 {HelpPicture::Tap, QStringLiteral("Touche le mot de la classe demandée pour le souligner, puis touche "
                                                   "« Valider ».")},
                 recap(QStringLiteral("les classes"), true), listenAndRecall(), keys()}};
    case 5:
        return quiz(QStringLiteral("Quiz des propositions"), QStringLiteral("la proposition demandée"),
                    QStringLiteral("les propositions"));
    // The empty page has no title and no lines, so helpText passes it through unchanged.
    default:
        return {};
    }
}

HelpText helpText(int game)
{
    // A copy of its own, so the spacing can be changed in place.
    HelpText page = pageOf(game);
    page.title = frenchSpacing(page.title);
    // Done once the arguments are filled in, so that inserted words get the same spacing as the
    // fixed text. The reference matters: a copy of each line would lose the change.
    for (HelpLine& line : page.lines)
        line.text = frenchSpacing(line.text);
    return page;
}
