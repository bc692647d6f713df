// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A first name being typed on a card: its field ("champ", the text "champNom"), and on a tablet the
// screen's keys ("clavier", keys "touche<row>_<n>"), which pass the text of the key tapped.
#include <functional>

#include <QList>
#include <QString>
#include <QStringList>

class DisplayObject;
class GameHost;

void addNameField(DisplayObject* card, double y);
void addScreenKeys(GameHost& app, DisplayObject* card, double top, std::function<void(const QString&)> onKey);
// The same keys for other texts: a row of key texts per line, "⌫" among them to erase.
void addKeyRows(GameHost& app, DisplayObject* card, double top, const QList<QStringList>& rows,
                std::function<void(const QString&)> onKey);
// The name, or in pale lilac what the field is for while it is empty.
void showName(DisplayObject* card, const QString& name, const QString& placeholder);
