// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/lab/FrenchLexicon.h"

#include <QFile>

#ifdef PHRASELLO_HAVE_HUNSPELL
#include <hunspell/hunspell.hxx>
#endif

// Looks words up in the system's Hunspell dictionary to tell whether a capitalised word is a name.
// The dictionary is opened on the first question put to it and kept for the later ones, so
// available() and isName() share one result. Without Hunspell in the build, nothing is loaded and
// isName() answers false.
struct FrenchLexicon::Dictionary {
#ifdef PHRASELLO_HAVE_HUNSPELL
    std::unique_ptr<Hunspell> speller;
#endif
    bool loaded = false;
};

FrenchLexicon::FrenchLexicon() = default;
// Defined here, where Dictionary is a complete type, as the unique_ptr needs to delete it.
FrenchLexicon::~FrenchLexicon() = default;

const FrenchLexicon::Dictionary& FrenchLexicon::dictionary() const
{
    if (dictionary_)
        return *dictionary_;
    // Stored before the search, so a failed search is remembered too and the disk is not searched
    // again.
    dictionary_ = std::make_unique<Dictionary>();
#ifdef PHRASELLO_HAVE_HUNSPELL
    // Debian's hunspell-fr: France's variant first, then the common one.
    for (const QString& name : {QStringLiteral("fr_FR"), QStringLiteral("fr")}) {
        const QString base = QStringLiteral("/usr/share/hunspell/") + name;
        const QByteArray aff = QFile::encodeName(base + QStringLiteral(".aff")), dic = QFile::encodeName(base + QStringLiteral(".dic"));
        // Hunspell needs both the affix rules and the word list.
        if (QFile::exists(QString::fromLocal8Bit(aff)) && QFile::exists(QString::fromLocal8Bit(dic))) {
            dictionary_->speller = std::make_unique<Hunspell>(aff.constData(), dic.constData());
            dictionary_->loaded = true;
            break;
        }
    }
#endif
    return *dictionary_;
}

bool FrenchLexicon::available() const
{
    return dictionary().loaded;
}

bool FrenchLexicon::isName(const QString& capitalised) const
{
#ifdef PHRASELLO_HAVE_HUNSPELL
    const Dictionary& d = dictionary();
    if (!d.speller)
        return false;
    const std::vector<std::string> stems = d.speller->stem(capitalised.toStdString());
    if (stems.empty())
        return true;
    // One capitalised stem is enough, even beside lower-case ones.
    for (const std::string& stem : stems) {
        const QString s = QString::fromStdString(stem);
        if (!s.isEmpty() && s.front().isUpper())
            return true;
    }
    return false;
#else
    Q_UNUSED(capitalised)
    return false;
#endif
}

const WordLexicon* frenchLexicon()
{
    static const FrenchLexicon lexicon;
    return &lexicon;
}
