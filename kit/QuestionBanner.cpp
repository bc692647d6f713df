// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/QuestionBanner.h"

#include "kit/GameHost.h"

using namespace QuestionLayout;

DisplayObject* addQuestionBanner(GameHost& host, Obj& banner, const QString& assetClass, const BannerPlace& place,
                                 int frame, bool shown)
{
    host.remove(banner);
    banner = host.make(assetClass);
    DisplayObject* made = banner;
    // Without an information bar on screen, the width it would have is worked out from the stage's
    // width, so the banner keeps its proportions.
    const double barW = host.chrome().infos ? host.chrome().infos->width() : barPerBand * host.W();
    made->setWidth(bannerWidthPerBar * barW);
    made->setHeight(place.shape.heightFor(bannerWidthPerBar * barW));
    if (frame != 1)
        made->gotoFrame(frame);
    made->setXY(host.W() / 2, place.startBands * host.bandHeight());
    // When not shown, the banner still slides to its rest but stays at alpha 0: it is there to
    // give a position, not to be seen.
    made->setAlpha(0);
    host.platform().stage->root()->addChild(made);
    Tween& entrance = host.tween(made, Motion::panel).y(place.restBands * host.bandHeight());
    if (shown)
        entrance.alpha(1);
    return made;
}
