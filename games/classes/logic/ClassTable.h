// SPDX-FileCopyrightText: 2026 The Phrasello authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the word-class hunt says about its classes (1 to 10, the numbers of their banks): the
// instruction name of each, the counts shown on the options panel and the information bar, and
// how an underlined word is judged. The class duel reads the same table.
#include <QString>
#include <QStringList>

constexpr int classCount = 10;

// "un adjectif", "une conjonction de coordination": what the instruction asks to underline.
// Empty for a number that names no class.
QString classInstructionName(int classe);
// The options panel's class box: "Une classe sélectionnée", "3 classes sélectionnées".
QString classesChosenText(int nbClasses);
// The information bar: "1 classe", "3 classes".
QString classCountText(int nbClasses);

// underlined: the texts shown by the underlined blocks (one at most); solutions: the marked
// words of the sentence. Right when a word is underlined and its text, case and accents
// included, is one of them, wherever the block stands in the sentence.
bool classAnswerIsRight(const QStringList& underlined, const QStringList& solutions);
