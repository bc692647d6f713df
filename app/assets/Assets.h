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
