// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's named assets: every panel, bar, button and picture the screens make by
// class name, with the named children and frames the screens rely on.
class AssetLibrary;

void registerAllAssets(AssetLibrary& lib);

// One family of screens each.
void registerMenuAssets(AssetLibrary& lib);       // backdrop, title art, game buttons
void registerChromeAssets(AssetLibrary& lib);     // title bands, quit button, information bar, quit dialog
void registerOptionsAssets(AssetLibrary& lib);    // options panels and their choice boxes
void registerLoadingAssets(AssetLibrary& lib);    // the panels shown when banks cannot be read, notes
void registerVerbHuntAssets(AssetLibrary& lib);   // the verb hunt's question pieces and results panel
void registerAboutAssets(AssetLibrary& lib);      // the about box, the catalogue, its tiles, card and icons
void registerQuizAssets(AssetLibrary& lib);       // the two quizzes' bars, banners, answer box, corrections, recaps
void registerClassAssets(AssetLibrary& lib);      // the word-class hunt's class choice, bar, banner, corrections
void registerLabAssets(AssetLibrary& lib);        // the gestures lab's tools, lists, choice box, corrections
void registerDuelAssets(AssetLibrary& lib);       // the duel's bars, faces, countdown, waiting and results panels
void registerHelpAssets(AssetLibrary& lib);       // the speaker and the "Rappel" button of a question
void registerHowToPlayAssets(AssetLibrary& lib);  // the help button and the help page of each game
