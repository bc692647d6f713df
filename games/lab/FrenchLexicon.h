// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The French dictionary of the system (hunspell-fr) as the lab's capital rule reads it: a word
// is a name when one of its stems is written with a capital ("Paris", besides "pari"), or when
// the dictionary does not know it. It is read the first time a gesture asks. Without the
// dictionary (not installed, or a build without libhunspell) available() is false and no word
// is a name: every word that began a sentence loses its capital away from the head.
#include <memory>

#include "games/lab/logic/Capitals.h"

class FrenchLexicon : public WordLexicon {
public:
    FrenchLexicon();
    ~FrenchLexicon() override;
    bool available() const;
    bool isName(const QString& capitalised) const override;

private:
    struct Dictionary;
    const Dictionary& dictionary() const;
    mutable std::unique_ptr<Dictionary> dictionary_;
};

// The program's one French dictionary.
const WordLexicon* frenchLexicon();
