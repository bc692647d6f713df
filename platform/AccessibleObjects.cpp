// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AccessibleObjects.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QGraphicsView>

#include "platform/Accessible.h"
#include "platform/KeyboardFocus.h"
#include "platform/Stage.h"
#include "platform/StageAccessibility.h"

namespace {
using Role = StageAccessibility::Role;

// Answers a screen reader's questions about a stage and its objects by asking the
// StageAccessibility that serves them. A factory given to Qt makes one kind of interface for a
// served view and another for a served object; the view lists the exposed objects, and an object
// names its scene's first view as parent. Neither interface stores the StageAccessibility: it is
// looked up on each use, so once serving() gives null the roles, texts, states and child list turn
// empty. Actions travel the other way, from doAction() to press().
StageAccessibility* servingView(QGraphicsView* view)
{
    return view ? StageAccessibility::serving(view->scene()) : nullptr;
}

// A scene with several views is reported through the first; callers must expect null when there is
// no scene or no view.
QGraphicsView* viewOf(const DisplayObject* object)
{
    return object->scene() && !object->scene()->views().isEmpty() ? object->scene()->views().first() : nullptr;
}

// The window: its children are the objects the stage shows a screen reader.
class StageViewAccessible : public QAccessibleWidget {
public:
    explicit StageViewAccessible(QGraphicsView* view)
        : QAccessibleWidget(view, view->isWindow() ? QAccessible::Window : QAccessible::Client) {}

    int childCount() const override { return served() ? int(served()->exposed().size()) : 0; }
    QAccessibleInterface* child(int index) const override
    {
        if (!served())
            return nullptr;
        // One copy of the list serves both the range check and the access, and its order is the
        // numbering that childCount() and indexOfChild() share.
        const QList<DisplayObject*> list = served()->exposed();
        return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!served() || !child)
            return -1;
        return int(served()->exposed().indexOf(qobject_cast<DisplayObject*>(child->object())));
    }
    QAccessibleInterface* focusChild() const override
    {
        DisplayObject* focused = served() ? served()->focus().focused() : nullptr;
        return focused ? QAccessible::queryAccessibleInterface(focused) : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Going down from the last index lets the later object win where rectangles overlap: 2, 1,
        // 0 for three children. Both the point and rect() are in screen coordinates.
        for (int i = childCount() - 1; i >= 0; --i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y))
                return c;
        return nullptr;
    }

private:
    StageAccessibility* served() const { return servingView(static_cast<QGraphicsView*>(widget())); }
};

// One display object: a button, a check box, a text or a word of the sentence.
class DisplayObjectAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit DisplayObjectAccessible(DisplayObject* object) : QAccessibleObject(object) {}

    // The interface can outlive the serving of its object, so it counts as valid only while the
    // object exists and is still served.
    bool isValid() const override { return QAccessibleObject::isValid() && served(); }
    QAccessibleInterface* parent() const override
    {
        QGraphicsView* view = viewOf(displayObject());
        return view ? QAccessible::queryAccessibleInterface(view) : nullptr;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QAccessible::Role role() const override
    {
        switch (served() ? served()->roleOf(displayObject()) : Role::None) {
        case Role::Button: return QAccessible::Button;
        case Role::CheckBox: return QAccessible::CheckBox;
        case Role::RadioButton: return QAccessible::RadioButton;
        case Role::StaticText:
        case Role::Word: return QAccessible::StaticText;
        case Role::None: break;
        }
        return QAccessible::NoRole;
    }
    QString text(QAccessible::Text t) const override
    {
        if (!served())
            return {};
        if (t == QAccessible::Name)
            return served()->nameOf(displayObject());
        // Words and plain texts share one Qt role, so this description is what tells them apart.
        if (t == QAccessible::Description && served()->roleOf(displayObject()) == Role::Word)
            return QStringLiteral("mot de la phrase");
        return {};
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        StageAccessibility* a = served();
        if (!a)
            return s;
        DisplayObject* o = displayObject();
        s.focusable = a->takesTaps(o);
        s.focused = a->focus().focused() == o;
        s.disabled = a->unavailable(o);
        if (a->roleOf(o) == Role::CheckBox || a->roleOf(o) == Role::RadioButton) {
            s.checkable = true;
            s.checked = accessibleChecked(o);
        }
        return s;
    }
    // Screen coordinates, through the window's scaling and its bands.
    QRect rect() const override
    {
        QGraphicsView* view = viewOf(displayObject());
        if (!view)
            return {};
        // Only the corner is converted to the screen; the size carries over. An inView of 100 by
        // 40 at (10, 20), in a viewport whose corner is at (300, 200) on screen, gives 100 by 40
        // at (310, 220).
        const QRect inView = view->mapFromScene(displayObject()->stageBounds()).boundingRect();
        return QRect(view->viewport()->mapToGlobal(inView.topLeft()), inView.size());
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast must come before the conversion to void*: the action interface is a second base
        // with its own address inside the object, and Qt reads the pointer as that type.
        if (type == QAccessible::ActionInterface && served() && served()->takesTaps(displayObject()))
            return static_cast<QAccessibleActionInterface*>(this);
        return QAccessibleObject::interface_cast(type);
    }
    QStringList actionNames() const override
    {
        if (!served() || !served()->takesTaps(displayObject()))
            return {};
        return {roleOfCheckBox() ? toggleAction() : pressAction()};
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction() || name == toggleAction())
            if (StageAccessibility* a = served())
                a->press(displayObject());
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    DisplayObject* displayObject() const { return static_cast<DisplayObject*>(object()); }
    StageAccessibility* served() const { return StageAccessibility::serving(displayObject()); }
    // Does not test served() for null, so callers must do so first, as actionNames() does.
    bool roleOfCheckBox() const { return served()->roleOf(displayObject()) == Role::CheckBox; }
};

QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    // Null leaves the object to Qt's other factories and its own widget support; an interface that
    // is returned passes into Qt's ownership.
    if (auto* displayObject = qobject_cast<DisplayObject*>(object))
        return StageAccessibility::serving(displayObject) ? new DisplayObjectAccessible(displayObject) : nullptr;
    if (auto* view = qobject_cast<QGraphicsView*>(object); view && servingView(view))
        return new StageViewAccessible(view);
    return nullptr;
}
}

void installAccessibleObjects()
{
    // The initialiser of a static local runs on the first call only, so later calls register
    // nothing.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    (void)installed;
}
