// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about box and the catalogue of other learning programs, opened from the main menu on
// top of it and closed back to the untouched menu. Their links and rows are read from
// dataPhrasello/apropos.xml the first time either opens.
#include <functional>

#include "platform/logic/Catalogue.h"
#include "sentence/SentenceView.h"

class AppTimeline;

class AboutScreens {
public:
    explicit AboutScreens(AppTimeline& app) : app_(app) {}

    void openAbout();
    void closeAbout();
    void envoieMail();
    void envoieVelnorac();
    void envoieTwitter();
    void envoieBS();

    void openAllApps();
    void showAllApps();
    void createAppBox();
    void overBoxApp(DisplayObject* tile);
    void outBoxApp(DisplayObject* tile);
    void downBoxApp(DisplayObject* tile);
    void closeDetail();
    void navigueVersURL();
    void removeBlurApp();
    void closeAllApps();

    Obj about, fondAllAps, allApps, detail;

private:
    void withCatalogue(std::function<void()> then);   // reads the file once, then runs `then`
    void openLink(const QString& address);
    bool opensLinks() const;
    DisplayObject* makeIcon(int row);
    AppTimeline& app_;
    Catalogue catalogue_;
    bool catalogueRead_ = false;
    QSizeF allAppsSize_;
};
