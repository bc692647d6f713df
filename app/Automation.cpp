// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Automation.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <cmath>
#include <functional>

#include "app/AppTimeline.h"
#include "platform/StageView.h"
#include "platform/TextField.h"

namespace {
// Drives the application from text commands, one per line, and writes one answer for each: ok, an
// error, or JSON describing the stage. run reads a line, execute carries it out through the stage,
// the clock or the scene, and settle then lets loads, events and deletions finish before the next
// line. Objects are addressed by dotted paths; fieldNames, pathOf and dump write them and resolve
// reads them, so the naming rules on both sides must change together. The window made by resize
// lasts for later commands and changes what shot captures.
QString eventName(PointerEventType type)
{
    switch (type) {
    case PointerEventType::Tap: return QStringLiteral("tap");
    case PointerEventType::Press: return QStringLiteral("press");
    case PointerEventType::Release: return QStringLiteral("release");
    case PointerEventType::Over: return QStringLiteral("over");
    case PointerEventType::Out: return QStringLiteral("out");
    case PointerEventType::Move: return QStringLiteral("move");
    }
    return {};
}

QJsonArray rectJson(const QRectF& r)
{
    // Two decimals keep tiny differences in the arithmetic out of the dump: 12.3456 is written as
    // 12.35.
    auto round2 = [](double v) { return std::round(v * 100.0) / 100.0; };
    return QJsonArray{round2(r.x()), round2(r.y()), round2(r.width()), round2(r.height())};
}

// A child is written by its name when that name alone finds it again: not empty, neither "."
// nor a space in it (a command's words), not taken by an earlier sibling; otherwise by its
// place, "#3".
bool nameFindsIt(const QString& name, const QSet<QString>& earlierSiblings)
{
    // A name starting with "#" is refused as well, since resolve would read it as a place among
    // the children.
    return !name.isEmpty() && !name.contains(QLatin1Char('.')) && !name.contains(QLatin1Char(' '))
        && !name.startsWith(QLatin1Char('#')) && !earlierSiblings.contains(name);
}

// Call it for each sibling in order, from the first, with the same set: it records every name,
// even one it did not use. Children named "a", "a" and "" become a, #1 and #2, the number counting
// all children and not only the unnamed ones.
QString stepTo(const DisplayObject* child, int index, QSet<QString>& earlierSiblings)
{
    const QString name = child->name();
    const bool byName = nameFindsIt(name, earlierSiblings);
    earlierSiblings.insert(name);
    return byName ? name : QLatin1Char('#') + QString::number(index);
}
}

Automation::Automation(AppTimeline& app, Platform& platform) : app_(app), platform_(platform) {}

Automation::~Automation() = default;

void Automation::settle()
{
    // On the manual clock nothing takes time between two steps: a load is read at once, and
    // objects removed are freed, as an event loop would have freed them by the next frame.
    for (int i = 0; i < 4; ++i) {
        platform_.files->finishPending();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // processEvents can leave deferred deletions waiting when no event loop is running above
        // it, so they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

int Automation::run(QTextStream& in, QTextStream& out)
{
    settle();
    while (!quit_ && !in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Blank lines and lines starting with "#" get no answer, so a driver must not wait for one
        // after them.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        out << execute(line) << '\n';
        // Flushed after each answer, so that a driver at the other end of a pipe can read it
        // before sending its next command.
        out.flush();
    }
    // The result is 0 even when commands were answered with errors; those show only in the
    // answers.
    return 0;
}

// A name goes to the first object held under it, and an object keeps the first name it is held
// under, so that a path and its object find each other both ways.
QHash<const DisplayObject*, QString> Automation::fieldNames() const
{
    QHash<const DisplayObject*, QString> names;
    QSet<QString> taken;
    for (const auto& [name, object] : app_.namedObjects()) {
        // An empty field does not take the name, so a later object held under the same name can
        // still have it.
        if (!object || taken.contains(name))
            continue;
        taken.insert(name);
        if (!names.contains(object))
            names.insert(object, name);
    }
    for (const auto& [name, list] : app_.namedLists()) {
        // Framed blocks are named as blocks, in token order.
        if (name == QLatin1String("blocsEncadres") || taken.contains(name))
            continue;
        taken.insert(name);
        for (int i = 0; i < list.size(); ++i)
            if (list[i] && !names.contains(list[i]))
                names.insert(list[i], name + QLatin1Char('.') + QString::number(i));
    }
    return names;
}

// Finds the starting object from the first word: the stage, then a named field, then a list, which
// uses up two words. The rest go down child by child, by name or by place. In "cards.2.#0.titre"
// the list cards gives its item 2, then its first child, then the child titre. A step that finds
// nothing gives null and ends the search.
DisplayObject* Automation::resolve(const QString& path) const
{
    const QStringList parts = path.split(QLatin1Char('.'));
    DisplayObject* obj = nullptr;
    int next = 1;
    // Looked at first, so a field called "stage" could not be reached by that name.
    if (parts[0] == QLatin1String("stage"))
        obj = platform_.stage->root();
    for (const auto& [name, object] : app_.namedObjects())
        if (!obj && object && name == parts[0])
            obj = object;
    if (!obj && parts.size() > 1) {
        for (const auto& [name, list] : app_.namedLists()) {
            if (name != parts[0])
                continue;
            bool ok = false;
            const int index = parts[1].toInt(&ok);
            // An index that is not a number or lies outside the list leaves obj null, and the loop
            // below is then skipped.
            if (ok && index >= 0 && index < list.size())
                obj = list[index];
            next = 2;
            break;
        }
    }
    for (int i = next; obj && i < parts.size(); ++i) {
        if (parts[i].startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const int index = parts[i].mid(1).toInt(&ok);
            const QList<DisplayObject*> children = obj->children();
            obj = ok && index >= 0 && index < children.size() ? children[index] : nullptr;
        } else {
            obj = obj->child(parts[i]);
        }
    }
    return obj;
}

// Climbs until it meets an object with a field name, or the root, and builds the path on the way
// back. An object without a parent is written as "stage".
QString Automation::pathOf(const DisplayObject* obj, const QHash<const DisplayObject*, QString>& names) const
{
    const auto named = names.constFind(obj);
    if (named != names.cend())
        return *named;
    const DisplayObject* parent = obj->parentObject();
    if (!parent)
        return QStringLiteral("stage");
    // The siblings are gone through from the first, because whether a name can be used depends on
    // those before it.
    QSet<QString> earlier;
    const QList<DisplayObject*> siblings = parent->children();
    QString step;
    for (int i = 0; i < siblings.size(); ++i) {
        const QString s = stepTo(siblings[i], i, earlier);
        if (siblings[i] == obj) {
            step = s;
            break;
        }
    }
    const QString above = parent == platform_.stage->root() ? QStringLiteral("stage") : pathOf(parent, names);
    return above + QLatin1Char('.') + step;
}

QJsonObject Automation::describe(DisplayObject* obj, const QString& path) const
{
    QJsonObject node;
    node[QStringLiteral("path")] = path;
    node[QStringLiteral("asset")] = obj->assetClass();
    node[QStringLiteral("frame")] = obj->frame();
    if (auto* field = qobject_cast<TextField*>(obj))
        node[QStringLiteral("text")] = field->text();
    node[QStringLiteral("bounds")] = rectJson(obj->stageBounds());
    node[QStringLiteral("alpha")] = std::round(obj->alpha() * 1000.0) / 1000.0;
    node[QStringLiteral("visible")] = obj->isVisible();
    const ColorTransform ct = obj->colorTransform();
    // An object without a colour change gets null, which a reader can tell from a tint whose
    // amount is 0.
    if (ct.isIdentity()) {
        node[QStringLiteral("tint")] = QJsonValue::Null;
    } else {
        node[QStringLiteral("tint")] = QJsonObject{{QStringLiteral("colour"), ct.colour().name()},
                                                   {QStringLiteral("amount"), std::round(ct.amount() * 1000.0) / 1000.0}};
    }
    QJsonArray events;
    for (PointerEventType type : obj->armedEvents())
        events.append(eventName(type));
    node[QStringLiteral("events")] = events;
    return node;
}

// One walk of the tree, each object named from its parent's path as it goes.
QString Automation::dump()
{
    const QHash<const DisplayObject*, QString> names = fieldNames();
    QJsonArray tree;
    std::function<void(DisplayObject*, const QString&)> walk = [&](DisplayObject* obj, const QString& path) {
        QSet<QString> earlier;
        const QList<DisplayObject*> children = obj->children();
        for (int i = 0; i < children.size(); ++i) {
            DisplayObject* child = children[i];
            // Worked out even when the child has a field name, because stepTo must record it for
            // the siblings that follow.
            const QString step = stepTo(child, i, earlier);
            const auto named = names.constFind(child);
            // A field name replaces the whole path, and the children continue from it, so dump and
            // find write the same path for an object.
            const QString childPath = named != names.cend() ? *named : path + QLatin1Char('.') + step;
            tree.append(describe(child, childPath));
            walk(child, childPath);
        }
    };
    walk(platform_.stage->root(), QStringLiteral("stage"));
    QJsonObject root;
    root[QStringLiteral("screen")] = app_.currentScreen();
    // Where the keyboard's focus ring stands, when a key has put it somewhere.
    const DisplayObject* focused = platform_.focus ? platform_.focus->focused() : nullptr;
    root[QStringLiteral("focus")] = focused ? QJsonValue(pathOf(focused, names)) : QJsonValue(QJsonValue::Null);
    root[QStringLiteral("sounds")] = QJsonArray::fromStringList(platform_.sounds->takePlayed());
    root[QStringLiteral("spoken")] = QJsonArray::fromStringList(platform_.voice ? platform_.voice->takeSpoken() : QStringList());
    root[QStringLiteral("fields")] = QJsonObject::fromVariantMap(app_.fieldValues());
    root[QStringLiteral("tree")] = tree;
    // Compact JSON holds no line break, those in texts being escaped, so the answer stays on one
    // line as run's protocol needs.
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

void Automation::wait(double seconds)
{
    // Time passes in whole frames, rounded to the nearest, so a wait shorter than half a frame
    // does not move the clock. Settling after each frame lets loads and deletions take effect
    // before the next one, and not all at the end.
    const auto frames = std::llround(seconds * Clock::framesPerSecond);
    for (long long i = 0; i < frames; ++i) {
        platform_.clock->advance(1.0 / Clock::framesPerSecond);
        settle();
    }
}

QString Automation::execute(const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString command = words.value(0);
    auto error = [](const QString& message) { return QStringLiteral("error ") + message; };
    auto number = [&](int i, bool* ok) { return words.value(i).toDouble(ok); };
    auto point = [&](QPointF* p) {
        bool okX = false, okY = false;
        *p = QPointF(number(1, &okX), number(2, &okY));
        return okX && okY && std::isfinite(p->x()) && std::isfinite(p->y());
    };
    // Without an ID the pointer is 0, and so is one that is not a number. Two fingers at once need
    // different IDs.
    auto pointerId = [&]() { return words.size() > 3 ? words[3].toInt() : 0; };

    QString answer = QStringLiteral("ok");
    if (command == QLatin1String("tap")) {
        QPointF p;
        if (words.size() == 3 && point(&p)) {
            platform_.stage->tap(p);
        } else if (words.size() == 2) {
            DisplayObject* obj = resolve(words[1]);
            if (!obj)
                return error(QStringLiteral("unknown path ") + words[1]);
            // Only the point is passed on, not the object, so the tap lands on whatever the stage
            // finds at the centre of those bounds.
            platform_.stage->tap(obj->stageBounds().center());
        } else {
            return error(QStringLiteral("usage: tap PATH | tap X Y"));
        }
    } else if (command == QLatin1String("press") || command == QLatin1String("move") || command == QLatin1String("release")) {
        QPointF p;
        if (words.size() < 3 || !point(&p))
            return error(QStringLiteral("usage: ") + command + QStringLiteral(" X Y [ID]"));
        if (command == QLatin1String("press"))
            platform_.stage->press(p, pointerId());
        else if (command == QLatin1String("move"))
            platform_.stage->move(p, pointerId());
        else
            platform_.stage->release(p, pointerId());
    } else if (command == QLatin1String("over") || command == QLatin1String("out")) {
        DisplayObject* obj = words.size() == 2 ? resolve(words[1]) : nullptr;
        if (!obj)
            return error(QStringLiteral("unknown path ") + words.value(1));
        // Unlike a tap, these go straight to the object, without a position.
        if (command == QLatin1String("over"))
            platform_.stage->sendOver(obj);
        else
            platform_.stage->sendOut(obj);
    } else if (command == QLatin1String("wait")) {
        bool ok = false;
        const double seconds = number(1, &ok);
        // toDouble reads "inf" and "nan" too; neither is a time.
        if (!ok || !std::isfinite(seconds) || seconds < 0 || seconds > longestWait)
            return error(QStringLiteral("usage: wait SECONDS, from 0 to %1").arg(longestWait));
        wait(seconds);
    } else if (command == QLatin1String("dump")) {
        answer = dump();
    } else if (command == QLatin1String("find")) {
        DisplayObject* obj = words.size() == 2 ? resolve(words[1]) : nullptr;
        // The root is refused because it has no entry in a dump either: the walk there lists only
        // what lies below it.
        if (!obj || obj == platform_.stage->root())
            return error(QStringLiteral("unknown path ") + words.value(1));
        answer = QString::fromUtf8(QJsonDocument(describe(obj, pathOf(obj, fieldNames()))).toJson(QJsonDocument::Compact));
    } else if (command == QLatin1String("key") || command == QLatin1String("keyup")) {
        // A key as Qt names it, with its modifiers: Tab, Shift+Tab, Return, Escape, Ctrl+Q, F11.
        const QKeySequence sequence = words.size() == 2 ? QKeySequence::fromString(words[1]) : QKeySequence();
        // The empty test must come first, since sequence[0] needs at least one key. If several are
        // given in one word, only the first is sent.
        if (sequence.isEmpty() || sequence[0].key() == Qt::Key_unknown)
            return error(QStringLiteral("usage: ") + command
                         + QStringLiteral(" NAME (Qt's key names: Tab, Return, Escape, Ctrl+Q...)"));
        // Through the scene, as the window sends it, so that a text being edited takes it first.
        QKeyEvent event(command == QLatin1String("key") ? QEvent::KeyPress : QEvent::KeyRelease, sequence[0].key(),
                        sequence[0].keyboardModifiers());
        QCoreApplication::sendEvent(&platform_.stage->scene(), &event);
    } else if (command == QLatin1String("type")) {
        // Text committed to the text in focus, as a keyboard or a tablet's input method does.
        // Everything after the command's one space, spaces included.
        const QString typed = line.mid(line.indexOf(command) + command.size() + 1);
        QInputMethodEvent input;
        input.setCommitString(typed);
        QCoreApplication::sendEvent(&platform_.stage->scene(), &input);
    } else if (command == QLatin1String("resize")) {
        // Two to four digits a side: 800x600 is taken, 5x5 and 12000x800 are not.
        static const QRegularExpression size(QStringLiteral("^(\\d{2,4})x(\\d{2,4})$"));
        const QRegularExpressionMatch match = size.match(words.value(1));
        if (words.size() != 2 || !match.hasMatch())
            return error(QStringLiteral("usage: resize WxH (the window around the scene)"));
        // Made at the first resize and then kept, so later ones change the same window.
        if (!window_)
            window_ = std::make_unique<StageView>(*platform_.stage, app_.settings().pc);
        window_->resize(match.captured(1).toInt(), match.captured(2).toInt());
    } else if (command == QLatin1String("shot")) {
        if (words.size() != 2)
            return error(QStringLiteral("usage: shot FILE"));
        // Once a window exists the picture shows it, with whatever surrounds the scene; before
        // that it is the scene alone. The format is PNG whatever the file's ending.
        const QImage picture = window_ ? window_->grab().toImage() : platform_.stage->render();
        if (!picture.save(words[1], "PNG"))
            return error(QStringLiteral("cannot write ") + words[1]);
    } else if (command == QLatin1String("quit")) {
        // Only sets the flag: the command still answers ok, and run stops before reading another
        // line.
        quit_ = true;
    } else {
        return error(QStringLiteral("unknown command ") + command);
    }
    // Reached by commands that succeeded; the error returns above skip it. A dump's text is
    // already made here, so it shows the state before this settling.
    settle();
    return answer;
}
