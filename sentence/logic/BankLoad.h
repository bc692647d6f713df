// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bookkeeping of a several-bank load: requests end in any order, the check runs once
// every request has either arrived or failed.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class BankLoad {
public:
    enum class Outcome { Pending, NoData, Complete, Partial };

    void start(const QList<int>& requested);             // categories in ascending order
    void arrived(int category, const QStringList& entries);
    void failed(int category);

    bool finished() const;                               // every request has ended
    Outcome outcome() const;                             // Pending until finished
    int loadingSuccess() const;                          // banks that arrived and parsed
    QList<int> missing() const;                          // in the order their failures came
    QList<int> categoriesAfterDismiss() const;           // requested minus missing, ascending
    const QMap<int, QStringList>& banks() const { return banks_; }

private:
    QList<int> requested_, missing_;
    QMap<int, QStringList> banks_;
};

// "Attribut ; CDN." : the names (1-based table) of the missing categories, in their order.
QString missingCategoriesText(const QStringList& names, const QList<int>& missing);

// The files a load could not read, for the teacher who has to mend them. Shipped files are named
// inside the data folder ("Fichier illisible : 2/4.xml"); the teacher's own by their full path,
// with the command that says what is wrong in them.
QString unreadFilesText(const QStringList& shipped, const QStringList& own);
