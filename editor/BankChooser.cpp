// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's first view: the five games, and the banks of the one chosen.
#include "editor/EditorLook.h"
#include "editor/EditorParts.h"
#include "editor/SentenceEditor.h"
#include "editor/TextInput.h"
#include "kit/GameHost.h"

using namespace EditorParts;
using AssetParts::primaryButton;
using AssetParts::secondaryButton;

// Lists the banks of the chosen game and lets the teacher open one. showBanks() reads the list
// into banks_ before refreshing, because buildBanks() draws its cards from it into content_. A tap
// on a game changes game_ and goes through showBanks() again, so list, highlight and panel title
// change together; a tap on a card passes its index to openBank().
void SentenceEditor::showBanks()
{
    view_ = View::Banks;
    banks_ = banksOfGame(BankGame(game_), userFolder_, shippedFolder_);
    refresh();
    fadeIn(content_);
}

void SentenceEditor::buildBanks()
{
    DisplayObject* view = content_;
    const auto [u, m, g, bh] = metrics();
    const double top = m + EditorLook::titleHeight * u;
    label(view, QStringLiteral("titre"), QStringLiteral("Éditer les phrases"), m, m, EditorLook::titleText * u,
          Palette::white, true);
    const double backWidth = 0.3 * u;
    armButton(button(view, QStringLiteral("btRetour"), QStringLiteral("Retour au menu"),
                     QRectF(host_.W() - m - backWidth, m, backWidth, bh), secondaryButton, EditorLook::buttonText * u),
              [this] { leave(); });

    // About a third of the scene, but capped at half of u, so that a wide screen gives the extra
    // room to the banks.
    const double columnWidth = std::min(0.34 * host_.W(), 0.5 * u);
    label(view, QStringLiteral("consigne"), QStringLiteral("Choisissez un jeu, puis la banque de phrases à modifier."), m,
          top, EditorLook::bodyText * u, Palette::paleLilac, false, host_.W() - 2 * m);
    const double listTop = top + 0.06 * u;
    for (int game = 1; game <= 5; ++game) {
        const QRectF place(m, listTop + (game - 1) * (bh + g), columnWidth, bh);
        DisplayObject* bt = button(view, QStringLiteral("jeu%1").arg(game), gameArt(game).title, place,
                                   game == game_ ? primaryButton : secondaryButton, EditorLook::buttonText * u);
        // game is captured by value, so each button keeps its own number after the loop has moved
        // on.
        armButton(bt, [this, game] {
            game_ = game;
            showBanks();
        });
    }

    const double left = 2 * m + columnWidth;
    const double width = host_.W() - left - m;
    // A column needs 0.45 u: a width of 1.0 u gives 2 columns. The lower bound of 1 keeps a narrow
    // panel from dividing by zero on the next line.
    const int columns = std::max(1, int(width / (0.45 * u)));
    const double cellWidth = (width - (columns - 1) * g) / columns;
    const double cellHeight = 1.3 * bh;
    // The panel ends one margin above the status line, which starts at the scene's height less m
    // and bh.
    DisplayObject* panel = box(view, QStringLiteral("banques"), QRectF(left, listTop, width, host_.H() - listTop - 2 * m - bh),
                               Palette::night);
    label(panel, QStringLiteral("jeu"), gameArt(game_).title, g, g, EditorLook::buttonText * u, gameArt(game_).accent, true);
    // Cards fill row by row: with 2 columns, the card at i = 3 goes to column 1 of row 1, both
    // counted from 0.
    for (int i = 0; i < banks_.size(); ++i) {
        const QRectF place(g + (i % columns) * (cellWidth + g) - (columns > 1 ? 0 : 0),
                           g + 0.06 * u + (i / columns) * (cellHeight + g), cellWidth - 2 * g / columns, cellHeight);
        const BankRef& bank = banks_[i];
        DisplayObject* bt = box(panel, QStringLiteral("banque%1").arg(i + 1), place, Palette::violet);
        // box() leaves its children open to the pointer, unlike button(); without this the card
        // would not take the tap as a whole.
        bt->setMouseChildren(false);
        label(bt, QStringLiteral("nom"), bankTitle(bank), g, 0.1 * cellHeight, EditorLook::buttonText * u, Palette::white,
              true, place.width() - 2 * g);
        label(bt, QStringLiteral("origine"),
              bank.teachersOwn ? QStringLiteral("Votre version") : QStringLiteral("Banque installée"), g,
              0.55 * cellHeight, EditorLook::smallText * u, bank.teachersOwn ? Palette::green : Palette::paleLilac);
        // The card keeps an index, not the bank, so banks_ must stay in the order drawn for as
        // long as the card can be tapped.
        armButton(bt, [this, i] { openBank(i); });
    }
    // A pending message takes the place of the standing note about where banks are saved, in red
    // when it is an error.
    if (!status_.isEmpty())
        label(view, QStringLiteral("statut"), status_, m, host_.H() - m - bh, EditorLook::bodyText * u,
              statusIsError_ ? Palette::redText : Palette::paleLilac, false, host_.W() - 2 * m, true);
    else
        label(view, QStringLiteral("statut"),
              QStringLiteral("Vos banques sont enregistrées dans votre dossier personnel ; les banques installées "
                             "restent intactes."),
              m, host_.H() - m - bh, EditorLook::bodyText * u, Palette::paleLilac, false, host_.W() - 2 * m, true);
}
