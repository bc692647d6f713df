// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rappels/RappelPanel.h"

#include "kit/Look.h"
#include "platform/TextField.h"
#include "platform/Tweens.h"
#include "rappels/CloseButton.h"
#include "rappels/RappelLook.h"

using namespace RappelLook;

// Builds the rule card once, in the constructor, then only moves and fades it. The texts are
// stacked from the top, each helper returning the y where the next one starts, so the card's
// height is known only after the example; the background, the scale and both animation positions
// depend on it. From then on state_ governs everything: open() leaves Closed, the card tween's
// completion reaches Open, and close() may cut in from Opening or Open. Taps and Escape both end
// in close().
RappelPanel::RappelPanel(const RappelCard& card, const RappelStyle& style, const RappelPlace& place, Tweens& tweens)
    : DisplayObject(QStringLiteral("rappel")), style_(style), place_(place), tweens_(tweens)
{
    veil_ = new DisplayObject(QStringLiteral("voile"));
    veil_->graphics().beginFill(Palette::night, veilAlpha);
    veil_->graphics().drawRect(place.area.x(), place.area.y(), place.area.width(), place.area.height());
    veil_->graphics().endFill();
    veil_->graphicsChanged();
    addChild(veil_);

    holder_ = new DisplayObject(QStringLiteral("place"));
    holder_->setXY(place.area.center().x(), place.area.center().y());
    holder_->setRotationDeg(place.turn);
    addChild(holder_);
    card_ = new DisplayObject(QStringLiteral("carte"));
    card_->setMouseChildren(false);
    holder_->addChild(card_);

    // "Rappel" stands level with the close button; the title starts below the button.
    const double headerTop = padding / 2 + closeSize / 2 - headerSize * 0.7;
    addText(QStringLiteral("entete"), QStringLiteral("Rappel"), headerTop, headerSize, true, Palette::paleLilac);
    double top = padding / 2 + closeSize + gap / 2;
    top = addText(QStringLiteral("titre"), card.titre, top, titleSize, true, style.groupColour) + gap;
    top = addText(QStringLiteral("definition"), card.definition, top, bodySize, false, Palette::white) + gap;
    top = addText(QStringLiteral("pourTrouver"), QStringLiteral("Pour le trouver"), top, bodySize, true,
                  Palette::paleLilac);
    top = addText(QStringLiteral("manipulation"), card.manipulation, top, bodySize, false, Palette::white) + gap;
    top = addExample(card.exemple, top + gap);
    cardHeight_ = top + padding;
    drawCard();
    addCloseButton();
    card_->setX(-cardWidth / 2);
    holder_->setScale(rappelScale(place, cardWidth, cardHeight_));

    const auto closeOnTap = [this](const PointerEvent&) { close(); };
    veil_->on(PointerEventType::Tap, closeOnTap);
    card_->on(PointerEventType::Tap, closeOnTap);
    card_->setButtonMode(true);
    setAlpha(0);
}

// Returns the field's bottom edge, which the constructor uses as the start of the next text. The
// height is read last because it depends on the format, the wrap width and the text.
double RappelPanel::addText(const QString& name, const QString& text, double top, double size, bool bold,
                            const QColor& colour, const QString& font)
{
    auto* field = new TextField(name);
    TextFormat format;
    format.font = font;
    format.size = size;
    format.bold = bold;
    format.colour = colour;
    field->setFormat(format);
    field->setWrapWidth(textWidth);
    field->setText(text);
    field->setXY(padding, top);
    card_->addChild(field);
    return top + field->height();
}

// Lays the runs from exampleWords() out by hand, one field each, because the group's words have
// their own colour. The fields are placed from x = 0 first and centred once each line is complete.
// Returns the bottom of the last line.
double RappelPanel::addExample(const QString& marked, double top)
{
    auto* example = new DisplayObject(QStringLiteral("exemple"));
    card_->addChild(example);
    TextFormat format;
    format.font = style_.sentenceFont;
    format.size = exampleSize;
    format.bold = true;
    const double space = exampleSpace * exampleSize;
    const double lineHeight = exampleLineHeight * exampleSize;
    // Words flow into centred lines; a run glued to the word before it never starts a line.
    QList<QList<TextField*>> lines(1);
    // Right edge of the current line's last field, measured from x = 0 before centring.
    double lineWidth = 0;
    for (const ExampleWord& word : exampleWords(marked)) {
        // A sign written between spaces ("Toc !") stays at the end of its line.
        const bool keepsWithPrevious = word.glued || QStringLiteral("?!:;»").contains(word.text);
        auto* field = new TextField(QStringLiteral("mot"));
        format.colour = word.inGroup ? style_.groupColour : Palette::white;
        field->setFormat(format);
        field->setText(word.text);
        example->addChild(field);
        // Only a word that may start a line is tested against the width, and never the first on
        // its line, so a word wider than textWidth stands alone instead of leaving an empty line
        // before it.
        const double advance = (word.glued || lines.last().isEmpty() ? 0 : space) + field->width();
        if (!keepsWithPrevious && !lines.last().isEmpty() && lineWidth + advance > textWidth) {
            lines.append(QList<TextField*>());
            lineWidth = 0;
        }
        // A glued run starts where the text before it ends, not where that field's gutter does.
        const double x = lines.last().isEmpty() ? 0
                         : word.glued          ? lineWidth - 2 * TextField::gutter
                                               : lineWidth + space;
        // x is worked out after the possible break, so a word that opens a new line gets 0.
        field->setXY(x, (lines.size() - 1) * lineHeight);
        lineWidth = x + field->width();
        lines.last().append(field);
    }
    for (const QList<TextField*>& line : lines) {
        if (line.isEmpty())
            continue;
        // The width has to be taken before the loop below moves the last field. A 300-wide line in
        // a textWidth of 500 would shift by padding + 100.
        const double width = line.last()->x() + line.last()->width();
        for (TextField* field : line)
            field->setX(field->x() + padding + (textWidth - width) / 2);
    }
    example->setY(top);
    return top + lines.size() * lineHeight;
}

// Needs cardHeight_ and the "exemple" child already placed at its final y, so it runs after
// addExample().
void RappelPanel::drawCard()
{
    Graphics& g = card_->graphics();
    g.lineStyle(outline, Palette::lilac);
    g.beginFill(Palette::deepPurple);
    g.drawRoundRect(0, 0, cardWidth, cardHeight_, corner, corner);
    g.endFill();
    // A band under the example sets it apart as a sentence to read, as on the game screens.
    const DisplayObject* example = card_->child(QStringLiteral("exemple"));
    // The constructor leaves two gaps above the example: the band takes one as its inner margin
    // and the other separates it from the text above. Its height makes it stop half a padding
    // above the card's lower edge.
    const double bandTop = example->y() - gap;
    g.lineStyle(0, Palette::lilac);
    g.beginFill(Palette::violet);
    g.drawRoundRect(padding / 2, bandTop, cardWidth - padding, cardHeight_ - bandTop - padding / 2, corner / 2,
                    corner / 2);
    g.endFill();
    card_->graphicsChanged();
    card_->setShadow(Shadows::drop(Palette::panelShadow));
}

// The button's offset of padding / 2 from the top is also assumed by the constructor when it
// levels the heading and starts the title, so the two must change together.
void RappelPanel::addCloseButton()
{
    DisplayObject* button = makeCloseButton(closeSize);
    button->setXY(cardWidth - closeSize - padding / 2, padding / 2);
    card_->addChild(button);
}

// The holder's origin is the centre of the place, so half the height upwards centres the card: a
// height of 600 gives -300.
double RappelPanel::restY() const
{
    return -cardHeight_ / 2;
}

// A third of the height below rest: for a height of 600, -300 + 200 = -100.
double RappelPanel::hiddenY() const
{
    return restY() + cardHeight_ / 3;
}

void RappelPanel::open()
{
    if (state_ != State::Closed)
        return;
    state_ = State::Opening;
    // The starting pose is set before the panel itself becomes visible, so the card does not
    // appear at its resting place first.
    card_->setY(hiddenY());
    card_->setAlpha(0);
    veil_->setAlpha(0);
    setAlpha(1);
    tweens_.to(veil_, Motion::panel).alpha(1);
    tweens_.to(card_, Motion::panel).y(restY()).alpha(1).onComplete([this] {
        state_ = State::Open;
        emit opened();
    });
}

void RappelPanel::close()
{
    if (state_ == State::Closing || state_ == State::Closed)
        return;
    state_ = State::Closing;
    // Closing may begin while the card is still rising; the opening tweens are stopped so they
    // don't compete for the same properties.
    tweens_.kill(card_);
    tweens_.kill(veil_);
    tweens_.to(veil_, Motion::panel).alpha(0);
    tweens_.to(card_, Motion::panel).y(hiddenY()).alpha(0).onComplete([this] {
        // The state changes before the signal, so a listener already sees the panel as closed;
        // destroy() comes last, after listeners have run.
        state_ = State::Closed;
        emit closed();
        destroy();
    });
}

bool RappelPanel::handleKey(int qtKey)
{
    // Escape is left to the caller once closing has begun, but it does interrupt the opening.
    if (qtKey != Qt::Key_Escape || state_ == State::Closing || state_ == State::Closed)
        return false;
    close();
    return true;
}
