// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/QuestionHelp.h"

#include <QLineF>
#include <utility>

#include "kit/GameHost.h"
#include "kit/Look.h"
#include "platform/TextField.h"
#include "rappels/RappelLook.h"
#include "rappels/RappelPanel.h"
#include "sentence/SentenceView.h"
#include "voice/logic/SpokenText.h"

namespace {
// A unit step from `from` toward `to`, in the scene.
QPointF towards(const QPointF& from, const QPointF& to)
{
    const QLineF line(from, to);
    // Two points at the same place give a zero step instead of a division by zero.
    return line.length() > 0 ? (to - from) / line.length() : QPointF();
}

// Climbs from the object to the root. An object holds itself, and a null object is held by
// nothing.
bool holds(const DisplayObject* ancestor, const DisplayObject* object)
{
    for (const DisplayObject* o = object; o; o = o->parentObject())
        if (o == ancestor)
            return true;
    return false;
}

// The texts a panel shows on its current frame, as sentences to read one after the other.
QString shownTexts(const DisplayObject* panel)
{
    QStringList texts;
    // A std::function, because the lambda has to call itself by name to go down the tree.
    std::function<void(const DisplayObject*)> walk = [&](const DisplayObject* obj) {
        for (const DisplayObject* child : obj->children()) {
            // A hidden child is skipped with everything under it.
            if (!child->isVisible())
                continue;
            if (const auto* field = qobject_cast<const TextField*>(child)) {
                QString text = field->text().trimmed();
                if (text.isEmpty())
                    continue;
                // The texts are joined by spaces, so each needs its own ending to be read apart:
                // "Bravo" becomes "Bravo.", while "Solution :" stays as it is.
                if (!QStringLiteral(".!?…:").contains(text.back()))
                    text += QLatin1Char('.');
                texts.append(text);
            }
            walk(child);
        }
    };
    walk(panel);
    return texts.join(QLatin1Char(' '));
}
}

double QuestionHelp::scale() const
{
    return HelpLayout::scaleFor(host_.W(), host_.H());
}

void QuestionHelp::add(DisplayObject* obj)
{
    if (addToScene_)
        addToScene_(obj);
    else
        host_.platform().stage->root()->addChild(obj);
}

void QuestionHelp::showSpeaker(const SentenceView& view, const QString& markedSentence, const QRectF& area)
{
    // Must be read before the old button is removed on the next line.
    const bool wasShown = speaker;   // laid out again (the lab's gestures): no new fade-in
    host_.remove(speaker);
    // True for the first layout after clear(). Later layouts of the same question skip this and
    // leave an open recap alone.
    if (moment_ == Moment::Between) {
        // The answer is awaited from now on: nothing opened between two questions stays over it.
        moment_ = Moment::Asking;
        closeCardAtOnce();
        closeRecap();
    }
    // Set before the early return below, so readSentence() has its text even when no button can be
    // placed. readCorrection() later changes speakerText_ only.
    sentenceText_ = spokenText(markedSentence);
    speakerText_ = sentenceText_;
    const DisplayObject* clip = view.clipPhrase;
    const DisplayObject* first = view.arrayBlocs.value(0);
    if (!clip || !first || !host_.platform().voice->available())
        return;
    speaker = host_.make(QStringLiteral("BtEcouter"));
    DisplayObject* bt = speaker;
    bt->setName(QStringLiteral("btEcouter"));
    const double size = HelpLayout::speakerDiameter * scale();
    bt->setScale(scale());
    bt->setRotationDeg(clip->rotationDeg());

    // Before the first word on its line when there is room, else above the sentence's start.
    const QRectF bounds = clip->contentBounds();
    const double firstLine = first->y() + first->contentBounds().center().y();
    // The button is sized in stage units but placed in the clip's, hence the division: 40 on the
    // stage is a step of 80 in a clip scaled to 0.5. The floor of 0.01 keeps a clip scaled to
    // nothing from dividing by zero.
    const double step = (HelpLayout::gap * scale() + size / 2) / std::max(0.01, clip->scaleX());
    const QPointF before = clip->localToStage(QPointF(bounds.left() - step, firstLine));
    const QPointF above = clip->localToStage(QPointF(bounds.left() + size / 2 / std::max(0.01, clip->scaleX()),
                                                     bounds.top() - step));
    const double edge = HelpLayout::edgeMargin * scale() + size / 2;
    // An empty area means the whole stage.
    const QRectF scene = area.isEmpty() ? QRectF(0, 0, host_.W(), host_.H()) : area;
    // The room is for the button's centre, so half its size is taken off along with the margin.
    // With an edge of 30, an 800 by 600 scene leaves centres from 30 to 770 across and 30 to 570
    // down.
    const QRectF room = scene.adjusted(edge, edge, -edge, -edge);
    const QPointF at = room.contains(before) ? before : above;
    bt->setXY(at.x(), at.y());
    add(bt);
    if (!wasShown) {
        bt->setAlpha(0);
        host_.tween(bt, Motion::panel).alpha(1);
    }
    // speakerText_ is read at the tap, not now: after readCorrection() the same button reads the
    // correction.
    host_.arm(bt, PointerEventType::Tap, [this](DisplayObject*) { toggleReading(speakerText_); });
}

void QuestionHelp::readCorrection(const DisplayObject* panel)
{
    moment_ = Moment::Corrected;
    if (panel)
        speakerText_ = spokenText(shownTexts(panel));
}

void QuestionHelp::showRappel(const DisplayObject* panel, const QString& code, const RappelPlace& place,
                              const QColor& groupColour)
{
    // The previous button goes even when this correction has no card to offer.
    host_.remove(rappel);
    if (!panel || !findRappel(host_.rappels(), code))
        return;
    rappel = host_.make(QStringLiteral("BtRappel"));
    DisplayObject* bt = rappel;
    bt->setName(QStringLiteral("btRappel"));
    bt->setScale(scale());
    bt->setRotationDeg(panel->rotationDeg());
    // Over the panel's top right corner, whichever way the panel is turned.
    const QRectF bounds = panel->contentBounds();
    const QPointF corner = panel->localToStage(bounds.topRight());
    const QPointF left = towards(corner, panel->localToStage(bounds.topLeft()));
    // left and up are the panel's own directions seen on the stage. Upright, they are (-1, 0) and
    // (0, -1); for a panel turned half round both are reversed, and the button still sits outside
    // its top edge.
    const QPointF up = towards(corner, panel->localToStage(bounds.topRight() - QPointF(0, 1)));
    const double w = HelpLayout::rappelButton.width * scale(), h = HelpLayout::rappelButton.height * scale();
    const QPointF at = corner + left * (HelpLayout::edgeMargin * scale() + w / 2) + up * (HelpLayout::gap * scale() + h / 2);
    bt->setXY(at.x(), at.y());
    bt->setAlpha(0);
    add(bt);
    host_.tween(bt, Motion::panel).alpha(1);
    // Captured by value: the parameters are references that may be gone when the tap comes.
    host_.arm(bt, PointerEventType::Tap, [this, code, place, groupColour](DisplayObject*) {
        openRappel(code, place, groupColour);
    });
}

bool QuestionHelp::openRappel(const QString& code, const RappelPlace& place, const QColor& groupColour)
{
    const RappelCard* found = findRappel(host_.rappels(), code);
    // One card at a time, and none while an answer is awaited.
    if (!found || card_ || awaitsAnswer())
        return false;
    host_.playSound(QStringLiteral("Click"));
    RappelStyle style;
    style.sentenceFont = host_.settings().id_police == 2 ? QStringLiteral("OpenDys") : QStringLiteral("Andika");
    style.groupColour = groupColour;
    auto* panel = new RappelPanel(*found, style, place, *host_.platform().tweens);
    // Set before open(), since addCardSpeaker(), run on opened, returns at once without it.
    card_ = panel;
    add(panel);
    const QString text = spokenCard(*found);
    QObject::connect(panel, &RappelPanel::opened, panel, [this, text] { addCardSpeaker(text); });
    QObject::connect(panel, &RappelPanel::closed, panel, [this, panel] {
        // A late closing must not forget a newer card that has taken this one's place.
        if (card_ == panel)
            card_ = nullptr;
        host_.platform().voice->stop();
    });
    panel->open();
    return true;
}

// Beside the card's close button, turned and scaled as the card is.
void QuestionHelp::addCardSpeaker(const QString& text)
{
    if (!card_ || !host_.platform().voice->available())
        return;
    using namespace RappelLook;
    const DisplayObject* face = card_->card();
    // Counted from the card's right edge: half the padding, the close button, a gap, then half the
    // speaker, which is as large as the close button.
    const QPointF centre = face->localToStage(
        QPointF(cardWidth - padding / 2 - closeSize - HelpLayout::gap - closeSize / 2, padding / 2 + closeSize / 2));
    // The length on the stage of one card unit: it takes in every scale above the card, and
    // turning does not change it.
    const double cardScale = QLineF(face->localToStage(QPointF(0, 0)), face->localToStage(QPointF(1, 0))).length();
    DisplayObject* bt = host_.make(QStringLiteral("BtEcouter"));
    bt->setName(QStringLiteral("btEcouter"));
    bt->setScale(closeSize * cardScale / HelpLayout::speakerDiameter);
    bt->setRotationDeg(card_->card()->parentObject()->rotationDeg());
    // The button becomes a child of the panel, not of the card's face, so the stage point is
    // brought into the panel's units.
    const QPointF at = card_->stageToLocal(centre);
    bt->setXY(at.x(), at.y());
    card_->addChild(bt);
    host_.arm(bt, PointerEventType::Tap, [this, text](DisplayObject*) { toggleReading(text); });
}

void QuestionHelp::toggleReading(const QString& text)
{
    Voice& voice = *host_.platform().voice;
    // Any reading under way is stopped, even of another text; it takes a second tap to start this
    // one.
    if (voice.speaking())
        voice.stop();
    else
        voice.speak(text);
}

void QuestionHelp::closeCardAtOnce()
{
    if (!card_)
        return;
    // The card's tweens are killed first, so that none goes on moving a destroyed object.
    host_.platform().tweens->kill(card_->card());
    card_->destroy();
    card_ = nullptr;
}

void QuestionHelp::clear()
{
    moment_ = Moment::Between;
    host_.remove(speaker);
    host_.remove(rappel);
    closeCardAtOnce();
    closeRecap();
    // Only forgotten, not removed: the button belongs to whoever passed it to recapShown().
    recapButton_ = nullptr;
    // The voice is left alone when no sentence had been set.
    if (!sentenceText_.isEmpty())
        host_.platform().voice->stop();
    sentenceText_.clear();
    speakerText_.clear();
}

void QuestionHelp::recapShown(DisplayObject* recap, DisplayObject* button, std::function<void()> close)
{
    recap_ = recap;
    recapButton_ = button;
    closeRecap_ = std::move(close);
}

void QuestionHelp::recapGone(const DisplayObject* recap)
{
    // News of an earlier recap must not make the current one forgotten.
    if (recap_ != recap)
        return;
    recap_ = nullptr;
    closeRecap_ = nullptr;
}

bool QuestionHelp::closeRecap()
{
    // Taken first: the closing takes the recap away and tells recapGone.
    const std::function<void()> close = std::exchange(closeRecap_, nullptr);
    const bool shown = recap_ && close;
    // Cleared before close(), so the recapGone() it sets off finds another value and returns. If
    // the recap had already vanished, close is dropped without being called.
    recap_ = nullptr;
    if (shown)
        close();
    return shown;
}

bool QuestionHelp::takesTap(const PointerEvent& event) const
{
    for (const DisplayObject* help : {speaker.data(), rappel.data(), recap_.data(), recapButton_.data()})
        if (help && holds(help, event.target))
            return true;
    // While a card is open, it takes every tap, wherever it lands.
    return !card_.isNull();
}

bool QuestionHelp::closeCard()
{
    if (!card_)
        return false;
    // Goes through the panel's own key handling, unlike closeCardAtOnce(), which destroys it on
    // the spot.
    card_->handleKey(Qt::Key_Escape);
    return true;
}

// Reads the sentence even once the speaker button has moved on to the correction. False means
// there was nothing to read or no voice to read it.
bool QuestionHelp::readSentence()
{
    if (sentenceText_.isEmpty() || !host_.platform().voice->available())
        return false;
    toggleReading(sentenceText_);
    return true;
}
