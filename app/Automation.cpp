#include "app/Automation.h"

#include <QCoreApplication>
#include <cmath>
#include <functional>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include "app/AppTimeline.h"
#include "platform/TextField.h"

namespace {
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
    auto round2 = [](double v) { return std::round(v * 100.0) / 100.0; };
    return QJsonArray{round2(r.x()), round2(r.y()), round2(r.width()), round2(r.height())};
}

void settle()
{
    // File loads complete on the event loop; let every pending one arrive.
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}
}

Automation::Automation(AppTimeline& app, Platform& platform) : app_(app), platform_(platform) {}

int Automation::run(QTextStream& in, QTextStream& out)
{
    settle();
    while (!quit_ && !in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        out << execute(line) << '\n';
        out.flush();
    }
    return 0;
}

DisplayObject* Automation::resolve(const QString& path) const
{
    const QStringList parts = path.split(QLatin1Char('.'));
    if (parts.isEmpty())
        return nullptr;
    DisplayObject* obj = nullptr;
    int next = 1;
    for (const auto& [name, object] : app_.namedObjects())
        if (name == parts[0])
            obj = object;
    if (!obj) {
        for (const auto& [name, list] : app_.namedLists())
            if (name == parts[0] && parts.size() > 1) {
                bool ok = false;
                const int index = parts[1].toInt(&ok);
                if (ok && index >= 0 && index < list.size())
                    obj = list[index];
                next = 2;
            }
    }
    for (int i = next; obj && i < parts.size(); ++i)
        obj = obj->child(parts[i]);
    return obj;
}

QString Automation::pathOf(DisplayObject* obj) const
{
    for (const auto& [name, object] : app_.namedObjects())
        if (object == obj)
            return name;
    for (const auto& [name, list] : app_.namedLists()) {
        const int index = int(list.indexOf(obj));
        if (index >= 0 && name != QLatin1String("blocsEncadres"))
            return name + QLatin1Char('.') + QString::number(index);
    }
    DisplayObject* parent = obj->parentObject();
    QString own = obj->name();
    if (own.isEmpty() && parent)
        own = QLatin1Char('#') + QString::number(parent->children().indexOf(obj));
    if (!parent || parent == platform_.stage->root())
        return QStringLiteral("stage.") + own;
    return pathOf(parent) + QLatin1Char('.') + own;
}

QString Automation::dump()
{
    QJsonArray tree;
    std::function<void(DisplayObject*)> walk = [&](DisplayObject* obj) {
        for (DisplayObject* child : obj->children()) {
            QJsonObject node;
            node[QStringLiteral("path")] = pathOf(child);
            node[QStringLiteral("asset")] = child->assetClass();
            node[QStringLiteral("frame")] = child->frame();
            if (auto* field = qobject_cast<TextField*>(child))
                node[QStringLiteral("text")] = field->text();
            node[QStringLiteral("bounds")] = rectJson(child->stageBounds());
            node[QStringLiteral("alpha")] = std::round(child->alpha() * 1000.0) / 1000.0;
            node[QStringLiteral("visible")] = child->isVisible();
            const ColorTransform ct = child->colorTransform();
            if (ct.isIdentity()) {
                node[QStringLiteral("tint")] = QJsonValue::Null;
            } else {
                node[QStringLiteral("tint")] = QJsonObject{{QStringLiteral("colour"), ct.colour().name()},
                                                           {QStringLiteral("amount"), std::round(ct.amount() * 1000.0) / 1000.0}};
            }
            QJsonArray events;
            for (PointerEventType type : child->armedEvents())
                events.append(eventName(type));
            node[QStringLiteral("events")] = events;
            tree.append(node);
            walk(child);
        }
    };
    walk(platform_.stage->root());
    QJsonObject root;
    root[QStringLiteral("screen")] = app_.currentScreen();
    root[QStringLiteral("sounds")] = QJsonArray::fromStringList(platform_.sounds->takePlayed());
    root[QStringLiteral("fields")] = QJsonObject::fromVariantMap(app_.fieldValues());
    root[QStringLiteral("tree")] = tree;
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

void Automation::wait(double seconds)
{
    const int frames = int(std::lround(seconds * Clock::framesPerSecond));
    for (int i = 0; i < frames; ++i) {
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
        return okX && okY;
    };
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
        if (command == QLatin1String("over"))
            platform_.stage->sendOver(obj);
        else
            platform_.stage->sendOut(obj);
    } else if (command == QLatin1String("wait")) {
        bool ok = false;
        const double seconds = number(1, &ok);
        if (!ok || seconds < 0)
            return error(QStringLiteral("usage: wait SECONDS"));
        wait(seconds);
    } else if (command == QLatin1String("dump")) {
        answer = dump();
    } else if (command == QLatin1String("shot")) {
        if (words.size() != 2)
            return error(QStringLiteral("usage: shot FILE"));
        if (!platform_.stage->render().save(words[1], "PNG"))
            return error(QStringLiteral("cannot write ") + words[1]);
    } else if (command == QLatin1String("quit")) {
        quit_ = true;
    } else {
        return error(QStringLiteral("unknown command ") + command);
    }
    settle();
    return answer;
}
