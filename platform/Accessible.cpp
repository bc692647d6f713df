// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Accessible.h"

#include <QVariant>

#include "platform/DisplayObject.h"

// Kept as properties of the object, so that the display tree carries them without knowing them.
namespace {
// Setters and readers meet only through these keys, so both must use the same constants.
constexpr const char* roleKey = "phrasello.accessibleRole";
constexpr const char* nameKey = "phrasello.accessibleName";
constexpr const char* checkedKey = "phrasello.accessibleChecked";
}

void setAccessible(DisplayObject* object, AccessibleRole role, const QString& name)
{
    // A null object is ignored here and in the other setters.
    if (!object)
        return;
    object->setProperty(roleKey, int(role));
    // An empty name keeps the one set earlier; setAccessibleName called directly would overwrite
    // it.
    if (!name.isEmpty())
        setAccessibleName(object, name);
}

void setAccessibleName(DisplayObject* object, const QString& name)
{
    if (object)
        object->setProperty(nameKey, name);
}

void setAccessibleChecked(DisplayObject* object, bool checked)
{
    if (object)
        object->setProperty(checkedKey, checked);
}

void setAccessibleCheckBox(DisplayObject* object, bool checked)
{
    // No name is passed, so the box keeps its own.
    setAccessible(object, AccessibleRole::CheckBox);
    setAccessibleChecked(object, checked);
}

void setAccessibleRadioButton(DisplayObject* object, const QString& name, bool chosen)
{
    setAccessible(object, AccessibleRole::RadioButton, name);
    setAccessibleChecked(object, chosen);
}

AccessibleRole accessibleRole(const DisplayObject* object)
{
    const QVariant v = object ? object->property(roleKey) : QVariant();
    // An invalid value means the role was never set; the stored int is turned back into the enum.
    return v.isValid() ? AccessibleRole(v.toInt()) : AccessibleRole::Automatic;
}

QString accessibleName(const DisplayObject* object)
{
    return object ? object->property(nameKey).toString() : QString();
}

bool accessibleChecked(const DisplayObject* object)
{
    // A property never set converts to false, so an object reads as unticked until told otherwise.
    return object && object->property(checkedKey).toBool();
}
