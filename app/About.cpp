// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/About.h"

#include "app/AppTimeline.h"
#include "app/KioskLock.h"
#include "kit/Parts.h"
#include "pupils/PupilScreens.h"
#include "pupils/TeacherScreens.h"

namespace {
// Builds two overlays on the stage, an about box with link buttons and a panel of program tiles
// that opens a detail card, both filled from one catalogue. Opening either goes through
// withCatalogue, which runs the rest at once or when the load answers. Closing disarms the buttons
// first, plays the exit, and removes the objects when it ends. The fields about, allApps and
// detail double as guards: while one is set, its opening method returns early. Tiles and card
// carry their catalogue row as a property "id" counted from 1, so row n is apps[n - 1].
const QColor couleurFondAllApps = Palette::violet;
const QColor titreBoxAppli = Palette::white;
const QColor titreBoxAppliOVER{QRgb(0xF3DF7B)};
const QColor detailVeil{QRgb(0x333333)};

// closeAbout disarms by this list, so a button armed in openAbout but absent here would keep its
// handler while the box leaves.
const char* const aboutButtons[] = {"btQuitter", "btMail", "btX", "btBS", "btVelnorac", "btEditeur"};
}

// `then` runs on every path, failure included, so a missing file still lets the panels open. It
// may run before this method returns or later from a load callback, which is why the callbacks
// hold their own copy. A failed read also sets catalogueRead_, so the file is not asked for again
// by this object.
void AboutScreens::withCatalogue(std::function<void()> then)
{
    if (catalogueRead_) {
        then();
        return;
    }
    app_.platform().files->load(QStringLiteral("/dataPhrasello/apropos.xml"),
        [this, then](const QByteArray& data) {
            catalogue_ = readCatalogue(data);
            // Either the catalogue's own error is logged, alone, or each refused entry gets a
            // line; with neither, nothing is logged.
            for (const QString& problem : catalogue_.error.isEmpty() ? catalogue_.refused : QStringList{catalogue_.error})
                qWarning().noquote() << "apropos.xml :" << problem;
            catalogueRead_ = true;
            then();
        },
        [this, then](const QString& error) {
            qWarning().noquote() << "apropos.xml :" << error;
            catalogue_ = Catalogue{};
            catalogue_.error = error;
            catalogueRead_ = true;
            then();
        });
}

// A browser or a mail program over a locked classroom's program would be a way out of it.
bool AboutScreens::opensLinks() const
{
    // Asked at each use and not kept, so the answer follows the lock as it stands. openUrl can be
    // unset, and testing it here lets the callers call it without another check.
    return app_.platform().openUrl && !app_.kiosk->locked();
}

void AboutScreens::openLink(const QString& address)
{
    app_.playSound(QStringLiteral("Click"));
    // The click has sounded by now, whether or not anything opens: an empty address or a locked
    // program ends here without a message.
    if (!address.isEmpty() && opensLinks())
        app_.platform().openUrl(address);
}

// ---- the about box -----------------------------------------------------------------------------

void AboutScreens::openAbout()
{
    if (about)
        return;
    app_.playSound(QStringLiteral("Click"));
    app_.addFondTrans();
    about = app_.make(QStringLiteral("About"));
    DisplayObject* box = about;
    // The ratio 863 to 452 is used twice, for the height that fits and for the width that follows
    // from it, and both must change together. A height of 400 gives a width of about 764.
    const double h = app_.fittingPanelHeight(app_.settings().ecranXLarge ? 0.85 : 0.6, app_.H() / 2, 863.0 / 452.0);
    box->setHeight(h);
    box->setWidth(h * 863.0 / 452.0);
    if (TextField* version = textPart(box, QStringLiteral("version")))
        version->setText(QStringLiteral("Version ") + QStringLiteral(PHRASELLO_VERSION));
    for (const char* name : aboutButtons)
        if (DisplayObject* bt = part(box, QString::fromLatin1(name)))
            bt->setMouseChildren(false);
    withCatalogue([this] {
        // The load may answer after the box has gone; there is then nothing left to fill.
        if (!about)
            return;
        // A link whose address is not set has no button.
        const QPair<const char*, QString> links[] = {{"btMail", catalogue_.mail}, {"btVelnorac", catalogue_.site},
                                                     {"btX", catalogue_.x}, {"btBS", catalogue_.bluesky}};
        for (const auto& [name, address] : links)
            if (DisplayObject* bt = part(about, QString::fromLatin1(name)))
                bt->setVisible(!address.isEmpty());
        app_.enterPanel(about, app_.H() / 2, [this] {
            app_.arm(part(about, QStringLiteral("btQuitter")), PointerEventType::Tap, [this](DisplayObject*) { closeAbout(); });
            app_.arm(part(about, QStringLiteral("btMail")), PointerEventType::Tap, [this](DisplayObject*) { envoieMail(); });
            app_.arm(part(about, QStringLiteral("btX")), PointerEventType::Tap, [this](DisplayObject*) { envoieTwitter(); });
            app_.arm(part(about, QStringLiteral("btBS")), PointerEventType::Tap, [this](DisplayObject*) { envoieBS(); });
            app_.arm(part(about, QStringLiteral("btVelnorac")), PointerEventType::Tap, [this](DisplayObject*) { envoieVelnorac(); });
            app_.arm(part(about, QStringLiteral("btEditeur")), PointerEventType::Tap, [this](DisplayObject*) {
                // A teacher's tool: behind the teacher's code, as the carnet is.
                closeAbout();
                app_.pupils->teacher->openGate([this] { app_.openEditor(); });
            });
        });
    });
}

// The buttons are disarmed before the exit starts, so a second tap cannot close the box twice.
// takeOverlay hands the veil over to this method, which keeps it in the callback and removes it
// along with the box. Until then `about` stays set and openAbout does nothing.
void AboutScreens::closeAbout()
{
    app_.playSound(QStringLiteral("Close"));
    for (const char* name : aboutButtons)
        app_.disarm(part(about, QString::fromLatin1(name)));
    Obj veil = app_.takeOverlay();
    if (veil)
        app_.tween(veil, Motion::panel).alpha(0);
    app_.exitPanel(about, [this, veil]() mutable {
        app_.remove(veil);
        app_.remove(about);
    });
}

// mailLink is called only with an address; without one an empty string goes on, which openLink
// turns down.
void AboutScreens::envoieMail() { openLink(catalogue_.mail.isEmpty() ? QString() : mailLink(catalogue_.mail)); }
void AboutScreens::envoieVelnorac() { openLink(catalogue_.site); }
void AboutScreens::envoieTwitter() { openLink(catalogue_.x); }
void AboutScreens::envoieBS() { openLink(catalogue_.bluesky); }

// ---- the catalogue ---------------------------------------------------------------------------------

void AboutScreens::openAllApps()
{
    if (allApps)
        return;
    app_.playSound(QStringLiteral("Click"));
    withCatalogue([this] { showAllApps(); });
}

void AboutScreens::showAllApps()
{
    auto* backdrop = new DisplayObject(QStringLiteral("fondAllAps"));
    backdrop->graphics().beginFill(couleurFondAllApps, 1);
    backdrop->graphics().drawRect(0, 0, app_.W(), app_.H());
    backdrop->graphics().endFill();
    backdrop->graphicsChanged();
    backdrop->setAlpha(0.5);
    // Added before the panel, so that the panel is drawn over it.
    app_.platform().stage->root()->addChild(backdrop);
    fondAllAps = backdrop;

    allApps = app_.make(app_.settings().ecranLarge ? QStringLiteral("AllAppsX") : QStringLiteral("AllApps"));
    DisplayObject* panel = allApps;
    // The smaller of the two ratios lets the panel fit both ways, measured before any scale is
    // set. On a 1024 by 768 scene a panel of 800 by 600 gives 1.2416 and 1.2672, so 1.2416 is
    // taken. The entrance grows from half of that, 0.6208, and closeAllApps shrinks back to the
    // same half from allAppsSize_.
    panel->setScale(std::min(0.97 * app_.W() / panel->width(), 0.99 * app_.H() / panel->height()));
    allAppsSize_ = QSizeF(panel->scaleX(), panel->scaleY());
    panel->setScale(allAppsSize_.width() / 2);
    panel->setAlpha(0);
    panel->setXY(app_.W() / 2, app_.H() / 2);
    app_.platform().stage->root()->addChild(panel);

    createAppBox();
    if (DisplayObject* close = part(panel, QStringLiteral("btClose")))
        close->setMouseChildren(false);
    app_.arm(part(panel, QStringLiteral("btClose")), PointerEventType::Tap, [this](DisplayObject*) { closeAllApps(); });
    app_.tween(backdrop, Motion::panel).alpha(1);
    app_.tween(panel, Motion::panel).alpha(1).scaleX(allAppsSize_.width()).scaleY(allAppsSize_.height()).ease(Ease::BackOut);
}

// `row` counts from 1 and must lie within the catalogue; the callers check it, this method does
// not. The asset follows the row and not the title: row 3 takes App3 with its title's first letter
// in it. The caller sizes the icon and adds it to a holder.
DisplayObject* AboutScreens::makeIcon(int row)
{
    const CatalogueApp& entry = catalogue_.apps[row - 1];
    // The program itself has its own picture; the others show their initial.
    if (entry.title == QLatin1String("Phrasello"))
        return app_.make(QStringLiteral("AppPhrasello"));
    DisplayObject* icon = app_.make(QStringLiteral("App%1").arg(row));
    if (TextField* letter = textPart(icon, QStringLiteral("lettre")))
        letter->setText(entry.title.left(1).toUpper());
    return icon;
}

void AboutScreens::createAppBox()
{
    // The panel's artwork decides how many tiles there are: a1, a2 and so on until a name is
    // missing, so a gap in the numbering would end the loop early. With 12 tiles, 10 rows leave
    // a11 and a12 hidden, while of 14 rows the last two are not shown.
    for (int n = 1;; ++n) {
        DisplayObject* tile = allApps->child(QStringLiteral("a%1").arg(n));
        if (!tile)
            break;
        if (n > catalogue_.apps.size()) {
            tile->setVisible(false);
            continue;
        }
        const CatalogueApp& entry = catalogue_.apps[n - 1];
        if (DisplayObject* light = part(tile, QStringLiteral("fond")))
            light->setAlpha(0);
        if (TextField* title = textPart(tile, QStringLiteral("titre"))) {
            title->setTint(titreBoxAppli);
            title->setWrapWidth(190);
            title->setText(entry.title);
            // Comes after the wrap width and the text, since both decide the width. A title 150
            // wide is put at x -75, centred on the tile.
            title->setXY(-title->width() / 2, 35);
        }
        if (DisplayObject* holder = part(tile, QStringLiteral("icone"))) {
            DisplayObject* icon = makeIcon(n);
            icon->setXY(0, 10);
            icon->setWidth(120);
            icon->setHeight(120);
            holder->addChild(icon);
        }
        tile->setMouseChildren(false);
        // The handlers receive only the tile, so downBoxApp reads the row back from here.
        tile->setProperty("id", n);
        app_.arm(tile, PointerEventType::Press, [this](DisplayObject* t) { downBoxApp(t); });
        app_.arm(tile, PointerEventType::Over, [this](DisplayObject* t) { overBoxApp(t); });
        app_.arm(tile, PointerEventType::Out, [this](DisplayObject* t) { outBoxApp(t); });
        // A release restores the title's colour just as leaving the tile does.
        app_.arm(tile, PointerEventType::Release, [this](DisplayObject* t) { outBoxApp(t); });
    }
}

void AboutScreens::overBoxApp(DisplayObject* tile)
{
    if (DisplayObject* title = part(tile, QStringLiteral("titre")))
        app_.tween(title, Motion::panel).tint(titreBoxAppliOVER);
}

void AboutScreens::outBoxApp(DisplayObject* tile)
{
    if (DisplayObject* title = part(tile, QStringLiteral("titre")))
        app_.tween(title, Motion::panel).tint(titreBoxAppli);
}

void AboutScreens::downBoxApp(DisplayObject* tile)
{
    // One card at a time: detail stays set until closeDetail's fade has ended, so presses on the
    // tiles do nothing before that.
    if (detail)
        return;
    // A missing property reads as 0, which the range check refuses.
    const int n = tile->property("id").toInt();
    if (n < 1 || n > catalogue_.apps.size())
        return;
    const CatalogueApp& entry = catalogue_.apps[n - 1];
    app_.addFondTransSpecial(detailVeil, 0.25);
    detail = app_.make(QStringLiteral("Detail"));
    DisplayObject* card = detail;
    card->setProperty("id", n);
    if (DisplayObject* holder = part(card, QStringLiteral("icone"))) {
        DisplayObject* icon = makeIcon(n);
        // Taken before the height is changed, to keep the picture's proportions: 150 by 75 gives
        // 2, thus 200 by 100. A height of zero falls back to a square and avoids the division.
        const double ratio = icon->height() > 0 ? icon->width() / icon->height() : 1;
        icon->setXY(0, 0);
        icon->setHeight(100);
        icon->setWidth(100 * ratio);
        holder->addChild(icon);
    }
    // A title may hold line breaks for its tile; on the card it runs on one line.
    if (TextField* title = textPart(card, QStringLiteral("titre")))
        title->setText(QString(entry.title).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    if (TextField* description = textPart(card, QStringLiteral("description")))
        description->setText(entry.description);
    // A program without a known page has no link.
    if (DisplayObject* go = part(card, QStringLiteral("btNaviguer")))
        go->setVisible(!entry.page.isEmpty());
    app_.platform().stage->root()->addChild(card);
    // At most half the scene's width and a quarter of its height. On 1024 by 768 a card of 640 by
    // 320 gives 0.8 and 0.6, so it is shown at 0.6, 384 by 192. It then starts half its height
    // above the middle, at y 288, and comes down to 384 as it fades in.
    card->setScale(std::min(0.5 * app_.W() / card->width(), 0.25 * app_.H() / card->height()));
    card->setAlpha(0);
    card->setXY(app_.W() / 2, app_.H() / 2 - card->height() / 2);
    for (const char* name : {"btClose", "btNaviguer"})
        if (DisplayObject* bt = part(card, QString::fromLatin1(name)))
            bt->setMouseChildren(false);
    app_.arm(part(card, QStringLiteral("btClose")), PointerEventType::Press, [this](DisplayObject*) { closeDetail(); });
    app_.arm(part(card, QStringLiteral("btNaviguer")), PointerEventType::Press, [this](DisplayObject*) { navigueVersURL(); });
    app_.tween(card, Motion::panel).shadow(Shadows::drop(detailVeil)).alpha(1).y(app_.H() / 2);
}

void AboutScreens::closeDetail()
{
    if (!detail)
        return;
    // Only the press handlers were armed, and they go first so that a second press during the fade
    // cannot start another closing or open the page.
    app_.disarm(part(detail, QStringLiteral("btClose")), PointerEventType::Press);
    app_.disarm(part(detail, QStringLiteral("btNaviguer")), PointerEventType::Press);
    removeBlurApp();
    app_.tween(detail, Motion::panel).alpha(0).y(app_.H() / 2 - detail->height() / 2).onComplete([this] {
        app_.remove(detail);
    });
}

void AboutScreens::navigueVersURL()
{
    // Without a card n is 0 and nothing opens. This does not pass through openLink, so it asks
    // opensLinks itself; the card stays open afterwards.
    const int n = detail ? detail->property("id").toInt() : 0;
    if (n >= 1 && n <= catalogue_.apps.size() && !catalogue_.apps[n - 1].page.isEmpty() && opensLinks())
        app_.platform().openUrl(catalogue_.apps[n - 1].page);
}

void AboutScreens::removeBlurApp()
{
    // Once taken, the veil is held only by this method and its callback, which removes it after
    // the fade. Without an overlay nothing happens.
    Obj veil = app_.takeOverlay();
    if (veil)
        app_.tween(veil, Motion::panel).alpha(0).ease(Ease::BackOut).onComplete([this, veil]() mutable {
            app_.remove(veil);
        });
}

void AboutScreens::closeAllApps()
{
    if (!allApps)
        return;
    app_.playSound(QStringLiteral("Close"));
    app_.disarm(part(allApps, QStringLiteral("btClose")));
    if (fondAllAps)
        app_.tween(fondAllAps, Motion::panel).alpha(0.5).ease(Ease::BackIn);
    // Only this tween has a completion callback, and it removes the backdrop too. Both tweens last
    // Motion::panel, so the backdrop has finished its own fade by then. allApps stays set until
    // that moment, which keeps openAllApps from building a second panel.
    app_.tween(allApps, Motion::panel)
        .alpha(0)
        .scaleX(allAppsSize_.width() / 2)
        .scaleY(allAppsSize_.height() / 2)
        .ease(Ease::BackIn)
        .onComplete([this] {
            app_.remove(fondAllAps);
            app_.remove(allApps);
        });
}
