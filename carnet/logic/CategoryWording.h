// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A category named with its article, as a sentence about it needs: "le COD", "l'épithète".
#include <QString>

QString categoryWithArticle(const QString& category);
// The category's name as a teacher writes it at the head of a table: "Épithète", "Nom".
QString categoryTitle(const QString& category);
// A short form for the head of a narrow column: "Adj.", "Conj. coord.".
QString categoryShort(const QString& category);
