// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's "Serveur de l'école": the school server's address and the tablet's class, typed on
// the keyboard or the screen's keys, checked, and kept for the next start.
#include "pupils/TeacherScreens.h"

#include "kit/AssetParts.h"
#include "kit/GameHost.h"
#include "kit/Parts.h"
#include "platform/Accessible.h"
#include "pupils/Modal.h"
#include "pupils/NameEntry.h"
#include "pupils/PupilLook.h"

using namespace AssetParts;

namespace {
// An address holds digits and a few signs a first name never does.
const QList<QStringList> addressKeys = {
    {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"},
    {"a", "z", "e", "r", "t", "y", "u", "i", "o", "p"},
    {"q", "s", "d", "f", "g", "h", "j", "k", "l", "m"},
    {"w", "x", "c", "v", "b", "n", "-", "_", "⌫"},
    {"@", ":", "/", ".", "?", "=", "␣"},
};
// Counted in characters. At 200 further keys are ignored, while ⌫ still works.
constexpr int longestTyped = 200;
constexpr double fieldWidth = 600, fieldHeight = 60, labelX = -390;

// Returns the new text and leaves the old one alone: "ab" with ⌫ gives "a", and "ab" with ␣ gives
// "ab" and a space. On an empty text ⌫ asks for left(-1), which Qt answers with the whole string,
// here still empty.
QString typedWith(const QString& typed, const QString& key)
{
    if (key == QStringLiteral("⌫"))
        return typed.left(typed.size() - 1);
    const QString text = key == QStringLiteral("␣") ? QStringLiteral(" ") : key;
    return typed.size() < longestTyped ? typed + text : typed;
}

// The text a key of the keyboard types into an address, or nothing.
QString addressTextOf(int qtKey)
{
    // Key codes carry no case, so letters come out in lower case: Key_C is Key_A + 2 and gives
    // "c".
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return QString(QChar(u'a' + (qtKey - Qt::Key_A)));
    // For these keys Qt's code is the character's own code, so it converts directly: Key_Slash
    // becomes "/".
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || qtKey == Qt::Key_At || qtKey == Qt::Key_Colon
        || qtKey == Qt::Key_Slash || qtKey == Qt::Key_Period || qtKey == Qt::Key_Minus || qtKey == Qt::Key_Underscore
        || qtKey == Qt::Key_Question || qtKey == Qt::Key_Equal)
        return QString(QChar(qtKey));
    // Empty tells handleServerKey that the key types nothing, and it then reports the key as
    // unused.
    return {};
}
}

void TeacherScreens::setSchoolServer(SchoolServer server)
{
    school_ = std::move(server);
}

void TeacherScreens::openServerSetting()
{
    // Without a keep function there is nowhere to store the setting, so the screen does not open.
    if (server_ || !school_.keep)
        return;
    app_.playSound(QStringLiteral("Click"));
    // Editing works on copies. school_ changes only once keepServerSetting succeeds, so leaving
    // with "Retour" drops what was typed and the next opening starts from the kept values.
    typedAddress_ = school_.address;
    typedClass_ = school_.className;
    serverField_ = 0;
    // The taller card makes room for the key rows, which are added only when not on a PC.
    // Positions are counted from the top or bottom edge, so both heights share the same layout
    // code.
    const QSizeF size(900, app_.settings().pc ? 440 : 760);
    server_ = openModal(app_, QStringLiteral("serveurEcole"), size);
    DisplayObject* card = modalCard(server_);
    const double top = -size.height() / 2;
    card->addChild(decoration(line(QStringLiteral("Serveur de l'école"), format(30), size.width() - 40, {0, top + 46},
                                   QStringLiteral("titre"))));
    const QStringList labels = {QStringLiteral("Adresse"), QStringLiteral("Classe")};
    for (int k = 0; k < labels.size(); ++k) {
        // With the 760 card, top is -380 and the two fields fall at y = -260 and -184.
        const double y = top + 120 + k * (fieldHeight + 16);
        card->addChild(decoration(line(labels[k], format(22, Palette::paleLilac, true, Qt::AlignLeft), 130,
                                       {labelX + 65, y})));
        DisplayObject* field = panel(QRectF(-fieldWidth / 2, -fieldHeight / 2, fieldWidth, fieldHeight), Palette::night, 0.8);
        // refreshServerSetting looks the fields up by these names and uses them without a null
        // check, so both places must agree.
        field->setName(k == 0 ? QStringLiteral("champAdresse") : QStringLiteral("champClasse"));
        field->setMouseChildren(false);
        setAccessible(field, AccessibleRole::Button, k == 0 ? QStringLiteral("Adresse du serveur") : QStringLiteral("Classe"));
        field->setXY(labelX + 150 + fieldWidth / 2, y);
        field->addChild(decoration(line({}, format(22, Palette::white, true, Qt::AlignLeft), fieldWidth - 24, {}, QStringLiteral("texte"))));
        card->addChild(field);
        // A tap only chooses where the next keys go; the refresh moves the outline to that field.
        app_.arm(field, PointerEventType::Tap, [this, k](DisplayObject*) {
            serverField_ = k;
            refreshServerSetting();
        });
    }
    // Just below the two fields: on the 760 card this is -104, and the keys start 40 lower, at
    // -64.
    const double messageY = top + 120 + 2 * (fieldHeight + 16) + 4;
    card->addChild(decoration(paragraph({}, format(18, Palette::yellow), size.width() - 60, {0, messageY}, QStringLiteral("message"))));
    if (!app_.settings().pc)
        addKeyRows(app_, card, messageY + 40, addressKeys, [this](const QString& key) { tapServerKey(key); });
    const double footY = size.height() / 2 - 50;
    DisplayObject* back = textButton(QStringLiteral("btRetour"), QStringLiteral("Retour"), {200, 52}, secondaryButton, 19);
    back->setMouseChildren(false);
    back->setXY(-120, footY);
    card->addChild(back);
    app_.arm(back, PointerEventType::Tap, [this](DisplayObject*) { closeModal(app_, server_); });
    DisplayObject* keep = textButton(QStringLiteral("btGarder"), QStringLiteral("Garder"), {200, 52}, primaryButton, 19);
    keep->setMouseChildren(false);
    keep->setXY(120, footY);
    card->addChild(keep);
    app_.arm(keep, PointerEventType::Tap, [this](DisplayObject*) { keepServerSetting(); });
    // Set before the refresh, which is what copies serverMessage_ into the card. It also replaces
    // any refusal left from an earlier opening.
    serverMessage_ = QStringLiteral("Laissez l'adresse vide pour garder le carnet sur cette tablette seule. "
                                    "Le réglage prend effet au prochain démarrage.");
    refreshServerSetting();
}

// Entry point for the screen's keys and, through handleServerKey, for the keyboard, so both obey
// the same length limit and write to the chosen field.
void TeacherScreens::tapServerKey(const QString& key)
{
    QString& typed = serverField_ == 0 ? typedAddress_ : typedClass_;
    typed = typedWith(typed, key);
    refreshServerSetting();
}

// Redraws both fields from typedAddress_, typedClass_ and serverField_, so whatever changes one of
// these must call it for the screen to follow. It does nothing when the card is gone.
void TeacherScreens::refreshServerSetting()
{
    DisplayObject* card = modalCard(server_);
    if (!card)
        return;
    // The examples stand in for empty fields on screen only. The typed strings stay empty, so an
    // example is never kept as a setting.
    const QList<QPair<QString, QString>> fields = {
        {QStringLiteral("champAdresse"), typedAddress_.isEmpty() ? QStringLiteral("postgresql://compte@serveur/base") : typedAddress_},
        {QStringLiteral("champClasse"), typedClass_.isEmpty() ? QStringLiteral("CM2 B") : typedClass_},
    };
    for (int k = 0; k < fields.size(); ++k) {
        DisplayObject* field = card->child(fields[k].first);
        // Tested on what was typed, because the text to show is never empty. It picks the paler
        // colour for an example.
        const bool empty = (k == 0 ? typedAddress_ : typedClass_).isEmpty();
        field->graphics().clear();
        const QRectF box(-fieldWidth / 2, -fieldHeight / 2, fieldWidth, fieldHeight);
        drawPanel(field->graphics(), box, Palette::night, 0.8, k != serverField_);
        if (k == serverField_) {   // the field the keys type into
            const double corner = 2 * cornerRadius(box);
            field->graphics().lineStyle(3, Palette::cyan);
            // Inset by half the 3-wide line so that the stroke stays inside the box: 600 by 60 is
            // outlined at 597 by 57.
            field->graphics().drawRoundRect(box.x() + 1.5, box.y() + 1.5, box.width() - 3, box.height() - 3, corner, corner);
        }
        field->graphicsChanged();
        if (TextField* text = textPart(field, QStringLiteral("texte"))) {
            TextFormat look = text->format();
            look.colour = empty ? Palette::paleLilac : Palette::white;
            text->setFormat(look);
            // The end of a long address is what is being typed: it shows, its start gives way.
            text->setText(fields[k].second.right(52));
        }
    }
    if (TextField* message = textPart(card, QStringLiteral("message")))
        message->setText(serverMessage_);
}

void TeacherScreens::keepServerSetting()
{
    // Spaces around the text are dropped, so a class typed as spaces alone counts as empty. The
    // fields themselves keep what was typed.
    const QString address = typedAddress_.trimmed(), className = typedClass_.trimmed();
    const QString refusal = school_.keep ? school_.keep(address, className) : QString();
    if (!refusal.isEmpty()) {
        // The window stays open with both texts intact and the reason shown. The address is chosen
        // for the next keys, as it is what keep refuses.
        serverMessage_ = refusal;
        serverField_ = 0;
        refreshServerSetting();
        return;
    }
    // Updated only after keep has accepted, so reopening the screen shows the new values without a
    // restart.
    school_.address = address;
    school_.className = className;
    closeModal(app_, server_);
    say(address.isEmpty() ? QStringLiteral("Le carnet restera sur cette tablette seule dès le prochain démarrage.")
                          : QStringLiteral("Serveur de l'école enregistré : il servira dès le prochain démarrage."));
}

// Returns true when the key was used, including a character ignored at the length limit. Space is
// accepted from the keyboard only in the class field; in the address it falls through to
// addressTextOf, which gives nothing.
bool TeacherScreens::handleServerKey(int qtKey)
{
    if (qtKey == Qt::Key_Escape)
        closeModal(app_, server_);
    else if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter)
        keepServerSetting();
    else if (qtKey == Qt::Key_Tab || qtKey == Qt::Key_Backtab) {
        // Swaps 0 and 1. With two fields, forward and backward come to the same, so Tab and
        // Backtab share this line.
        serverField_ = 1 - serverField_;
        refreshServerSetting();
    } else if (qtKey == Qt::Key_Backspace)
        tapServerKey(QStringLiteral("⌫"));
    else if (qtKey == Qt::Key_Space && serverField_ == 1)
        tapServerKey(QStringLiteral(" "));
    else if (const QString text = addressTextOf(qtKey); !text.isEmpty())
        tapServerKey(text);
    else
        return false;
    return true;
}
