// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pupils/NameEntry.h"

#include "kit/AssetParts.h"
#include "kit/GameHost.h"
#include "kit/Parts.h"
#include "pupils/PupilLook.h"

using namespace AssetParts;

namespace {
// French letters first, then the accented ones a first name may hold.
const QList<QStringList> screenKeys = {
    {"a", "z", "e", "r", "t", "y", "u", "i", "o", "p"},
    {"q", "s", "d", "f", "g", "h", "j", "k", "l", "m"},
    {"w", "x", "c", "v", "b", "n", "-", "'", "⌫"},
    {"é", "è", "ê", "ë", "à", "â", "ç", "î", "ï", "ô", "ù"},
};
}

// The panel is drawn around its own origin, so `y` is the middle of the field, 34 units from its
// upper and lower edges. Its text starts empty: showName fills it and finds it by the path
// "champ.champNom", so these two names must stay in step with that method.
void addNameField(DisplayObject* card, double y)
{
    DisplayObject* field = panel(QRectF(-260, -34, 520, 68), Palette::night, 0.8);
    field->setName(QStringLiteral("champ"));
    field->setXY(0, y);
    field->addChild(decoration(line(QString(), format(32), 500, {}, QStringLiteral("champNom"))));
    card->addChild(field);
}

void addScreenKeys(GameHost& app, DisplayObject* card, double top, std::function<void(const QString&)> onKey)
{
    addKeyRows(app, card, top, screenKeys, std::move(onKey));
}

// Each row is centred on the card's x = 0 whatever its length, and `top` is the upper edge of the
// first row. Every key hands its own text to onKey, "⌫" included, so the caller decides what
// erasing means.
void addKeyRows(GameHost& app, DisplayObject* card, double top, const QList<QStringList>& rows,
                std::function<void(const QString&)> onKey)
{
    auto* keys = new DisplayObject(QStringLiteral("clavier"));
    const double stepX = PupilLook::key.width() + PupilLook::keyGap, stepY = PupilLook::key.height() + PupilLook::keyGap;
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList& letters = rows[row];
        // Centre of the row's first key. Ten keys of 62 with gaps of 8 take 692 units, so the
        // first is centred at -346 + 31 = -315 and the last at 315.
        const double left = -(letters.size() * stepX - PupilLook::keyGap) / 2 + PupilLook::key.width() / 2;
        for (int k = 0; k < letters.size(); ++k) {
            const QString text = letters[k];
            DisplayObject* key = textButton(QStringLiteral("touche%1_%2").arg(row).arg(k), text, PupilLook::key,
                                            secondaryButton, 28);
            key->setMouseChildren(false);
            key->setXY(left + k * stepX, top + PupilLook::key.height() / 2 + row * stepY);
            keys->addChild(key);
            // The function and the text are copied into the handler, since taps come long after
            // this method has returned.
            app.arm(key, PointerEventType::Tap, [onKey, text](DisplayObject*) { onKey(text); });
        }
    }
    card->addChild(keys);
}

void showName(DisplayObject* card, const QString& name, const QString& placeholder)
{
    TextField* field = textPart(card, QStringLiteral("champ.champNom"));
    if (!field)
        return;
    // Only the colour changes; the size and the rest of the field's format are kept.
    TextFormat look = field->format();
    look.colour = name.isEmpty() ? Palette::paleLilac : Palette::white;
    field->setFormat(look);
    // The placeholder becomes the field's real text, so the typed name must be kept by the caller
    // and not read back from here.
    field->setText(name.isEmpty() ? placeholder : name);
}
