// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The lab's working sentence as plain functions: each gesture's effect on the tokens and the
// group's positions, the undo history back to the sentence as first shown, the move's
// arithmetic, the drop place and the group's word count.
#include <QtTest>

#include "games/lab/logic/LabChoice.h"
#include "games/lab/logic/LabMove.h"
#include "games/lab/logic/Capitals.h"
#include "games/lab/logic/LabSentence.h"
#include "sentence/logic/Tokeniser.h"

namespace {
// A dictionary that knows only these names.
struct NamesLexicon : WordLexicon {
    // The match is exact, case included, so the caller has to pass the word with its capital. "Le"
    // or "Les" is not in the list and counts as an ordinary word.
    bool isName(const QString& capitalised) const override
    {
        return QStringList{QStringLiteral("Léa"), QStringLiteral("Louvre"), QStringLiteral("Paris"), QStringLiteral("Paul")}.contains(capitalised);
    }
};

// Builds a sentence from its written form, where plus signs enclose the group and underscores join
// words into one token. The lexicon is static because the returned sentence keeps a pointer to it;
// a local one would be gone by the time a gesture asks about a name.
LabSentence started(const QString& entry)
{
    static const NamesLexicon names;
    const TokenisedSentence t = decoupePhrase(entry);
    LabSentence s;
    s.lexicon = &names;
    s.start(t.tokens, t.marked);
    return s;
}

// The three pieces of state that an undo has to bring back together: the tokens, the group's
// positions in them and the frame flag.
struct Snapshot {
    QStringList tokens;
    QList<int> indices;
    bool framed;
};
// The braces fill the fields by position, so the order here must follow the order in Snapshot.
Snapshot snap(const LabSentence& s) { return {s.arrayPhrase, s.indicesRemplacables, s.dejaEncadre}; }
}

class TestLabSentence : public QObject {
    Q_OBJECT
private slots:
    // The comma becomes a token of its own, which puts the group at 2. The history already holds
    // one entry while the gesture count is 0, so the count is also the index of the current entry.
    // Undoing at 0 returns false and leaves the tokens alone.
    void startIsHistoryEntryZero()
    {
        LabSentence s = started(QStringLiteral("Hier, +Le_chat+ dormait."));
        QCOMPARE(s.arrayPhrase, (QStringList{"Hier", ",", "Le_chat", "dormait", "."}));
        QCOMPARE(s.indicesRemplacables, QList<int>{2});
        QCOMPARE(s.nbManip, 0);
        QCOMPARE(s.arrayHistoriqueTypes, QList<int>{GesteInitial});
        QCOMPARE(s.arrayHistoriqueEncadre, QList<bool>{false});
        QVERIFY(!s.annulerDerniereManip());
        QCOMPARE(s.arrayPhrase, s.arrayHistorique.first());
    }

    // Every gesture, then undo step by step: at each step the tokens, positions and frame flag
    // are those before the gesture; a last undo does nothing.
    void everyGestureUndoneStepByStepBackToTheOriginal()
    {
        LabSentence s = started(QStringLiteral("Chaque matin, +les_enfants+ jouent au parc."));
        ReplaceMemory memory;
        QList<Snapshot> before;
        const int group = s.indicesRemplacables.first();

        before << snap(s);
        // The frame is folded into the group's own token, so no position shifts and the same index
        // still serves for the move that follows.
        QVERIFY(s.effectuerEncadrement(group, arrayEncadrement()[3]));
        QCOMPARE(s.arrayPhrase[group], QStringLiteral("ce sont_les_enfants_qui"));
        QVERIFY(s.dejaEncadre);

        before << snap(s);
        QVERIFY(s.deplacer(group, 0));
        QCOMPARE(s.arrayPhrase.first(), QStringLiteral("ce sont_les_enfants_qui"));
        QCOMPARE(s.indicesRemplacables, QList<int>{0});

        before << snap(s);
        QVERIFY(s.effectuerRemplacement(0, QStringLiteral("ils"), memory));
        QVERIFY(!s.dejaEncadre);
        // The memory takes the token as it stood just before the replacement, frame words
        // included, and not the bare group.
        QCOMPARE(memory.valeurOriginaleRemp, QStringLiteral("ce sont_les_enfants_qui"));

        before << snap(s);
        QVERIFY(s.activerSuppression());
        QVERIFY(s.indicesRemplacables.isEmpty());
        QVERIFY(!s.arrayPhrase.contains(QStringLiteral("ils")));

        QCOMPARE(s.nbManip, 4);
        QCOMPARE(s.arrayHistoriqueTypes,
                 (QList<int>{GesteInitial, GesteEncadrement, GesteDeplacement, GesteRemplacement, GesteSuppression}));
        // before[step] was taken just ahead of gesture step + 1, so undoing that gesture must land
        // on it. The first pass has step 3: it undoes the deletion and finds "ils" back in the
        // tokens.
        for (int step = 3; step >= 0; --step) {
            QVERIFY(s.annulerDerniereManip());
            QCOMPARE(s.nbManip, step);
            QCOMPARE(s.arrayPhrase, before[step].tokens);
            QCOMPARE(s.indicesRemplacables, before[step].indices);
            QCOMPARE(s.dejaEncadre, before[step].framed);
        }
        QVERIFY(!s.annulerDerniereManip());
        QCOMPARE(s.arrayPhrase, s.arrayHistorique.first());
        // Undo leaves the replace memory as it was.
        QVERIFY(memory.premierRemplacementFait);
    }

    // The move is written at entry 1, and undoing it brings the count back to 0. The frame must
    // then overwrite entry 1 instead of being added after it, or a later undo would go back to a
    // move that was already cancelled.
    void gestureAfterUndoTakesTheFreedEntry()
    {
        LabSentence s = started(QStringLiteral("+Paul+ lit un livre."));
        QVERIFY(s.deplacer(0, 3));
        QVERIFY(s.annulerDerniereManip());
        QVERIFY(s.effectuerEncadrement(0, arrayEncadrement()[0]));
        QCOMPARE(s.nbManip, 1);
        QCOMPARE(s.arrayHistoriqueTypes.value(1), int(GesteEncadrement));
        QCOMPARE(s.arrayHistorique.value(1).first(), QStringLiteral("c'est_Paul_qui"));
    }

    // Replacing clears the frame flag, so undo has to restore the flag as well as the text. With
    // the text alone, the sentence would show "c'est_Paris_qui" while claiming not to be framed.
    void frameThenReplaceThenUndoFramesAgain()
    {
        LabSentence s = started(QStringLiteral("Je vois +Paris+ au loin."));
        ReplaceMemory memory;
        QVERIFY(s.effectuerEncadrement(2, arrayEncadrement()[0]));
        QCOMPARE(s.arrayPhrase[2], QStringLiteral("c'est_Paris_qui"));
        QVERIFY(s.effectuerRemplacement(2, QStringLiteral("le"), memory));
        QVERIFY(!s.dejaEncadre);
        QVERIFY(s.annulerDerniereManip());
        QVERIFY(s.dejaEncadre);
        QCOMPARE(s.arrayPhrase[2], QStringLiteral("c'est_Paris_qui"));
    }

    // "il" and "Il" count as the same value, so the call returns false and neither the history nor
    // the memory changes. Position 7 lies outside this three-token sentence and is refused too. A
    // real replacement is stored in lower case: "Elle" becomes "elle".
    void replacingByTheSameValueMakesNoStep()
    {
        LabSentence s = started(QStringLiteral("+Il+ dort."));
        ReplaceMemory memory;
        QVERIFY(!s.effectuerRemplacement(0, QStringLiteral("il"), memory));
        QCOMPARE(s.nbManip, 0);
        QVERIFY(!memory.premierRemplacementFait);
        QVERIFY(!s.effectuerRemplacement(7, QStringLiteral("elle"), memory));
        QVERIFY(s.effectuerRemplacement(0, QStringLiteral("Elle"), memory));
        QCOMPARE(s.arrayPhrase[0], QStringLiteral("elle"));
        QCOMPARE(memory.valeurOriginaleRemp, QStringLiteral("Il"));
        // The first value stays the one before the first replacement.
        QVERIFY(s.effectuerRemplacement(0, QStringLiteral("on"), memory));
        QCOMPARE(memory.valeurOriginaleRemp, QStringLiteral("Il"));
    }

    // Both tokens go in one gesture. Taking out position 2 first moves "rouges" from 4 to 3, so a
    // removal that went on using the old positions would delete "à" instead. Once the group is
    // gone, a second deletion returns false and adds no step.
    void deleteTakesEveryTokenOfTheGroupAndOnlyThem()
    {
        // A group written with a space inside: its first and last tokens are marked.
        LabSentence s = started(QStringLiteral("Il offre +des+ fleurs +rouges+ à sa mère."));
        QCOMPARE(s.indicesRemplacables, (QList<int>{2, 4}));
        QVERIFY(s.activerSuppression());
        QCOMPARE(s.arrayPhrase, (QStringList{"Il", "offre", "fleurs", QStringLiteral("à"), "sa", QStringLiteral("mère"), "."}));
        QVERIFY(!s.activerSuppression());
        QCOMPARE(s.nbManip, 1);
    }

    // Where the group lands and where every position of the group goes.
    void moveArithmetic_data()
    {
        // The target index refers to the tokens as they stand before the move, and the group lands
        // in front of that token. The last column lists the group's positions in their original
        // order, so it need not be sorted.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("before");
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QList<int>>("group");
        QTest::newRow("before the first word keeps its case")
            << "Ils jouent +Au_parc+." << 2 << 0 << QStringList{"Au_parc", "Ils", "jouent", "."} << QList<int>{0};
        // Target 4 is "vite". Taking the group out of position 0 shifts "vite" to 3, so the group
        // lands at 3, not 4.
        QTest::newRow("from the head before the last word is lower-cased")
            << "+Le_matin+, Léa court vite." << 0 << 4
            << QStringList{",", QStringLiteral("Léa"), "court", "le_matin", "vite", "."} << QList<int>{3};
        // The token stays at 1, yet the move succeeds and counts as a step, since the shared test
        // expects one history entry for every row.
        QTest::newRow("onto the next word changes nothing but the case")
            << "Hier +Le_chat+ dormait." << 1 << 2 << QStringList{"Hier", "le_chat", "dormait", "."} << QList<int>{1};
        // "offre" goes from 1 to 3 and "fleurs" slides from 3 to 2 to fill the gap. "offre" is
        // still listed first, hence 3 before 2.
        QTest::newRow("across the group's other token, forward")
            << "Il +offre+ des +fleurs+ ici." << 1 << 4 << QStringList{"Il", "des", "fleurs", "offre", "ici", "."}
            << QList<int>{3, 2};
        // Here "fleurs" goes to 0 and pushes "offre" from 1 to 2.
        QTest::newRow("across the group's other token, backward")
            << "Il +offre+ des +fleurs+ ici." << 3 << 0 << QStringList{"fleurs", "Il", "offre", "des", "ici", "."}
            << QList<int>{2, 0};
    }
    void moveArithmetic()
    {
        QFETCH(QString, entry);
        QFETCH(int, from);
        QFETCH(int, before);
        QFETCH(QStringList, tokens);
        QFETCH(QList<int>, group);
        LabSentence s = started(entry);
        QVERIFY(s.deplacer(from, before));
        QCOMPARE(s.arrayPhrase, tokens);
        QCOMPARE(s.indicesRemplacables, group);
        QCOMPARE(s.nbManip, 1);
        QCOMPARE(s.arrayHistoriqueTypes.value(1), int(GesteDeplacement));
    }

    // The quotation marks, the exclamation mark, the comma and the full stop are tokens too, at 0,
    // 2, 3, 6 and 9, and the group is at 4. What remains is 1, 5, 7 and 8.
    void dropTargetsAreWordsOutsideTheGroup()
    {
        const TokenisedSentence t = decoupePhrase(QStringLiteral("« Vite ! » +les_enfants+ crient, puis partent."));
        QCOMPARE(dropTargets(t.tokens, t.marked, t.marked.first()), (QList<int>{1, 5, 7, 8}));
        // Only punctuation around the group: nowhere to go.
        const TokenisedSentence alone = decoupePhrase(QStringLiteral("+Bravo+ !"));
        QVERIFY(dropTargets(alone.tokens, alone.marked, 0).isEmpty());
    }

    // The answer is the position stored with the target, not its rank in the list. From (160, 100)
    // the first centre is 60 away and the second 40, so position 3 wins. From (150, 100) both are
    // 50 away and the earlier entry is kept, so the order of the list matters.
    void dropPlaceIsTheNearestCentre_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("position");
        QTest::newRow("on a word") << QPointF(205, 100) << 3;
        QTest::newRow("between two, nearer the second") << QPointF(160, 100) << 3;
        QTest::newRow("below, nearest by straight line") << QPointF(95, 180) << 5;
        QTest::newRow("equal distances take the first in order") << QPointF(150, 100) << 1;
    }
    void dropPlaceIsTheNearestCentre()
    {
        QFETCH(QPointF, point);
        QFETCH(int, position);
        const QList<TargetCentre> targets = {{1, {100, 100}}, {3, {200, 100}}, {5, {100, 160}}};
        QCOMPARE(trouverIndexProche(targets, point), position);
        // With no target at all the result is -1, which callers must test before using it as a
        // token index.
        QCOMPARE(trouverIndexProche({}, point), -1);
    }

    // Words are counted inside the tokens, across the whole group, and the frame's words count as
    // well: "son_frère" framed with pair 1 reads c'est, son, frère, que, which makes 4. Two
    // tokens, "des" and "rouges_vives", give 1 + 2 = 3.
    void groupWordCount_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("framePair");   // -1: not framed
        QTest::addColumn<int>("words");
        QTest::newRow("single word") << "+Paul+ lit." << -1 << 1;
        QTest::newRow("joined group") << "+Le_petit_chat+ dort." << -1 << 3;
        QTest::newRow("framed with c'est...que") << "Il aime +son_frère+." << 1 << 4;
        QTest::newRow("two tokens") << "Il offre +des+ fleurs +rouges_vives+." << -1 << 3;
    }
    void groupWordCount()
    {
        QFETCH(QString, entry);
        QFETCH(int, framePair);
        QFETCH(int, words);
        LabSentence s = started(entry);
        if (framePair >= 0)
            QVERIFY(s.effectuerEncadrement(s.indicesRemplacables.first(), arrayEncadrement()[framePair]));
        QCOMPARE(s.nombreMotsEncadres(), words);
        // Deleting the group empties its list of positions, so the count must fall to 0 even for a
        // group that was framed.
        QVERIFY(s.activerSuppression());
        QCOMPARE(s.nombreMotsEncadres(), 0);
    }

    // The order matters as much as the wording, since the other tests pick frames by index: 0 for
    // "C'est...qui", 1 for "C'est...que" and 3 for "Ce sont...qui". Labels start with a capital,
    // while the text put into a token starts in lower case.
    void frameLabels()
    {
        QStringList labels;
        for (const FramePair& p : arrayEncadrement())
            labels << p.label();
        QCOMPARE(labels, (QStringList{"C'est...qui", "C'est...que", QStringLiteral("C'est...à/de"), "Ce sont...qui",
                                      "Ce sont...que", QStringLiteral("Ce sont...à/de")}));
    }

    // A group moved to the head: the word that began the sentence loses its capital, a name
    // keeps it; undone, the sentence reads as it was.
    void movedHeadWordLosesItsCapital_data()
    {
        // "Léa" and "Paris" are in the test lexicon and keep their capital; "Les", "Il" and
        // "L'ogre" are not. In the elided form it is the article's letter that changes, giving
        // "l'ogre".
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("determiner") << "Les enfants jouent +dans_la_cour+."
                                    << QStringList{"dans_la_cour", "les", "enfants", "jouent", "."};
        QTest::newRow("name") << "Léa lit +dans_le_train+."
                              << QStringList{"dans_le_train", "Léa", "lit", "."};
        QTest::newRow("pronoun") << "Il dort +le_matin+."
                                 << QStringList{"le_matin", "il", "dort", "."};
        QTest::newRow("elided article") << "L'ogre dort +dans_la_forêt+."
                                        << QStringList{"dans_la_forêt", "l'ogre", "dort", "."};
        QTest::newRow("a city, not a plural of pari") << "Paris dort +la_nuit+."
                                                      << QStringList{"la_nuit", "Paris", "dort", "."};
    }

    // A gesture on a group leaves the names inside it as they are: only an ordinary word that
    // began the sentence loses its capital.
    void gesturesKeepTheNamesOfTheGroup_data()
    {
        // Each group goes through one gesture that takes its first word away from the start of the
        // sentence. "Le" is then lowered while "Louvre", further inside the same token, must stay
        // untouched, so lowering the whole token would fail here.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("gesture");
        QTest::addColumn<QString>("group");
        QTest::newRow("framed inside") << "C'est +le_musée_du_Louvre+ que je visite." << int(GesteEncadrement)
                                       << "c'est_le_musée_du_Louvre_que";
        QTest::newRow("framed at the head") << "+Le_musée_du_Louvre+ ouvre." << int(GesteEncadrement)
                                            << "c'est_le_musée_du_Louvre_qui";
        QTest::newRow("moved from the head") << "+Le_musée_du_Louvre+ ouvre tôt." << int(GesteDeplacement)
                                             << "le_musée_du_Louvre";
        QTest::newRow("a name moved from the head") << "+Léa_et_Paul+ jouent ici." << int(GesteDeplacement)
                                                    << "Léa_et_Paul";
    }
    void gesturesKeepTheNamesOfTheGroup()
    {
        QFETCH(QString, entry);
        QFETCH(int, gesture);
        QFETCH(QString, group);
        LabSentence s = started(entry);
        const int at = s.indicesRemplacables.first();
        // A group at the head is framed with pair 0, the "qui" form, and one further on with pair
        // 1, the "que" form. The expected texts depend on this choice.
        if (gesture == GesteEncadrement)
            QVERIFY(s.effectuerEncadrement(at, arrayEncadrement()[at == 0 ? 0 : 1]));
        else
            QVERIFY(s.deplacer(at, int(s.arrayPhrase.size()) - 1));
        // The position is read again because the move has changed it; the index saved before the
        // gesture now points to another word.
        QCOMPARE(s.arrayPhrase.value(s.indicesRemplacables.first()), group);
    }
    // The check is on the tokens as shown, not as stored: the move tests expect "Ils" to keep its
    // capital in the stored tokens even after a group passes in front of it. Before any gesture
    // the two lists are equal, and after the undo the shown one must match the first history
    // entry.
    void movedHeadWordLosesItsCapital()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, shown);
        LabSentence s = started(entry);
        QCOMPARE(s.shownTokens(), s.arrayPhrase);
        const int group = s.indicesRemplacables.first();
        QVERIFY(s.deplacer(group, 0));
        QCOMPARE(s.shownTokens(), shown);
        QVERIFY(s.annulerDerniereManip());
        QCOMPARE(s.shownTokens(), s.arrayHistorique.first());
    }

    // The correction's lines name the function in full, as the quizzes do.
    void correctionNamesTheFunction_data()
    {
        QTest::addColumn<int>("numF");
        QTest::addColumn<QString>("wrongChoice");
        QTest::newRow("COD") << 2 << QStringLiteral("J'ai colorié la bonne fonction en vert !\n"
                                                    "Il s'agissait d'un COD (complément d'objet direct).");
        QTest::newRow("COI") << 5 << QStringLiteral("J'ai colorié la bonne fonction en vert !\n"
                                                    "Il s'agissait d'un COI (complément d'objet indirect).");
        QTest::newRow("CC") << 7 << QStringLiteral("J'ai colorié la bonne fonction en vert !\n"
                                                   "Il s'agissait d'un CC (complément circonstanciel).");
    }
    void correctionNamesTheFunction()
    {
        QFETCH(int, numF);
        QFETCH(QString, wrongChoice);
        QCOMPARE(texteMauvaiseReponse(numF), wrongChoice);
        // The function's name is cut out of the expected correction: the part after "Il s'agissait
        // d'", less the final full stop, such as "un COD (complément d'objet direct)". Both kinds
        // of message are thus held to the same wording.
        const QString name = wrongChoice.section(QStringLiteral("Il s'agissait d'"), 1).chopped(1);
        // The first argument is the number of words: 1 gives the singular "le mot affiché" and 3
        // gives "le groupe de mots affichés".
        QCOMPARE(texteGroupe(1, numF), QStringLiteral("Dans cette phrase, le mot affiché en bleu est ") + name);
        QCOMPARE(texteGroupe(3, numF),
                 QStringLiteral("Dans cette phrase, le groupe de mots affichés en bleu est ") + name);
    }
};

QTEST_GUILESS_MAIN(TestLabSentence)
#include "tst_labsentence.moc"
