// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/RecapButton.h"

#include <QPointer>

#include "kit/GameHost.h"
#include "kit/QuestionHelp.h"
#include "kit/RecapLayout.h"
#include "platform/KeyboardFocus.h"

namespace {
bool fromKeyboard(GameHost& app)
{
    const KeyboardFocus* focus = app.platform().focus.get();
    return focus && focus->activating();
}

bool holds(const DisplayObject* ancestor, const DisplayObject* object)
{
    for (const DisplayObject* o = object; o; o = o->parentObject())
        if (o == ancestor)
            return true;
    return false;
}
}

// What a shown recap does with the pointer, the keyboard and its "Rappel" buttons, from its
// showing to its closing; a child of the button, gone with it or at the closing.
class RecapHold : public QObject {
    Q_OBJECT
public:
    RecapHold(GameHost& app, DisplayObject* button, DisplayObject* recap, std::function<void()> close)
        : QObject(button), app_(app), host_(&app), button_(button), recap_(recap), close_(std::move(close))
    {
    }
    // The host may have gone first, at the program's end.
    ~RecapHold() override
    {
        if (!host_)
            return;
        stopListeningForRelease();
        host_->help(0).recapGone(recap_);
    }

    void arm(const RecapRappels& rappels)
    {
        QPointer<RecapHold> self(this);
        app_.help(0).recapShown(recap_, button_, [self] {
            if (self)
                self->close();
        });
        // The recap answers the pointer as a whole: moving onto it keeps it open, a tap on it
        // is not the screen's "go on", and its buttons take their taps.
        recap_->setMouseEnabled(true);
        recap_->setMouseChildren(true);
        recap_->on(PointerEventType::Out, [self](const PointerEvent& event) {
            if (self)
                self->pointerLeft(event.stagePos, self->button_);
        });
        button_->on(PointerEventType::Out, [self](const PointerEvent& event) {
            if (self)
                self->pointerLeft(event.stagePos, self->recap_);
        });
        app_.arm(button_, PointerEventType::Press, [self](DisplayObject*) {
            if (self)
                self->pressed();
        });
        if (app_.help(0).awaitsAnswer())
            return;
        for (const auto& [bt, code] : addRecapRappels(app_, recap_, rappels)) {
            const QColor colour = rappels.groupColour;
            app_.arm(bt, PointerEventType::Tap, [self, code, colour](DisplayObject*) {
                if (self)
                    self->openCard(code, colour);
            });
        }
    }

    // A press on the button: the keyboard's taps toggle, a pointer's press starts a tap or a hold.
    void pressed()
    {
        if (fromKeyboard(app_)) {
            if (pinned_)
                close();
            else
                pin();
            return;
        }
        pressedAt_ = app_.platform().clock->now();
        // The press ends wherever it is let go: the recap may have come over the button.
        QPointer<RecapHold> self(this);
        stopListeningForRelease();
        releaseListener_ = app_.platform().stage->onStage(PointerEventType::Release, [self](const PointerEvent&) {
            if (self)
                self->released();
        });
    }

    void released()
    {
        if (!releaseListener_ || fromKeyboard(app_))
            return;
        stopListeningForRelease();
        const bool quick = app_.platform().clock->now() - pressedAt_ < recapHoldSeconds;
        if (quick && !pinned_)
            pin();
        else
            close();
    }

    // The pointer left the button or the recap for `p`: onto `other`, the recap stays.
    void pointerLeft(const QPointF& p, const DisplayObject* other)
    {
        if (pinned_ || (other && holds(other, app_.platform().stage->hitTest(p))))
            return;
        close();
    }

    void close()
    {
        if (closed_)
            return;
        closed_ = true;
        app_.help(0).recapGone(recap_);
        deleteLater();
        // The game's closing arms the opening again, which deletes this hold: nothing after it.
        const std::function<void()> leave = close_;
        leave();
    }

private:
    void stopListeningForRelease()
    {
        if (releaseListener_)
            app_.platform().stage->offStage(releaseListener_);
        releaseListener_ = 0;
    }

    void pin()
    {
        if (pinned_ || !recap_)
            return;
        pinned_ = true;
        DisplayObject* bt = addRecapClose(app_, recap_);
        // Closed on the next frame: the screen's listeners (a correction's "touch to go on")
        // still find the tap on the recap, which takes it.
        QPointer<RecapHold> self(this);
        app_.arm(bt, PointerEventType::Tap, [self](DisplayObject* closing) {
            if (self)
                self->app_.tween(closing, 0).onComplete([self] {
                    if (self)
                        self->close();
                });
        });
    }

    void openCard(const QString& code, const QColor& colour)
    {
        // The card covers the recap: the pointer leaving it for the card must not close it.
        if (app_.help(0).openRappel(code, RappelPlace::fullScreen(app_.W(), app_.H()), colour))
            pin();
    }

    GameHost& app_;
    QPointer<GameHost> host_;
    QPointer<DisplayObject> button_, recap_;
    std::function<void()> close_;
    bool pinned_ = false, closed_ = false;
    double pressedAt_ = 0;
    int releaseListener_ = 0;     // while a pointer's press on the button lasts
};

void armRecapOpening(GameHost& app, DisplayObject* button, std::function<void()> open)
{
    if (!button)
        return;
    disarmRecapButton(app, button);
    button->setMouseChildren(false);
    app.arm(button, PointerEventType::Over, [open](DisplayObject*) { open(); });
    // The press that opens is the start of a tap or of a hold, or a key's tap.
    app.arm(button, PointerEventType::Press, [open](DisplayObject* bt) {
        const QPointer<DisplayObject> guard(bt);
        open();
        if (guard)
            if (auto* hold = guard->findChild<RecapHold*>(QString(), Qt::FindDirectChildrenOnly))
                hold->pressed();
    });
}

void armRecapClosing(GameHost& app, DisplayObject* button, DisplayObject* recap, std::function<void()> close,
                     const RecapRappels& rappels)
{
    if (!button || !recap)
        return;
    disarmRecapButton(app, button);
    auto* hold = new RecapHold(app, button, recap, std::move(close));
    hold->arm(rappels);
}

void disarmRecapButton(GameHost& app, DisplayObject* button)
{
    if (!button)
        return;
    for (PointerEventType type :
         {PointerEventType::Over, PointerEventType::Press, PointerEventType::Out, PointerEventType::Release})
        app.disarm(button, type);
    const QList<RecapHold*> holds = button->findChildren<RecapHold*>(QString(), Qt::FindDirectChildrenOnly);
    for (RecapHold* hold : holds)
        delete hold;
}

#include "RecapButton.moc"
