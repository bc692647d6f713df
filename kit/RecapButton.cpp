// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/RecapButton.h"

#include <QLineF>
#include <QMap>
#include <QPointer>
#include <algorithm>
#include <cmath>

#include "kit/GameHost.h"
#include "kit/Parts.h"
#include "kit/QuestionHelp.h"
#include "platform/Accessible.h"
#include "platform/KeyboardFocus.h"
#include "rappels/CloseButton.h"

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

// How many stage pixels one unit of `object` spans, across and down (a recap may be stretched).
QPointF stageScale(const DisplayObject* object)
{
    const QPointF origin = object->localToStage(QPointF(0, 0));
    return {QLineF(origin, object->localToStage(QPointF(1, 0))).length(),
            QLineF(origin, object->localToStage(QPointF(0, 1))).length()};
}

// Puts `child` into `recap` centred on the stage point `centre`, `height` stage pixels high, unstretched.
void placeIn(DisplayObject* recap, DisplayObject* child, const QPointF& centre, double height)
{
    const QPointF scale = stageScale(recap);
    const double wanted = height / child->contentBounds().height();
    child->setScaleX(wanted / std::max(0.001, scale.x()));
    child->setScaleY(wanted / std::max(0.001, scale.y()));
    recap->addChild(child);
    const QPointF at = recap->stageToLocal(centre);
    const QRectF drawn = child->contentBounds();
    child->setXY(at.x() - drawn.center().x() * child->scaleX(), at.y() - drawn.center().y() * child->scaleY());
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
        if (!app_.help(0).awaitsAnswer())
            addRappels(rappels);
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
        const QRectF panel = drawnPanel();
        const double size = closeHeight();
        DisplayObject* bt = makeCloseButton(size);
        placeIn(recap_, bt, panel.topRight() + QPointF(-size * 0.75, size * 0.75), size);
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

    // The recap's own panel on the stage: the smallest of its pictures that holds every box
    // (its bounds may reach past what it draws).
    QRectF drawnPanel() const
    {
        QRectF boxes;
        for (const DisplayObject* child : recap_->children())
            if (child->name().startsWith(QLatin1Char('c')))
                boxes |= child->stageBounds();
        QRectF panel = recap_->stageBounds();
        for (const DisplayObject* child : recap_->children()) {
            const QRectF bounds = child->stageBounds();
            if (child->name().isEmpty() && bounds.contains(boxes) && bounds.width() * bounds.height() < panel.width() * panel.height())
                panel = bounds;
        }
        return panel;
    }

    // The close button as high as a row's "Rappel", or as a box's square where there is none.
    double closeHeight() const
    {
        const DisplayObject* square = part(recap_, QStringLiteral("c1.fond"));
        return square ? square->stageBounds().height() * rowHeightPerSquare
                      : HelpLayout::recapRappelButton.height * HelpLayout::scaleFor(app_.W(), app_.H());
    }

    // Beside the longest name of each column of boxes, so that the buttons of a column stand
    // in one line. Where a column leaves no room for "Rappel" written out, every button of the
    // recap is its picture alone.
    void addRappels(const RecapRappels& rappels)
    {
        struct Row { DisplayObject* box; QString code; QRectF square; double labelRight; };
        QList<Row> rows;
        for (const auto& [box, code] : rappels.boxes) {
            const DisplayObject* label = part(box, QStringLiteral("val"));
            const DisplayObject* square = part(box, QStringLiteral("fond"));
            if (label && square && findRappel(app_.rappels, code))
                rows.append({box, code, square->stageBounds(), visibleRight(label)});
        }
        if (rows.isEmpty())
            return;
        // Columns by their boxes' left edge; each ends where the next begins, or at the panel's edge.
        QMap<int, double> columnRight, columnLimit;
        const auto columnOf = [](const QRectF& square) { return int(std::lround(square.left())); };
        for (const Row& row : rows)
            columnRight[columnOf(row.square)] = std::max(columnRight.value(columnOf(row.square)), row.labelRight);
        const double panelRight = drawnPanel().right();
        for (auto it = columnRight.begin(); it != columnRight.end(); ++it) {
            double limit = panelRight;
            for (const DisplayObject* child : recap_->children())
                if (const DisplayObject* square = part(child, QStringLiteral("fond")))
                    if (square->stageBounds().left() > it.key() + 1)
                        limit = std::min(limit, square->stageBounds().left());
            columnLimit[it.key()] = limit;
        }
        const double height = rows.first().square.height() * rowHeightPerSquare;
        const double gap = height * 0.4;
        const double written = HelpLayout::recapRappelButton.widthFor(height);
        bool fits = true;
        for (auto it = columnRight.cbegin(); it != columnRight.cend(); ++it)
            fits = fits && it.value() + gap + written + gap <= columnLimit.value(it.key());
        const double width = fits ? written : height;

        for (const Row& row : rows) {
            DisplayObject* bt = app_.make(fits ? QStringLiteral("BtRappelRecap") : QStringLiteral("BtRappelIcone"));
            bt->setName(QStringLiteral("rappel_%1").arg(row.box->name()));
            const TextField* label = textPart(row.box, QStringLiteral("val"));
            setAccessibleName(bt, QStringLiteral("Rappel : %1").arg(label ? label->text() : QString()));
            const double left = columnRight.value(columnOf(row.square)) + gap;
            placeIn(recap_, bt, QPointF(left + width / 2, row.square.center().y()), height);
            QPointer<RecapHold> self(this);
            const QString code = row.code;
            const QColor colour = rappels.groupColour;
            app_.arm(bt, PointerEventType::Tap, [self, code, colour](DisplayObject*) {
                if (self)
                    self->openCard(code, colour);
            });
        }
    }

    // Where a label's text ends on the stage (its field may be wider than its text).
    static double visibleRight(const DisplayObject* label)
    {
        const auto* field = qobject_cast<const TextField*>(label);
        const QRectF bounds = label->stageBounds();
        if (!field)
            return bounds.right();
        const double shown = (field->textWidth() + 2 * TextField::gutter) * stageScale(label).x();
        return std::min(bounds.right(), bounds.left() + shown);
    }

    void openCard(const QString& code, const QColor& colour)
    {
        // The card covers the recap: the pointer leaving it for the card must not close it.
        if (app_.help(0).openRappel(code, RappelPlace::fullScreen(app_.W(), app_.H()), colour))
            pin();
    }

    static constexpr double rowHeightPerSquare = 1.25;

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
