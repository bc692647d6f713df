// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StageAccessibility.h"

#include <QAccessible>
#include <QGraphicsView>

#include "platform/Accessible.h"
#include "platform/AccessibleObjects.h"
#include "platform/KeyboardFocus.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

namespace {
// The constructor adds to this list and the destructor removes from it, so an entry stays valid
// while it is listed; both forms of serving() search it.
QList<StageAccessibility*>& everyStage()
{
    static QList<StageAccessibility*> list;
    return list;
}

// Hidden or faded out: a screen reader does not see it either.
bool shown(const DisplayObject* object)
{
    // The limit is strict: an opacity of 0.05 counts as hidden, 0.06 as shown.
    return object->isVisible() && object->opacity() > 0.05;
}

// For these roles exposed() does not walk into the children, whose texts become part of the name
// instead.
bool readAsWhole(StageAccessibility::Role role)
{
    using Role = StageAccessibility::Role;
    return role == Role::Button || role == Role::CheckBox || role == Role::RadioButton || role == Role::Word;
}

// Goes depth first in child order, a field's own text before that of its children. A child that is
// skipped takes everything below it along.
void collectTexts(const DisplayObject* object, QStringList& texts)
{
    for (const DisplayObject* child : object->children()) {
        if (!shown(child) || accessibleRole(child) == AccessibleRole::Hidden)
            continue;
        if (const auto* field = qobject_cast<const TextField*>(child); field && !field->text().trimmed().isEmpty())
            texts << field->text().trimmed();
        collectTexts(child, texts);
    }
}
}

StageAccessibility::StageAccessibility(Stage& stage, KeyboardFocus& focus, QObject* parent)
    : QObject(parent), stage_(stage), focus_(focus)
{
    installAccessibleObjects();
    everyStage().append(this);
    sink_ = [](QAccessibleEvent* event) { QAccessible::updateAccessibility(event); };
    // The handler reads sink_ when the focus moves, so a sink set after construction gets these
    // events too. The event lives on the stack: a sink must not keep its pointer after returning.
    connect(&focus_, &KeyboardFocus::focusMoved, this, [this](DisplayObject* object) {
        if (!object)
            return;
        QAccessibleEvent event(object, QAccessible::Focus);
        sink_(&event);
    });
}

StageAccessibility::~StageAccessibility()
{
    everyStage().removeAll(this);
}

StageAccessibility* StageAccessibility::serving(const DisplayObject* object)
{
    return object ? serving(object->scene()) : nullptr;
}

// A null scene matches nothing and gives null, even while stages are listed.
StageAccessibility* StageAccessibility::serving(const QGraphicsScene* scene)
{
    for (StageAccessibility* a : everyStage())
        if (scene && &a->stage().scene() == scene)
            return a;
    return nullptr;
}

bool StageAccessibility::takesTaps(const DisplayObject* object) const
{
    return object->hasListener(PointerEventType::Tap) || object->hasListener(PointerEventType::Press);
}

StageAccessibility::Role StageAccessibility::roleOf(const DisplayObject* object) const
{
    // A role set on the object wins over what its listeners and text suggest; only Automatic goes
    // on to the checks below.
    switch (accessibleRole(object)) {
    case AccessibleRole::Button: return Role::Button;
    case AccessibleRole::CheckBox: return Role::CheckBox;
    case AccessibleRole::RadioButton: return Role::RadioButton;
    case AccessibleRole::StaticText: return Role::StaticText;
    case AccessibleRole::Word: return Role::Word;
    case AccessibleRole::Hidden: return Role::None;
    case AccessibleRole::Automatic: break;
    }
    // Asked before the text, so a text field that takes taps is a button, not static text.
    if (takesTaps(object))
        return Role::Button;
    if (const auto* field = qobject_cast<const TextField*>(object); field && !field->text().trimmed().isEmpty())
        return Role::StaticText;
    return Role::None;
}

QString StageAccessibility::nameOf(const DisplayObject* object) const
{
    const QString given = accessibleName(object);
    if (!given.isEmpty())
        return given;
    // A text field answers with its own text even when that is empty; its children are not asked.
    if (const auto* field = qobject_cast<const TextField*>(object))
        return field->text().trimmed();
    QStringList texts;
    collectTexts(object, texts);
    return texts.join(QLatin1Char(' '));
}

QList<DisplayObject*> StageAccessibility::exposed() const
{
    const QRectF onStage(0, 0, stage_.width(), stage_.height());
    QList<DisplayObject*> found;
    std::function<void(DisplayObject*)> walk = [&](DisplayObject* parent) {
        for (DisplayObject* child : parent->children()) {
            if (!shown(child) || accessibleRole(child) == AccessibleRole::Hidden)
                continue;
            const Role role = roleOf(child);
            // An object wholly off the stage is left out, but unless it is read as a whole its
            // children are still walked, since they may lie on the stage.
            if (role != Role::None && onStage.intersects(child->stageBounds()))
                found.append(child);
            if (!readAsWhole(role))
                walk(child);
        }
    };
    walk(stage_.root());
    sortInReadingOrder(found);
    return found;
}

bool StageAccessibility::unavailable(const DisplayObject* object) const
{
    if (!takesTaps(object))
        return false;
    if (!object->mouseEnabled())
        return true;
    // Climbs from what a press at the middle would hit, because taps bubble: a label inside a
    // button still reaches the button. If something unrelated covers that point, or the stage is
    // bare there, the climb never meets the object and it is unavailable.
    for (DisplayObject* o = stage_.hitTest(object->stageBounds().center()); o; o = o->parentObject())
        if (o == object)
            return false;
    return true;
}

void StageAccessibility::press(DisplayObject* object) const
{
    // Taps the same point that unavailable() tested, so both get the same hit.
    if (object && !unavailable(object))
        stage_.tap(object->stageBounds().center());
}

void StageAccessibility::screenChanged()
{
    const QList<QGraphicsView*> views = stage_.scene().views();
    // Without a view on the scene, the root stands in as the event's object.
    QObject* window = views.isEmpty() ? static_cast<QObject*>(stage_.root()) : views.first();
    QAccessibleEvent event(window, QAccessible::ObjectReorder);
    sink_(&event);
}
