// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The named children the screens reach for in the assets, and the lookup that finds them.
// A missing child warns once by name (a misspelt name would otherwise give a dead button);
// the asset tests check every name listed here against the assets.
#include <QList>
#include <QString>
#include <QStringList>

class DisplayObject;
class TextField;

struct ScreenParts {
    QString assetClass;
    QStringList paths;               // child names, "box.bt01" for a child of a child
};

// Every asset class the screens look into, with the paths they use.
const QList<ScreenParts>& screenParts();
// Each game's own share of that list, kept beside its code.
QList<ScreenParts> quizScreenParts();
QList<ScreenParts> classScreenParts();
QList<ScreenParts> labScreenParts();
QList<ScreenParts> duelScreenParts();

// The child at that path, or null with one warning per asset class and path.
DisplayObject* part(const DisplayObject* parent, const QString& path);
TextField* textPart(const DisplayObject* parent, const QString& path);
