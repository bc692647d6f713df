#include "duel/Duel.h"

#include "app/AppTimeline.h"

void Duel::startVerbDuel()
{
    app_.showComingSoon(QStringLiteral("Le duel de la chasse aux verbes arrive bientôt."));
}

void Duel::startClassDuel()
{
    app_.showComingSoon(QStringLiteral("Le duel de la chasse aux classes arrive bientôt."));
}

void Duel::addNamedObjects(QList<QPair<QString, DisplayObject*>>& objects) const
{
    Q_UNUSED(objects)
}

void Duel::addNamedLists(QList<QPair<QString, QList<DisplayObject*>>>& lists) const
{
    Q_UNUSED(lists)
}

void Duel::addFields(QVariantMap& fields) const
{
    Q_UNUSED(fields)
}
