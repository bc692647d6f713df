// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lab's working sentence: the token list the gestures change, the positions of the target
// group in it, and the undo history, one entry per gesture. Every gesture of the four tools is
// a plain function of this state, so the display only lays out what is here.
#include <QList>
#include <QString>
#include <QStringList>

class WordLexicon;

// The kinds of gesture the history records.
enum LabGestureKind { GesteInitial = 0, GesteEncadrement = 1, GesteRemplacement = 2, GesteDeplacement = 3,
                      GesteSuppression = 4 };

// A presentative pair of the frame tool, such as "C'est" ... "qui".
struct FramePair {
    QString first, second;
    QString label() const;   // "C'est...qui", as the frame list shows it
};
// The six pairs the frame tool offers, in the list's order.
const QList<FramePair>& arrayEncadrement();

// The replace tool's memory of the group's value before the first replacement of a question.
struct ReplaceMemory {
    bool premierRemplacementFait = false;
    QString valeurOriginaleRemp;
};

struct LabSentence {
    QStringList arrayPhrase;
    QList<int> indicesRemplacables;
    // One stack: entries 0 to nbManip are live, those above are left over from undone gestures.
    QList<QStringList> arrayHistorique;
    QList<QList<int>> arrayHistoriqueIndices;
    QList<int> arrayHistoriqueTypes;
    QList<bool> arrayHistoriqueEncadre;
    int nbManip = 0;
    bool dejaEncadre = false;
    // Tells names from ordinary words when a capital leaves the head (games/lab/logic/Capitals.h).
    const WordLexicon* lexicon = nullptr;

    // A question's sentence as first shown: history entry 0.
    void start(const QStringList& tokens, const QList<int>& indices);
    // Records the state after a gesture of that kind in the next history entry.
    void sauvegarderEtat(int kind);
    // Back to the entry below the top one; false when no gesture is applied.
    bool annulerDerniereManip();

    bool estRemplacable(int position) const;
    bool isPosition(int position) const { return position >= 0 && position < arrayPhrase.size(); }

    // Delete preview: the group's tokens taken out, recorded; false (nothing done) with no group.
    bool activerSuppression();
    // Frames the token at `position` with the pair; false when the position holds no token.
    bool effectuerEncadrement(int position, const FramePair& pair);
    // Puts `value` in place of the token at `position`; false (no step) when the position holds
    // no token or the token already reads `value`, case aside.
    bool effectuerRemplacement(int position, const QString& value, ReplaceMemory& memory);
    // Takes the group token at `from` out and puts it just before the token that was at `before`.
    bool deplacer(int from, int before);

    // The number of words the group now holds, counting the pieces of its tokens between "_".
    int nombreMotsEncadres() const;

    // The tokens as the sentence shows them: once a gesture has moved the word that began the
    // sentence away from its head, that word loses its capital, unless it is a name.
    QStringList shownTokens() const;
};
