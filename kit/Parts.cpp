// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Parts.h"

#include <QSet>
#include <QtGlobal>

#include "platform/DisplayObject.h"
#include "platform/TextField.h"

namespace {
// Paths as seen from the panel that holds the box: the box, its dot, then its buttons. With
// boxJoueurs, bt01 and bt02 it gives boxJoueurs, boxJoueurs.dot, boxJoueurs.bt01 and
// boxJoueurs.bt02.
QStringList withBox(const QString& box, const QStringList& buttons)
{
    QStringList out{box, box + QStringLiteral(".dot")};
    for (const QString& bt : buttons)
        out << box + QLatin1Char('.') + bt;
    return out;
}

const QStringList fourButtons = {QStringLiteral("bt01"), QStringLiteral("bt02"), QStringLiteral("bt03"),
                                 QStringLiteral("bt04")};
}

// The list is built on the first call and kept, so the four games' own lists are asked for once
// and later calls return the same object.
const QList<ScreenParts>& screenParts()
{
    static const QList<ScreenParts> parts = [] {
        const QStringList questions = withBox(QStringLiteral("boxQuestions"), fourButtons);
        const QStringList players = withBox(QStringLiteral("boxJoueurs"), {QStringLiteral("bt01"), QStringLiteral("bt02")});
        const QStringList level = withBox(QStringLiteral("boxNiveau"), {QStringLiteral("bt01"), QStringLiteral("bt02")});
        // The delay box a panel comes with. BoxDelai and BoxDelaiMulti, which
        // GameHost::putDelayBox makes in its place, are listed below as classes of their own:
        // there the box is itself the parent, so their paths carry no "boxDelai." prefix.
        const QStringList ownDelay = withBox(QStringLiteral("boxDelai"), fourButtons);
        const QStringList validate = {QStringLiteral("btValider")};
        const QStringList cover = {QStringLiteral("bloque")};
        QStringList menuButtons;
        // Three paths a button: n = 1 gives bt01, bt01.coche and bt01.anime. The "0" is written in
        // the text, so this form only suits numbers of one digit.
        for (int n = 1; n <= 5; ++n) {
            const QString bt = QStringLiteral("bt0%1").arg(n);
            menuButtons << bt << bt + QStringLiteral(".coche") << bt + QStringLiteral(".anime");
        }
        const QStringList menuTop = {QStringLiteral("btAbout"), QStringLiteral("btMore"), QStringLiteral("btSon"), QStringLiteral("cocheTest"),
                                     QStringLiteral("cocheTest.val"), QStringLiteral("cocheTest.coche"),
                                     QStringLiteral("cocheTest.fond"), QStringLiteral("btPolice"),
                                     QStringLiteral("btPolice.val")};
        QList<ScreenParts> list = {
            {QStringLiteral("MenuTop"), menuTop},
            {QStringLiteral("MenuTopPC"), menuTop + QStringList{QStringLiteral("btClose")}},
            {QStringLiteral("Menu"), menuButtons},
            {QStringLiteral("ClipQuitte"), {QStringLiteral("btQuitte")}},
            {QStringLiteral("BarreInfos1"),
             {QStringLiteral("text01"), QStringLiteral("score"), QStringLiteral("level"), QStringLiteral("clipTime")}},
            {QStringLiteral("ConfirmQuit"),
             {QStringLiteral("robot"), QStringLiteral("btContinuer"), QStringLiteral("btQuitter")}},
            {QStringLiteral("Options1"), questions + players + level + ownDelay + validate},
            {QStringLiteral("Options4"), questions + players + level + ownDelay + validate + cover},
            {QStringLiteral("BoxDelai"), QStringList(fourButtons) << QStringLiteral("dot")},
            {QStringLiteral("BoxDelaiMulti"),
             {QStringLiteral("bt02"), QStringLiteral("bt03"), QStringLiteral("bt04"), QStringLiteral("dot")}},
            {QStringLiteral("XMLErrror"), {QStringLiteral("fichiers"), QStringLiteral("invite")}},
            {QStringLiteral("XMLError2"), {QStringLiteral("info"), QStringLiteral("fichiers"), QStringLiteral("invite")}},
            {QStringLiteral("Correction1"), {QStringLiteral("toucheEcran")}},
            {QStringLiteral("FinExo1"),
             {QStringLiteral("t01"), QStringLiteral("t02"), QStringLiteral("t03"), QStringLiteral("scoreT"),
              QStringLiteral("fiveStars"), QStringLiteral("fiveStars.s1"), QStringLiteral("fiveStars.s2"),
              QStringLiteral("fiveStars.s3"), QStringLiteral("fiveStars.s4"), QStringLiteral("fiveStars.s5"),
              QStringLiteral("btQuitter"), QStringLiteral("btRejouer")}},
        };
        // These three panels have no boxJoueurs, unlike Options1 and Options4 above. They do have
        // the "bloque" cover that GameHost::setBloque looks up; Options1 is listed without it.
        for (int n : {2, 3, 5})
            list.append({QStringLiteral("Options%1").arg(n), questions + level + ownDelay + validate + cover});
        list.append({QStringLiteral("About"),
                     {QStringLiteral("version"), QStringLiteral("btQuitter"), QStringLiteral("btMail"), QStringLiteral("btX"),
                      QStringLiteral("btBS"), QStringLiteral("btVelnorac")}});
        QStringList tiles{QStringLiteral("btClose")};
        // The empty suffix stands for the tile itself: n = 1 gives a1, a1.fond, a1.titre and
        // a1.icone. With btClose that makes 33 paths, shared by both AllApps classes.
        for (int n = 1; n <= 8; ++n)
            for (const char* child : {"", ".fond", ".titre", ".icone"})
                tiles << QStringLiteral("a%1").arg(n) + QString::fromLatin1(child);
        list.append({QStringLiteral("AllApps"), tiles});
        list.append({QStringLiteral("AllAppsX"), tiles});
        list.append({QStringLiteral("Detail"),
                     {QStringLiteral("icone"), QStringLiteral("titre"), QStringLiteral("description"),
                      QStringLiteral("btClose"), QStringLiteral("btNaviguer")}});
        // No zero padding here: the classes run App1, App2, up to App29.
        for (int n = 1; n <= 29; ++n)
            list.append({QStringLiteral("App%1").arg(n), {QStringLiteral("lettre")}});
        // Listed with no paths: the class is named, but no child of it is asked for.
        list.append({QStringLiteral("AppPhrasello"), {}});
        list += quizScreenParts();
        list += classScreenParts();
        list += labScreenParts();
        list += duelScreenParts();
        return list;
    }();
    return parts;
}

// A null parent gives null without a warning, so a lookup can follow another that failed. Callers
// still have to test the result when a child may be absent.
DisplayObject* part(const DisplayObject* parent, const QString& path)
{
    if (!parent)
        return nullptr;
    DisplayObject* found = parent->find(path);
    if (!found) {
        // Kept for the whole run: a second panel of the same class missing the same child stays
        // silent, while another path or another class still warns.
        static QSet<QString> warned;
        const QString key = parent->assetClass() + QLatin1Char(':') + path;
        if (!warned.contains(key)) {
            warned.insert(key);
            qWarning("Phrasello: %s has no child named \"%s\"",
                     qPrintable(parent->assetClass().isEmpty() ? parent->name() : parent->assetClass()), qPrintable(path));
        }
    }
    return found;
}

TextField* textPart(const DisplayObject* parent, const QString& path)
{
    // Null has two causes here: no such child, which part() warns about, or a child that is not a
    // TextField, which gives no warning.
    return qobject_cast<TextField*>(part(parent, path));
}
