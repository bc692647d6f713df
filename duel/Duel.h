#pragma once
// The duel: two pupils on one screen, each in the half turned toward them, playing the verb
// hunt (screen 8) or the word-class hunt (screen 23) at once. Per-player state lives in
// app.players[0] and app.players[1].
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

class AppTimeline;
class DisplayObject;

class Duel {
public:
    explicit Duel(AppTimeline& app) : app_(app) {}

    void startVerbDuel();    // screen 8: initMulti, then initWait
    void startClassDuel();   // screen 23: creationQuestionMulti4, initMulti4, initWait4

    // What the automation mode shows of the duel, by the spec's field names.
    void addNamedObjects(QList<QPair<QString, DisplayObject*>>& objects) const;
    void addNamedLists(QList<QPair<QString, QList<DisplayObject*>>>& lists) const;
    void addFields(QVariantMap& fields) const;

private:
    AppTimeline& app_;
};
